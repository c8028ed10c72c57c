#include "common/region_file.h"

#include "ui/atomic_write.h"

namespace common {

std::string RegionFileText(const std::string& identity_line, std::int32_t StartX,
                           std::int32_t StartY, std::int32_t EndX, std::int32_t EndY) {
  std::string text = identity_line + "\r\n1\r\n";
  // Widened so that extents beyond the 32-bit range still print as the true difference.
  for (const std::int64_t value : {std::int64_t{StartX}, std::int64_t{StartY},
                                   std::int64_t{EndX} - StartX, std::int64_t{EndY} - StartY}) {
    text += std::to_string(value) + "\r\n";
  }
  return text;
}

void WriteRegionFile(ui::FileSystem& files, const ui::FileName& file_name,
                     const std::string& identity_line, std::int32_t StartX, std::int32_t StartY,
                     std::int32_t EndX, std::int32_t EndY) {
  ui::WriteFileAtomically(files, file_name,
                          RegionFileText(identity_line, StartX, StartY, EndX, EndY));
}

}  // namespace common
