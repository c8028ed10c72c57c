#include "zonepick-find/region_input.h"

#include <string>

#include "zonepick-find/failure.h"
#include "zonepick-find/find.h"

common::RegionFile ReadRegion(ui::FileSystem& files, const ui::FileName& name) {
  std::string text;
  try {
    text = files.Read(name.Exact, common::kRegionFileMaxBytes + 1);
  } catch (const ui::InOutError& error) {
    throw Failure{kBadInput, "cannot read \"" + name.Shown + "\": " + error.Reason()};
  }
  try {
    return common::ParseRegionFile(text);
  } catch (const common::BadRegionFile& error) {
    throw Failure{kBadInput, "\"" + name.Shown + "\" is no region file: line " +
                                 std::to_string(error.Line()) + ": " + error.what()};
  }
}
