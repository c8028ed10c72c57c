// The label edition against the simulated desktop: label clicks, the blink with input arriving
// during it, closing to finish, and the ".cfg" region file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/fixtures.h"
#include "tests/session.h"
#include "zonepick-label/main_form.h"

namespace {

using fixtures::kRegionFile;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kRemindBox = "box Zonepick: Please select a region.";
const std::vector<std::string> kBlink = {
    "picture hidden", "sleep 100", "picture shown",  "sleep 100", "picture hidden", "sleep 100",
    "picture shown",  "sleep 100", "picture hidden", "sleep 100", "picture shown",  "sleep 100"};

struct Label : fixtures::Session<TMainForm> {
  explicit Label(std::vector<std::string> args = {kRegionFile})
      : Session("C:\\Tools\\zonepick-label.exe", std::move(args)) {}
  Label& LeftClick() {
    Then(sim::ClickLabel(ui::MouseButton::Left));
    return *this;
  }
  // A left click on the label, and the next input only once the picture has stopped blinking.
  Label& GrabAndWait() {
    LeftClick();
    Then(sim::Check([] {}).ArrivingAt(desktop->Now() + 10000));
    return *this;
  }
};

TEST(LabelStart, ShowsOnlyTheWindowAndKeepsTheHint) {
  Label run;
  std::string hint;
  ui::FormSettings settings;
  run.Then(sim::Check([&] {
    hint = run.desktop->MainForm().GetImage()->Hint();
    settings = run.desktop->MainForm().Settings();
  }));
  run.Go();
  EXPECT_THAT(run.desktop->Log(), ElementsAre("form shown"));
  EXPECT_EQ(hint, "Select a region");
  EXPECT_EQ(settings.Border, ui::BorderStyle::Sizeable);
  EXPECT_TRUE(settings.Maximized);
}

TEST(LabelStart, WithoutAnArgumentShowsOnlyUsageAndEndsWithExitCode1) {
  Label run(std::vector<std::string>{});
  EXPECT_EQ(run.Go(), 1);
  EXPECT_THAT(run.desktop->Log(), ElementsAre("box Zonepick: Usage: zonepick-label.exe file-name",
                                              "terminate", "form shown"));
}

TEST(LabelGrab, HidesWaitsCapturesComesBackOnTopAndBlinksThreeTimes) {
  Label run;
  run.LeftClick().Go();
  std::vector<std::string> expected = {"form hidden", "sleep 5000", "form stay-on-top",
                                       "form shown"};
  expected.insert(expected.end(), kBlink.begin(), kBlink.end());
  EXPECT_EQ(run.LogFrom("form hidden"), expected);
  EXPECT_EQ(run.desktop->Picture()->Pixel(7, 9), fixtures::TargetPixel(7, 9));
  EXPECT_EQ(run.desktop->Now(), 5600);
}

TEST(LabelGrab, InputDuringTheBlinkIsCarriedOutWithinIt) {
  Label run;
  run.LeftClick().Then(sim::CloseRequest().ArrivingAt(5150));
  run.Then(sim::Press(10, 20).ArrivingAt(5250)).Then(sim::Release(110, 70).ArrivingAt(5250));
  run.Go();
  EXPECT_THAT(
      run.LogFrom("picture hidden"),
      ElementsAre("picture hidden", "sleep 100", "picture shown", "sleep 100", "picture hidden",
                  kRemindBox, "sleep 100", "picture shown",
                  "box Zonepick: Created file " + kRegionFile + "\r\nClose Zonepick to continue.",
                  "sleep 100", "picture hidden", "sleep 100", "picture shown", "sleep 100"));
  EXPECT_EQ(run.File(kRegionFile + ".cfg"),
            "notepad.exe|Notepad|Untitled - Notepad\r\n1\r\n10\r\n20\r\n100\r\n50\r\n");
}

TEST(LabelClicks, StateTable) {
  fixtures::CheckStateTable<Label>(
      {
          {false, sim::ClickLabel(ui::MouseButton::Right), 1, "terminate"},
          {true, sim::ClickLabel(ui::MouseButton::Right), 1, "terminate"},
          {false, sim::ClickLabel(ui::MouseButton::Middle), -1, "sleep 100"},
          {false, sim::Key(ui::kKeyF7), -1, "sleep 100"},
          {true, sim::Key(ui::kKeyF8), -1,
           "box Zonepick: Created file C:\\out\\region.txt\r\nClose Zonepick to continue."},
          {false, sim::Key(ui::kKeyF9), -1, "sleep 100"},
          {true, sim::ClickLabel(ui::MouseButton::Left), -1, "sleep 100"},
          {false, sim::CloseRequest(), -1, kRemindBox},
          {true, sim::CloseRequest(), 0, "terminate"},
          {false, sim::Quit(), 1, "quit"},
          {true, sim::Quit(), 0, "quit"},
      },
      [](Label& run) { run.GrabAndWait(); });
}

TEST(LabelSelection, WritesToTheArgumentWithCfgAppendedAndNamesTheArgument) {
  const std::string folder = "C:\\out\\" + std::string(200, 'f');
  for (const std::string& arg : std::vector<std::string>{"C:\\out\\region", "C:\\out\\region.txt",
                                                         folder + "\\" + std::string(251, 'r')}) {
    Label run({arg});
    run.desktop->Files().folders.insert(folder);
    run.desktop->State().SetForeground(run.desktop->State().AddWindow(fixtures::Target("FOCUS")));
    run.GrabAndWait().Select(10, 20, 110, 70).Go();
    EXPECT_EQ(run.File(arg + ".cfg"),
              "notepad.exe|Notepad|FOCUS\r\n1\r\n10\r\n20\r\n100\r\n50\r\n");
    EXPECT_EQ(run.desktop->Files().files.size(), 1u);
    EXPECT_EQ(run.desktop->Log().back(),
              "box Zonepick: Created file " + arg + "\r\nClose Zonepick to continue.");
  }
}

TEST(LabelFaults, AnEmptyArgumentNamesNoFileAndTheWriteIsRefused) {
  Label run({""});
  run.GrabAndWait().Select(10, 20, 110, 70).Go();
  EXPECT_THAT(run.desktop->Files().files, IsEmpty());
  EXPECT_THAT(fixtures::LinesStartingWith(*run.desktop, "error"),
              ElementsAre("error box (OK, Cancel) Zonepick: Cannot write file \"\": No file name "
                          "was given."));
  EXPECT_EQ(run.Outcome(), -1);
}

TEST(LabelFaults, AFailedOwnContextShowsBlackNotTheEarlierCapture) {
  Label run;
  run.LeftClick().Then(sim::Check([&] { run.desktop->State().faults.no_client_context = true; }));
  run.LeftClick().Go();
  EXPECT_EQ(run.desktop->Picture()->Width(), 400);
  EXPECT_EQ(run.desktop->Picture()->Pixel(5, 5), ui::clBlack);
  EXPECT_THAT(fixtures::LinesStartingWith(*run.desktop, "error"), IsEmpty());
}

TEST(LabelFaults, ACloseRequestWhileTheConfirmationIsOpenEndsTheToolWithExitCode0) {
  Label run;
  run.GrabAndWait().Select(10, 20, 110, 70).Then(sim::CloseRequest().DuringBox()).Go();
  EXPECT_THAT(run.LogFrom("form closed"),
              ElementsAre("form closed", "terminate", "box closed with the form"));
  EXPECT_EQ(run.Outcome(), 0);
}

// A press captures the mouse for the control it began on: the label's press, released over the
// picture, is neither a click on the label nor a selection.
TEST(LabelMouse, APressOnTheLabelReleasedOverThePictureDoesNothing) {
  Label run;
  run.GrabAndWait().Then(sim::PressLabel(ui::MouseButton::Left)).Then(sim::Release(110, 70));
  run.Then(sim::PressLabel(ui::MouseButton::Right)).Then(sim::Move(50, 50, ui::ssRight));
  run.Then(sim::Release(120, 80, ui::MouseButton::Right)).Then(sim::CloseRequest()).Go();
  EXPECT_EQ(fixtures::LinesStartingWith(*run.desktop, "form hidden").size(), 1u);
  EXPECT_EQ(run.desktop->Log().back(), kRemindBox);
  EXPECT_TRUE(run.desktop->Files().files.empty());
}

// Once the right click has ended the tool, what is still queued does nothing: no second capture,
// no file.
TEST(LabelMouse, InputQueuedBehindAnAbortDuringTheBlinkDoesNothing) {
  Label run;
  run.LeftClick();
  for (const sim::Input& input :
       {sim::ClickLabel(ui::MouseButton::Right), sim::ClickLabel(ui::MouseButton::Left),
        sim::Press(10, 20), sim::Release(110, 70)}) {
    run.Then(input.ArrivingAt(5150));
  }
  EXPECT_EQ(run.Go(), 1);
  EXPECT_EQ(fixtures::LinesStartingWith(*run.desktop, "form hidden").size(), 1u);
  EXPECT_TRUE(run.desktop->Files().files.empty());
}

// The label edition has no key handler, yet the arrow keys move the pointer and the band follows.
TEST(LabelMouse, TheArrowKeysMoveThePointerThoughTheFormHasNoKeyHandler) {
  Label run;
  std::string readout;
  run.GrabAndWait().Then(sim::Press(10, 20)).Then(sim::Key(ui::kKeyRight, ui::ssShift));
  run.Then(sim::Key(ui::kKeyDown)).Then(sim::Check([&] {
    readout = run.desktop->MainForm().GetImage()->Aids()->ReadoutText;
  }));
  run.Go();
  EXPECT_EQ(readout, "10, 20  10 x 1");
}

}  // namespace
