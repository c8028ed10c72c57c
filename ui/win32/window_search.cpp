#include "ui/win32/window_search.h"

#include <vector>

#include "ui/win32/handles.h"
#include "ui/win32/late_bound.h"
#include "ui/win32/text.h"
#include "ui/win32/window_system.h"

namespace win32 {
namespace {

// How long a window is given to show that it answers at all before it is acted on.
constexpr UINT kAnswerTimeoutMs = 500;

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows_address) {
  reinterpret_cast<std::vector<ui::WindowHandle>*>(windows_address)->push_back(FromHwnd(window));
  return TRUE;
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

// Stops at the first child window shown whose thread has yet to draw some of it.
BOOL CALLBACK FindPendingChild(HWND child, LPARAM found_address) {
  if (!::IsWindowVisible(child) || !::GetUpdateRect(child, nullptr, FALSE)) return TRUE;
  *reinterpret_cast<bool*>(found_address) = true;
  return FALSE;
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

std::vector<ui::WindowHandle> WindowSearch::TopLevelWindows() {
  std::vector<ui::WindowHandle> windows;
  ::EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool WindowSearch::IsVisible(ui::WindowHandle window) {
  return ::IsWindowVisible(ToHwnd(window)) != FALSE;
}

bool WindowSearch::IsMinimised(ui::WindowHandle window) {
  return ::IsIconic(ToHwnd(window)) != FALSE;
}

bool WindowSearch::IsCloaked(ui::WindowHandle window) {
  // Looked up while the program runs, so that no program of ours needs the window manager's
  // library to start.
  const auto get_attribute = late::DwmGetWindowAttribute();
  // Before Windows 8, and under Wine, the attribute is unknown: the window is taken as shown.
  DWORD cloaked = 0;
  return get_attribute &&
         SUCCEEDED(get_attribute(ToHwnd(window), DWMWA_CLOAKED, &cloaked, sizeof(cloaked))) &&
         cloaked != 0;
}

bool WindowSearch::WindowExists(ui::WindowHandle window) { return ::IsWindow(ToHwnd(window)); }

ui::ProcessId WindowSearch::WindowProcessId(ui::WindowHandle window) {
  DWORD process_id = 0;
  ::GetWindowThreadProcessId(ToHwnd(window), &process_id);
  return process_id;
}

ui::ProcessId WindowSearch::OwnProcessId() { return ::GetCurrentProcessId(); }

ui::WindowHandle WindowSearch::OwnConsoleWindow() { return FromHwnd(::GetConsoleWindow()); }

bool WindowSearch::SameFileName(const std::string& a, const std::string& b) {
  const std::wstring wide_a = FromAnsi(a);
  const std::wstring wide_b = FromAnsi(b);
  return ::CompareStringOrdinal(wide_a.c_str(), int(wide_a.size()), wide_b.c_str(),
                                int(wide_b.size()), TRUE) == CSTR_EQUAL;
}

bool WindowSearch::IsEnabled(ui::WindowHandle window) {
  return ::IsWindowEnabled(ToHwnd(window)) != FALSE;
}

ui::WindowHandle WindowSearch::EnabledOwnedWindow(ui::WindowHandle owner) {
  // Every top-level window in z-order rather than GW_ENABLEDPOPUP, which gives the owner itself
  // back when it owns none, and is not the same on every version.
  OwnedSearch search{ToHwnd(owner), nullptr};
  ::EnumWindows(&FindEnabledOwned, reinterpret_cast<LPARAM>(&search));
  return FromHwnd(search.found);
}

std::optional<std::uint32_t> WindowSearch::IntegrityLevel(ui::WindowHandle window) {
  DWORD process_id = 0;
  if (!::GetWindowThreadProcessId(ToHwnd(window), &process_id)) return std::nullopt;
  const KernelHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
  if (!process.Valid()) return std::nullopt;
  return LevelOfProcess(process.Get());
}

std::optional<std::uint32_t> WindowSearch::OwnIntegrityLevel() {
  return LevelOfProcess(::GetCurrentProcess());
}

ui::WindowHandle WindowSearch::TopLevelWindowAt(ui::Point screen) {
  const HWND under = ::WindowFromPoint(POINT{screen.x, screen.y});
  return FromHwnd(under ? ::GetAncestor(under, GA_ROOT) : nullptr);
}

bool WindowSearch::ShapeMeets(ui::WindowHandle window, const ui::Rect& area) {
  const HWND target = ToHwnd(window);
  const RECT screen{area.left, area.top, area.right, area.bottom};
  RECT outer;
  RECT common;
  if (!::GetWindowRect(target, &outer) || !::IntersectRect(&common, &outer, &screen)) return false;
  // Without a window region (ERROR), the window is its rectangle.
  const GdiObject<HRGN> region(::CreateRectRgn(0, 0, 0, 0));
  if (!region.Valid() || ::GetWindowRgn(target, region.Get()) == ERROR) return true;
  // A window region is in window coordinates, from the window rectangle's corner.
  const RECT part{area.left - outer.left, area.top - outer.top, area.right - outer.left,
                  area.bottom - outer.top};
  return ::RectInRegion(region.Get(), &part) != FALSE;
}

bool WindowSearch::HasPendingPaint(ui::WindowHandle window) {
  // The update region, which the window's own BeginPaint empties; the system keeps it, so asking
  // needs nothing of the window's thread.
  if (::GetUpdateRect(ToHwnd(window), nullptr, FALSE)) return true;
  bool pending = false;
  ::EnumChildWindows(ToHwnd(window), &FindPendingChild, reinterpret_cast<LPARAM>(&pending));
  return pending;
}

void WindowSearch::Activate(ui::WindowHandle window) {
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

}  // namespace win32
