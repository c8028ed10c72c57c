#include "zonepick-find/code_points.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// How many bytes follow a character's first byte, and the bits that byte carries; -1 for a byte
// that begins no character.
int Continuations(unsigned char first, char32_t& bits) {
  if (first < 0x80) return bits = first, 0;
  if ((first & 0xE0) == 0xC0) return bits = first & 0x1F, 1;
  if ((first & 0xF0) == 0xE0) return bits = first & 0x0F, 2;
  if ((first & 0xF8) == 0xF0) return bits = first & 0x07, 3;
  return -1;
}

// The smallest character each length of sequence is for: a smaller one is written too long.
constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};

}  // namespace

DecodedText DecodeUtf8(const std::string& utf8) {
  DecodedText decoded;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t start = at;
    char32_t character = 0;
    const int follow = Continuations(static_cast<unsigned char>(utf8[at++]), character);
    bool whole = follow >= 0;
    for (int i = 0; whole && i < follow; ++i) {
      whole = at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80;
      if (whole) character = (character << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3F);
    }
    whole = whole && character >= kSmallest[follow] && character <= 0x10FFFF &&
            !(character >= 0xD800 && character <= 0xDFFF);
    if (!whole && !decoded.FirstBadByte) decoded.FirstBadByte = start;
    decoded.Characters += whole ? character : kReplacement;
  }
  return decoded;
}
