// The region file read back, as zonepick-find reads it; apart from the writer, so the pickers carry
// none of it.
#include <limits>
#include <vector>

#include "common/region_file.h"
#include "common/window_match.h"

namespace common {
namespace {

constexpr int kLines = 6;
const char* const kNumberNames[] = {"left", "top", "width", "height"};

// The text as a person reads it in a message: quoted, and cut where it would run on.
std::string Quoted(const std::string& text) {
  constexpr std::size_t kShown = 40;
  return "\"" + (text.size() > kShown ? text.substr(0, kShown) + "..." : text) + "\"";
}

// Each line up to its CR LF; throws for a line that is missing or ends otherwise. A text longer
// than any region file is read only that far: where the text runs out there, the line goes on.
std::vector<std::string> SplitCrLfLines(const std::string& whole) {
  const bool cut = whole.size() > kRegionFileMaxBytes;
  const std::string text = whole.substr(0, kRegionFileMaxBytes);
  const auto runs_out = [&](int line, const std::string& what) {
    if (cut) {
      throw BadRegionFile(line, "the line goes on past byte " +
                                    std::to_string(kRegionFileMaxBytes) +
                                    ", and no region file is that long");
    }
    throw BadRegionFile(line, what);
  };
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (int line = 1; line <= kLines; ++line) {
    if (at == text.size()) {
      runs_out(line, line == 1 ? "the file is empty"
                               : "the file ends after line " + std::to_string(line - 1) +
                                     ", and a region file has six lines");
    }
    const auto end = text.find_first_of("\r\n", at);
    // A CR that ends the text read may have its LF after it.
    if (end == std::string::npos || (text[end] == '\r' && end + 1 == text.size())) {
      runs_out(line, "the line does not end with CR LF");
    }
    if (text.compare(end, 2, "\r\n") != 0) {
      throw BadRegionFile(line, text[end] == '\n' ? "the line ends with LF alone, not CR LF"
                                                  : "the line ends with CR alone, not CR LF");
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  if (at != whole.size()) throw BadRegionFile(kLines + 1, "the file goes on after line 6");
  return lines;
}

// Decimal, a "-" before negative values, nothing else around it.
std::int32_t ParseInteger(const std::string& text, int line, const char* name) {
  const std::size_t first_digit = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == first_digit ||
      text.find_first_not_of("0123456789", first_digit) != std::string::npos) {
    throw BadRegionFile(line, Quoted(text) + " is no whole number (the " + name + ")");
  }
  // Eleven digits are more than any 32-bit number has; fewer cannot overflow 64 bits.
  const bool fits = text.size() - first_digit <= 11;
  const std::int64_t value = fits ? std::stoll(text) : 0;
  if (!fits || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw BadRegionFile(
        line, "the " + std::string(name) + " " + Quoted(text) + " is beyond the 32-bit range");
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

RegionFile ParseRegionFile(const std::string& text) {
  const std::vector<std::string> lines = SplitCrLfLines(text);
  RegionFile region;
  region.IdentityLine = lines[0];
  if (!ParseIdentityLine(lines[0])) {
    throw BadRegionFile(1, Quoted(lines[0]) + " is neither FOCUS nor executable|class|title");
  }
  if (lines[1] != "1") throw BadRegionFile(2, Quoted(lines[1]) + " should be 1");
  std::int32_t* values[] = {&region.Left, &region.Top, &region.Width, &region.Height};
  for (int i = 0; i < 4; ++i) *values[i] = ParseInteger(lines[2 + i], 3 + i, kNumberNames[i]);
  if (region.Width < 1) throw BadRegionFile(5, "the width is less than 1");
  if (region.Height < 1) throw BadRegionFile(6, "the height is less than 1");
  return region;
}

}  // namespace common
