// The real system's parts a console tool is handed, made as its process makes them: one of each,
// for one run of the tool's RunConsoleTool.
#pragma once

#include "ui/console.h"
#include "ui/win32/file_system.h"
#include "ui/win32/imaging.h"
#include "ui/win32/input_sender.h"
#include "ui/win32/screen_pixels.h"
#include "ui/win32/window_search.h"
#include "ui/win32/window_system.h"

namespace win32 {

struct ConsoleSystem {
  WindowSystem windows;
  WindowSearch search;
  ScreenPixels screen;
  InputSender input;
  FileSystem files;
  Imaging images;

  int Run(ui::Console& console) {
    return ui::RunConsoleTool(console, windows, search, screen, input, files, images);
  }
};

}  // namespace win32
