// One stage of a run: what each of its steps is asked to do, made from its options and the files
// they name before any stage looks for a window, so that a bad file ends the run before anything
// happened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/files.h"
#include "ui/imaging.h"
#include "zonepick-find/acting.h"
#include "zonepick-find/click_point.h"
#include "zonepick-find/finding.h"
#include "zonepick-find/input_step.h"
#include "zonepick-find/looking.h"
#include "zonepick-find/options.h"
#include "zonepick-find/region.h"
#include "zonepick-find/saving.h"

struct Stage {
  int WaitMs = 0;
  std::string Format;
  bool BringsToFront = false;
  bool UntilClosed = false;
  Region Area;  // the region file's; a search's place becomes the region for the steps after it
  FindRequest Find;
  std::optional<LookRequest> Look;
  // A search: its place by number (0: the one place), every place printed, the whole client area
  // searched rather than the region.
  int Nth = 0;
  bool All = false;
  bool Anywhere = false;
  std::optional<SaveRequest> Save;
  PointOffset At;
  std::optional<ClickRequest> Click;
  std::vector<InputStep> Input;

  bool Acts() const { return Click || !Input.empty(); }
  // Whether this stage watches its region change or settle, which a look before the stage before
  // acted may start.
  bool WatchesAfterAnAct() const {
    return Look &&
           (Look->Wait == LookRequest::Until::Changes || Look->Wait == LookRequest::Until::Still);
  }
};

// screen: the screens' size, more than which no picture searched for can be. Throws Failure
// (kBadInput) for a file that cannot be read or cannot be what the options take it for.
Stage MakeStage(const FindOptions& options, ui::FileSystem& files, ui::Imaging& images,
                ui::Size screen);
