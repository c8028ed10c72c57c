#include "zonepick-find/named_file.h"

#include "zonepick-find/failure.h"

std::string ReadNamedFile(ui::FileSystem& files, const ui::FileName& name, const std::string& named,
                          std::size_t max_bytes) {
  try {
    return files.Read(name.Exact, max_bytes);
  } catch (const ui::InOutError& error) {
    throw Failure{kBadInput, "cannot read " + named + ": " + error.Reason()};
  }
}
