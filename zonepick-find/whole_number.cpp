#include "zonepick-find/whole_number.h"

std::optional<long long> ParseWholeNumber(const std::string& text, long long min, long long max) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Stops before the sum can leave 64 bits, however many digits follow.
    if (value > max) return std::nullopt;
  }
  if (value < min) return std::nullopt;
  return value;
}

std::string PointText(long long x, long long y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string Thousands(long long value) {
  std::string digits = std::to_string(value);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}
