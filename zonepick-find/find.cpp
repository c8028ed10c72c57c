#include "zonepick-find/find.h"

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

// The steps in their order; each runs only when the ones before it succeeded.
int Find(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
         ui::ScreenPixels& screen, ui::InputSender& input, ui::FileSystem& files,
         ui::Imaging& images) {
  FindOptions options;
  try {
    options = ParseFindOptions(console.Arguments());
  } catch (const BadCommandLine& error) {
    throw Failure{kBadInput, std::string(error.what()) + " (zonepick-find --help tells more)"};
  }
  if (options.Help) {
    PrintText(console, FindUsage());
    return kFound;
  }
  // --wait is one time for the whole run: what finding takes is not left for looking.
  const std::int64_t deadline = console.Milliseconds() + options.WaitMs;
  const common::RegionFile region = ReadRegion(files, options.File);
  std::optional<ui::Picture> reference;
  if (options.Wait == FindOptions::Until::Looks) {
    reference = ReadReference(images, files, options.Reference, region);
  }
  PointOffset at;
  try {
    at = OffsetInRegion(options.At, region.Width, region.Height);
  } catch (const BadClickPoint& error) {
    throw Failure{kBadInput, error.what()};
  }
  const ui::WindowHandle window =
      FindTheWindow(console, windows, search, region, options, deadline);
  if (options.BringsToFront()) {
    BringToFront(console, windows, search, window);
  } else {
    RequireShown(search, window);
  }
  LookOutcome look;
  if (options.Wait != FindOptions::Until::Nothing) {
    look =
        WaitForLook(console, windows, search, screen, window, region, options, reference, deadline);
  }
  // The last look is saved whether or not it was the one waited for, so the script can show it;
  // without a wait, the save takes a look of its own.
  if (options.SaveImage && (look.Last || options.Wait == FindOptions::Until::Nothing)) {
    SaveRegionImage(windows, search, screen, images, files, window, region, options, look.Last);
  }
  if (options.Wait != FindOptions::Until::Nothing && !look.Reached) {
    throw Failure{kLookNotReached,
                  look.Message + (options.SaveImage && !look.Last ? "; nothing was saved" : "")};
  }
  FoundRegion found = Locate(windows, search, window, region);
  found.AtX = at.X;
  found.AtY = at.Y;
  if (options.Click) ClickRegion(windows, search, input, found, options);
  TypeInput(windows, search, input, found, options);
  PrintLine(console, options.Format, found);
  return kFound;
}

}  // namespace

int RunFind(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
            ui::ScreenPixels& screen, ui::InputSender& input, ui::FileSystem& files,
            ui::Imaging& images) {
  try {
    return Find(console, windows, search, screen, input, files, images);
  } catch (const Failure& failure) {
    console.WriteError("zonepick-find: " + failure.message + "\r\n");
    return failure.code;
  } catch (const std::exception& error) {
    // Every error a step foresees is a Failure; this one says nothing of the window.
    console.WriteError("zonepick-find: internal error: " + std::string(error.what()) + "\r\n");
    return kInternalError;
  }
}
