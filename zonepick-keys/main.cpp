/*
 * Hands the desktop to RunProgram, set up for this edition's TMainForm.
 */
#include "ui/program.h"
#include "zonepick-keys/main_form.h"

int ui::RunTool(ui::Desktop& d) { return ui::RunProgram<TMainForm>(d); }
