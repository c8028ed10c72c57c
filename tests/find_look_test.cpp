// zonepick-find's looks at the region against the simulated desktop: waiting until it looks as
// asked on the virtual clock, saving its picture, and where these steps stand among the others.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/region_file.h"
#include "tests/fixtures.h"
#include "ui/sim/console.h"
#include "ui/sim/desktop.h"
#include "zonepick-find/find.h"
#include "zonepick-find/picture_compare.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string kFile = "C:\\out\\region.txt";
const std::string kRef = "C:\\out\\ref.png";
const std::string kSaved = "C:\\out\\look.png";
// The region (10, 10) to (20, 15) of the target, whose client area starts at (100, 50).
const std::string kRegion =
    common::RegionFileText("notepad.exe|Notepad|Untitled - Notepad", 10, 10, 20, 15);
constexpr ui::Color kGrey = 0x808080;
constexpr ui::Color kGreen = 0x00C000;

// What the target shows at each virtual time.
using Show = std::function<ui::Color(std::int64_t now)>;
Show TurnsGreenAt(std::int64_t ms) {
  return [ms](std::int64_t now) { return now >= ms ? kGreen : kGrey; };
}
// Another shade every 100 ms until ms, grey from then on.
Show ChangesUntil(std::int64_t ms) {
  return [ms](std::int64_t now) { return now >= ms ? kGrey : ui::Color(now / 100 + 1); };
}

// The target shows what `show` says, the same in every pixel; the region file and a folder for
// the pictures are in place.
struct LookRun {
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
  explicit LookRun(std::vector<std::string> args, Show show = TurnsGreenAt(kNever))
      : desktop(std::vector<std::string>{"zonepick-find.exe"}) {
    args.insert(args.begin(), "zonepick-find.exe");
    console = std::make_unique<sim::Console>(desktop, args);
    desktop.Files().files[kFile] = kRegion;
    desktop.Files().folders.insert("C:\\out");
    sim::TargetWindow window = fixtures::Target();
    window.PaintAt = [show](std::int64_t now, std::int32_t, std::int32_t) { return show(now); };
    target = desktop.State().AddWindow(window);
    desktop.State().SetForeground(target);
  }
  static ui::Picture Plain(ui::Color colour, std::int32_t width = 10, std::int32_t height = 5) {
    ui::Picture picture;
    picture.Resize(width, height);
    for (std::int32_t y = 0; y < height; ++y)
      for (std::int32_t x = 0; x < width; ++x) picture.SetPixel(x, y, colour);
    return picture;
  }
  void PutReference(const ui::Picture& picture) {
    desktop.Files().files[kRef] =
        desktop.Images().Encode(picture, ui::ImageFormat::Png, std::nullopt);
  }
  std::optional<ui::Picture> Saved(const std::string& name = kSaved) {
    const auto file = desktop.Files().files.find(name);
    if (file == desktop.Files().files.end()) return std::nullopt;
    const ui::Rect screen = desktop.ScreenRect();
    return desktop.Images().Decode(file->second, {screen.Width(), screen.Height()}).Picture.Pixels;
  }
  ui::WindowHandle Cover(ui::Rect rect, bool topmost = true) {
    sim::TargetWindow cover = fixtures::Target("Cover", rect);
    cover.Topmost = topmost;
    return desktop.State().AddWindow(cover);
  }
  int Run() {
    return RunFind(*console, desktop.Windows(), desktop.Search(), desktop.Screen(),
                   desktop.Sender(), desktop.Files(), desktop.Images());
  }

  sim::Desktop desktop;
  std::unique_ptr<sim::Console> console;
  ui::WindowHandle target = 0;
};

TEST(FindLookOptions, BadValuesAndCombinationsAre4BeforeAnyLook) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--until-still", "soon", kFile},
       "--until-still takes milliseconds, 1 to 86400000, not \"soon\""},
      {{"--until-still", "0", kFile}, "not \"0\""},
      {{"--until-still=-5", kFile}, "not \"-5\""},
      {{"--until-still=86400001", kFile}, "not \"86400001\""},
      {{"--tolerance", "256", "--until-changes", kFile},
       "--tolerance takes a whole number from 0 to 255, not \"256\""},
      {{"--tolerance", "1e2", "--until-changes", kFile}, "not \"1e2\""},
      {{"--tolerance", "0", kFile}, "--tolerance compares looks: it needs an --until- option"},
      {{"--until-changes", "--until-still", "100", kFile},
       "one of --until-looks, --until-changes, --until-still, --until-closed, --find and "
       "--until-gone only"},
      {{"--until-changes=yes", kFile}, "--until-changes takes no value"},
      {{"--save-image=", kFile}, "--save-image needs a file name"},
      {{kFile, "--save-image"}, "--save-image needs a value"},
      {{"--until-looks", "", kFile}, "--until-looks needs a file name"},
  };
  for (const auto& c : cases) {
    LookRun run(c.args);
    EXPECT_EQ(run.Run(), kBadInput) << c.error;
    EXPECT_THAT(run.console->error, HasSubstr(c.error)) << c.error;
    EXPECT_EQ(run.console->out, "") << c.error;
    EXPECT_EQ(run.desktop.State().recorded.screen_reads, 0) << c.error;
  }
}

// A reference that cannot be the region's picture ends the run at once, even when no window
// matches yet: the script's mistake is named before any time is spent waiting.
TEST(FindLookOptions, AReferenceThatCannotMatchIs4AndNamesTheFile) {
  struct Case {
    std::function<void(LookRun&)> spoil;
    std::string error;
  } cases[] = {
      {[](LookRun&) {},
       "cannot read \"C:\\out\\ref.png\": The system cannot find the file specified"},
      {[](LookRun& r) { r.desktop.Files().files[kRef] = "GIF89a"; },
       "cannot compare with \"C:\\out\\ref.png\": it holds no PNG or BMP picture"},
      {[](LookRun& r) { r.PutReference(LookRun::Plain(kGrey, 10, 6)); },
       "\"C:\\out\\ref.png\" is 10 x 6 pixels, the region 10 x 5"},
  };
  for (const auto& c : cases) {
    LookRun run({"--wait", "5", "--until-looks", kRef, kFile});
    run.desktop.State().Window(run.target).OpensAt = 1000;
    c.spoil(run);
    EXPECT_EQ(run.Run(), kBadInput) << c.error;
    EXPECT_EQ(run.console->error, "zonepick-find: " + c.error + "\r\n");
    EXPECT_EQ(run.desktop.Now(), 0) << c.error;
  }
}

// Each channel may differ by the tolerance and not by one more; the bytes that pad a row to four
// are no pixel's.
TEST(FindLookCompare, EachChannelMayDifferByTheToleranceOnly) {
  const ui::Picture base = LookRun::Plain(0x404040, 1, 2);
  struct Case {
    ui::Color other;
    int tolerance;
    bool alike;
  } cases[] = {
      {0x404040, 0, true},   {0x404041, 0, false}, {0x404045, 5, true},   {0x404046, 5, false},
      {0x40403B, 5, true},   {0x40403A, 5, false}, {0x404540, 5, true},   {0x463F40, 5, false},
      {0xFFFFFF, 255, true}, {0x000000, 64, true}, {0x000000, 63, false},
  };
  for (const auto& c : cases) {
    ui::Picture other = base;
    other.SetPixel(0, 1, c.other);
    EXPECT_EQ(LooksAlike(base, other, c.tolerance), c.alike) << std::hex << c.other;
    EXPECT_EQ(LooksAlike(other, base, c.tolerance), c.alike) << std::hex << c.other;
  }
  ui::Picture padded = base;
  padded.Bytes[3] = 0xFF;
  EXPECT_TRUE(LooksAlike(base, padded, 0));
  EXPECT_FALSE(LooksAlike(base, LookRun::Plain(0x404040, 2, 1), 255));
}

// The region turns green at 2000 ms; looks come every 100 ms from the start, so the one that sees
// it is at 2000 ms exactly, and --wait bounds the whole run, finding included.
TEST(FindLookWait, UntilLooksEndsAtTheFirstLookThatMatchesOrWith6) {
  struct Case {
    std::string wait;
    std::int64_t opens_at;
    std::string tolerance;
    int exit_code;
    std::int64_t ended_at;
  } cases[] = {
      {"3", 0, "0", kFound, 2000},
      {"1.5", 0, "0", kLookNotReached, 1500},
      {"3", 1000, "0", kFound, 2000},
      // Finding took 1 s of the 2.5 s; the look does not get 2.5 s of its own.
      {"2.5", 1000, "0", kFound, 2000},
      {"1.9", 1000, "0", kLookNotReached, 1900},
      // Grey against green: 128 apart in red and blue, 64 in green.
      {"0", 0, "127", kLookNotReached, 0},
      {"0", 0, "128", kFound, 0},
  };
  for (const auto& c : cases) {
    const std::string label = c.wait + " " + std::to_string(c.opens_at) + " " + c.tolerance;
    LookRun run({"--wait", c.wait, "--tolerance", c.tolerance, "--until-looks", kRef, kFile},
                TurnsGreenAt(2000));
    run.desktop.State().Window(run.target).OpensAt = c.opens_at;
    run.PutReference(LookRun::Plain(kGreen));
    EXPECT_EQ(run.Run(), c.exit_code) << label;
    EXPECT_EQ(run.desktop.Now(), c.ended_at) << label;
    if (c.exit_code == kFound) {
      EXPECT_EQ(run.console->out, "110 60 10 5\r\n") << label;
    } else {
      EXPECT_EQ(run.console->out, "") << label;
    }
  }
  LookRun failed({"--wait", "1", "--until-looks", kRef, kFile}, TurnsGreenAt(2000));
  failed.PutReference(LookRun::Plain(kGreen));
  EXPECT_EQ(failed.Run(), kLookNotReached);
  EXPECT_EQ(failed.console->error,
            "zonepick-find: the region did not come to look as asked: not like "
            "\"C:\\out\\ref.png\" (waited 1000 ms)\r\n");
}

TEST(FindLookWait, UntilChangesAndUntilStillOnTheVirtualClock) {
  struct Case {
    std::vector<std::string> args;
    Show show;
    int exit_code;
    std::int64_t ended_at;
    std::string error;
  } cases[] = {
      {{"--wait", "3", "--until-changes"}, TurnsGreenAt(1450), kFound, 1500, ""},
      {{"--wait", "1", "--until-changes"},
       TurnsGreenAt(LookRun::kNever),
       kLookNotReached,
       1000,
       "the region did not come to look as asked: it did not change (waited 1000 ms)"},
      // The first look is the one compared with, whatever it shows.
      {{"--wait", "3", "--until-changes"},
       TurnsGreenAt(0),
       kLookNotReached,
       3000,
       "it did not change"},
      {{"--wait", "3", "--tolerance", "255", "--until-changes"},
       TurnsGreenAt(1450),
       kLookNotReached,
       3000,
       ""},
      {{"--wait", "3", "--until-still", "500"}, TurnsGreenAt(LookRun::kNever), kFound, 500, ""},
      // Still from the last change, at 1000 ms, on: 500 ms later.
      {{"--wait", "3", "--until-still", "500"}, ChangesUntil(1000), kFound, 1500, ""},
      {{"--wait", "1.2", "--until-still", "500"},
       ChangesUntil(1000),
       kLookNotReached,
       1200,
       "the region did not come to look as asked: it did not stay still for 500 ms (waited "
       "1200 ms)"},
      // Each shade differs from the one before by 1 only, and from the first by more and more.
      {{"--wait", "3", "--tolerance", "3", "--until-still", "500"},
       ChangesUntil(2500),
       kFound,
       3000,
       ""},
      {{"--wait", "0", "--until-changes"},
       TurnsGreenAt(0),
       kLookNotReached,
       0,
       "it did not change\r\n"},
      {{"--wait", "0", "--until-still", "1"},
       TurnsGreenAt(LookRun::kNever),
       kLookNotReached,
       0,
       "it did not stay still for 1 ms\r\n"},
      {{"--until-still", "1"}, TurnsGreenAt(LookRun::kNever), kLookNotReached, 0, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back(kFile);
    LookRun run(args, c.show);
    const std::string label = c.args.back() + " " + std::to_string(c.ended_at);
    EXPECT_EQ(run.Run(), c.exit_code) << label;
    EXPECT_EQ(run.desktop.Now(), c.ended_at) << label;
    EXPECT_THAT(run.console->error, HasSubstr(c.error)) << label;
  }
}

// A covered look is no look: the wait goes on, and when it ends unreached it says what covered
// the region; a window that closes ends it with 2.
TEST(FindLookWait, ACoverIsWaitedThroughAndAClosedWindowIs2) {
  LookRun covered({"--wait", "1", "--until-still", "100", kFile});
  covered.Cover({105, 55, 115, 65}, false);
  EXPECT_EQ(covered.Run(), kLookNotReached);
  EXPECT_EQ(covered.desktop.Now(), 1000);
  EXPECT_EQ(covered.console->error,
            "zonepick-find: the region did not come to look as asked: it did not stay still for "
            "100 ms (waited 1000 ms); at the last look another window covers the region: "
            "\"Cover\" (--activate brings it to the front)\r\n");

  LookRun uncovered({"--wait", "3", "--activate", "--until-looks", kRef, kFile}, TurnsGreenAt(0));
  uncovered.PutReference(LookRun::Plain(kGreen));
  sim::TargetWindow cover = fixtures::Target("Cover", {0, 0, 300, 300});
  cover.Topmost = true;
  cover.ClosesAt = 1200;
  uncovered.desktop.State().AddWindow(cover);
  EXPECT_EQ(uncovered.Run(), kFound);
  EXPECT_EQ(uncovered.desktop.Now(), 1200);

  LookRun closing({"--wait", "3", "--until-changes", kFile});
  closing.desktop.State().Window(closing.target).ClosesAt = 700;
  EXPECT_EQ(closing.Run(), kNoWindow);
  EXPECT_EQ(closing.desktop.Now(), 700);
  EXPECT_EQ(closing.console->error,
            "zonepick-find: the window closed while its region was watched\r\n");

  // Closing, a window is hidden a moment before it is gone: what shows behind it meanwhile is no
  // look of its region, however it differs.
  LookRun hiding({"--wait", "3", "--until-changes", kFile});
  hiding.desktop.State().Window(hiding.target).HidesAt = 700;
  hiding.desktop.State().Window(hiding.target).ClosesAt = 800;
  EXPECT_EQ(hiding.Run(), kNoWindow);
  EXPECT_EQ(hiding.desktop.Now(), 800);
}

// A look that saw nothing breaks the region's stillness, and is no reason to give once a later look
// saw the region again.
TEST(FindLookWait, ALookThatSawNothingCountsUntilTheNextLookSeesTheRegion) {
  LookRun still({"--wait", "3", "--until-still", "500", kFile});
  const auto cover = still.Cover({100, 50, 140, 80});
  still.desktop.State().Window(cover).OpensAt = 200;
  still.desktop.State().Window(cover).ClosesAt = 400;
  EXPECT_EQ(still.Run(), kFound);
  EXPECT_EQ(still.desktop.Now(), 900);

  LookRun changes({"--wait", "1", "--until-changes", kFile});
  changes.desktop.State().Window(changes.Cover({100, 50, 140, 80})).ClosesAt = 300;
  EXPECT_EQ(changes.Run(), kLookNotReached);
  EXPECT_EQ(changes.console->error,
            "zonepick-find: the region did not come to look as asked: it did not change (waited "
            "1000 ms)\r\n");
}

// A window hidden while the screen is read, as a closing one is, may be gone from the pixels
// already: the look saw nothing of its region.
// A window that has just appeared shows black until its thread has drawn it: no look sees it
// before then. The save waits for that within --wait and no longer, and a wait for a change does
// not take the drawing for one.
TEST(FindLookWait, AWindowIsLookedAtOnlyOnceItHasDrawnItselfWithinTheWait) {
  LookRun saved({"--wait", "4", "--save-image", kSaved, kFile});
  saved.desktop.State().Window(saved.target).OpensAt = 1000;
  saved.desktop.State().Window(saved.target).DrawnAt = 2500;
  EXPECT_EQ(saved.Run(), kFound);
  const auto picture = saved.Saved();
  ASSERT_TRUE(picture);
  EXPECT_TRUE(LooksAlike(*picture, LookRun::Plain(kGrey), 0));
  EXPECT_GE(saved.desktop.Now(), 2500);

  LookRun changes({"--wait", "4", "--until-changes", kFile});
  changes.desktop.State().Window(changes.target).OpensAt = 1000;
  changes.desktop.State().Window(changes.target).DrawnAt = 1200;
  EXPECT_EQ(changes.Run(), kLookNotReached);
  EXPECT_EQ(changes.desktop.Now(), 4000);

  // One that never draws, as one that hangs, holds the run until the deadline and no longer.
  const struct {
    std::vector<std::string> args;
    int exit_code;
    std::string error;
  } never[] = {
      {{"--save-image", kSaved},
       kActionFailed,
       "the window has not drawn itself yet; nothing was saved"},
      {{"--until-changes", "--save-image", kSaved},
       kLookNotReached,
       "the region did not come to look as asked: it did not change (waited 2000 ms); at the last "
       "look the window has not drawn itself yet; nothing was saved"},
  };
  for (const auto& c : never) {
    std::vector<std::string> args = {"--wait", "2"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back(kFile);
    LookRun run(args);
    run.desktop.State().Window(run.target).DrawnAt = LookRun::kNever;
    run.desktop.State().Window(run.target).Hung = true;
    EXPECT_EQ(run.Run(), c.exit_code) << c.error;
    EXPECT_EQ(run.console->error, "zonepick-find: " + c.error + "\r\n");
    EXPECT_EQ(run.desktop.Now(), 2000) << c.error;
    EXPECT_FALSE(run.Saved()) << c.error;
  }
}

TEST(FindLookWait, AWindowHiddenWhileTheScreenIsReadGaveNoLook) {
  LookRun run({"--wait", "1", "--until-changes", "--click", kFile});
  int reads = 0;
  run.desktop.State().during_screen_read = [&] {
    if (++reads == 3) run.desktop.State().Window(run.target).Visible = false;
  };
  EXPECT_EQ(run.Run(), kLookNotReached);
  EXPECT_THAT(run.console->error, HasSubstr("at the last look the window is hidden or minimised"));
  EXPECT_THAT(run.desktop.State().recorded.clicks, IsEmpty());
}

TEST(FindSaveImage, SavesTheRegionAsPngOrBmpByTheNamesEnd) {
  struct Case {
    std::string name;
    const char* tag;
  } cases[] = {{kSaved, "sim-png"},
               {"C:\\out\\look.BMP", "sim-bmp"},
               {"C:\\out\\look.bmp.png", "sim-png"},
               {"C:\\out\\bmp", "sim-png"}};
  for (const auto& c : cases) {
    LookRun run({"--save-image", c.name, kFile});
    EXPECT_EQ(run.Run(), kFound) << c.name;
    EXPECT_EQ(run.desktop.Files().files[c.name].rfind(c.tag, 0), 0u) << c.name;
    const auto saved = run.Saved(c.name);
    ASSERT_TRUE(saved) << c.name;
    EXPECT_TRUE(LooksAlike(*saved, LookRun::Plain(kGrey), 0)) << c.name;
  }
  // A cloaked window in front shows nothing of itself.
  LookRun cloaked({"--save-image", kSaved, kFile});
  cloaked.desktop.State().Window(cloaked.Cover({0, 0, 300, 300})).Cloaked = true;
  EXPECT_EQ(cloaked.Run(), kFound);
  EXPECT_TRUE(LooksAlike(*cloaked.Saved(), LookRun::Plain(kGrey), 0));
  // The pixels are the screen's at the region, not the window's own.
  LookRun shifted({"--save-image", kSaved, kFile});
  shifted.desktop.State().Window(shifted.target).PaintAt = nullptr;
  ASSERT_EQ(shifted.Run(), kFound);
  const auto saved = shifted.Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Pixel(0, 0), fixtures::TargetPixel(10, 10));
  EXPECT_EQ(saved->Pixel(9, 4), fixtures::TargetPixel(19, 14));
}

// A window of a shape of its own (a window region) hides only that shape: its rectangle over the
// region's corner leaves the region seen whole, in the target's pixels; its shape over one pixel
// of the region covers it.
TEST(FindSaveImage, AShapedWindowCoversTheRegionOnlyWhereItsShapeLies) {
  // The region is (110, 60) to (120, 65) on the screen; the window's rectangle takes its top-left
  // corner, and its shape there begins to the right of the region and below it.
  const struct {
    std::vector<ui::Rect> shape;
    int exit_code;
  } cases[] = {
      {{{0, 0, 5, 5}, {25, 0, 40, 15}, {0, 20, 40, 40}}, kFound},
      {{{0, 0, 5, 5}, {20, 17, 21, 18}}, kActionFailed},
  };
  for (const auto& c : cases) {
    LookRun run({"--save-image", kSaved, kFile});
    run.desktop.State().Window(run.Cover({95, 45, 135, 85})).Shape = c.shape;
    EXPECT_EQ(run.Run(), c.exit_code);
    if (c.exit_code == kFound) {
      const auto saved = run.Saved();
      ASSERT_TRUE(saved);
      EXPECT_TRUE(LooksAlike(*saved, LookRun::Plain(kGrey), 0));
    } else {
      EXPECT_EQ(run.console->error,
                "zonepick-find: another window covers the region: \"Cover\" (--activate brings it "
                "to the front); nothing was saved\r\n");
    }
  }
}

// Nothing is written unless the whole region is seen and the whole file written; the older file
// stays as it was.
TEST(FindSaveImage, AnUnseenRegionOrAnUnwritableFileIs5AndKeepsTheOlderFile) {
  struct Case {
    std::function<void(LookRun&)> spoil;
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {[](LookRun& r) {
         r.Cover({115, 62, 200, 100}, false);
       },
       {},
       "another window covers the region: \"Cover\" (--activate brings it to the front); nothing "
       "was saved"},
      {[](LookRun& r) {
         r.Cover({115, 62, 200, 100});
       },
       {"--click"},
       "another window covers the region: \"Cover\"; nothing was saved"},
      {[](LookRun& r) {
         r.desktop.State().Window(r.target).Client = {1020, 50, 1420, 350};
       },
       {"--click"},
       "part of the region lies off the screen; nothing was saved"},
      {[](LookRun& r) {
         r.desktop.Files().files[kFile] =
             common::RegionFileText("notepad.exe|Notepad|Untitled - Notepad", 395, 0, 405, 5);
       },
       {"--click"},
       "part of the region lies outside the window's client area; nothing was saved"},
      {[](LookRun& r) { r.desktop.State().faults.read_screen_fails = true; },
       {"--click"},
       "Windows gave no pixels of the screen; nothing was saved"},
      {[](LookRun& r) { r.desktop.Images().encode_fails = true; },
       {"--click"},
       "cannot save \"C:\\out\\look.png\": the imaging component failed"},
      {[](LookRun& r) { r.desktop.Files().read_only_files.insert(kSaved); },
       {"--click"},
       "\"C:\\out\\look.png\""},
      {[](LookRun& r) { r.desktop.Files().fail_write = true; },
       {"--click"},
       "\"C:\\out\\look.png\""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    for (const std::string a : {"--save-image", kSaved.c_str(), kFile.c_str()}) args.push_back(a);
    LookRun run(args);
    run.desktop.Files().files[kSaved] = "older";
    c.spoil(run);
    EXPECT_EQ(run.Run(), kActionFailed) << c.error;
    EXPECT_THAT(run.console->error, HasSubstr(c.error)) << c.error;
    EXPECT_EQ(run.desktop.Files().files[kSaved], "older") << c.error;
    EXPECT_EQ(run.desktop.Files().files.size(), 2u) << c.error;
    EXPECT_THAT(run.desktop.State().recorded.clicks, IsEmpty()) << c.error;
    EXPECT_EQ(run.console->out, "") << c.error;
  }
  LookRun missing({"--save-image", "C:\\gone\\look.png", kFile});
  EXPECT_EQ(missing.Run(), kActionFailed);
  EXPECT_THAT(missing.console->error, HasSubstr("\"C:\\gone\\look.png\""));
  EXPECT_THAT(missing.console->error, HasSubstr("path"));
}

// Find, activate, look, save, click, print: a step runs only when the ones before it succeeded,
// and the picture saved is the last look, reached or not.
TEST(FindLookSteps, TheLookComesBeforeTheSaveAndTheSaveBeforeTheClick) {
  LookRun reached({"--wait", "3", "--click", "--until-changes", "--save-image", kSaved, kFile},
                  TurnsGreenAt(1000));
  EXPECT_EQ(reached.Run(), kFound);
  EXPECT_TRUE(LooksAlike(*reached.Saved(), LookRun::Plain(kGreen), 0));
  EXPECT_THAT(reached.desktop.State().recorded.clicks,
              ::testing::ElementsAre(sim::InputClick{{115, 62}, ui::MouseButton::Left, 1}));
  EXPECT_EQ(reached.console->out, "110 60 10 5\r\n");

  LookRun missed({"--wait", "1", "--click", "--until-looks", kRef, "--save-image", kSaved, kFile},
                 TurnsGreenAt(500));
  missed.PutReference(LookRun::Plain(0x0000FF));
  EXPECT_EQ(missed.Run(), kLookNotReached);
  const auto last = missed.Saved();
  ASSERT_TRUE(last);
  EXPECT_TRUE(LooksAlike(*last, LookRun::Plain(kGreen), 0));
  EXPECT_THAT(missed.desktop.State().recorded.clicks, IsEmpty());
  EXPECT_EQ(missed.console->out, "");

  // Every look covered: there is no last look to save, and the script is told so.
  LookRun unseen({"--wait", "0.3", "--until-changes", "--save-image", kSaved, kFile});
  unseen.Cover({0, 0, 300, 300}, false);
  EXPECT_EQ(unseen.Run(), kLookNotReached);
  EXPECT_FALSE(unseen.Saved());
  EXPECT_THAT(unseen.console->error, HasSubstr("\"Cover\" (--activate brings it to the front); "
                                               "nothing was saved\r\n"));

  // A look that fails leaves the file untouched and nothing clicked; a save that fails, the same.
  LookRun activation({"--wait", "1", "--click", "--until-changes", "--save-image", kSaved, kFile});
  activation.desktop.State().faults.refuses_foreground = true;
  activation.desktop.State().SetForeground(
      activation.desktop.State().AddWindow(fixtures::Target("Other", {600, 400, 700, 500})));
  EXPECT_EQ(activation.Run(), kActionFailed);
  EXPECT_EQ(activation.desktop.State().recorded.screen_reads, 0);
  EXPECT_FALSE(activation.Saved());
}

}  // namespace
