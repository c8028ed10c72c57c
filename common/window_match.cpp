#include "common/window_match.h"

#include "common/capture.h"
#include "common/file_name.h"
#include "common/identity_line.h"

namespace common {
namespace {

bool Matches(ui::WindowSystem& windows, ui::WindowHandle window, const WindowQuery& query) {
  // The cheap tests first: the executable's name needs the process opened.
  return windows.IsVisible(window) && windows.WindowProcessId(window) != windows.OwnProcessId() &&
         windows.ClassName(window, kIdentityBufferSize) == query.WindowClass &&
         ComparableTitle(windows, window).compare(0, query.TitleStart.size(), query.TitleStart) ==
             0 &&
         windows.SameFileName(
             ExtractFileName(windows.ProcessImageFileName(window, kIdentityBufferSize)),
             query.ExeFileName);
}

}  // namespace

std::optional<WindowQuery> ParseIdentityLine(const std::string& line) {
  WindowQuery query;
  if (line == "FOCUS") {
    query.Focus = true;
    return query;
  }
  const auto first = line.find('|');
  const auto second = first == std::string::npos ? first : line.find('|', first + 1);
  if (second == std::string::npos) return std::nullopt;
  query.ExeFileName = line.substr(0, first);
  query.WindowClass = line.substr(first + 1, second - first - 1);
  query.TitleStart = line.substr(second + 1);
  return query;
}

std::string ComparableTitle(ui::WindowSystem& windows, ui::WindowHandle window) {
  return LineBreaksAsSpaces(windows.StoredWindowText(window, kIdentityBufferSize));
}

std::vector<ui::WindowHandle> FindWindows(ui::WindowSystem& windows, const WindowQuery& query) {
  if (query.Focus) {
    const ui::WindowHandle front = windows.ForegroundWindow();
    if (front == 0 || windows.WindowProcessId(front) == windows.OwnProcessId()) return {};
    return {front};
  }
  std::vector<ui::WindowHandle> found;
  for (const ui::WindowHandle window : windows.TopLevelWindows()) {
    if (Matches(windows, window, query)) found.push_back(window);
  }
  return found;
}

std::string MatchCountNote(ui::WindowSystem& windows, const std::string& identity_line) {
  const auto query = ParseIdentityLine(identity_line);
  if (query && query->Focus) {
    return "FOCUS: the script will take whichever window is in front when it runs.";
  }
  const std::size_t count = query ? FindWindows(windows, *query).size() : 0;
  if (count == 0) return "Matches no window now.";
  if (count == 1) return "Matches 1 window now.";
  return "Matches " + std::to_string(count) + " windows now: keep more of the title.";
}

}  // namespace common
