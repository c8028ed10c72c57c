#include "common/identity_line.h"

#include <algorithm>

#include "common/file_name.h"

namespace common {

std::string IdentityLine(const std::string& exe_name, const std::string& window_class,
                         const std::string& window_title) {
  return LineBreaksAsSpaces(ExtractFileName(exe_name) + "|" + window_class + "|" + window_title);
}

std::string LineBreaksAsSpaces(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

}  // namespace common
