#pragma once

#include <cstdint>
#include <string>

#include "ui/files.h"
#include "ui/types.h"

namespace common {

// The six CR LF-ended lines a script reads: identity line, 1, left, top, width, height.
std::string RegionFileText(const std::string& identity_line, std::int32_t StartX,
                           std::int32_t StartY, std::int32_t EndX, std::int32_t EndY);

// Replaces the file in one step, so a failure leaves the previous file (or none) as it was and
// no temporary file behind; throws ui::InOutError naming the cause.
void WriteRegionFile(ui::FileSystem& files, const ui::FileName& file_name,
                     const std::string& identity_line, std::int32_t StartX, std::int32_t StartY,
                     std::int32_t EndX, std::int32_t EndY);

// A region file as a script reads it back.
struct RegionFile {
  std::string IdentityLine;
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// What makes a text no region file, and the line where that shows (7: text after the sixth).
class BadRegionFile : public ui::Error {
 public:
  BadRegionFile(int line, const std::string& what) : ui::Error(what), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// The region file's longest possible text, with room to spare: three parts of 254 characters and
// five numbers.
constexpr std::size_t kRegionFileMaxBytes = 4096;

// Reads the six CR LF-ended lines as RegionFileText writes them: an identity line ("FOCUS" or two
// "|" at least), 1, and four integers of 32 bits, the width and height at least 1. Throws
// BadRegionFile for anything else.
RegionFile ParseRegionFile(const std::string& text);

}  // namespace common
