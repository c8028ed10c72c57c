#pragma once

#include <cstdint>
#include <string>

#include "ui/files.h"

namespace common {

// The six CR LF-ended lines a script reads: identity line, 1, left, top, width, height.
std::string RegionFileText(const std::string& identity_line, std::int32_t StartX,
                           std::int32_t StartY, std::int32_t EndX, std::int32_t EndY);

// Replaces the file in one step, so a failure leaves the previous file (or none) as it was and
// no temporary file behind; throws ui::InOutError naming the cause.
void WriteRegionFile(ui::FileSystem& files, const ui::FileName& file_name,
                     const std::string& identity_line, std::int32_t StartX, std::int32_t StartY,
                     std::int32_t EndX, std::int32_t EndY);

}  // namespace common
