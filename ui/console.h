// What a console program gets from its process: its arguments, its two output streams and a clock.
// Implemented by win32::Console (the real process) and sim::Console (the tests').
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/files.h"
#include "ui/imaging.h"
#include "ui/input_sender.h"
#include "ui/screen_pixels.h"
#include "ui/window_search.h"
#include "ui/window_system.h"

namespace ui {

class Console {
 public:
  virtual ~Console() = default;

  // Index 0 is the program as it was started. Each argument in both forms of a file name: the code
  // page's text (Shown) and every character as the script gave it (Exact, UTF-8).
  virtual std::vector<FileName> Arguments() const = 0;
  // Bytes in the system's code page, written as they come; the caller ends its lines. WriteOut is
  // false when not all of the text was written (a full disk, a closed pipe, a read-only handle).
  virtual bool WriteOut(const std::string& text) = 0;
  virtual void WriteError(const std::string& text) = 0;
  // A clock in milliseconds that only goes forward, and a wait on it.
  virtual std::int64_t Milliseconds() = 0;
  virtual void Sleep(int milliseconds) = 0;
};

// Defined by a console tool's main.cpp and called by the platform's entry point with the system's
// parts a console tool uses; returns the exit code.
int RunConsoleTool(Console& console, WindowSystem& windows, WindowSearch& search,
                   ScreenPixels& screen, InputSender& input, FileSystem& files, Imaging& images);

}  // namespace ui
