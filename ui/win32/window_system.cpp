#include "ui/win32/window_system.h"

#include <algorithm>
#include <vector>

#include "ui/win32/dpi.h"
#include "ui/win32/handles.h"
#include "ui/win32/text.h"

namespace win32 {
namespace {

// A zeroed buffer of at least one character, so nothing left over can be read back.
std::vector<char> TextBuffer(int buffer_size) {
  return std::vector<char>(size_t(std::max(buffer_size, 1)), '\0');
}

}  // namespace

ui::WindowHandle WindowSystem::ForegroundWindow() { return FromHwnd(::GetForegroundWindow()); }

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

std::optional<int> WindowSystem::WindowDpi(ui::WindowHandle window) {
  return win32::WindowDpi(ToHwnd(window));
}

}  // namespace win32
