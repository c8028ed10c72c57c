#include "zonepick-find/output_format.h"

#include <algorithm>
#include <cstring>
#include <utility>

std::string FormatOutput(const std::string& format, const FoundRegion& found) {
  const std::pair<const char*, std::string> placeholders[] = {
      {"x", std::to_string(found.X)},
      {"y", std::to_string(found.Y)},
      {"w", std::to_string(found.Width)},
      {"h", std::to_string(found.Height)},
      {"cx", std::to_string(found.PointX())},
      {"cy", std::to_string(found.PointY())},
      {"fx", std::to_string(found.ClientLeft)},
      {"fy", std::to_string(found.ClientTop)},
      {"ox", std::to_string(found.ClientOrigin.x)},
      {"oy", std::to_string(found.ClientOrigin.y)},
      {"i", std::to_string(found.Window)},
      {"p", std::to_string(found.Process)},
      {"t", found.Title},
      {"%", "%"},
  };
  std::string out;
  for (std::size_t at = 0; at < format.size();) {
    if (format[at] != '%') {
      out += format[at++];
      continue;
    }
    const auto placeholder = std::find_if(
        std::begin(placeholders), std::end(placeholders),
        [&](const auto& p) { return format.compare(at + 1, std::strlen(p.first), p.first) == 0; });
    if (placeholder == std::end(placeholders)) {
      throw BadFormat(at + 1 == format.size()
                          ? "a \"%\" ends the format; \"%%\" is a percent sign"
                          : "\"%" + format.substr(at + 1, 1) + "\" is no placeholder");
    }
    out += placeholder->second;
    at += 1 + std::strlen(placeholder->first);
  }
  return out;
}
