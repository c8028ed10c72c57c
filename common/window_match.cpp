#include "common/window_match.h"

#include "common/capture.h"
#include "common/file_name.h"
#include "common/identity_line.h"

namespace common {
namespace {

bool BeginsWith(const std::string& title, const std::string& start) {
  return title.compare(0, start.size(), start) == 0;
}

// The title as the pickers read it: the window's own answer, within their time limit.
bool AskedTitleBegins(ui::WindowSystem& windows, ui::WindowHandle window,
                      const std::string& start) {
  std::string asked;
  return windows.SendGetText(window, kIdentityBufferSize, kTitleTimeoutMs, asked) &&
         BeginsWith(LineBreaksAsSpaces(asked), start);
}

bool Matches(ui::WindowSystem& windows, ui::WindowSearch& search, ui::WindowHandle window,
             const WindowQuery& query) {
  // The cheap tests first: the executable's name needs the process opened, and asking the window
  // for its title waits for it.
  if (!search.IsVisible(window) || search.IsCloaked(window) ||
      search.WindowProcessId(window) == search.OwnProcessId() ||
      windows.ClassName(window, kIdentityBufferSize) != query.WindowClass) {
    return false;
  }
  const bool stored_title_matches = BeginsWith(ComparableTitle(windows, window), query.TitleStart);
  return search.SameFileName(
             ExtractFileName(windows.ProcessImageFileName(window, kIdentityBufferSize)),
             query.ExeFileName) &&
         (stored_title_matches || AskedTitleBegins(windows, window, query.TitleStart));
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

std::vector<ui::WindowHandle> FindWindows(ui::WindowSystem& windows, ui::WindowSearch& search,
                                          const WindowQuery& query) {
  if (query.Focus) {
    const ui::WindowHandle front = windows.ForegroundWindow();
    // The console a script runs in is in front when the script starts from it: never the window
    // the script means.
    if (front == 0 || front == search.OwnConsoleWindow() ||
        search.WindowProcessId(front) == search.OwnProcessId()) {
      return {};
    }
    return {front};
  }
  std::vector<ui::WindowHandle> found;
  for (const ui::WindowHandle window : search.TopLevelWindows()) {
    if (Matches(windows, search, window, query)) found.push_back(window);
  }
  return found;
}

std::string MatchCountNote(ui::WindowSystem& windows, ui::WindowSearch& search,
                           const std::string& identity_line) {
  const auto query = ParseIdentityLine(identity_line);
  if (query && query->Focus) {
    return "FOCUS: the script will take whichever window is in front when it runs.";
  }
  const std::size_t count = query ? FindWindows(windows, search, *query).size() : 0;
  if (count == 0) return "Matches no window now.";
  if (count == 1) return "Matches 1 window now.";
  return "Matches " + std::to_string(count) + " windows now: keep more of the title.";
}

}  // namespace common
