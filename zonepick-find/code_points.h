// The characters of a UTF-8 text, as --type types them one by one.
#pragma once

#include <string>

// A byte that begins no character, or a character cut short, becomes U+FFFD.
std::u32string CodePoints(const std::string& utf8);
