#include "zonepick-find/find.h"

#include <string>

#include "zonepick-find/acting.h"
#include "zonepick-find/activation.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/finding.h"
#include "zonepick-find/options.h"
#include "zonepick-find/printing.h"
#include "zonepick-find/region_input.h"

namespace {

// The steps in their order; each runs only when the ones before it succeeded.
int Find(ui::Console& console, ui::WindowSystem& windows, ui::FileSystem& files) {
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
  const common::RegionFile region = ReadRegion(files, options.File);
  const ui::WindowHandle window = FindTheWindow(console, windows, region, options);
  if (options.Activate || options.Click) {
    BringToFront(console, windows, window);
  } else {
    RequireShown(windows, window);
  }
  const FoundRegion found = Locate(windows, window, region);
  if (options.Click) ClickRegion(windows, found, options);
  PrintLine(console, options.Format, found);
  return kFound;
}

}  // namespace

int RunFind(ui::Console& console, ui::WindowSystem& windows, ui::FileSystem& files) {
  try {
    return Find(console, windows, files);
  } catch (const Failure& failure) {
    console.WriteError("zonepick-find: " + failure.message + "\r\n");
    return failure.code;
  } catch (const std::exception& error) {
    // Every error a step foresees is a Failure; this one says nothing of the window.
    console.WriteError("zonepick-find: internal error: " + std::string(error.what()) + "\r\n");
    return kInternalError;
  }
}
