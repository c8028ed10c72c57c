#include "common/window_match.h"

#include "common/capture.h"
#include "common/file_name.h"
#include "common/identity_line.h"

namespace common {
namespace {

bool TitleFits(const std::string& title, const WindowQuery& query) {
  const std::string& part = query.TitleStart;
  switch (query.Rule) {
    case WindowQuery::TitleRule::Ends:
      return title.size() >= part.size() &&
             title.compare(title.size() - part.size(), part.size(), part) == 0;
    case WindowQuery::TitleRule::Contains:
      return title.find(part) != std::string::npos;
    case WindowQuery::TitleRule::Begins:
      break;
  }
  return title.compare(0, part.size(), part) == 0;
}

// The title as the pickers read it: the window's own answer, within their time limit.
bool AskedTitleFits(ui::WindowSystem& windows, ui::WindowHandle window, const WindowQuery& query) {
  std::string asked;
  return windows.SendGetText(window, kIdentityBufferSize, kTitleTimeoutMs, asked) &&
         TitleFits(LineBreaksAsSpaces(asked), query);
}

// Never one of our own windows; of the process the script named, when it named one.
bool OfAnotherProcessAsAsked(ui::WindowSearch& search, ui::WindowHandle window,
                             const WindowQuery& query) {
  const ui::ProcessId process = search.WindowProcessId(window);
  return process != search.OwnProcessId() && (!query.Process || process == *query.Process);
}

bool Matches(ui::WindowSystem& windows, ui::WindowSearch& search, ui::WindowHandle window,
             const WindowQuery& query) {
  // The cheap tests first: the executable's name needs the process opened, and asking the window
  // for its title waits for it.
  if (!search.IsVisible(window) || search.IsCloaked(window) ||
      !OfAnotherProcessAsAsked(search, window, query) ||
      windows.ClassName(window, kIdentityBufferSize) != query.WindowClass) {
    return false;
  }
  const bool stored_title_matches = TitleFits(ComparableTitle(windows, window), query);
  return search.SameFileName(
             ExtractFileName(windows.ProcessImageFileName(window, kIdentityBufferSize)),
             query.ExeFileName) &&
         (stored_title_matches || AskedTitleFits(windows, window, query));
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
        !OfAnotherProcessAsAsked(search, front, query) ||
        !(query.TitleStart.empty() || TitleFits(ComparableTitle(windows, front), query) ||
          AskedTitleFits(windows, front, query))) {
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
  const std::vector<ui::WindowHandle> found =
      query ? FindWindows(windows, search, *query) : std::vector<ui::WindowHandle>{};
  if (found.empty()) return "Matches no window now.";
  if (found.size() == 1) return "Matches 1 window now.";
  const std::string count = "Matches " + std::to_string(found.size()) + " windows now";
  // A title kept whole has no more to keep: the windows are alike to the rule.
  for (const ui::WindowHandle window : found) {
    if (ComparableTitle(windows, window) == query->TitleStart) {
      return count + ", even by the whole title: the script needs --first.";
    }
  }
  return count + ": keep more of the title.";
}

}  // namespace common
