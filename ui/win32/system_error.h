// The system's own words for an error code, for the texts of our errors.
#pragma once

#include <string>

#include "ui/win32/windows_api.h"

namespace win32 {

// FormatMessage's text without the trailing line break and full stop, e.g. "Access is denied".
std::string SystemReason(DWORD code);

// A ui::Error "<what>: <reason>"; take the code from GetLastError before building the text.
[[noreturn]] void ThrowSystemError(DWORD code, const std::string& what);

}  // namespace win32
