// The main tool: F7 grabs, F8 finishes, F9 aborts; topmost information boxes; the title dialog.
#pragma once

#include <string>

#include "common/key_picker_form.h"

// A modal box with one OK button that asks to stay above all windows.
void ShowInfo(ui::Application& app, const std::string& text, const std::string& caption);

class TMainForm : public common::KeyPickerForm {
 public:
  explicit TMainForm(ui::Desktop& desktop);

 private:
  void CompleteSelection() override;
  void Tell(const std::string& text) override;
};
