#include "ui/win32/window_system.h"

#include <algorithm>
#include <vector>

#include "ui/win32/dib_bitmap.h"

namespace win32 {
namespace {

HWND ToHwnd(ui::WindowHandle window) { return reinterpret_cast<HWND>(window); }

// A zeroed buffer of at least one character, so nothing left over can be read back.
std::vector<char> TextBuffer(int buffer_size) {
  return std::vector<char>(size_t(std::max(buffer_size, 1)), '\0');
}

std::unique_ptr<ui::SourceContext> SourceOrNull(std::unique_ptr<DcSource> source) {
  if (!source->Dc()) return nullptr;
  return source;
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
  std::vector<char> buffer = TextBuffer(buffer_size);
  const int length = ::GetWindowTextA(ToHwnd(window), buffer.data(), int(buffer.size()));
  return std::string(buffer.data(), size_t(std::max(length, 0)));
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

}  // namespace win32
