#include "ui/console.h"
#include "zonepick-find/find.h"

int ui::RunConsoleTool(ui::Console& console, ui::WindowSystem& windows, ui::FileSystem& files) {
  return RunFind(console, windows, files);
}
