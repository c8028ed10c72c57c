#include "zonepick-find/looking.h"

#include <algorithm>

#include "zonepick-find/failure.h"
#include "zonepick-find/find.h"
#include "zonepick-find/picture_compare.h"
#include "zonepick-find/region_pixels.h"

namespace {

// What each kind of wait keeps between looks, and whether the latest one ends it.
class Watch {
 public:
  Watch(const FindOptions& options, const std::optional<ui::Picture>& reference)
      : options_(options), reference_(reference) {}

  bool Reached(const ui::Picture& look, std::int64_t now) {
    switch (options_.Wait) {
      case FindOptions::Until::Looks:
        return LooksAlike(look, *reference_, options_.Tolerance);
      case FindOptions::Until::Changes:
        if (!first_) {
          first_ = look;
          return false;
        }
        return !LooksAlike(look, *first_, options_.Tolerance);
      case FindOptions::Until::Still:
        // Compared with the look the still time began with, so a slow drift counts as a change.
        if (!first_ || !LooksAlike(look, *first_, options_.Tolerance)) {
          first_ = look;
          since_ = now;
          return false;
        }
        return now - since_ >= options_.StillMs;
      case FindOptions::Until::Nothing:
        break;
    }
    return true;
  }

  // Stillness cannot be vouched for across a look that saw nothing.
  void Unseen() {
    if (options_.Wait == FindOptions::Until::Still) first_.reset();
  }

  std::string NotReached() const {
    switch (options_.Wait) {
      case FindOptions::Until::Looks:
        return "not like \"" + options_.Reference.Shown + "\"" +
               (options_.Tolerance > 0
                    ? " within a tolerance of " + std::to_string(options_.Tolerance)
                    : "");
      case FindOptions::Until::Changes:
        return "it did not change";
      case FindOptions::Until::Still:
        return "it did not stay still for " + std::to_string(options_.StillMs) + " ms";
      case FindOptions::Until::Nothing:
        break;
    }
    return "";
  }

 private:
  const FindOptions& options_;
  const std::optional<ui::Picture>& reference_;
  std::optional<ui::Picture> first_;
  std::int64_t since_ = 0;
};

}  // namespace

LookOutcome WaitForLook(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
                        ui::ScreenPixels& screen, ui::WindowHandle window,
                        const common::RegionFile& region, const FindOptions& options,
                        const std::optional<ui::Picture>& reference, std::int64_t deadline_ms) {
  Watch watch(options, reference);
  LookOutcome outcome;
  std::string unseen;
  // The look before the last one lends its memory to the next: a region of a whole screen is
  // megabytes, which every look would ask for again.
  ui::Picture spare;
  for (;;) {
    if (!search.WindowExists(window)) {
      throw Failure{kNoWindow, "the window closed while its region was watched"};
    }
    RegionLook look = LookAtRegion(windows, search, screen, window, region, std::move(spare));
    const std::int64_t now = console.Milliseconds();
    if (look.Result == RegionLook::Outcome::Seen) {
      unseen.clear();
      outcome.Reached = watch.Reached(look.Pixels, now);
      if (outcome.Last) spare = std::move(*outcome.Last);
      outcome.Last = std::move(look.Pixels);
      if (outcome.Reached) return outcome;
    } else {
      unseen = UnseenReason(look, options.BringsToFront());
      spare = std::move(look.Pixels);
      watch.Unseen();
    }
    const std::int64_t left = deadline_ms - now;
    if (left <= 0) break;
    console.Sleep(int(std::min<std::int64_t>(left, kLookAgainMs)));
  }
  outcome.Message = "the region did not come to look as asked: " + watch.NotReached();
  if (options.WaitMs > 0) outcome.Message += " (waited " + std::to_string(options.WaitMs) + " ms)";
  if (!unseen.empty()) outcome.Message += "; at the last look " + unseen;
  return outcome;
}
