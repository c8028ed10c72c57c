// A bare popup window at the screen's top-left corner that shows a BarePicture unscaled, repainting
// only the rectangles of its update region, and reports the moves of a drag with the left button:
// how the floor programs show their pictures and take a band's moves.
#pragma once

#include <functional>

#include "bench/win32/bare_picture.h"
#include "bench/win32/figures.h"
#include "bench/win32/update_region.h"
#include "ui/win32/windows_api.h"

namespace bench {

class PictureWindow {
 public:
  // Shown, in front and painted once this returns.
  PictureWindow(const BarePicture& picture, SIZE size, const char* title) : picture_(picture) {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = Proc;
    window_class.hInstance = ::GetModuleHandleA(nullptr);
    window_class.lpszClassName = kClassName;
    ::RegisterClassA(&window_class);
    window_.Reset(::CreateWindowExA(0, kClassName, title, WS_POPUP, 0, 0, size.cx, size.cy, nullptr,
                                    nullptr, ::GetModuleHandleA(nullptr), nullptr));
    if (!window_.Valid()) Fail("cannot make the picture's window");
    ::SetWindowLongPtrA(window_.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::ShowWindow(window_.Get(), SW_SHOW);
    ::SetForegroundWindow(window_.Get());
    HandleMessages();
  }

  PictureWindow(const PictureWindow&) = delete;
  PictureWindow& operator=(const PictureWindow&) = delete;

  HWND Handle() const { return window_.Get(); }
  std::function<void(POINT)> OnDragMove;

  // Everything queued, painting included; returns when nothing is left.
  static void HandleMessages() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&message);
  }

 private:
  static constexpr char kClassName[] = "ZonepickFloorPicture";

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM w_param, LPARAM l_param) {
    auto* self = reinterpret_cast<PictureWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self) return ::DefWindowProcA(window, message, w_param, l_param);
    switch (message) {
      case WM_ERASEBKGND:
        return 1;  // WM_PAINT covers every pixel
      case WM_PAINT:
        self->Paint();
        return 0;
      case WM_MOUSEMOVE:
        if ((w_param & MK_LBUTTON) && self->OnDragMove) {
          self->OnDragMove({GET_X_LPARAM(l_param), GET_Y_LPARAM(l_param)});
        }
        return 0;
    }
    return ::DefWindowProcA(window, message, w_param, l_param);
  }

  void Paint() {
    const std::vector<RECT> rects = win32::UpdateRects(Handle());
    win32::PaintSession paint(Handle());
    for (const RECT& rect : rects) {
      ::BitBlt(paint.Dc(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               picture_.dc.Get(), rect.left, rect.top, SRCCOPY);
    }
  }

  const BarePicture& picture_;
  win32::OwnedWindow window_;
};

}  // namespace bench
