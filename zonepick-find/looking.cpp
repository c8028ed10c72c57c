#include "zonepick-find/looking.h"

#include "zonepick-find/failure.h"
#include "zonepick-find/picture_compare.h"
#include "zonepick-find/polling.h"
#include "zonepick-find/region_pixels.h"
#include "zonepick-find/whole_number.h"

namespace {

std::string At(const Region& region, std::int32_t x, std::int32_t y) {
  return PointText(region.Left + x, region.Top + y);
}

// What each kind of wait keeps between looks, and whether the latest one ends it.
class Watch {
 public:
  Watch(const LookRequest& request, const Region& region)
      : request_(request), region_(region), first_(request.Before), since_(request.BeforeAt) {}

  bool Reached(const ui::Picture& look, std::int64_t now) {
    switch (request_.Wait) {
      case LookRequest::Until::Looks:
        return SearchPicture(look, request_.Picture.Picture, request_.Alike, 1,
                             WhenNoneMatches::StopThere)
                   .Count == 1;
      case LookRequest::Until::Changes:
        if (!first_) {
          first_ = look;
          return false;
        }
        return !LooksAlike(look, *first_, request_.Alike.Tolerance);
      case LookRequest::Until::Still:
        // Compared with the look the still time began with, so a slow drift counts as a change.
        if (!first_ || !LooksAlike(look, *first_, request_.Alike.Tolerance)) {
          first_ = look;
          since_ = now;
          return false;
        }
        return now - since_ >= request_.StillMs;
      case LookRequest::Until::Found:
        search_ = SearchPicture(look, request_.Picture.Picture, request_.Alike, request_.Keep,
                                WhenNoneMatches::StopThere);
        return search_.Count > 0;
      case LookRequest::Until::Gone:
        search_ = SearchPicture(look, request_.Picture.Picture, request_.Alike, 1,
                                WhenNoneMatches::StopThere);
        return search_.Count == 0;
    }
    return true;
  }

  // Stillness cannot be vouched for across a look that saw nothing.
  void Unseen() {
    if (request_.Wait == LookRequest::Until::Still) first_.reset();
  }

  SearchResult TakeSearch() { return std::move(search_); }

  // What the script is told when the time is up, of the last look that saw the region, if any.
  std::string NotReached(const std::optional<ui::Picture>& last) const {
    const std::string named = "\"" + request_.Picture.Name + "\"";
    const std::string where = request_.Anywhere ? "the window" : "the region";
    const std::string alike =
        (request_.Alike.Tolerance > 0
             ? " within a tolerance of " + std::to_string(request_.Alike.Tolerance)
             : "") +
        (request_.Alike.Misses > 0 ? (request_.Alike.Tolerance > 0 ? " and " : " with ") +
                                         Thousands(request_.Alike.Misses) + " misses"
                                   : "");
    switch (request_.Wait) {
      case LookRequest::Until::Looks:
        return "the region did not come to look as asked: not like " + named + alike;
      case LookRequest::Until::Changes:
        return "the region did not come to look as asked: it did not change";
      case LookRequest::Until::Still:
        return "the region did not come to look as asked: it did not stay still for " +
               std::to_string(request_.StillMs) + " ms";
      case LookRequest::Until::Found:
        return named + " is not in " + where + alike + ": " + Nearest(last);
      case LookRequest::Until::Gone:
        return named + " is still in " + where + alike +
               (search_.Places.empty()
                    ? std::string()
                    : ", at " + At(region_, search_.Places[0].X, search_.Places[0].Y));
    }
    return "";
  }

 private:
  // Looked for in the last look only, since it takes passes more than a search.
  std::string Nearest(const std::optional<ui::Picture>& last) const {
    if (!last) return "no look saw " + std::string(request_.Anywhere ? "it" : "the region");
    const SearchResult nearest = SearchPicture(*last, request_.Picture.Picture, request_.Alike, 0,
                                               WhenNoneMatches::FindTheNearest);
    if (!nearest.Nearest) return "no place came near it";
    const Place& place = *nearest.Nearest;
    return "the nearest place, " + At(region_, place.X, place.Y) + ", misses in " +
           Thousands(place.Misses) + " of " + Thousands(request_.Picture.Picture.CountedPixels()) +
           " pixels, by up to " + std::to_string(place.MaxDifference);
  }

  const LookRequest& request_;
  const Region& region_;
  std::optional<ui::Picture> first_;
  std::int64_t since_ = 0;
  SearchResult search_;
};

}  // namespace

void WaitUntilDrawn(ui::Console& console, ui::WindowSearch& search, ui::WindowHandle window,
                    std::int64_t deadline_ms) {
  PollUntil(console, deadline_ms, [&] { return !search.HasPendingPaint(window); });
}

LookOutcome WaitForLook(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
                        ui::ScreenPixels& screen, ui::WindowHandle window, const Region& region,
                        const LookRequest& request, std::int64_t deadline_ms) {
  Watch watch(request, region);
  LookOutcome outcome;
  std::string unseen;
  // The look before the last one lends its memory to the next: a region of a whole screen is
  // megabytes, which every look would ask for again.
  ui::Picture spare;
  outcome.Reached = PollUntil(console, deadline_ms, [&] {
    if (!search.WindowExists(window)) {
      throw Failure{kNoWindow, "the window closed while its region was watched"};
    }
    RegionLook look = LookAtRegion(windows, search, screen, window, region, std::move(spare));
    if (look.Result != RegionLook::Outcome::Seen) {
      unseen = UnseenReason(look, request.BroughtToFront);
      spare = std::move(look.Pixels);
      watch.Unseen();
      return false;
    }
    unseen.clear();
    const bool reached = watch.Reached(look.Pixels, console.Milliseconds());
    if (outcome.Last) spare = std::move(*outcome.Last);
    outcome.Last = std::move(look.Pixels);
    return reached;
  });
  if (outcome.Reached) {
    outcome.Search = watch.TakeSearch();
    return outcome;
  }
  outcome.Message = watch.NotReached(outcome.Last);
  if (request.WaitMs > 0) outcome.Message += " (waited " + std::to_string(request.WaitMs) + " ms)";
  if (!unseen.empty()) outcome.Message += "; at the last look " + unseen;
  return outcome;
}
