#include "zonepick-find/type_file.h"

#include <string>

#include "zonepick-find/code_points.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/key_names.h"
#include "zonepick-find/named_file.h"

namespace {

// More than a script types into a window; typing it takes minutes already.
constexpr std::size_t kMaxTypeFileBytes = std::size_t{1} << 20;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

std::vector<InputStep> ReadTypeFile(ui::FileSystem& files, const ui::FileName& name) {
  const std::string named = "--type-file \"" + name.Shown + "\"";
  const std::string bytes = ReadNamedFile(files, name, named, kMaxTypeFileBytes + 1);
  if (bytes.size() > kMaxTypeFileBytes) {
    throw Failure{kBadInput, named + " is larger than 1 MB"};
  }
  const std::size_t mark = bytes.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
  const DecodedText text = DecodeUtf8(bytes.substr(mark));
  if (text.FirstBadByte) {
    throw Failure{kBadInput, named + " is no UTF-8 text: the byte at offset " +
                                 std::to_string(*text.FirstBadByte + mark) +
                                 " begins no character"};
  }
  std::vector<InputStep> steps;
  const auto line_break = [&] {
    InputStep enter;
    enter.IsKey = true;
    enter.Key = ParseKeyName("enter");
    steps.push_back(enter);
  };
  InputStep line;
  for (std::size_t at = 0; at < text.Characters.size(); ++at) {
    const char32_t c = text.Characters[at];
    if (c != U'\r' && c != U'\n') {
      line.Text += c;
      continue;
    }
    if (!line.Text.empty()) steps.push_back(line);
    line.Text.clear();
    line_break();
    if (c == U'\r' && at + 1 < text.Characters.size() && text.Characters[at + 1] == U'\n') ++at;
  }
  if (!line.Text.empty()) steps.push_back(line);
  return steps;
}
