// A file's bytes as the system reads them, for the tests' checks.
#pragma once

#include <string>

#include "ui/win32/handles.h"
#include "ui/win32/long_path.h"

namespace test {

// The first 4096 bytes, or "<cannot open>"; the name is an exact name, as the tools take it.
inline std::string ReadAll(const std::string& name) {
  win32::FileHandle file(::CreateFileW(win32::ExtendedLengthPath(name).c_str(), GENERIC_READ,
                                       FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file.Valid()) return "<cannot open>";
  std::string bytes(4096, '\0');
  DWORD read = 0;
  ::ReadFile(file.Get(), bytes.data(), DWORD(bytes.size()), &read, nullptr);
  bytes.resize(read);
  return bytes;
}

}  // namespace test
