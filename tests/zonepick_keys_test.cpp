// The keyboard edition against the simulated desktop: its own boxes and texts, the identity line
// without a title dialog, and the capture from the target's own device context.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/fixtures.h"
#include "tests/session.h"
#include "zonepick-keys/main_form.h"

namespace {

using fixtures::kRegionFile;
using ::testing::ElementsAre;

const std::string kInstructions =
    "box Zonepick: Press <F7> to grab a region.\r\nPress <F8> to exit zonepick.\r\nPress <F9> to "
    "cancel.\r\n"
    "The grabbed region will be saved to: ";
const std::string kHideBox =
    "box Zonepick: Zonepick will hide itself now.\r\nPlease activate the target window within 5 "
    "seconds and wait.";
const std::string kSelectBox = "box Zonepick: Now select the region to grab.";
const std::string kRemindBox = "box Zonepick: Please select a region.";

struct Keys : fixtures::Session<TMainForm> {
  explicit Keys(std::vector<std::string> args = {kRegionFile})
      : Session("C:\\Tools\\zonepick-keys.exe", std::move(args)) {}
};

TEST(KeysStart, ShowsItsInstructionsWithThePathOnTheLastLine) {
  Keys run;
  run.Go();
  EXPECT_THAT(run.desktop->Log(),
              ElementsAre(kInstructions + kRegionFile, "hint: " + kRegionFile, "form shown"));
  EXPECT_TRUE(run.desktop->StillRunning());
}

TEST(KeysStart, WithoutAnArgumentShowsUsageAndEndsWithExitCode1) {
  Keys run(std::vector<std::string>{});
  EXPECT_EQ(run.Go(), 1);
  EXPECT_THAT(run.desktop->Log(), ElementsAre("box Zonepick: Usage: zonepick-keys.exe file-name",
                                              "terminate", kInstructions, "hint: ", "form shown"));
}

TEST(KeysGrab, HidesWaitsCapturesAndComesBackWithoutBringingItselfToFront) {
  Keys run;
  run.Grab().Go();
  EXPECT_THAT(run.LogFrom(kHideBox), ElementsAre(kHideBox, "form hidden", "sleep 5000",
                                                 "form stay-on-top", "form shown", kSelectBox));
}

TEST(KeysGrab, CopiesTheTargetsOwnPixelsEvenWhereAnotherWindowCoversIt) {
  Keys run;
  auto cover = fixtures::Target("cover", {100, 50, 300, 200});
  cover.Paint = [](std::int32_t, std::int32_t) { return ui::clYellow; };
  run.desktop->State().AddWindow(cover);
  run.Grab().Go();
  EXPECT_EQ(run.desktop->Picture()->Pixel(10, 10), fixtures::TargetPixel(10, 10));
  EXPECT_EQ(run.desktop->State().recorded.open_contexts, 0);
}

TEST(KeysKeys, StateTable) {
  fixtures::CheckStateTable<Keys>(
      {
          {false, sim::Key(ui::kKeyF8), -1, kRemindBox},
          {false, sim::CloseRequest(), -1, kRemindBox},
          {false, sim::Key(ui::kKeyF9), 1, "terminate"},
          {true, sim::Key(ui::kKeyF8, ui::ssShift), 0, "terminate"},
          {true, sim::CloseRequest(), 0, "terminate"},
          {true, sim::Key(ui::kKeyF9), 1, "terminate"},
          {true, sim::Key(ui::kKeyF7), -1, kSelectBox},
          {false, sim::Quit(), 1, "quit"},
          {true, sim::Quit(), 0, "quit"},
      },
      [](Keys& run) { run.Grab(); });
}

TEST(KeysSelection, WritesTheIdentityAsCapturedAndConfirmsWithTheApplicationTitle) {
  for (const std::string title : {"Untitled - Notepad", "FOCUS", "a|b"}) {
    Keys run;
    run.desktop->State().SetForeground(run.desktop->State().AddWindow(fixtures::Target(title)));
    run.Grab().Select(110, 70, 10, 20).Go();
    EXPECT_EQ(run.File(), "notepad.exe|Notepad|" + title + "\r\n1\r\n10\r\n20\r\n100\r\n50\r\n");
    EXPECT_THAT(
        run.LogFrom(kSelectBox),
        ElementsAre(kSelectBox,
                    "box Zonepick: Created file " + kRegionFile +
                        "\r\nSelect another region again or press <F8> to close Zonepick."));
    EXPECT_TRUE(run.desktop->input_prompts.empty());
  }
}

TEST(KeysFaults, NoForegroundWindowLeavesPictureAndIdentityAndComesBack) {
  Keys run;
  run.Grab()
      .Then(sim::Check([&] { run.desktop->State().SetForeground(0); }))
      .Grab()
      .Select(0, 0, 3, 3)
      .Go();
  EXPECT_EQ(run.desktop->Picture()->Width(), 400);
  EXPECT_EQ(run.File(), "notepad.exe|Notepad|Untitled - Notepad\r\n1\r\n0\r\n0\r\n3\r\n3\r\n");
  EXPECT_EQ(run.LogFrom("sleep").back(),
            "box Zonepick: Created file " + kRegionFile +
                "\r\nSelect another region again or press <F8> to close Zonepick.");
}

TEST(KeysFaults, ACloseRequestWhileTheConfirmationIsOpenEndsTheToolWithExitCode0) {
  Keys run;
  run.Grab().Select(10, 10, 20, 20).Then(sim::CloseRequest().DuringBox()).Go();
  EXPECT_THAT(run.LogFrom("form closed"),
              ElementsAre("form closed", "terminate", "box closed with the form"));
  EXPECT_EQ(run.Outcome(), 0);
}

// A target that does not scale itself, on a monitor of another DPI: its own context may hold it at
// its own, smaller size, so the copy comes from the screen, with what covers it.
TEST(KeysScaled, AWindowTheSystemStretchesIsCopiedFromTheScreen) {
  Keys run;
  auto unaware = fixtures::Target();
  unaware.Awareness = ui::DpiAwareness::Unaware;
  unaware.MonitorDpi = 144;
  run.desktop->State().SetForeground(run.desktop->State().AddWindow(unaware));
  auto cover = fixtures::Target("cover", {300, 250, 500, 350});
  cover.Paint = [](std::int32_t, std::int32_t) { return ui::clYellow; };
  run.desktop->State().AddWindow(cover);
  run.Grab().Go();
  const auto& picture = *run.desktop->Picture();
  ASSERT_EQ(picture.Width(), 400);
  EXPECT_EQ(picture.Pixel(399, 10), fixtures::TargetPixel(399, 10));
  EXPECT_EQ(picture.Pixel(250, 250), ui::clYellow);
}

// On a 144-DPI monitor the readout's text and the loupe are half as large again as at 96.
TEST(KeysScaled, TheAidsGrowWithTheMonitorsDpi) {
  std::vector<ui::DragAidsLayout> seen;
  for (const int dpi : {96, 144}) {
    Keys run;
    run.desktop->dpi = dpi;
    run.Grab().Then(sim::Press(100, 100)).Then(sim::Move(200, 150)).Then(sim::Check([&] {
      seen.push_back(*run.desktop->MainForm().GetImage()->Aids());
    }));
    run.Go();
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].ReadoutText, seen[1].ReadoutText);
  EXPECT_EQ(seen[0].Loupe.Width(), ui::kLoupeSide);
  EXPECT_EQ(seen[1].Loupe.Width(), ui::DragAidsSizesAt(144).LoupeSide);
  EXPECT_EQ(seen[1].LoupeZoom, 12);
  EXPECT_EQ(seen[0].Readout.Height(), 19);
  EXPECT_EQ(seen[1].Readout.Height(), 28);
}

}  // namespace
