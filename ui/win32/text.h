// Text between the system's wide characters, UTF-8 and the ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

std::wstring FromUtf8(std::string_view text);
std::string ToUtf8(std::wstring_view text);
// As the system's ANSI functions would give it: characters outside the code page become look-alikes
// or "?", so only for what the person reads.
std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view text);

}  // namespace win32
