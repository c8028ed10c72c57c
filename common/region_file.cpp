#include "common/region_file.h"

namespace common {

namespace {

void WriteAndClose(ui::FileSystem& files, const std::string& name, const std::string& text) {
  auto file = files.Create(name);
  file->Write(text);
  file->Close();
}

}  // namespace

std::string RegionFileText(const std::string& identity_line, std::int32_t StartX, std::int32_t StartY,
                           std::int32_t EndX, std::int32_t EndY) {
  std::string text = identity_line + "\r\n1\r\n";
  // Widened so that extents beyond the 32-bit range still print as the true difference.
  for (const std::int64_t value : {std::int64_t{StartX}, std::int64_t{StartY},
                                   std::int64_t{EndX} - StartX, std::int64_t{EndY} - StartY}) {
    text += std::to_string(value) + "\r\n";
  }
  return text;
}

void WriteRegionFile(ui::FileSystem& files, const std::string& file_name,
                     const std::string& identity_line, std::int32_t StartX, std::int32_t StartY,
                     std::int32_t EndX, std::int32_t EndY) {
  const std::string text = RegionFileText(identity_line, StartX, StartY, EndX, EndY);
  const std::string temporary = file_name + ".zonepick-tmp";
  try {
    WriteAndClose(files, temporary, text);
  } catch (const ui::InOutError& error) {
    files.Remove(temporary);
    // A folder that lets us write the file but not create others beside it: write in place.
    if (!error.AccessDenied()) throw;
    WriteAndClose(files, file_name, text);
    return;
  }
  try {
    files.Replace(temporary, file_name);
  } catch (...) {
    files.Remove(temporary);
    throw;
  }
}

}  // namespace common
