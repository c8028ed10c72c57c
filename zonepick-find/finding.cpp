#include "zonepick-find/finding.h"

#include <string>
#include <vector>

#include "common/window_match.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/polling.h"

namespace {

common::WindowQuery QueryOf(const FindRequest& request) {
  // What a picker writes when no window was in front: no window has an empty class, so waiting
  // could never find one.
  if (request.IdentityLine == "||") {
    throw Failure{kNoWindow,
                  "the region file names no window: no window was in front when it was picked"};
  }
  common::WindowQuery query = *common::ParseIdentityLine(request.IdentityLine);
  if (request.Title) {
    query.TitleStart = *request.Title;
    query.Rule = request.TitleRule;
  }
  query.Process = request.Process;
  return query;
}

// The file's line and what the script narrowed it by, as the messages name them.
std::string Named(const FindRequest& request) {
  std::string named = "\"" + request.IdentityLine + "\"";
  if (request.Title) {
    named += std::string(request.TitleRule == common::WindowQuery::TitleRule::Ends
                             ? " with a title that ends in \""
                             : " with a title that holds \"") +
             *request.Title + "\"";
  }
  if (request.Process) named += " of process " + std::to_string(*request.Process);
  return named;
}

ui::WindowHandle TheOne(const std::vector<ui::WindowHandle>& found, const FindRequest& request) {
  if (found.size() > 1 && !request.First) {
    throw Failure{kSeveralWindows, std::to_string(found.size()) + " windows match " +
                                       Named(request) + "; --first takes the one in front"};
  }
  return found.front();
}

}  // namespace

ui::WindowHandle FindTheWindow(ui::Console& console, ui::WindowSystem& windows,
                               ui::WindowSearch& search, const FindRequest& request,
                               std::int64_t deadline_ms) {
  const common::WindowQuery query = QueryOf(request);
  std::vector<ui::WindowHandle> found;
  PollUntil(console, deadline_ms, [&] {
    found = common::FindWindows(windows, search, query);
    return !found.empty();
  });
  if (found.empty()) {
    throw Failure{
        kNoWindow,
        "no window matches " + Named(request) +
            (request.WaitMs > 0 ? " (waited " + std::to_string(request.WaitMs) + " ms)" : "")};
  }
  return TheOne(found, request);
}

std::optional<ui::WindowHandle> FindIfOpen(ui::WindowSystem& windows, ui::WindowSearch& search,
                                           const FindRequest& request) {
  const std::vector<ui::WindowHandle> found =
      common::FindWindows(windows, search, QueryOf(request));
  if (found.empty()) return std::nullopt;
  return TheOne(found, request);
}

FoundRegion Locate(ui::WindowSystem& windows, ui::WindowSearch& search, ui::WindowHandle window,
                   const Region& region, const PointOffset& at) {
  FoundRegion found;
  found.ClientOrigin = windows.ClientToScreen(window, {0, 0});
  found.X = found.ClientOrigin.x + region.Left;
  found.Y = found.ClientOrigin.y + region.Top;
  found.ClientLeft = region.Left;
  found.ClientTop = region.Top;
  found.Width = region.Width;
  found.Height = region.Height;
  found.Window = window;
  found.Process = search.WindowProcessId(window);
  found.Title = common::ComparableTitle(windows, window);
  found.AtX = at.X;
  found.AtY = at.Y;
  return found;
}
