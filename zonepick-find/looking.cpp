#include "zonepick-find/looking.h"

#include "zonepick-find/failure.h"
#include "zonepick-find/picture_compare.h"
#include "zonepick-find/polling.h"
#include "zonepick-find/region_pixels.h"

namespace {

// What each kind of wait keeps between looks, and whether the latest one ends it.
class Watch {
 public:
  explicit Watch(const LookRequest& request)
      : request_(request), first_(request.Before), since_(request.BeforeAt) {}

  bool Reached(const ui::Picture& look, std::int64_t now) {
    switch (request_.Wait) {
      case LookRequest::Until::Looks:
        return LooksAlike(look, request_.Reference, request_.Tolerance);
      case LookRequest::Until::Changes:
        if (!first_) {
          first_ = look;
          return false;
        }
        return !LooksAlike(look, *first_, request_.Tolerance);
      case LookRequest::Until::Still:
        // Compared with the look the still time began with, so a slow drift counts as a change.
        if (!first_ || !LooksAlike(look, *first_, request_.Tolerance)) {
          first_ = look;
          since_ = now;
          return false;
        }
        return now - since_ >= request_.StillMs;
    }
    return true;
  }

  // Stillness cannot be vouched for across a look that saw nothing.
  void Unseen() {
    if (request_.Wait == LookRequest::Until::Still) first_.reset();
  }

  std::string NotReached() const {
    switch (request_.Wait) {
      case LookRequest::Until::Looks:
        return "not like \"" + request_.ReferenceName + "\"" +
               (request_.Tolerance > 0
                    ? " within a tolerance of " + std::to_string(request_.Tolerance)
                    : "");
      case LookRequest::Until::Changes:
        return "it did not change";
      case LookRequest::Until::Still:
        return "it did not stay still for " + std::to_string(request_.StillMs) + " ms";
    }
    return "";
  }

 private:
  const LookRequest& request_;
  std::optional<ui::Picture> first_;
  std::int64_t since_ = 0;
};

}  // namespace

LookOutcome WaitForLook(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
                        ui::ScreenPixels& screen, ui::WindowHandle window, const Region& region,
                        const LookRequest& request, std::int64_t deadline_ms) {
  Watch watch(request);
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
  if (outcome.Reached) return outcome;
  outcome.Message = "the region did not come to look as asked: " + watch.NotReached();
  if (request.WaitMs > 0) outcome.Message += " (waited " + std::to_string(request.WaitMs) + " ms)";
  if (!unseen.empty()) outcome.Message += "; at the last look " + unseen;
  return outcome;
}
