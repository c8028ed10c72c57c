#include "ui/win32/window_system.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ui/win32/dib_bitmap.h"
#include "ui/win32/dpi.h"
#include "ui/win32/late_bound.h"
#include "ui/win32/text.h"

namespace win32 {
namespace {

HWND ToHwnd(ui::WindowHandle window) { return reinterpret_cast<HWND>(window); }

// How long a window is given to show that it answers at all before it is acted on.
constexpr UINT kAnswerTimeoutMs = 500;

// A zeroed buffer of at least one character, so nothing left over can be read back.
std::vector<char> TextBuffer(int buffer_size) {
  return std::vector<char>(size_t(std::max(buffer_size, 1)), '\0');
}

std::unique_ptr<ui::SourceContext> SourceOrNull(std::unique_ptr<DcSource> source) {
  if (!source->Dc()) return nullptr;
  return source;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows_address) {
  reinterpret_cast<std::vector<ui::WindowHandle>*>(windows_address)
      ->push_back(reinterpret_cast<ui::WindowHandle>(window));
  return TRUE;
}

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

// The level in a process's token; nothing when the token or its label cannot be read.
std::optional<std::uint32_t> LevelOfProcess(HANDLE process) {
  HANDLE token_handle = nullptr;
  if (!::OpenProcessToken(process, TOKEN_QUERY, &token_handle)) return std::nullopt;
  const KernelHandle token(token_handle);
  DWORD size = 0;
  ::GetTokenInformation(token.Get(), TokenIntegrityLevel, nullptr, 0, &size);
  if (size < sizeof(TOKEN_MANDATORY_LABEL)) return std::nullopt;
  // DWORDs, so the label and the SID it points into are aligned as the system writes them.
  std::vector<DWORD> buffer((size + sizeof(DWORD) - 1) / sizeof(DWORD));
  if (!::GetTokenInformation(token.Get(), TokenIntegrityLevel, buffer.data(), size, &size)) {
    return std::nullopt;
  }
  const PSID sid = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data())->Label.Sid;
  if (!sid || !::IsValidSid(sid) || *::GetSidSubAuthorityCount(sid) == 0) return std::nullopt;
  return std::uint32_t(*::GetSidSubAuthority(sid, *::GetSidSubAuthorityCount(sid) - 1u));
}

struct OwnedSearch {
  HWND owner;
  HWND found;
};

BOOL CALLBACK FindEnabledOwned(HWND window, LPARAM search_address) {
  auto& search = *reinterpret_cast<OwnedSearch*>(search_address);
  if (::GetWindow(window, GW_OWNER) != search.owner || !::IsWindowVisible(window) ||
      !::IsWindowEnabled(window)) {
    return TRUE;
  }
  search.found = window;
  return FALSE;
}

}  // namespace

ui::WindowHandle WindowSystem::ForegroundWindow() {
  return reinterpret_cast<ui::WindowHandle>(::GetForegroundWindow());
}

ui::WindowHandle WindowSystem::DesktopWindow() {
  return reinterpret_cast<ui::WindowHandle>(::GetDesktopWindow());
}

std::string WindowSystem::ProcessImageFileName(ui::WindowHandle window, int buffer_size) {
  DWORD process_id = 0;
  if (!::GetWindowThreadProcessId(ToHwnd(window), &process_id) || buffer_size <= 0) return {};
  // Limited information is all the name needs, and elevated processes grant it too.
  KernelHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
  if (!process.Valid()) return {};
  std::vector<char> buffer = TextBuffer(buffer_size);
  if (!::GetProcessImageFileNameA(process.Get(), buffer.data(), DWORD(buffer.size()))) return {};
  return std::string(buffer.data(), std::find(buffer.begin(), buffer.end(), '\0') - buffer.begin());
}

std::string WindowSystem::ClassName(ui::WindowHandle window, int buffer_size) {
  std::vector<char> buffer = TextBuffer(buffer_size);
  const int length = ::GetClassNameA(ToHwnd(window), buffer.data(), int(buffer.size()));
  return std::string(buffer.data(), size_t(std::max(length, 0)));
}

bool WindowSystem::SendGetText(ui::WindowHandle window, int buffer_size, int timeout_ms,
                               std::string& text) {
  std::vector<char> buffer = TextBuffer(buffer_size);
  DWORD_PTR length = 0;
  if (!::SendMessageTimeoutA(
          ToHwnd(window), WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
          SMTO_ABORTIFHUNG | SMTO_NORMAL, UINT(std::max(timeout_ms, 0)), &length)) {
    return false;
  }
  // The count comes from the other program: never read past the buffer for it.
  text.assign(buffer.data(), std::min<DWORD_PTR>(length, buffer.size() - 1));
  return true;
}

std::string WindowSystem::StoredWindowText(ui::WindowHandle window, int buffer_size) {
  if (buffer_size <= 1) return {};
  // GetWindowTextA sends WM_GETTEXT to a window of this process; this never sends anything. A
  // character of the code page takes at most two bytes, one wide character at least one.
  std::vector<wchar_t> wide(size_t(buffer_size), L'\0');
  const int length = ::InternalGetWindowText(ToHwnd(window), wide.data(), int(wide.size()));
  std::string text = ToAnsi(std::wstring_view(wide.data(), size_t(std::max(length, 0))));
  if (text.size() > size_t(buffer_size - 1)) text.resize(size_t(buffer_size - 1));
  return text;
}

ui::Rect WindowSystem::ClientRect(ui::WindowHandle window) {
  RECT rect{};
  ::GetClientRect(ToHwnd(window), &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

ui::Point WindowSystem::ClientToScreen(ui::WindowHandle window, ui::Point point) {
  POINT screen{point.x, point.y};
  ::ClientToScreen(ToHwnd(window), &screen);
  return {screen.x, screen.y};
}

ui::Rect WindowSystem::WindowRect(ui::WindowHandle window) {
  RECT rect{};
  ::GetWindowRect(ToHwnd(window), &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

std::unique_ptr<ui::SourceContext> WindowSystem::ScreenContext() {
  return SourceOrNull(
      std::make_unique<DcSource>(::GetDesktopWindow(), DcSource::Kind::ClassClientArea));
}

std::unique_ptr<ui::SourceContext> WindowSystem::ClientContext(ui::WindowHandle window) {
  return SourceOrNull(std::make_unique<DcSource>(ToHwnd(window), DcSource::Kind::ClientArea));
}

std::unique_ptr<ui::SourceContext> WindowSystem::ClassClientContext(ui::WindowHandle window) {
  return SourceOrNull(std::make_unique<DcSource>(ToHwnd(window), DcSource::Kind::ClassClientArea));
}

std::unique_ptr<ui::SourceContext> WindowSystem::WindowContext(ui::WindowHandle window) {
  return SourceOrNull(std::make_unique<DcSource>(ToHwnd(window), DcSource::Kind::WholeWindow));
}

bool WindowSystem::CopyToBitmap(ui::Bitmap& bitmap, ui::SourceContext& source, ui::Point origin) {
  auto& target = dynamic_cast<DibBitmap&>(bitmap);
  const auto& from = dynamic_cast<const DcSource&>(source);
  const BOOL copied = ::BitBlt(target.Dc(), 0, 0, target.Width(), target.Height(), from.Dc(),
                               origin.x, origin.y, SRCCOPY);
  target.Changed();
  return copied != FALSE;
}

bool WindowSystem::GetCursorInfo(ui::CursorInfo& info) {
  CURSORINFO cursor{};
  cursor.cbSize = sizeof(cursor);
  if (!::GetCursorInfo(&cursor)) return false;
  info.Flags = cursor.flags;
  info.Cursor = reinterpret_cast<ui::CursorHandle>(cursor.hCursor);
  info.ScreenPos = {cursor.ptScreenPos.x, cursor.ptScreenPos.y};
  return true;
}

std::unique_ptr<ui::IconInfo> WindowSystem::GetIconInfo(ui::CursorHandle cursor) {
  ICONINFO info{};
  if (!::GetIconInfo(reinterpret_cast<HICON>(cursor), &info)) return nullptr;
  // Owned before anything else can fail, so the bitmaps the system made are never lost.
  CursorImageInfo owned(info);
  return std::make_unique<CursorImageInfo>(std::move(owned));
}

void WindowSystem::DrawIcon(ui::Bitmap& bitmap, ui::Point at, ui::CursorHandle cursor) {
  auto& target = dynamic_cast<DibBitmap&>(bitmap);
  ::DrawIconEx(target.Dc(), at.x, at.y, reinterpret_cast<HICON>(cursor), 0, 0, 0, nullptr,
               DI_NORMAL);
  target.Changed();
}

std::vector<ui::WindowHandle> WindowSystem::TopLevelWindows() {
  std::vector<ui::WindowHandle> windows;
  ::EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool WindowSystem::IsVisible(ui::WindowHandle window) {
  return ::IsWindowVisible(ToHwnd(window)) != FALSE;
}

bool WindowSystem::IsMinimised(ui::WindowHandle window) {
  return ::IsIconic(ToHwnd(window)) != FALSE;
}

ui::ProcessId WindowSystem::WindowProcessId(ui::WindowHandle window) {
  DWORD process_id = 0;
  ::GetWindowThreadProcessId(ToHwnd(window), &process_id);
  return process_id;
}

ui::ProcessId WindowSystem::OwnProcessId() { return ::GetCurrentProcessId(); }

bool WindowSystem::SameFileName(const std::string& a, const std::string& b) {
  const std::wstring wide_a = FromAnsi(a);
  const std::wstring wide_b = FromAnsi(b);
  return ::CompareStringOrdinal(wide_a.c_str(), int(wide_a.size()), wide_b.c_str(),
                                int(wide_b.size()), TRUE) == CSTR_EQUAL;
}

void WindowSystem::Activate(ui::WindowHandle window) {
  const HWND target = ToHwnd(window);
  // Restoring and raising a window wait for its own thread, so one that does not answer would hold
  // this program with it: it is asked first whether it answers at all, and left alone if not.
  DWORD_PTR ignored = 0;
  if (!::SendMessageTimeoutA(target, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &ignored)) {
    return;
  }
  if (::IsIconic(target)) ::ShowWindow(target, SW_RESTORE);
  ::SetForegroundWindow(target);
  // Windows raises the window it brings to the foreground; Wine without a window manager leaves
  // another program's window where it was in the z-order, under windows that cover it.
  ::BringWindowToTop(target);
}

ui::WindowHandle WindowSystem::TopLevelWindowAt(ui::Point screen) {
  const HWND under = ::WindowFromPoint(POINT{screen.x, screen.y});
  return reinterpret_cast<ui::WindowHandle>(under ? ::GetAncestor(under, GA_ROOT) : nullptr);
}

bool WindowSystem::Click(ui::Point screen, ui::MouseButton button, int clicks) {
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
  return ::SendInput(count, inputs, sizeof(INPUT)) == count;
}

bool WindowSystem::IsCloaked(ui::WindowHandle window) {
  // Looked up while the program runs, so that no program of ours needs the window manager's
  // library to start.
  const auto get_attribute = LateBound().DwmGetWindowAttribute;
  // Before Windows 8, and under Wine, the attribute is unknown: the window is taken as shown.
  DWORD cloaked = 0;
  return get_attribute &&
         SUCCEEDED(get_attribute(ToHwnd(window), DWMWA_CLOAKED, &cloaked, sizeof(cloaked))) &&
         cloaked != 0;
}

bool WindowSystem::IsEnabled(ui::WindowHandle window) {
  return ::IsWindowEnabled(ToHwnd(window)) != FALSE;
}

ui::WindowHandle WindowSystem::EnabledOwnedWindow(ui::WindowHandle owner) {
  // Every top-level window in z-order rather than GW_ENABLEDPOPUP, which gives the owner itself
  // back when it owns none, and is not the same on every version.
  OwnedSearch search{ToHwnd(owner), nullptr};
  ::EnumWindows(&FindEnabledOwned, reinterpret_cast<LPARAM>(&search));
  return reinterpret_cast<ui::WindowHandle>(search.found);
}

std::optional<std::uint32_t> WindowSystem::IntegrityLevel(ui::WindowHandle window) {
  DWORD process_id = 0;
  if (!::GetWindowThreadProcessId(ToHwnd(window), &process_id)) return std::nullopt;
  const KernelHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
  if (!process.Valid()) return std::nullopt;
  return LevelOfProcess(process.Get());
}

std::optional<std::uint32_t> WindowSystem::OwnIntegrityLevel() {
  return LevelOfProcess(::GetCurrentProcess());
}

ui::WindowHandle WindowSystem::OwnConsoleWindow() {
  return reinterpret_cast<ui::WindowHandle>(::GetConsoleWindow());
}

bool WindowSystem::WindowExists(ui::WindowHandle window) { return ::IsWindow(ToHwnd(window)); }

ui::Rect WindowSystem::ScreenArea() {
  const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
          top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

bool WindowSystem::ReadScreen(const ui::Rect& area, ui::Picture& picture) {
  const std::unique_ptr<ui::SourceContext> screen = ScreenContext();
  MemoryDc memory(::CreateCompatibleDC(nullptr));
  if (!screen || !memory.Valid()) return false;
  // A 24-bit top-down section lays its rows out as a Picture does, so one copy takes them over.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = area.Width();
  info.bmiHeader.biHeight = -area.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const GdiObject<HBITMAP> section(
      ::CreateDIBSection(memory.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!section.Valid() || !bits) return false;
  {
    const SelectedObject selected(memory.Get(), section.Get());
    if (!::BitBlt(memory.Get(), 0, 0, area.Width(), area.Height(),
                  static_cast<DcSource&>(*screen).Dc(), area.left, area.top, SRCCOPY)) {
      return false;
    }
  }
  ::GdiFlush();
  picture.Reuse(area.Width(), area.Height());
  std::memcpy(picture.Bytes.data(), bits, picture.Bytes.size());
  return true;
}

std::optional<ui::WindowSystem::DpiAwareness> WindowSystem::WindowDpiAwareness(
    ui::WindowHandle window) {
  return win32::WindowDpiAwareness(ToHwnd(window));
}

std::optional<int> WindowSystem::WindowDpi(ui::WindowHandle window) {
  return win32::WindowDpi(ToHwnd(window));
}

std::optional<int> WindowSystem::MonitorDpi(ui::WindowHandle window) {
  return win32::MonitorDpi(ToHwnd(window));
}

}  // namespace win32
