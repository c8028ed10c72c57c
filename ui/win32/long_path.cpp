#include "ui/win32/long_path.h"

#include <cwchar>

#include "ui/win32/text.h"
#include "ui/win32/windows_api.h"

namespace win32 {
namespace {

bool StartsWith(const std::wstring& text, const wchar_t* prefix) {
  return text.compare(0, std::wcslen(prefix), prefix) == 0;
}

}  // namespace

std::wstring FullPath(const std::string& name) {
  if (name.empty()) {
    ::SetLastError(ERROR_INVALID_NAME);  // the system may fail on it without saying why
    return {};
  }
  const std::wstring wide = FromUtf8(name);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFullPathNameW(wide.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (length == 0) return {};
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);  // the size asked for, terminating NUL included
  }
}

std::wstring ExtendedLengthPath(const std::string& name) {
  const std::wstring full = FullPath(name);
  if (full.empty()) return {};
  // Already extended, or a device name: used as it is.
  if (StartsWith(full, L"\\\\?\\") || StartsWith(full, L"\\\\.\\")) return full;
  if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace win32
