#include "ui/win32/console.h"

#include <algorithm>

#include "ui/command_line.h"
#include "ui/win32/text.h"

namespace win32 {
namespace {

// A console window shows text in its own code page, not in the system's: it is given the
// characters. A pipe or a file gets the bytes, as a script reads them.
// False when not all of it arrived, or there is no stream to write to.
bool Write(DWORD which, const std::string& text) {
  const HANDLE handle = ::GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  if (text.empty()) return true;
  DWORD mode = 0;
  DWORD written = 0;
  if (::GetConsoleMode(handle, &mode)) {
    const std::wstring wide = FromAnsi(text);
    return ::WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr) &&
           written == wide.size();
  }
  return ::WriteFile(handle, text.data(), DWORD(text.size()), &written, nullptr) &&
         written == text.size();
}

}  // namespace

Console::Console(const wchar_t* command_line) {
  for (const std::string& exact : ui::SplitCommandLine(ToUtf8(command_line))) {
    arguments_.push_back({ToAnsi(FromUtf8(exact)), exact});
  }
}

bool Console::WriteOut(const std::string& text) { return Write(STD_OUTPUT_HANDLE, text); }

void Console::WriteError(const std::string& text) { Write(STD_ERROR_HANDLE, text); }

std::int64_t Console::Milliseconds() { return std::int64_t(::GetTickCount64()); }

void Console::Sleep(int milliseconds) { ::Sleep(DWORD(std::max(milliseconds, 0))); }

}  // namespace win32
