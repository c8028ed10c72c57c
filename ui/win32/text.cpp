/*
 * Converts between UTF-16 and a code page: Narrow and Widen do the work, and the four public
 * functions only choose CP_UTF8 or CP_ACP. Each conversion asks the system first for the length,
 * then to fill a string of that size.
 */
#include "ui/win32/text.h"

#include "ui/win32/windows_api.h"

namespace win32 {
namespace {

std::string Narrow(UINT code_page, std::wstring_view text) {
  // The system call treats a length of 0 as an error, so empty text is answered here.
  if (text.empty()) return {};
  const int length = ::WideCharToMultiByte(code_page, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
  std::string narrow(size_t(length), '\0');
  ::WideCharToMultiByte(code_page, 0, text.data(), int(text.size()), narrow.data(), length, nullptr,
                        nullptr);
  return narrow;
}

std::wstring Widen(UINT code_page, std::string_view text) {
  if (text.empty()) return {};
  const int length = ::MultiByteToWideChar(code_page, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(size_t(length), L'\0');
  ::MultiByteToWideChar(code_page, 0, text.data(), int(text.size()), wide.data(), length);
  return wide;
}

}  // namespace

std::wstring FromUtf8(std::string_view text) { return Widen(CP_UTF8, text); }

std::wstring FromAnsi(std::string_view text) { return Widen(CP_ACP, text); }

std::string ToUtf8(std::wstring_view text) { return Narrow(CP_UTF8, text); }

std::string ToAnsi(std::wstring_view text) { return Narrow(CP_ACP, text); }

}  // namespace win32
