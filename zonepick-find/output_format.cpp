#include "zonepick-find/output_format.h"

std::string FormatOutput(const std::string& format, const FoundRegion& found) {
  std::string out;
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%') {
      out += format[at];
      continue;
    }
    const std::string rest = format.substr(at + 1, 2);
    const auto take = [&](std::size_t letters, const std::string& value) {
      out += value;
      at += letters;
    };
    if (rest.rfind("cx", 0) == 0) {
      take(2, std::to_string(found.CentreX()));
    } else if (rest.rfind("cy", 0) == 0) {
      take(2, std::to_string(found.CentreY()));
    } else if (rest.rfind("ox", 0) == 0) {
      take(2, std::to_string(found.ClientOrigin.x));
    } else if (rest.rfind("oy", 0) == 0) {
      take(2, std::to_string(found.ClientOrigin.y));
    } else if (rest.empty()) {
      throw BadFormat("a \"%\" ends the format; \"%%\" is a percent sign");
    } else {
      switch (rest[0]) {
        case 'x': take(1, std::to_string(found.X)); break;
        case 'y': take(1, std::to_string(found.Y)); break;
        case 'w': take(1, std::to_string(found.Width)); break;
        case 'h': take(1, std::to_string(found.Height)); break;
        case 'i': take(1, std::to_string(found.Window)); break;
        case 'p': take(1, std::to_string(found.Process)); break;
        case 't': take(1, found.Title); break;
        case '%': take(1, "%"); break;
        default:
          throw BadFormat("\"%" + rest.substr(0, 1) + "\" is no placeholder");
      }
    }
  }
  return out;
}
