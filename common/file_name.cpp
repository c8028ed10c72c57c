#include "common/file_name.h"

namespace common {

std::string ExtractFileName(const std::string& path) {
  const auto separator = path.find_last_of("\\/:");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace common
