#include "zonepick-find/find.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "zonepick-find/acting.h"
#include "zonepick-find/activation.h"
#include "zonepick-find/click_point.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/finding.h"
#include "zonepick-find/looking.h"
#include "zonepick-find/options.h"
#include "zonepick-find/printing.h"
#include "zonepick-find/reference_image.h"
#include "zonepick-find/region_input.h"
#include "zonepick-find/saving.h"

namespace {

FindOptions ParseOptions(ui::Console& console) {
  try {
    return ParseFindOptions(console.Arguments());
  } catch (const BadCommandLine& error) {
    throw Failure{kBadInput, std::string(error.what()) + " (zonepick-find --help tells more)"};
  }
}

// What each step is asked to do, made from the options and the files they name before any window
// is looked for, so that a bad file ends the run before anything happened.
struct Requests {
  common::RegionFile File;
  Region Area;
  FindRequest Find;
  std::optional<LookRequest> Look;
  std::optional<SaveRequest> Save;
  PointOffset At;
  std::optional<ClickRequest> Click;
  std::vector<InputStep> Input;
  bool BringsToFront = false;
};

Requests MakeRequests(const FindOptions& options, ui::FileSystem& files, ui::Imaging& images) {
  Requests requests;
  requests.File = ReadRegion(files, options.File);
  requests.Area = Region::Of(requests.File);
  requests.Find = {requests.File.IdentityLine, options.First, options.WaitMs};
  requests.BringsToFront = options.BringsToFront();
  if (options.Wait != FindOptions::Until::Nothing) {
    LookRequest look;
    look.Tolerance = options.Tolerance;
    look.StillMs = options.StillMs;
    look.WaitMs = options.WaitMs;
    look.BroughtToFront = requests.BringsToFront;
    switch (options.Wait) {
      case FindOptions::Until::Looks:
        look.Wait = LookRequest::Until::Looks;
        look.Reference = ReadReference(images, files, options.Reference, requests.Area);
        look.ReferenceName = options.Reference.Shown;
        break;
      case FindOptions::Until::Changes:
        look.Wait = LookRequest::Until::Changes;
        break;
      case FindOptions::Until::Still:
        look.Wait = LookRequest::Until::Still;
        break;
      case FindOptions::Until::Nothing:
        break;
    }
    requests.Look = std::move(look);
  }
  if (options.SaveImage) requests.Save = SaveRequest{options.ImageFile, requests.BringsToFront};
  try {
    requests.At = OffsetInRegion(options.At, requests.Area.Width, requests.Area.Height);
  } catch (const BadClickPoint& error) {
    throw Failure{kBadInput, error.what()};
  }
  if (options.Click)
    requests.Click = ClickRequest{options.Button, options.Clicks, options.At.IsMiddle()};
  requests.Input = options.Input;
  return requests;
}

// The steps in their order; each runs only when the ones before it succeeded.
int Find(ui::Console& console, ui::WindowSystem& windows, ui::FileSystem& files,
         ui::Imaging& images) {
  const FindOptions options = ParseOptions(console);
  if (options.Help) {
    PrintText(console, FindUsage());
    return kFound;
  }
  // --wait is one time for the whole run: what finding takes is not left for looking. An
  // activation is given a second at least, which a window takes to come to the front.
  const std::int64_t started = console.Milliseconds();
  const std::int64_t deadline = started + options.WaitMs;
  const Requests requests = MakeRequests(options, files, images);
  const ui::WindowHandle window = FindTheWindow(console, windows, requests.Find, deadline);
  if (requests.BringsToFront) {
    BringToFront(console, windows, window, std::max(deadline, started + kActivationPatienceMs));
  } else {
    RequireShown(windows, window);
  }
  LookOutcome look;
  if (requests.Look) {
    look = WaitForLook(console, windows, window, requests.Area, *requests.Look, deadline);
  }
  // The last look is saved whether or not it was the one waited for, so the script can show it;
  // without a wait, the save takes a look of its own.
  if (requests.Save && (look.Last || !requests.Look)) {
    SaveRegionImage(windows, images, files, window, requests.Area, *requests.Save, look.Last);
  }
  if (requests.Look && !look.Reached) {
    throw Failure{kLookNotReached,
                  look.Message + (requests.Save && !look.Last ? "; nothing was saved" : "")};
  }
  const FoundRegion found = Locate(windows, window, requests.Area, requests.At);
  if (requests.Click) ClickRegion(windows, found, *requests.Click);
  TypeInput(windows, found, requests.Input);
  PrintLine(console, options.Format, found);
  return kFound;
}

}  // namespace

int RunFind(ui::Console& console, ui::WindowSystem& windows, ui::FileSystem& files,
            ui::Imaging& images) {
  try {
    return Find(console, windows, files, images);
  } catch (const Failure& failure) {
    console.WriteError("zonepick-find: " + failure.message + "\r\n");
    return failure.code;
  } catch (const std::exception& error) {
    // Every error a step foresees is a Failure; this one says nothing of the window.
    console.WriteError("zonepick-find: internal error: " + std::string(error.what()) + "\r\n");
    return kInternalError;
  }
}
