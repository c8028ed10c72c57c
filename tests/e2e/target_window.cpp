// e2e_target.exe [--when-active hang|minimise|close] [--record-clicks FILE] [--topmost] [--busy]
//                 [--box BOX_TITLE] [--turns-after MS | --flickers-until MS] [--front-after N]
//                 [--turns-on-click] [--front-on-click] [--save-dialog] [--button-at X,Y]
//                 [--loading-for MS] [--paint-after MS] [--round] [--close-after N | --hang-after
//                 N] TITLE LEFT TOP WIDTH HEIGHT
//
// The window the end-to-end tests grab from. Its client area starts at (LEFT, TOP) on the screen
// and is WIDTH x HEIGHT, split into four solid quadrants so a screenshot shows whether a copy of
// it kept both its origin and its orientation. It has a frame on purpose: a grab that took the
// window rectangle instead of the client area then shows something else where a quadrant belongs.
// The title is taken from the wide command line, so it may hold any character, line breaks too.
// With --when-active, once it has been activated it stops answering for good (hang), as a target
// that hangs while a tool reads it, minimises itself (minimise), or closes (close), as a target
// that goes between the moment a script finds it and its click. --topmost keeps it above every
// other window whichever is activated, as a window that covers another one. --busy shows it
// without activating it and then stops answering at once, as a program busy in the background.
// With --record-clicks, FILE is made empty before the window shows, and each press of a mouse
// button on its client area adds a line "left|right|middle|double X Y" (X and Y in client
// coordinates; then the modifiers held, as for a key below, when there are any) to it at once, so
// a test can check where a click landed. A window shown without FILE is a recorder that never
// started, never one that received no click. With --box, it is disabled by a box of its own
// titled BOX_TITLE, which stands beside it, as a program waits for the answer to a dialog that
// does not cover it.
// With --turns-after MS, the top-left quadrant turns magenta MS ms after the start; with
// --flickers-until MS, it shows another shade of blue every 50 ms until then and its own blue from
// then on: a region that comes to look as a script waits for it to.
// The clicks file also gets the keyboard input, in the order it arrived between the clicks:
// "char XXXX" for each character (one UTF-16 unit in hex, so a character beyond U+FFFF comes as
// two lines) and "key XX MODIFIERS" for each key pressed other than a modifier (its virtual key in
// hex, and "ctrl+alt+shift+win" or the part of it held, "-" for none). With --front-after, once N
// characters arrived it opens a window of its own in front, as a program that opens a box while a
// script types; what that window receives goes to the file as "front char XXXX" and
// "front key XX MODIFIERS".
// --turns-on-click turns the top-left quadrant magenta at once when the window is clicked, and back
// at the next click, as a program whose face changes the moment it is clicked; --front-on-click
// opens the window of its own in front at the click instead. --save-dialog makes ctrl+s and a left
// click on a button of --button-at open a dialog of its own, "Save As" (class ZonepickE2EDialog,
// owned by the window, which it disables meanwhile, with a white name field at (10, 10) of its
// client area, 200 x 24), which takes the characters typed and closes at enter or esc: the file
// gets "dialog char XXXX" for each and "dialog saved" (enter) or "dialog cancelled" (esc) at the
// end.
// --button-at X,Y draws a button (60 x 24: a black frame, grey inside, three black bars) with its
// top-left corner at (X, Y) of the client area, the one thing of its look in the window; a test
// starts it at another place each time. Given again, it draws one more button of the same look, as
// a window that shows one picture at several places. --loading-for MS shows a "loading" mark (40 x
// 12, black and white squares of 4 pixels) at (10, 10) for MS ms after the start, then the
// quadrant again.
// --paint-after MS shows the window, then keeps its thread busy for MS ms before it paints at all,
// as a program slow to draw its first look. --round gives the window the shape of the ellipse in
// its outer rectangle, with nothing of it outside that shape. --close-after N closes the window
// once N characters arrived, and --hang-after N stops answering for good then, as a program that
// goes in the middle of what a script types.
#include "ui/win32/windows_api.h"
// After the Windows headers, which it builds on.
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "ui/win32/handles.h"

namespace {

const wchar_t kClassName[] = L"ZonepickE2ETarget";
const wchar_t kBoxClassName[] = L"ZonepickE2EBox";
// Posted to itself on activation, so the activation completes first.
constexpr UINT kActivated = WM_APP + 1;
enum class WhenActive { Nothing, Hang, Minimise, Close };
WhenActive when_active = WhenActive::Nothing;
std::wstring clicks_file;
const wchar_t kFrontClassName[] = L"ZonepickE2EFront";
int front_after = -1;
enum class WhenTyped { Nothing, Close, Hang };
WhenTyped when_typed = WhenTyped::Nothing;
int typed_after = -1;
int characters = 0;
bool turns_on_click = false;
bool front_on_click = false;
bool save_dialog = false;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 24;
std::vector<POINT> buttons;  // their top-left corners
DWORD loading_for_ms = 0;
bool loading = false;
constexpr UINT_PTR kLoadingTimer = 2;

// A window class of this program with the arrow cursor; false when the system refused it.
bool RegisterWindowClass(const wchar_t* name, WNDPROC procedure, UINT style = 0,
                         HBRUSH background = nullptr) {
  WNDCLASSW window_class = {};
  window_class.style = style;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  return RegisterClassW(&window_class) != 0;
}

// Quadrant colours, left to right then top to bottom; the scripts read them back as RRGGBB.
const COLORREF kTopLeft = RGB(0, 0, 255);
const COLORREF kTopRight = RGB(0, 255, 0);
const COLORREF kBottomLeft = RGB(255, 255, 0);
const COLORREF kBottomRight = RGB(0, 255, 255);

// --- The top-left quadrant's changing look (--turns-after, --flickers-until) ---
enum class Look { Steady, Turns, Flickers };
Look look = Look::Steady;
DWORD look_at_ms = 0;  // since the start
ULONGLONG started_ms = 0;
bool look_changing = true;  // until look_at_ms
BYTE shade = 0;
constexpr UINT_PTR kLookTimer = 1;
const COLORREF kTurned = RGB(255, 0, 255);

bool clicked = false;

COLORREF TopLeftColour() {
  if (look == Look::Turns && !look_changing) return kTurned;
  if (turns_on_click && clicked) return kTurned;
  if (look == Look::Flickers && look_changing) return RGB(0, 0, shade);
  return kTopLeft;
}

void StartLook(HWND window) {
  if (look == Look::Steady) return;
  const ULONGLONG elapsed = GetTickCount64() - started_ms;
  if (elapsed >= look_at_ms) {
    look_changing = false;
  } else {
    SetTimer(window, kLookTimer, look == Look::Turns ? UINT(look_at_ms - elapsed) : 50, nullptr);
  }
}

void LookTimer(HWND window) {
  if (look == Look::Flickers && GetTickCount64() - started_ms < look_at_ms) {
    shade = BYTE(shade + 37);
  } else {
    look_changing = false;
    KillTimer(window, kLookTimer);
  }
  InvalidateRect(window, nullptr, FALSE);
}
// --- end of the changing look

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
  FillSolid(dc, 0, 0, mid_x, mid_y, TopLeftColour());
  FillSolid(dc, mid_x, 0, client.right, mid_y, kTopRight);
  FillSolid(dc, 0, mid_y, mid_x, client.bottom, kBottomLeft);
  FillSolid(dc, mid_x, mid_y, client.right, client.bottom, kBottomRight);
  for (const POINT& button : buttons) {
    const int x = button.x;
    const int y = button.y;
    FillSolid(dc, x, y, x + kButtonWidth, y + kButtonHeight, RGB(0, 0, 0));
    FillSolid(dc, x + 2, y + 2, x + kButtonWidth - 2, y + kButtonHeight - 2, RGB(192, 192, 192));
    for (int bar = 0; bar < 3; ++bar) {
      FillSolid(dc, x + 14 + bar * 12, y + 7, x + 20 + bar * 12, y + 17, RGB(0, 0, 0));
    }
  }
  if (loading) {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 10; ++column) {
        FillSolid(dc, 10 + column * 4, 10 + row * 4, 14 + column * 4, 14 + row * 4,
                  (row + column) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0));
      }
    }
  }
  EndPaint(window, &paint);
}

// Appended and closed each time, so a reader sees every line as soon as its input arrived.
void RecordLine(const std::string& line) {
  if (clicks_file.empty()) return;
  FILE* file = _wfopen(clicks_file.c_str(), L"ab");
  if (!file) return;
  std::fprintf(file, "%s\n", line.c_str());
  std::fclose(file);
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof(text), "%0*X", digits, value);
  return text;
}

// Typed characters come as VK_PACKET and are recorded as the characters they become; modifiers
// are recorded with the key they modify.
bool RecordedKey(WPARAM key) {
  return key != VK_PACKET && key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU &&
         key != VK_LSHIFT && key != VK_RSHIFT && key != VK_LCONTROL && key != VK_RCONTROL &&
         key != VK_LMENU && key != VK_RMENU && key != VK_LWIN && key != VK_RWIN;
}

// The modifiers as this thread's key state saw them when the key was read.
std::string HeldModifiers() {
  std::string held;
  const std::pair<int, const char*> modifiers[] = {
      {VK_CONTROL, "ctrl"}, {VK_MENU, "alt"}, {VK_SHIFT, "shift"}, {VK_LWIN, "win"}};
  for (const auto& modifier : modifiers) {
    const bool down =
        GetKeyState(modifier.first) < 0 || (modifier.first == VK_LWIN && GetKeyState(VK_RWIN) < 0);
    if (down) held += (held.empty() ? "" : "+") + std::string(modifier.second);
  }
  return held.empty() ? "-" : held;
}

// With the modifiers held as the click was read, when there were any.
void RecordClick(const char* button, LPARAM l_param) {
  const std::string held = HeldModifiers();
  RecordLine(std::string(button) + " " + std::to_string(int(short(LOWORD(l_param)))) + " " +
             std::to_string(int(short(HIWORD(l_param)))) + (held == "-" ? "" : " " + held));
}

// Records keyboard input; true when the message was one.
bool RecordKeyboard(const char* prefix, UINT message, WPARAM w_param) {
  if (message == WM_CHAR || message == WM_SYSCHAR) {
    RecordLine(prefix + std::string("char ") + Hex(unsigned(w_param), 4));
    return true;
  }
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
    if (RecordedKey(w_param)) {
      RecordLine(prefix + std::string("key ") + Hex(unsigned(w_param), 2) + " " + HeldModifiers());
    }
    return true;
  }
  return false;
}

bool OnButton(LPARAM l_param) {
  const int x = short(LOWORD(l_param));
  const int y = short(HIWORD(l_param));
  for (const POINT& button : buttons) {
    if (x >= button.x && x < button.x + kButtonWidth && y >= button.y &&
        y < button.y + kButtonHeight) {
      return true;
    }
  }
  return false;
}

// --- The Save As dialog of --save-dialog
const wchar_t kDialogClassName[] = L"ZonepickE2EDialog";
std::wstring dialog_text;

LRESULT CALLBACK DialogProc(HWND dialog, UINT message, WPARAM w_param, LPARAM l_param) {
  switch (message) {
    case WM_CHAR:
      if (w_param == VK_RETURN || w_param == VK_ESCAPE) {
        RecordLine(w_param == VK_RETURN ? "dialog saved" : "dialog cancelled");
        // The owner takes its input again before the dialog goes, as a modal dialog's owner does.
        EnableWindow(GetWindow(dialog, GW_OWNER), TRUE);
        DestroyWindow(dialog);
        return 0;
      }
      RecordLine("dialog char " + Hex(unsigned(w_param), 4));
      dialog_text += wchar_t(w_param);
      InvalidateRect(dialog, nullptr, FALSE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      RECT client;
      GetClientRect(dialog, &client);
      FillSolid(dc, 0, 0, client.right, client.bottom, RGB(212, 208, 200));
      FillSolid(dc, 10, 10, 210, 34, RGB(255, 255, 255));
      SetBkMode(dc, TRANSPARENT);
      TextOutW(dc, 14, 14, dialog_text.c_str(), int(dialog_text.size()));
      EndPaint(dialog, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
  }
  return DefWindowProcW(dialog, message, w_param, l_param);
}

void OpenSaveDialog(HWND owner) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterWindowClass(kDialogClassName, DialogProc);
  RECT place;
  GetWindowRect(owner, &place);
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  RECT outer = {0, 0, 260, 100};
  AdjustWindowRect(&outer, style, FALSE);
  dialog_text.clear();
  const HWND dialog = CreateWindowExW(WS_EX_DLGMODALFRAME, kDialogClassName, L"Save As", style,
                                      place.left + 60, place.top + 60, outer.right - outer.left,
                                      outer.bottom - outer.top, owner, nullptr, instance, nullptr);
  EnableWindow(owner, FALSE);
  ShowWindow(dialog, SW_SHOWNORMAL);
  SetForegroundWindow(dialog);
}
// --- end of the dialog

LRESULT CALLBACK FrontProc(HWND window, UINT message, WPARAM w_param, LPARAM l_param) {
  RecordKeyboard("front ", message, w_param);
  return DefWindowProcW(window, message, w_param, l_param);
}

void OpenFrontWindow(HWND owner) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterWindowClass(kFrontClassName, FrontProc, 0,
                      static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  RECT place;
  GetWindowRect(owner, &place);
  // Not owned: a window of its own that takes the front, as another top-level window would.
  const HWND front = CreateWindowExW(0, kFrontClassName, L"Zonepick E2E front",
                                     WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, place.left + 40,
                                     place.top + 40, 200, 120, nullptr, nullptr, instance, nullptr);
  ShowWindow(front, SW_SHOWNORMAL);
  SetForegroundWindow(front);
}

LRESULT CALLBACK TargetProc(HWND window, UINT message, WPARAM w_param, LPARAM l_param) {
  if (RecordKeyboard("", message, w_param)) {
    if (message == WM_CHAR || message == WM_SYSCHAR) {
      ++characters;
      if (characters == front_after) OpenFrontWindow(window);
      if (characters == typed_after && when_typed == WhenTyped::Hang) Sleep(INFINITE);
      if (characters == typed_after && when_typed == WhenTyped::Close) {
        DestroyWindow(window);
        return 0;
      }
    }
    if (save_dialog && message == WM_KEYDOWN && w_param == 'S' && GetKeyState(VK_CONTROL) < 0) {
      OpenSaveDialog(window);
    }
    return DefWindowProcW(window, message, w_param, l_param);
  }
  switch (message) {
    case WM_LBUTTONDOWN:
      RecordClick("left", l_param);
      if (front_on_click) OpenFrontWindow(window);
      if (save_dialog && OnButton(l_param)) OpenSaveDialog(window);
      if (turns_on_click) {
        clicked = !clicked;
        // Drawn before the click is done with, so that no later look sees the old face.
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
      }
      break;
    case WM_RBUTTONDOWN:
      RecordClick("right", l_param);
      break;
    case WM_MBUTTONDOWN:
      RecordClick("middle", l_param);
      break;
    case WM_LBUTTONDBLCLK:
      RecordClick("double", l_param);
      break;
    case WM_TIMER:
      if (w_param == kLookTimer) LookTimer(window);
      if (w_param == kLoadingTimer) {
        loading = false;
        KillTimer(window, kLoadingTimer);
        InvalidateRect(window, nullptr, FALSE);
      }
      return 0;
    case WM_PAINT:
      PaintQuadrants(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel; erasing first would only flicker.
    case WM_ACTIVATE:
      if (LOWORD(w_param) == WA_INACTIVE) break;
      // At once: a script that activated it must not find it in front.
      if (when_active == WhenActive::Close) {
        DestroyWindow(window);
        return 0;
      }
      PostMessageW(window, kActivated, 0, 0);
      break;
    case kActivated:
      if (when_active == WhenActive::Hang) Sleep(INFINITE);
      if (when_active == WhenActive::Minimise) ShowWindow(window, SW_MINIMIZE);
      when_active = WhenActive::Nothing;
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, w_param, l_param);
}

std::vector<std::wstring> Arguments() {
  int count = 0;
  const win32::LocalMemory memory(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!memory.Valid()) return {};
  const auto* arguments = static_cast<const wchar_t* const*>(memory.Get());
  return std::vector<std::wstring>(arguments + 1, arguments + count);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  started_ms = GetTickCount64();
  std::vector<std::wstring> arguments = Arguments();
  bool topmost = false;
  bool busy = false;
  bool round = false;
  DWORD paint_after_ms = 0;
  std::wstring box_title;
  const auto Flag = [&](const std::wstring& name) -> bool* {
    const std::pair<const wchar_t*, bool*> flags[] = {{L"--topmost", &topmost},
                                                      {L"--busy", &busy},
                                                      {L"--turns-on-click", &turns_on_click},
                                                      {L"--front-on-click", &front_on_click},
                                                      {L"--save-dialog", &save_dialog},
                                                      {L"--round", &round}};
    for (const auto& flag : flags) {
      if (name == flag.first) return flag.second;
    }
    return nullptr;
  };
  for (;;) {
    if (arguments.size() > 1 && arguments[0] == L"--when-active") {
      when_active = arguments[1] == L"hang"       ? WhenActive::Hang
                    : arguments[1] == L"minimise" ? WhenActive::Minimise
                                                  : WhenActive::Close;
    } else if (arguments.size() > 1 && arguments[0] == L"--record-clicks") {
      clicks_file = arguments[1];
    } else if (arguments.size() > 1 && arguments[0] == L"--box") {
      box_title = arguments[1];
    } else if (arguments.size() > 1 &&
               (arguments[0] == L"--turns-after" || arguments[0] == L"--flickers-until")) {
      look = arguments[0] == L"--turns-after" ? Look::Turns : Look::Flickers;
      look_at_ms = DWORD(std::wcstoul(arguments[1].c_str(), nullptr, 10));
    } else if (arguments.size() > 1 && arguments[0] == L"--front-after") {
      front_after = int(std::wcstol(arguments[1].c_str(), nullptr, 10));
    } else if (arguments.size() > 1 &&
               (arguments[0] == L"--close-after" || arguments[0] == L"--hang-after")) {
      when_typed = arguments[0] == L"--close-after" ? WhenTyped::Close : WhenTyped::Hang;
      typed_after = int(std::wcstol(arguments[1].c_str(), nullptr, 10));
    } else if (arguments.size() > 1 && arguments[0] == L"--button-at") {
      wchar_t* comma = nullptr;
      POINT button;
      button.x = std::wcstol(arguments[1].c_str(), &comma, 10);
      button.y = *comma == L',' ? std::wcstol(comma + 1, nullptr, 10) : 0;
      buttons.push_back(button);
    } else if (arguments.size() > 1 && arguments[0] == L"--loading-for") {
      loading_for_ms = DWORD(std::wcstoul(arguments[1].c_str(), nullptr, 10));
      loading = true;
    } else if (arguments.size() > 1 && arguments[0] == L"--paint-after") {
      paint_after_ms = DWORD(std::wcstoul(arguments[1].c_str(), nullptr, 10));
    } else if (!arguments.empty() && Flag(arguments[0])) {
      *Flag(arguments[0]) = true;
      arguments.erase(arguments.begin());
      continue;
    } else {
      break;
    }
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  if (arguments.size() != 5) {
    MessageBoxW(nullptr,
                L"usage: e2e_target [--when-active hang|minimise|close] [--record-clicks FILE] "
                L"[--topmost] [--busy] [--box BOX_TITLE] [--turns-after MS | --flickers-until MS] "
                L"[--front-after N] [--turns-on-click] [--front-on-click] [--save-dialog] "
                L"[--button-at X,Y] [--loading-for MS] [--paint-after MS] [--round] "
                L"[--close-after N | --hang-after N] "
                L"TITLE LEFT TOP WIDTH HEIGHT",
                kClassName, MB_OK);
    return 2;
  }
  if (!clicks_file.empty()) {
    FILE* file = _wfopen(clicks_file.c_str(), L"wb");
    if (!file) return 1;
    std::fclose(file);
  }
  const std::wstring& title = arguments[0];
  const int left = std::wcstol(arguments[1].c_str(), nullptr, 10);
  const int top = std::wcstol(arguments[2].c_str(), nullptr, 10);
  const int width = std::wcstol(arguments[3].c_str(), nullptr, 10);
  const int height = std::wcstol(arguments[4].c_str(), nullptr, 10);

  // Only a recording target tells a double click apart; the others get two presses as before.
  if (!RegisterWindowClass(kClassName, TargetProc, clicks_file.empty() ? 0 : CS_DBLCLKS)) return 1;

  // Ask for the outer rectangle that puts the client area exactly where the scripts expect it.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer = {left, top, left + width, top + height};
  AdjustWindowRect(&outer, style, FALSE);
  HWND window = CreateWindowExW(topmost ? WS_EX_TOPMOST : 0, kClassName, title.c_str(), style,
                                outer.left, outer.top, outer.right - outer.left,
                                outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  StartLook(window);
  if (loading) SetTimer(window, kLoadingTimer, loading_for_ms, nullptr);
  if (round) {
    // The system owns the region once it is set.
    SetWindowRgn(window,
                 CreateEllipticRgn(0, 0, outer.right - outer.left, outer.bottom - outer.top), TRUE);
  }
  // One that closes once activated is shown without activation: it is a later activation, a
  // script's, that closes it.
  const bool inactive = busy || when_active == WhenActive::Close;
  ShowWindow(window, inactive ? SW_SHOWNOACTIVATE : SW_SHOWNORMAL);
  if (paint_after_ms > 0) {
    // Shown, but nothing of it drawn until its thread comes to its messages.
    Sleep(paint_after_ms);
  }
  UpdateWindow(window);
  if (!box_title.empty()) {
    // What a modal dialog does to its owner, without the dialog's own loop: this one goes on.
    if (!RegisterWindowClass(kBoxClassName, DefWindowProcW)) return 1;
    if (!CreateWindowExW(0, kBoxClassName, box_title.c_str(), WS_POPUP | WS_CAPTION | WS_VISIBLE,
                         outer.right + 40, outer.top, 240, 120, window, nullptr, instance,
                         nullptr)) {
      return 1;
    }
    EnableWindow(window, FALSE);
  }
  if (busy) {
    // What showing it takes is done first, so it is on the screen when it stops answering.
    MSG pending;
    while (PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&pending);
    Sleep(INFINITE);
  }

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
