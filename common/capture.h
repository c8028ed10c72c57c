// Who the target window is, and its client area copied into a bitmap.
#pragma once

#include <string>

#include "ui/bitmap.h"
#include "ui/types.h"
#include "ui/window_capture.h"
#include "ui/window_system.h"

namespace common {

// Raised when the screen gives no device context to copy from.
class ZPException : public ui::Error {
 public:
  using ui::Error::Error;
};

struct WindowIdentity {
  std::string ExeName;
  std::string WindowClass;
  std::string WindowTitle;
};

// Each text through a buffer of 255 characters, so at most 254 of them arrive.
constexpr int kIdentityBufferSize = 255;
// A target that does not answer for this long must not freeze the tool.
constexpr int kTitleTimeoutMs = 2000;

WindowIdentity ReadWindowIdentity(ui::WindowSystem& windows, ui::WindowHandle target);

// Where the pixels come from: the screen at the client area's place, with whatever covers it, or
// the target's own client-area device context; for a target the system stretches for its monitor,
// the screen there too, as the own context may not hold the pixels at the client area's size.
enum class CaptureSource { Screen, ClientContext };

// Resizes the bitmap to the target's client area and copies it in, pixel for pixel.
void CopyClientArea(ui::WindowSystem& windows, ui::WindowCapture& capture, ui::WindowHandle target,
                    CaptureSource source, ui::Bitmap& bitmap);

}  // namespace common
