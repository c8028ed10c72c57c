// The characters of a UTF-8 text, as --type and --type-file type them one by one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

struct DecodedText {
  std::u32string Characters;
  // Where the first byte lies that begins no character, or begins one that is cut short, written
  // in more bytes than it needs, a UTF-16 half, or beyond U+10FFFF; nothing when there is none.
  std::optional<std::size_t> FirstBadByte;
};

// Each bad byte sequence becomes U+FFFD.
DecodedText DecodeUtf8(const std::string& utf8);

inline std::u32string CodePoints(const std::string& utf8) { return DecodeUtf8(utf8).Characters; }
