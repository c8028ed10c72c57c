#include "tests/win32/target_window.h"

#include <cstdint>
#include <vector>

namespace test {
namespace {

LRESULT CALLBACK TargetProc(HWND window, UINT message, WPARAM w_param, LPARAM l_param) {
  if (message == WM_PAINT) {
    win32::PaintSession paint(window);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < TargetWindow::kHeight; ++y) {
      for (int x = 0; x < TargetWindow::kWidth; ++x) {
        const ui::Color c = TargetWindow::Pattern(x, y);
        pixels.push_back(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
      }
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = TargetWindow::kWidth;
    info.bmiHeader.biHeight = -TargetWindow::kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    ::SetDIBitsToDevice(paint.Dc(), 0, 0, TargetWindow::kWidth, TargetWindow::kHeight, 0, 0, 0,
                        TargetWindow::kHeight, pixels.data(), &info, DIB_RGB_COLORS);
    return 0;
  }
  if (message == WM_DESTROY) ::PostQuitMessage(0);
  return ::DefWindowProcA(window, message, w_param, l_param);
}

}  // namespace

ui::Color TargetWindow::Pattern(int x, int y) {
  return RGB((x * 3) & 0xFF, (y * 5) & 0xFF, ((x + y) * 7) & 0xFF);
}

TargetWindow::TargetWindow(const std::string& title)
    : title_(title), ready_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  thread_.Reset(::CreateThread(nullptr, 0, &TargetWindow::ThreadMain, this, 0, &thread_id_));
  ::WaitForSingleObject(ready_.Get(), 10000);
}

TargetWindow::~TargetWindow() {
  if (window_) {
    ::PostMessageA(window_, WM_CLOSE, 0, 0);
  } else {
    ::PostThreadMessageA(thread_id_, WM_QUIT, 0, 0);
  }
  ::WaitForSingleObject(thread_.Get(), 10000);
}

DWORD WINAPI TargetWindow::ThreadMain(void* parameter) {
  auto& self = *static_cast<TargetWindow*>(parameter);
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = TargetProc;
  window_class.hInstance = ::GetModuleHandleA(nullptr);
  window_class.lpszClassName = kClassName;
  // The arrow, so that a capture with the cursor drawn in knows the shape to look for.
  window_class.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
  ::RegisterClassA(&window_class);  // fails harmlessly for the second target of the run
  RECT frame{kLeft, kTop, kLeft + kWidth, kTop + kHeight};
  ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
  self.window_ =
      ::CreateWindowExA(0, kClassName, self.title_.c_str(), WS_OVERLAPPEDWINDOW, frame.left,
                        frame.top, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                        nullptr, ::GetModuleHandleA(nullptr), nullptr);
  ::ShowWindow(self.window_, SW_SHOW);
  ::SetForegroundWindow(self.window_);
  ::UpdateWindow(self.window_);
  ::SetEvent(self.ready_.Get());
  MSG message;
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) ::DispatchMessageA(&message);
  return 0;
}

}  // namespace test
