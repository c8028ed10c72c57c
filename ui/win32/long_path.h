// File names for the wide file functions: absolute and with the \\?\ prefix, so names of 260
// characters and more are used in full.
#pragma once

#include <string>

namespace win32 {

// A UTF-8 name, relative to the current folder or absolute; empty when the system cannot make it
// absolute, with GetLastError telling why.
std::wstring ExtendedLengthPath(const std::string& name);

}  // namespace win32
