#pragma once

#include <string>

namespace common {

// "<executable file name>|<window class>|<window title>", nothing quoted or escaped. A line break
// inside a part would add lines to the region file, so each CR or LF is written as a space.
std::string IdentityLine(const std::string& exe_name, const std::string& window_class,
                         const std::string& window_title);

// The text with each CR and LF a space, as a part of the identity line holds it.
std::string LineBreaksAsSpaces(std::string text);

}  // namespace common
