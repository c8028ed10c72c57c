#include "zonepick-find/find.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zonepick-find/acting.h"
#include "zonepick-find/activation.h"
#include "zonepick-find/click_point.h"
#include "zonepick-find/closing.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/finding.h"
#include "zonepick-find/looking.h"
#include "zonepick-find/options.h"
#include "zonepick-find/output_format.h"
#include "zonepick-find/place_choice.h"
#include "zonepick-find/printing.h"
#include "zonepick-find/reference_image.h"
#include "zonepick-find/region_pixels.h"
#include "zonepick-find/saving.h"
#include "zonepick-find/stage.h"

namespace {

// The region of the window a stage acted on, as it looked right before the act.
struct LookBeforeAct {
  ui::WindowHandle Window = 0;
  Region Area;
  ui::Picture Pixels;
  std::int64_t At = 0;
};

// The system's parts the steps use; each step is handed only those it needs.
struct System {
  ui::Console& console;
  ui::WindowSystem& windows;
  ui::WindowSearch& search;
  ui::ScreenPixels& screen;
  ui::InputSender& input;
  ui::FileSystem& files;
  ui::Imaging& images;
};

// Waits until the window the stage's file names has gone; no window that matches has gone too.
void RunClosingStage(const System& system, const Stage& stage, std::int64_t deadline) {
  ui::Console& console = system.console;
  const std::optional<ui::WindowHandle> window =
      FindIfOpen(system.windows, system.search, stage.Find);
  if (!window) {
    PrintText(console, "\r\n");
    return;
  }
  const FoundRegion found = Locate(system.windows, system.search, *window, stage.Area, stage.At);
  WaitUntilClosed(console, system.search, *window, deadline, stage.WaitMs);
  PrintLine(console, stage.Format, found);
}

// One stage's steps in their order; each runs only when the ones before it succeeded. A look from
// before the stage before acted is given when there was one; the region's look right before this
// stage's act is kept when the next stage may watch it.
std::optional<LookBeforeAct> RunStage(const System& system, Stage stage,
                                      const std::optional<LookBeforeAct>& before,
                                      bool keep_look_before_act) {
  ui::Console& console = system.console;
  ui::WindowSystem& windows = system.windows;
  ui::WindowSearch& search = system.search;
  // --wait is one time for the whole stage: what finding takes is not left for looking. An
  // activation is given a second at least, which a window takes to come to the front.
  const std::int64_t started = console.Milliseconds();
  const std::int64_t deadline = started + stage.WaitMs;
  if (stage.UntilClosed) {
    RunClosingStage(system, stage, deadline);
    return std::nullopt;
  }
  const ui::WindowHandle window = FindTheWindow(console, windows, search, stage.Find, deadline);
  if (stage.Look) RequireSameDpi(stage.Look->Picture, windows.WindowDpi(window));
  if (stage.BringsToFront) {
    BringToFront(console, windows, search, window,
                 std::max(deadline, started + kActivationPatienceMs));
  } else {
    RequireShown(search, window);
  }
  // A search anywhere looks at the whole client area as the window stands now.
  Region area = stage.Area;
  if (stage.Anywhere) {
    const ui::Rect client = windows.ClientRect(window);
    area = {0, 0, client.Width(), client.Height()};
    RequireFits(stage.Look->Picture,
                {{client.Width(), client.Height()}, "the window's client area"});
  }
  LookOutcome look;
  if (stage.Look) {
    if (before && before->Window == window && before->Area == area && stage.WatchesAfterAnAct()) {
      stage.Look->Before = before->Pixels;
      stage.Look->BeforeAt = before->At;
    }
    look =
        WaitForLook(console, windows, search, system.screen, window, area, *stage.Look, deadline);
  }
  // A picture found is a region like the file's: the steps after it take its place.
  std::vector<Region> regions = {area};
  std::optional<ui::Picture> saved = std::move(look.Last);
  if (look.Reached && stage.Look->Wait == LookRequest::Until::Found) {
    const ui::Picture& reference = stage.Look->Picture.Picture.Pixels;
    const SearchedArea searched{area, reference.Width, reference.Height, stage.Look->Picture.Name,
                                stage.Anywhere ? "the window" : "the region"};
    regions = stage.All ? EveryPlace(look.Search, searched)
                        : std::vector<Region>{ChosenPlace(look.Search, searched, stage.Nth)};
    if (!stage.All) {
      const Region& place = regions.front();
      saved = saved->Part(std::int32_t(place.Left - area.Left), std::int32_t(place.Top - area.Top),
                          reference.Width, reference.Height);
    }
  }
  const Region& region = regions.front();
  // The last look is saved whether or not it was the one waited for, so the script can show it;
  // without a wait, the save takes a look of its own once the window has drawn itself. The wait
  // failed first: its code is the run's.
  if (stage.Save && (saved || !stage.Look)) {
    if (!stage.Look) WaitUntilDrawn(console, search, window, deadline);
    try {
      SaveRegionImage(windows, search, system.screen, system.images, system.files, window,
                      stage.All ? area : region, *stage.Save, saved);
    } catch (const Failure& failure) {
      if (!stage.Look || look.Reached) throw;
      throw Failure{kLookNotReached, look.Message + "; and " + failure.message};
    }
  }
  if (stage.Look && !look.Reached) {
    throw Failure{kLookNotReached,
                  look.Message + (stage.Save && !saved ? "; nothing was saved" : "")};
  }
  // Each place as the act finds it: a key or a click may close the window, whose place cannot be
  // read after it.
  std::vector<FoundRegion> places;
  for (const Region& each : regions) {
    places.push_back(Locate(windows, search, window, each, stage.At));
  }
  const FoundRegion& found = places.front();
  std::optional<LookBeforeAct> kept;
  if (keep_look_before_act && stage.Acts()) {
    RegionLook now = LookAtRegion(windows, search, system.screen, window, region);
    if (now.Result == RegionLook::Outcome::Seen) {
      kept = LookBeforeAct{window, region, std::move(now.Pixels), console.Milliseconds()};
    }
  }
  if (stage.Click) ClickRegion(windows, search, system.input, found, *stage.Click);
  TypeInput(windows, search, system.input, found, stage.Input);
  std::string lines;
  for (const FoundRegion& place : places) lines += FormatOutput(stage.Format, place) + "\r\n";
  PrintText(console, lines);
  return kept;
}

// The stage a failure came from, when there are several.
template <class Step>
auto InStage(std::size_t count, std::size_t index, Step step) {
  try {
    return step();
  } catch (const Failure& failure) {
    if (count == 1) throw;
    throw Failure{failure.code, "stage " + std::to_string(index + 1) + ": " + failure.message};
  }
}

int Find(const System& system) {
  ui::Console& console = system.console;
  const std::vector<std::vector<ui::FileName>> arguments = SplitStages(console.Arguments());
  std::vector<FindOptions> options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    options.push_back(InStage(arguments.size(), i, [&] {
      try {
        return ParseFindOptions(arguments[i]);
      } catch (const BadCommandLine& error) {
        throw Failure{kBadInput, std::string(error.what()) + " (zonepick-find --help tells more)"};
      }
    }));
    if (options.back().Help) {
      PrintText(console, FindUsage());
      return kFound;
    }
  }
  std::vector<Stage> stages;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const ui::Rect screen = system.screen.ScreenArea();
    stages.push_back(InStage(options.size(), i, [&] {
      return MakeStage(options[i], system.files, system.images, {screen.Width(), screen.Height()});
    }));
  }
  std::optional<LookBeforeAct> before;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const bool next_watches = i + 1 < stages.size() && stages[i + 1].WatchesAfterAnAct() &&
                              stages[i + 1].Area == stages[i].Area;
    before = InStage(stages.size(), i,
                     [&] { return RunStage(system, std::move(stages[i]), before, next_watches); });
  }
  return kFound;
}

}  // namespace

int RunFind(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
            ui::ScreenPixels& screen, ui::InputSender& input, ui::FileSystem& files,
            ui::Imaging& images) {
  try {
    return Find({console, windows, search, screen, input, files, images});
  } catch (const Failure& failure) {
    console.WriteError("zonepick-find: " + failure.message + "\r\n");
    return failure.code;
  } catch (const std::exception& error) {
    // Every error a step foresees is a Failure; this one says nothing of the window.
    console.WriteError("zonepick-find: internal error: " + std::string(error.what()) + "\r\n");
    return kInternalError;
  }
}
