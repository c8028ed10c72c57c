// Real input: one click, character or key per call, sent with SendInput and waited for until the
// target's thread has read it.
#include "ui/win32/input_sender.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "ui/modifier_lift.h"
#include "ui/win32/handles.h"
#include "ui/win32/window_system.h"

namespace win32 {
namespace {

// How long the target's thread may take to read one piece of input before it counts as not
// answering, and how often meanwhile the window is looked at: a window that closes fails the probe
// only at the end of its time limit, while it is hidden or gone at once.
constexpr DWORD kTakenTimeoutMs = 2000;
constexpr UINT kProbeSliceMs = 50;

// Absolute input runs from 0 to 65535 over the whole virtual screen; the system takes n back to
// origin + n * extent / 65536, so the smallest n that lands on the pixel is the one to give.
LONG Normalised(LONG value, int origin, int extent) {
  if (extent <= 0) return 0;
  return LONG(((long long)(value - origin) * 65536 + extent - 1) / extent);
}

INPUT MouseInput(DWORD flags, LONG x = 0, LONG y = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = x;
  input.mi.dy = y;
  input.mi.dwFlags = flags;
  return input;
}

INPUT KeyInput(WORD virtual_key, WORD scan, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtual_key;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  return input;
}

// The keys whose codes come with the extended flag, so that they are not taken for the numeric
// keypad's.
bool Extended(WORD key) {
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_DELETE:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
      return true;
    default:
      return false;
  }
}

void Press(std::vector<INPUT>& inputs, WORD key, bool up) {
  const WORD scan = WORD(::MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  inputs.push_back(KeyInput(
      key, scan, (up ? KEYEVENTF_KEYUP : 0) | (Extended(key) ? KEYEVENTF_EXTENDEDKEY : 0)));
}

bool Gone(HWND window) { return !::IsWindow(window) || !::IsWindowVisible(window); }

// No call tells whether another thread's input queue is empty. A message sent to its window is
// handled each time the thread comes to read its queue, before the queue's next message is given
// out, so the answer to the (n + 1)-th of such probes comes after the thread has read n messages.
// Each press and each release is one message, and each press may post one character more: waiting
// for that many probes is waiting until the thread has read and handled all that this input makes.
// A window that the input closed, or hid as a closing dialog is hidden, took it.
ui::InputSender::InputOutcome WaitUntilTaken(ui::WindowHandle taker,
                                             const std::vector<INPUT>& inputs) {
  const HWND window = reinterpret_cast<HWND>(taker);
  std::size_t messages = inputs.size();
  for (const INPUT& input : inputs) {
    if (input.type == INPUT_KEYBOARD && !(input.ki.dwFlags & KEYEVENTF_KEYUP)) ++messages;
  }
  const ULONGLONG started = ::GetTickCount64();
  for (std::size_t probe = 0; probe <= messages;) {
    const ULONGLONG sent = ::GetTickCount64();
    DWORD_PTR ignored = 0;
    if (::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kProbeSliceMs, &ignored)) {
      ++probe;
      continue;
    }
    if (Gone(window)) return ui::InputSender::InputOutcome::TakerGone;
    const ULONGLONG now = ::GetTickCount64();
    if (now - started >= kTakenTimeoutMs) return ui::InputSender::InputOutcome::NotAnswering;
    // A window the system takes for hung fails at once: looked at again a slice later.
    if (now - sent < kProbeSliceMs) ::Sleep(DWORD(kProbeSliceMs - (now - sent)));
  }
  return Gone(window) ? ui::InputSender::InputOutcome::TakerGone
                      : ui::InputSender::InputOutcome::Taken;
}

// The input with the modifiers the person holds lifted around it, all in one SendInput, which no
// other input comes between; then waited for.
ui::InputSender::InputOutcome SendAndWait(ui::WindowHandle taker, const std::vector<INPUT>& input) {
  unsigned held = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (::GetAsyncKeyState(ui::kModifierKeys[i]) < 0) held |= 1u << i;
  }
  const ui::ModifierLift lift = ui::LiftModifiers(held);
  std::vector<INPUT> inputs;
  for (const ui::KeyEvent& event : lift.Before) Press(inputs, event.Key, event.Up);
  inputs.insert(inputs.end(), input.begin(), input.end());
  for (const ui::KeyEvent& event : lift.After) Press(inputs, event.Key, event.Up);
  if (::SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size()) {
    return ui::InputSender::InputOutcome::Refused;
  }
  return WaitUntilTaken(taker, inputs);
}

// The key of the window's keyboard layout that makes the character, with the modifiers it takes;
// nothing when no key does, or only a key with a modifier beyond Shift, Ctrl and Alt.
std::optional<ui::KeyStroke> LayoutKeyFor(HWND window, std::uint32_t character) {
  if (character > 0xFFFF) return std::nullopt;
  const HKL layout = ::GetKeyboardLayout(::GetWindowThreadProcessId(window, nullptr));
  const SHORT key = ::VkKeyScanExW(WCHAR(character), layout);
  const BYTE modifiers = HIBYTE(key);
  if (key == -1 || (modifiers & ~7)) return std::nullopt;
  ui::KeyStroke stroke;
  stroke.Key = LOBYTE(key);
  stroke.Shift = modifiers & 1;
  stroke.Ctrl = modifiers & 2;
  stroke.Alt = modifiers & 4;
  return stroke;
}

}  // namespace

bool InputSender::IsConsoleWindow(HWND window) {
  if (window != kind_known_for_) {
    char name[32] = "";
    ::GetClassNameA(window, name, sizeof(name));
    console_ =
        std::strcmp(name, "ConsoleWindowClass") == 0 || std::strcmp(name, "WineConsoleClass") == 0;
    kind_known_for_ = window;
  }
  return console_;
}

bool InputSender::CanType(ui::WindowHandle taker, std::uint32_t character) {
  return !IsConsoleWindow(ToHwnd(taker)) || LayoutKeyFor(ToHwnd(taker), character).has_value();
}

ui::InputSender::InputOutcome InputSender::TypeCharacter(ui::WindowHandle taker,
                                                         std::uint32_t character) {
  if (IsConsoleWindow(ToHwnd(taker))) {
    const std::optional<ui::KeyStroke> key = LayoutKeyFor(ToHwnd(taker), character);
    return key ? PressKey(taker, *key) : InputOutcome::Refused;
  }
  // A code point beyond 16 bits goes as its two UTF-16 halves, which the target reads as two
  // characters in a row; sent in one call so nothing comes between them.
  std::vector<WORD> units;
  if (character > 0xFFFF) {
    units = {WORD(0xD800 + ((character - 0x10000) >> 10)),
             WORD(0xDC00 + ((character - 0x10000) & 0x3FF))};
  } else {
    units = {WORD(character)};
  }
  std::vector<INPUT> inputs;
  for (const WORD unit : units) {
    inputs.push_back(KeyInput(0, unit, KEYEVENTF_UNICODE));
    inputs.push_back(KeyInput(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
  }
  return SendAndWait(taker, inputs);
}

ui::InputSender::InputOutcome InputSender::PressKey(ui::WindowHandle taker,
                                                    const ui::KeyStroke& key) {
  std::vector<WORD> named;
  if (key.Ctrl) named.push_back(VK_CONTROL);
  if (key.Alt) named.push_back(VK_MENU);
  if (key.Shift) named.push_back(VK_SHIFT);
  if (key.Win) named.push_back(VK_LWIN);
  std::vector<INPUT> inputs;
  for (const WORD modifier : named) Press(inputs, modifier, false);
  Press(inputs, key.Key, false);
  Press(inputs, key.Key, true);
  for (auto it = named.rbegin(); it != named.rend(); ++it) Press(inputs, *it, true);
  return SendAndWait(taker, inputs);
}

ui::InputSender::InputOutcome InputSender::Click(ui::WindowHandle taker, ui::Point screen,
                                                 ui::MouseButton button, int clicks) {
  DWORD down = MOUSEEVENTF_LEFTDOWN;
  DWORD up = MOUSEEVENTF_LEFTUP;
  if (button == ui::MouseButton::Right) {
    down = MOUSEEVENTF_RIGHTDOWN;
    up = MOUSEEVENTF_RIGHTUP;
  } else if (button == ui::MouseButton::Middle) {
    down = MOUSEEVENTF_MIDDLEDOWN;
    up = MOUSEEVENTF_MIDDLEUP;
  }
  // The move, then a press and a release for each of at most two clicks.
  INPUT inputs[5];
  inputs[0] = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK,
                         Normalised(screen.x, ::GetSystemMetrics(SM_XVIRTUALSCREEN),
                                    ::GetSystemMetrics(SM_CXVIRTUALSCREEN)),
                         Normalised(screen.y, ::GetSystemMetrics(SM_YVIRTUALSCREEN),
                                    ::GetSystemMetrics(SM_CYVIRTUALSCREEN)));
  UINT count = 1;
  for (int click = 0; click < std::min(clicks, 2); ++click) {
    inputs[count++] = MouseInput(down);
    inputs[count++] = MouseInput(up);
  }
  const ui::InputSender::InputOutcome outcome =
      SendAndWait(taker, std::vector<INPUT>(inputs, inputs + count));
  if (outcome != InputOutcome::Taken) return outcome;
  // What the program does at a click, such as opening its dialog, it may do once its thread is
  // back at its queue; a process that waits for input again has done it.
  DWORD process_id = 0;
  ::GetWindowThreadProcessId(reinterpret_cast<HWND>(taker), &process_id);
  const KernelHandle process(
      ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
  if (process.Valid()) ::WaitForInputIdle(process.Get(), kTakenTimeoutMs);
  return Gone(reinterpret_cast<HWND>(taker)) ? InputOutcome::TakerGone : InputOutcome::Taken;
}

}  // namespace win32
