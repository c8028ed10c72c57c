// The entry point of a console tool: the real process, handed to the tool's own RunConsoleTool.
#include "ui/win32/console.h"
#include "ui/win32/file_system.h"
#include "ui/win32/imaging.h"
#include "ui/win32/input_sender.h"
#include "ui/win32/screen_pixels.h"
#include "ui/win32/window_search.h"
#include "ui/win32/window_system.h"

int main() {
  win32::Console console;
  win32::WindowSystem windows;
  win32::WindowSearch search;
  win32::ScreenPixels screen;
  win32::InputSender input;
  win32::FileSystem files;
  win32::Imaging images;
  return ui::RunConsoleTool(console, windows, search, screen, input, files, images);
}
