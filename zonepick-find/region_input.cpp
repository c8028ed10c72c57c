#include "zonepick-find/region_input.h"

#include <string>
#include <utility>

#include "zonepick-find/failure.h"
#include "zonepick-find/named_file.h"

common::RegionFile ReadRegion(ui::FileSystem& files, const ui::FileName& name) {
  const std::string text =
      ReadNamedFile(files, name, "\"" + name.Shown + "\"", common::kRegionFileMaxBytes + 1);
  // What an editor or PowerShell may put first; a picker writes the ANSI code page, without one.
  for (const auto& [mark, encoding] : {std::pair<std::string, std::string>{"\xEF\xBB\xBF", "UTF-8"},
                                       {"\xFF\xFE", "UTF-16"},
                                       {"\xFE\xFF", "UTF-16"}}) {
    if (text.compare(0, mark.size(), mark) == 0) {
      throw Failure{kBadInput, "\"" + name.Shown + "\" is saved as " + encoding +
                                   " with a byte order mark; save it in the ANSI code page"};
    }
  }
  try {
    return common::ParseRegionFile(text);
  } catch (const common::BadRegionFile& error) {
    throw Failure{kBadInput, "\"" + name.Shown + "\" is no region file: line " +
                                 std::to_string(error.Line()) + ": " + error.what()};
  }
}
