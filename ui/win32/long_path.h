// File names for the wide file functions: absolute and with the \\?\ prefix, so names of 260
// characters and more are used in full.
#pragma once

#include <string>

namespace win32 {

// A UTF-8 name, relative to the current folder or absolute, as the system normalises it (its
// folder applied, "." and ".." followed, the trailing dots and spaces of its last part dropped);
// empty when the system cannot, with GetLastError telling why.
std::wstring FullPath(const std::string& name);

// The full path with the prefix that keeps the system from normalising it again: the name every
// file function here is given.
std::wstring ExtendedLengthPath(const std::string& name);

}  // namespace win32
