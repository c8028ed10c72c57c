#include "zonepick-find/stage.h"

#include <algorithm>
#include <cstdint>

#include "zonepick-find/failure.h"
#include "zonepick-find/reference_image.h"
#include "zonepick-find/region_input.h"
#include "zonepick-find/type_file.h"

namespace {

// No picture is wider than a 32-bit side: a region that is takes any.
ui::Size SizeOf(const Region& region) {
  const auto side = [](std::int64_t pixels) {
    return std::int32_t(std::clamp<std::int64_t>(pixels, 0, INT32_MAX));
  };
  return {side(region.Width), side(region.Height)};
}

LookRequest::Until WaitOf(FindOptions::Until until) {
  switch (until) {
    case FindOptions::Until::Changes:
      return LookRequest::Until::Changes;
    case FindOptions::Until::Still:
      return LookRequest::Until::Still;
    case FindOptions::Until::Found:
      return LookRequest::Until::Found;
    case FindOptions::Until::Gone:
      return LookRequest::Until::Gone;
    default:
      break;
  }
  return LookRequest::Until::Looks;
}

// --save-image over the file the look is compared with, or over the region file, would destroy
// what the run reads: refused, by what the file system takes for the same file.
void RequireOwnFile(ui::FileSystem& files, const ui::FileName& saved, const ui::FileName& read,
                    const char* what) {
  if (files.SameFile(saved.Exact, read.Exact)) {
    throw Failure{kBadInput, "--save-image \"" + saved.Shown + "\" is " + what + ", \"" +
                                 read.Shown + "\": save the picture under another name"};
  }
}

}  // namespace

Stage MakeStage(const FindOptions& options, ui::FileSystem& files, ui::Imaging& images,
                ui::Size screen) {
  Stage stage;
  stage.WaitMs = options.WaitMs;
  stage.Format = options.Format;
  stage.BringsToFront = options.BringsToFront();
  stage.UntilClosed = options.Wait == FindOptions::Until::Closed;
  const common::RegionFile file = ReadRegion(files, options.File);
  if (options.SaveImage) {
    RequireOwnFile(files, options.ImageFile, options.File, "the region file");
    if (!options.Reference.Exact.empty()) {
      RequireOwnFile(files, options.ImageFile, options.Reference, "the picture compared with");
    }
  }
  stage.Area = Region::Of(file);
  stage.Find.IdentityLine = file.IdentityLine;
  stage.Find.First = options.First;
  stage.Find.WaitMs = options.WaitMs;
  if (options.TitleRule != FindOptions::Title::FromFile) {
    stage.Find.TitleRule = options.TitleRule == FindOptions::Title::Ends
                               ? common::WindowQuery::TitleRule::Ends
                               : common::WindowQuery::TitleRule::Contains;
    stage.Find.Title = options.TitleText;
  }
  stage.Find.Process = options.Process;
  stage.Nth = options.Nth;
  stage.All = options.All;
  stage.Anywhere = options.Anywhere;
  ui::Size at_within = SizeOf(stage.Area);
  if (options.Wait != FindOptions::Until::Nothing && options.Wait != FindOptions::Until::Closed) {
    LookRequest look;
    look.Wait = WaitOf(options.Wait);
    look.Alike.Tolerance = options.Tolerance;
    look.StillMs = options.StillMs;
    look.WaitMs = options.WaitMs;
    look.BroughtToFront = stage.BringsToFront;
    look.Anywhere = options.Anywhere;
    look.Keep = options.All ? std::size_t(kMaxPlaces) : std::size_t(std::max(options.Nth, 2));
    if (look.Wait == LookRequest::Until::Looks) {
      look.Picture = ReadReference(images, files, options.Reference,
                                   {SizeOf(stage.Area), "the region", /*Exactly=*/true});
    } else if (options.Searches()) {
      look.Picture =
          ReadReference(images, files, options.Reference,
                        options.Anywhere ? ReferenceLimit{screen, "the screen"}
                                         : ReferenceLimit{SizeOf(stage.Area), "the region"});
      if (look.Wait == LookRequest::Until::Found) {
        at_within = {look.Picture.Picture.Pixels.Width, look.Picture.Picture.Pixels.Height};
      }
    }
    if (options.Misses) {
      const std::int64_t counted = look.Picture.Picture.CountedPixels();
      look.Alike.Misses = options.MissesInPercent ? *options.Misses * counted / 100
                                                  : std::min(*options.Misses, counted);
    }
    stage.Look = std::move(look);
  }
  if (options.SaveImage) stage.Save = SaveRequest{options.ImageFile, stage.BringsToFront};
  try {
    stage.At = OffsetInRegion(options.At, at_within.width, at_within.height);
  } catch (const BadClickPoint& error) {
    throw Failure{kBadInput, error.what()};
  }
  if (options.Click) {
    stage.Click = ClickRequest{options.Button, options.Clicks, options.At.IsMiddle()};
  }
  for (const InputStep& step : options.Input) {
    if (step.TextFile.Exact.empty()) {
      stage.Input.push_back(step);
    } else {
      const std::vector<InputStep> text = ReadTypeFile(files, step.TextFile);
      stage.Input.insert(stage.Input.end(), text.begin(), text.end());
    }
  }
  return stage;
}
