// zonepick-find's --find and --until-gone against the simulated desktop: the place found becomes
// the region the later steps click, save and print; several places, a miss that says where the
// nearest candidate was, the scale a picture was saved at, and the files a save must not replace.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/region_file.h"
#include "tests/fixtures.h"
#include "ui/sim/console.h"
#include "ui/sim/desktop.h"
#include "ui/sim/imaging.h"
#include "zonepick-find/find.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

const std::string kFile = "C:\\out\\region.txt";
const std::string kRef = "C:\\out\\button.png";
const std::string kSaved = "C:\\out\\look.png";
const std::string kIdentity = "notepad.exe|Notepad|Untitled - Notepad";
// The target's client area: 400 x 300 at (100, 50) on the screen. The region: (10, 10) to
// (210, 110) of it.
const std::string kRegion = common::RegionFileText(kIdentity, 10, 10, 210, 110);
constexpr ui::Color kGround = 0x808080;
constexpr std::int32_t kButtonWidth = 8;
constexpr std::int32_t kButtonHeight = 5;

// The button's own pixels: no two alike, none the ground's.
ui::Color ButtonPixel(std::int32_t x, std::int32_t y) { return ui::Color(0x100000 + y * 16 + x); }

ui::MaskedPicture Button() {
  ui::MaskedPicture button;
  button.Pixels.Resize(kButtonWidth, kButtonHeight);
  for (std::int32_t y = 0; y < kButtonHeight; ++y)
    for (std::int32_t x = 0; x < kButtonWidth; ++x) button.Pixels.SetPixel(x, y, ButtonPixel(x, y));
  return button;
}

struct SearchRun {
  // The target shows the button at each of the places, in client coordinates, on its ground.
  explicit SearchRun(std::vector<std::string> args, std::vector<ui::Point> buttons = {{50, 40}})
      : desktop(std::vector<std::string>{"zonepick-find.exe"}) {
    args.insert(args.begin(), "zonepick-find.exe");
    console = std::make_unique<sim::Console>(desktop, args);
    desktop.Files().folders.insert("C:\\out");
    desktop.Files().files[kFile] = kRegion;
    PutReference(Button());
    sim::TargetWindow window = fixtures::Target("Untitled - Notepad", {100, 50, 500, 350});
    window.Paint = [this](std::int32_t x, std::int32_t y) {
      for (const ui::Point& at : this->buttons) {
        if (x >= at.x && x < at.x + kButtonWidth && y >= at.y && y < at.y + kButtonHeight) {
          return ButtonPixel(x - at.x, y - at.y);
        }
      }
      return kGround;
    };
    this->buttons = std::move(buttons);
    target = desktop.State().AddWindow(window);
    desktop.State().SetForeground(target);
  }
  void PutReference(const ui::MaskedPicture& picture, std::optional<int> dpi = std::nullopt) {
    desktop.Files().files[kRef] = sim::Imaging::FileBytes(picture, ui::ImageFormat::Png, dpi);
  }
  int Run() {
    return RunFind(*console, desktop.Windows(), desktop.Search(), desktop.Screen(),
                   desktop.Sender(), desktop.Files(), desktop.Images());
  }
  std::optional<ui::Picture> Saved() {
    const auto file = desktop.Files().files.find(kSaved);
    if (file == desktop.Files().files.end()) return std::nullopt;
    return desktop.Images().Decode(file->second, {4096, 4096}).Picture.Pixels;
  }
  sim::DesktopState& State() { return desktop.State(); }

  sim::Desktop desktop;
  std::unique_ptr<sim::Console> console;
  std::vector<ui::Point> buttons;
  ui::WindowHandle target = 0;
};

TEST(FindSearch, ThePlaceFoundIsTheRegionTheLaterStepsTake) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      // In the region: the button at (50, 40) of the client area, on the screen at (150, 90).
      {{"--find", kRef, kFile}, "150 90 8 5\r\n"},
      {{"--find", kRef, "--format", "%fx %fy %cx %cy", kFile}, "50 40 154 92\r\n"},
      {{"--find", kRef, "--at", "1,1", "--format", "%cx %cy", kFile}, "151 91\r\n"},
      {{"--find", kRef, "--anywhere", "--format", "%fx %fy", kFile}, "50 40\r\n"},
  };
  for (const auto& c : cases) {
    SearchRun run(c.args);
    EXPECT_EQ(run.Run(), kFound) << c.out;
    EXPECT_EQ(run.console->out, c.out);
    EXPECT_EQ(run.console->error, "");
  }
  // Outside the region only --anywhere finds it; the click goes to its middle.
  SearchRun outside({"--find", kRef, "--anywhere", "--click", "--format", "%fx %fy", kFile},
                    {{300, 250}});
  EXPECT_EQ(outside.Run(), kFound);
  EXPECT_EQ(outside.console->out, "300 250\r\n");
  EXPECT_EQ(outside.State().recorded.clicks, (std::vector<sim::InputClick>{{{404, 302}}}));
  SearchRun in_region({"--find", kRef, "--click", kFile}, {{300, 250}});
  EXPECT_EQ(in_region.Run(), kLookNotReached);
  EXPECT_THAT(in_region.State().recorded.clicks, IsEmpty());
}

TEST(FindSearch, TheSaveKeepsThePlaceFoundOrTheLastLookOfAMiss) {
  SearchRun found({"--find", kRef, "--save-image", kSaved, kFile});
  EXPECT_EQ(found.Run(), kFound);
  ASSERT_TRUE(found.Saved());
  EXPECT_EQ(found.Saved()->Bytes, Button().Pixels.Bytes);

  SearchRun missed({"--wait", "1", "--find", kRef, "--save-image", kSaved, kFile}, {});
  EXPECT_EQ(missed.Run(), kLookNotReached);
  ASSERT_TRUE(missed.Saved());
  EXPECT_EQ(missed.Saved()->Width, 200);  // the region searched
  EXPECT_EQ(missed.Saved()->Pixel(0, 0), kGround);
}

TEST(FindSearch, SeveralPlacesAre3UnlessNthOrAllSaysWhich) {
  const std::vector<ui::Point> three = {{120, 60}, {20, 60}, {20, 20}};
  SearchRun several({"--find", kRef, "--click", kFile}, three);
  EXPECT_EQ(several.Run(), kSeveralWindows);
  EXPECT_EQ(several.console->error,
            "zonepick-find: \"C:\\out\\button.png\" is at 3 places in the region, the first two "
            "at (20, 20) and (20, 60); --nth K takes the K-th, in reading order\r\n");
  EXPECT_THAT(several.State().recorded.clicks, IsEmpty());

  SearchRun nth({"--find", kRef, "--nth", "3", "--format", "%fx %fy", kFile}, three);
  EXPECT_EQ(nth.Run(), kFound);
  EXPECT_EQ(nth.console->out, "120 60\r\n");

  SearchRun beyond({"--find", kRef, "--nth", "4", kFile}, three);
  EXPECT_EQ(beyond.Run(), kSeveralWindows);
  EXPECT_EQ(beyond.console->error,
            "zonepick-find: --nth 4: \"C:\\out\\button.png\" is at 3 places in the region\r\n");

  SearchRun all({"--find", kRef, "--all", "--format", "%fx %fy", kFile}, three);
  EXPECT_EQ(all.Run(), kFound);
  EXPECT_EQ(all.console->out, "20 20\r\n20 60\r\n120 60\r\n");
}

TEST(FindSearch, AMissSaysWhereTheNearestCandidateWas) {
  // The button with two pixels of another colour, by up to 0x40 in a channel.
  SearchRun near({"--wait", "0.3", "--find", kRef, kFile});
  ui::MaskedPicture changed = Button();
  changed.Pixels.SetPixel(0, 0, ButtonPixel(0, 0) + 0x40);
  changed.Pixels.SetPixel(7, 4, ButtonPixel(7, 4) + 0x10);
  near.PutReference(changed);
  EXPECT_EQ(near.Run(), kLookNotReached);
  EXPECT_EQ(near.console->error,
            "zonepick-find: \"C:\\out\\button.png\" is not in the region: the nearest place, (50, "
            "40), misses in 2 of 40 pixels, by up to 64 (waited 300 ms)\r\n");
  // Within a tolerance of 16 one pixel misses; with one miss allowed too it is found.
  SearchRun tolerant({"--find", kRef, "--tolerance", "16", kFile});
  tolerant.PutReference(changed);
  EXPECT_EQ(tolerant.Run(), kLookNotReached);
  EXPECT_THAT(tolerant.console->error, HasSubstr("misses in 1 of 40 pixels, by up to 64"));
  SearchRun missing({"--find", kRef, "--tolerance", "16", "--misses", "1", kFile});
  missing.PutReference(changed);
  EXPECT_EQ(missing.Run(), kFound);
  SearchRun percent({"--find", kRef, "--tolerance", "16", "--misses", "2%", kFile});
  percent.PutReference(changed);
  EXPECT_EQ(percent.Run(), kLookNotReached);  // 2% of 40 pixels is none
  SearchRun more({"--find", kRef, "--tolerance", "16", "--misses", "3%", kFile});
  more.PutReference(changed);
  EXPECT_EQ(more.Run(), kFound);

  SearchRun none({"--find", kRef, kFile}, {});
  EXPECT_EQ(none.Run(), kLookNotReached);
  EXPECT_EQ(none.console->error,
            "zonepick-find: \"C:\\out\\button.png\" is not in the region: no place came near "
            "it\r\n");
}

// A transparent pixel of the picture stands for anything: a caret, a number that changes.
TEST(FindSearch, ATransparentPixelMatchesAnything) {
  ui::MaskedPicture masked = Button();
  masked.Pixels.SetPixel(3, 2, 0x00FF00);
  masked.Counted.assign(kButtonWidth * kButtonHeight, true);
  masked.Counted[2 * kButtonWidth + 3] = false;
  SearchRun found({"--find", kRef, "--format", "%fx %fy", kFile});
  found.PutReference(masked);
  EXPECT_EQ(found.Run(), kFound);
  EXPECT_EQ(found.console->out, "50 40\r\n");
  // --until-looks masks it the same way, and takes --misses too.
  SearchRun looks({"--until-looks", kRef, kFile});
  ui::MaskedPicture region;
  region.Pixels.Resize(200, 100);
  for (std::int32_t y = 0; y < 100; ++y)
    for (std::int32_t x = 0; x < 200; ++x) region.Pixels.SetPixel(x, y, kGround);
  region.Pixels.SetPixel(0, 0, 0xFF0000);  // a caret, masked
  region.Counted.assign(200 * 100, true);
  region.Counted[0] = false;
  looks.buttons.clear();
  looks.PutReference(region);
  EXPECT_EQ(looks.Run(), kFound);
}

TEST(FindSearch, UntilGoneEndsWhenThePictureIsNowhereOrWith6) {
  SearchRun goes({"--wait", "2", "--until-gone", kRef, kFile});
  goes.State().Window(goes.target).PaintAt = [](std::int64_t now, std::int32_t x, std::int32_t y) {
    const bool shown =
        now < 700 && x >= 50 && x < 50 + kButtonWidth && y >= 40 && y < 40 + kButtonHeight;
    return shown ? ButtonPixel(x - 50, y - 40) : kGround;
  };
  EXPECT_EQ(goes.Run(), kFound);
  EXPECT_EQ(goes.desktop.Now(), 700);

  SearchRun stays({"--wait", "0.5", "--until-gone", kRef, kFile});
  EXPECT_EQ(stays.Run(), kLookNotReached);
  EXPECT_EQ(
      stays.console->error,
      "zonepick-find: \"C:\\out\\button.png\" is still in the region, at (50, 40) (waited 500 "
      "ms)\r\n");
}

TEST(FindSearch, APictureOfAnotherScaleOrTooLargeIs4BeforeAnyLook) {
  SearchRun scaled({"--find", kRef, "--click", kFile});
  scaled.PutReference(Button(), 144);
  EXPECT_EQ(scaled.Run(), kBadInput);
  EXPECT_EQ(scaled.console->error,
            "zonepick-find: \"C:\\out\\button.png\" was saved at 144 DPI, and the window shows 96 "
            "DPI now: save the picture again at this scale\r\n");
  EXPECT_EQ(scaled.State().recorded.screen_reads, 0);
  SearchRun same({"--find", kRef, kFile});
  same.PutReference(Button(), 96);
  EXPECT_EQ(same.Run(), kFound);

  ui::MaskedPicture large;
  large.Pixels.Resize(201, 5);
  SearchRun region({"--find", kRef, kFile});
  region.PutReference(large);
  EXPECT_EQ(region.Run(), kBadInput);
  EXPECT_EQ(region.console->error,
            "zonepick-find: \"C:\\out\\button.png\" is 201 x 5 pixels, larger than the region of "
            "200 x 100\r\n");
  ui::MaskedPicture larger;
  larger.Pixels.Resize(401, 5);
  SearchRun window({"--find", kRef, "--anywhere", kFile});
  window.PutReference(larger);
  EXPECT_EQ(window.Run(), kBadInput);
  EXPECT_THAT(window.console->error,
              HasSubstr("larger than the window's client area of 400 x 300"));
}

TEST(FindSearch, BadSearchOptionsAre4) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--find", kRef, "--nth", "0", kFile}, "--nth takes a place's number, 1 to 1000"},
      {{"--find", kRef, "--misses", "101%", kFile}, "--misses takes a number of pixels"},
      {{"--find", kRef, "--all", "--click", kFile}, "--all prints every place"},
      {{"--find", kRef, "--all", "--type", "a", kFile}, "--all prints every place"},
      {{"--anywhere", kFile}, "--anywhere is where --find or --until-gone searches"},
      {{"--nth", "2", kFile}, "--nth takes a place --find found"},
      {{"--misses", "3", "--until-changes", kFile}, "--misses compares with a picture"},
      {{"--find", kRef, "--until-changes", kFile}, "one of --until-looks"},
  };
  for (const auto& c : cases) {
    SearchRun run(c.args);
    EXPECT_EQ(run.Run(), kBadInput) << c.error;
    EXPECT_THAT(run.console->error, HasSubstr(c.error));
  }
}

TEST(FindSave, RecordsTheWindowsDpiAndChoosesTheFormatByTheNameTheFileGets) {
  SearchRun dpi({"--save-image", kSaved, kFile});
  dpi.State().Window(dpi.target).Dpi = 144;
  EXPECT_EQ(dpi.Run(), kFound);
  EXPECT_EQ(dpi.desktop.Images().Decode(dpi.desktop.Files().files[kSaved], {4096, 4096}).Dpi, 144);

  SearchRun dotted({"--save-image", "C:\\out\\a.bmp.", kFile});
  EXPECT_EQ(dotted.Run(), kFound);
  ASSERT_TRUE(dotted.desktop.Files().files.count("C:\\out\\a.bmp"));
  EXPECT_THAT(dotted.desktop.Files().files["C:\\out\\a.bmp"], StartsWith(sim::Imaging::kBmpTag));
}

// A save over the picture the look compares with, or over the region file, would leave the next
// run a rejected look or no region: refused, whatever the spelling.
TEST(FindSave, TheFileOfTheRegionOrOfThePictureIsRefusedBeforeAnythingIsDone) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--wait", "1", "--until-looks", kRef, "--save-image",
                                 "c:\\OUT\\button.png", kFile},
        std::vector<std::string>{"--find", kRef, "--save-image", "C:\\out\\..\\out\\button.png",
                                 kFile},
        std::vector<std::string>{"--click", "--save-image", "C:\\out\\REGION.txt", kFile}}) {
    SearchRun run(args);
    const std::string before = run.desktop.Files().files[kRef];
    EXPECT_EQ(run.Run(), kBadInput) << args[args.size() - 2];
    EXPECT_THAT(run.console->error, HasSubstr("save the picture under another name"));
    EXPECT_EQ(run.desktop.Files().files[kRef], before);
    EXPECT_EQ(run.desktop.Files().files[kFile], kRegion);
    EXPECT_THAT(run.State().recorded.clicks, IsEmpty());
  }
}

}  // namespace
