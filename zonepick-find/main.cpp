#include "ui/console.h"
#include "zonepick-find/find.h"

int ui::RunConsoleTool(ui::Console& console, ui::WindowSystem& windows, ui::FileSystem& files,
                       ui::Imaging& images) {
  return RunFind(console, windows, files, images);
}
