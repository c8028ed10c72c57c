#include "ui/win32/bound_window.h"

#include <string>

#include "ui/win32/app.h"
#include "ui/win32/system_error.h"

namespace win32 {

BoundWindow* BoundWindow::FromHandle(HWND window) {
  // The class procedure, not the window's: whoever subclasses a window of ours changes only that.
  if (!window || ::GetClassLongPtrA(window, GCLP_WNDPROC) !=
                     reinterpret_cast<ULONG_PTR>(&BoundWindow::WindowProc)) {
    return nullptr;
  }
  return reinterpret_cast<BoundWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

void BoundWindow::RegisterWindowClass(const char* class_name, UINT class_style) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  if (::GetClassInfoExA(instance, class_name, &existing)) return;
  WNDCLASSEXA window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.style = class_style;
  window_class.lpfnWndProc = &BoundWindow::WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<const char*>(IDC_ARROW));
  window_class.lpszClassName = class_name;
  if (!::RegisterClassExA(&window_class)) {
    ThrowSystemError(::GetLastError(), std::string("Cannot register window class ") + class_name);
  }
}

void BoundWindow::CreateHandle(const char* class_name, DWORD ex_style, DWORD style,
                               const WindowPlace& place, HWND parent, const char* text) {
  ::CreateWindowExA(ex_style, class_name, text, style, place.x, place.y, place.width, place.height,
                    parent, nullptr, ::GetModuleHandleA(nullptr), this);
  if (!handle_) {
    ThrowSystemError(::GetLastError(),
                     std::string("Cannot create a window of class ") + class_name);
  }
}

void BoundWindow::DestroyHandle() {
  if (handle_) ::DestroyWindow(handle_);
}

LRESULT CALLBACK BoundWindow::WindowProc(HWND window, UINT message, WPARAM w_param,
                                         LPARAM l_param) {
  auto* self = reinterpret_cast<BoundWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    self = static_cast<BoundWindow*>(reinterpret_cast<CREATESTRUCTA*>(l_param)->lpCreateParams);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->handle_ = window;
  }
  // A top-level window hears WM_GETMINMAXINFO before WM_NCCREATE.
  if (!self) return ::DefWindowProcA(window, message, w_param, l_param);
  LRESULT result = 0;
  try {
    result = self->HandleMessage(message, w_param, l_param);
  } catch (...) {
    self->app_.HandleCurrentException();
  }
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    self->handle_ = nullptr;
  }
  return result;
}

}  // namespace win32
