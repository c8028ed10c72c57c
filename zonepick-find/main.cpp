#include "ui/console.h"
#include "zonepick-find/find.h"

int ui::RunConsoleTool(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
                       ui::ScreenPixels& screen, ui::InputSender& input, ui::FileSystem& files,
                       ui::Imaging& images) {
  return RunFind(console, windows, search, screen, input, files, images);
}
