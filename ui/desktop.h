// Everything a picker gets from its desktop.
// Implemented by win32::Desktop (the real one) and sim::Desktop (the simulated one of the tests).
#pragma once

#include <memory>

#include "ui/application.h"
#include "ui/files.h"
#include "ui/form.h"
#include "ui/window_capture.h"
#include "ui/window_search.h"
#include "ui/window_system.h"

namespace ui {

class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual Application& App() = 0;
  virtual WindowSystem& Windows() = 0;
  virtual WindowCapture& Capture() = 0;
  // The windows a script would find: the main tool's title dialog counts them.
  virtual WindowSearch& Search() = 0;
  virtual FileSystem& Files() = 0;
  virtual std::unique_ptr<Form> CreateForm(const FormSettings& settings) = 0;
  // The primary display, in pixels, with its top-left corner at (0, 0).
  virtual Rect ScreenRect() = 0;
};

}  // namespace ui
