#pragma once

#include <string>

namespace common {

// The part after the last "\", "/" or ":"; the whole name when it has none of them.
std::string ExtractFileName(const std::string& path);

}  // namespace common
