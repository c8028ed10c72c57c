// e2e_target.exe TITLE LEFT TOP WIDTH HEIGHT
//
// The window the end-to-end tests grab from. Its client area starts at (LEFT, TOP) on the screen
// and is WIDTH x HEIGHT, split into four solid quadrants so a screenshot shows whether a copy of
// it kept both its origin and its orientation. It has a frame on purpose: a grab that took the
// window rectangle instead of the client area then shows something else where a quadrant belongs.
#include <windows.h>

#include <cstdlib>

namespace {

const char kClassName[] = "ZonepickE2ETarget";

// Quadrant colours, left to right then top to bottom; the scripts read them back as RRGGBB.
const COLORREF kTopLeft = RGB(0, 0, 255);
const COLORREF kTopRight = RGB(0, 255, 0);
const COLORREF kBottomLeft = RGB(255, 255, 0);
const COLORREF kBottomRight = RGB(0, 255, 255);

void FillSolid(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  // The DC brush is a stock object: nothing to create, so nothing to free.
  SetDCBrushColor(dc, colour);
  RECT rect = {left, top, right, bottom};
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void PaintQuadrants(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  const int mid_x = client.right / 2;
  const int mid_y = client.bottom / 2;
  FillSolid(dc, 0, 0, mid_x, mid_y, kTopLeft);
  FillSolid(dc, mid_x, 0, client.right, mid_y, kTopRight);
  FillSolid(dc, 0, mid_y, mid_x, client.bottom, kBottomLeft);
  FillSolid(dc, mid_x, mid_y, client.right, client.bottom, kBottomRight);
  EndPaint(window, &paint);
}

LRESULT CALLBACK TargetProc(HWND window, UINT message, WPARAM w_param, LPARAM l_param) {
  switch (message) {
    case WM_PAINT:
      PaintQuadrants(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel; erasing first would only flicker.
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, w_param, l_param);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (__argc != 6) {
    MessageBoxA(nullptr, "usage: e2e_target TITLE LEFT TOP WIDTH HEIGHT", kClassName, MB_OK);
    return 2;
  }
  const char* title = __argv[1];
  const int left = std::atoi(__argv[2]);
  const int top = std::atoi(__argv[3]);
  const int width = std::atoi(__argv[4]);
  const int height = std::atoi(__argv[5]);

  WNDCLASSA window_class = {};
  window_class.lpfnWndProc = TargetProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
  window_class.lpszClassName = kClassName;
  if (!RegisterClassA(&window_class)) return 1;

  // Ask for the outer rectangle that puts the client area exactly where the scripts expect it.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer = {left, top, left + width, top + height};
  AdjustWindowRect(&outer, style, FALSE);
  HWND window =
      CreateWindowA(kClassName, title, style, outer.left, outer.top, outer.right - outer.left,
                    outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
