// zonepick-find's command line: [options] FILE.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/files.h"
#include "ui/types.h"
#include "ui/window_search.h"
#include "zonepick-find/click_point.h"
#include "zonepick-find/input_step.h"

struct FindOptions {
  bool Help = false;  // --help or /?: the usage, and nothing else
  std::string Format;
  int WaitMs = 0;
  bool First = false;
  // Narrowing the file's match: the window's process, and a title rule in place of the file's.
  std::optional<ui::ProcessId> Process;
  enum class Title { FromFile, Ends, Has };
  Title TitleRule = Title::FromFile;
  std::string TitleText;  // in the code page's text, as the file's title is compared
  bool Activate = false;
  bool Click = false;
  ui::MouseButton Button = ui::MouseButton::Left;
  int Clicks = 1;  // 2: a double click
  ui::FileName File;

  // Pictures of the region: the look waited for, and the file it is saved in.
  enum class Until { Nothing, Looks, Changes, Still, Closed, Found, Gone };
  Until Wait = Until::Nothing;
  ui::FileName Reference;  // --until-looks, --find, --until-gone
  int Tolerance = 0;       // per colour channel, 0 to 255
  bool ToleranceGiven = false;
  // Pixels of REF that may differ by more than the tolerance: a count, or a percent of those that
  // count.
  std::optional<std::int64_t> Misses;
  bool MissesInPercent = false;
  // A search: in the whole client area rather than the file's region, which of its places to take
  // (1 the first; 0: there must be one only), or all of them.
  bool Anywhere = false;
  int Nth = 0;
  bool All = false;
  bool Searches() const { return Wait == Until::Found || Wait == Until::Gone; }
  int StillMs = 0;  // --until-still
  bool SaveImage = false;
  ui::FileName ImageFile;  // --save-image: BMP when its name ends in ".bmp", PNG otherwise

  // Typing, as clicking, needs the window in front.
  bool BringsToFront() const { return Activate || Click || !Input.empty(); }

  // --- The point clicked, and what is typed after the click
  ClickPoint At;
  std::vector<InputStep> Input;
};

// A command line that names no file, an option we do not know, or a value an option cannot take.
class BadCommandLine : public ui::Error {
 public:
  using ui::Error::Error;
};

// arguments[0] is the program. Throws BadCommandLine.
FindOptions ParseFindOptions(const std::vector<ui::FileName>& arguments);

// The most places --all prints, and the highest --nth.
constexpr int kMaxPlaces = 1000;

// What parts the stages of one command line.
constexpr char kThen[] = "--then";

// The command line cut at each --then, before any option is read: one stage's arguments each, the
// program first in every one. A command line without --then is one stage.
std::vector<std::vector<ui::FileName>> SplitStages(const std::vector<ui::FileName>& arguments);

// What --help prints.
std::string FindUsage();
