// zonepick-find's stages (--then), the wait after an act, --until-closed, --type-file and the
// options that narrow the match, against the simulated desktop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/region_file.h"
#include "tests/fixtures.h"
#include "ui/sim/console.h"
#include "ui/sim/desktop.h"
#include "zonepick-find/find.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

const std::string kFile = "C:\\out\\region.txt";
const std::string kOther = "C:\\out\\other.txt";
const std::string kText = "C:\\out\\text.txt";
const std::string kIdentity = "notepad.exe|Notepad|Untitled - Notepad";
// The region (10, 10) to (20, 15) of the target, whose client area starts at (100, 50): on the
// screen at (110, 60), its centre (115, 62).
const std::string kRegion = common::RegionFileText(kIdentity, 10, 10, 20, 15);
constexpr ui::Color kGrey = 0x808080;
constexpr ui::Color kGreen = 0x00C000;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

struct StageRun {
  explicit StageRun(std::vector<std::string> args)
      : desktop(std::vector<std::string>{"zonepick-find.exe"}) {
    args.insert(args.begin(), "zonepick-find.exe");
    console = std::make_unique<sim::Console>(desktop, args);
    desktop.Files().folders.insert("C:\\out");
    desktop.Files().files[kFile] = kRegion;
    desktop.Files().files[kOther] = common::RegionFileText(kIdentity, 50, 50, 60, 60);
    target = desktop.State().AddWindow(fixtures::Target());
    desktop.State().SetForeground(target);
  }
  int Run() {
    return RunFind(*console, desktop.Windows(), desktop.Search(), desktop.Screen(),
                   desktop.Sender(), desktop.Files(), desktop.Images());
  }
  sim::DesktopState& State() { return desktop.State(); }
  // The target shows grey until its first click, green from then on.
  void TurnsGreenWhenClicked() {
    auto& state = desktop.State();
    state.Window(target).PaintAt = [&state](std::int64_t, std::int32_t, std::int32_t) {
      return state.recorded.clicks.empty() ? kGrey : kGreen;
    };
  }

  sim::Desktop desktop;
  std::unique_ptr<sim::Console> console;
  ui::WindowHandle target = 0;
};

TEST(FindStages, EachStagePrintsItsLineAndTheRunStopsAtTheFirstThatFails) {
  StageRun run({"--click", kFile, "--then", "--format", "%w", kOther, "--then", "--wait", "1",
                "--until-changes", kFile, "--then", "--click", kFile});
  EXPECT_EQ(run.Run(), kLookNotReached);
  EXPECT_EQ(run.console->out, "110 60 10 5\r\n10\r\n");
  EXPECT_EQ(run.console->error,
            "zonepick-find: stage 3: the region did not come to look as asked: it did not change "
            "(waited 1000 ms)\r\n");
  // The first stage's click only; each stage's --wait is its own.
  EXPECT_EQ(run.State().recorded.clicks, (std::vector<sim::InputClick>{{{115, 62}}}));
  EXPECT_EQ(run.desktop.Now(), 1000);
}

TEST(FindStages, ABadStageIs4AndNamesTheStageBeforeAnyStageActs) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--click", kFile, "--then"}, "stage 2: no region file named"},
      {{"--click", kFile, "--then", "--wait", "1"}, "stage 2: no region file named"},
      {{"--click", kFile, "--then", kFile, "--then", "--frist", kFile},
       "stage 3: there is no option --frist"},
      {{"--click", kFile, "--then", "C:\\out\\missing.txt"},
       "stage 2: cannot read \"C:\\out\\missing.txt\""},
      {{"--click", kFile, "--then", "--type-file", "C:\\out\\missing.txt", kFile},
       "stage 2: cannot read --type-file \"C:\\out\\missing.txt\""},
      {{"--then", kFile}, "stage 1: no region file named"},
  };
  for (const auto& c : cases) {
    StageRun run(c.args);
    EXPECT_EQ(run.Run(), kBadInput) << c.error;
    EXPECT_THAT(run.console->error, StartsWith("zonepick-find: " + c.error)) << c.error;
    EXPECT_EQ(run.console->out, "") << c.error;
    EXPECT_THAT(run.State().recorded.clicks, IsEmpty()) << c.error;
  }
}

TEST(FindStages, AHundredStagesRunInOneProcess) {
  std::vector<std::string> args = {"--format", "%x", kFile};
  for (int stage = 1; stage < 100; ++stage)
    args.insert(args.end(), {"--then", "--format", "%x", kFile});
  StageRun run(args);
  EXPECT_EQ(run.Run(), kFound);
  std::string lines;
  for (int stage = 0; stage < 100; ++stage) lines += "110\r\n";
  EXPECT_EQ(run.console->out, lines);
}

// A region that changes at once when clicked: a second call's first look comes after the change,
// a stage's compares with the region as it was right before the click.
TEST(FindAfterAnAct, AChangeTheActMadeAtOnceIsSeenAndNoChangeIsNot) {
  StageRun stages({"--click", kFile, "--then", "--wait", "1", "--until-changes", kFile});
  stages.TurnsGreenWhenClicked();
  EXPECT_EQ(stages.Run(), kFound);
  EXPECT_EQ(stages.desktop.Now(), 0);
  EXPECT_EQ(stages.console->error, "");

  StageRun second_call({"--wait", "1", "--until-changes", kFile});
  second_call.TurnsGreenWhenClicked();
  second_call.State().recorded.clicks.push_back({{115, 62}});
  EXPECT_EQ(second_call.Run(), kLookNotReached);

  StageRun unchanged({"--click", kFile, "--then", "--wait", "1", "--until-changes", kFile});
  EXPECT_EQ(unchanged.Run(), kLookNotReached);
  EXPECT_EQ(unchanged.desktop.Now(), 1000);

  // Another region of the window has no look from before the act: it waits for a change of its
  // own.
  StageRun elsewhere({"--click", kFile, "--then", "--wait", "1", "--until-changes", kOther});
  elsewhere.TurnsGreenWhenClicked();
  EXPECT_EQ(elsewhere.Run(), kLookNotReached);
}

TEST(FindAfterAnAct, StillCountsFromTheLookBeforeTheAct) {
  StageRun run({"--click", kFile, "--then", "--wait", "2", "--until-still", "300", kFile});
  EXPECT_EQ(run.Run(), kFound);
  EXPECT_EQ(run.desktop.Now(), 300);
}

// The look before an act costs one screen read, taken only when the next stage watches the region.
TEST(FindAfterAnAct, TheLookBeforeTheActIsTakenOnlyWhenTheNextStageWatches) {
  StageRun watched({"--click", kFile, "--then", "--until-changes", kFile});
  watched.TurnsGreenWhenClicked();
  EXPECT_EQ(watched.Run(), kFound);
  EXPECT_EQ(watched.State().recorded.screen_reads, 2);
  StageRun unwatched({"--click", kFile, "--then", "--click", kFile});
  EXPECT_EQ(unwatched.Run(), kFound);
  EXPECT_EQ(unwatched.State().recorded.screen_reads, 0);
}

TEST(FindUntilClosed, EndsWhenTheWindowHasGoneOrIsHiddenOrWith6) {
  struct Case {
    std::int64_t closes_at, hides_at;
    int exit_code;
    std::int64_t ended_at;
  } cases[] = {
      {500, kNever, kFound, 500},
      {kNever, 300, kFound, 300},
      {kNever, kNever, kLookNotReached, 1000},
  };
  for (const auto& c : cases) {
    StageRun run({"--wait", "1", "--until-closed", kFile});
    run.State().Window(run.target).ClosesAt = c.closes_at;
    run.State().Window(run.target).HidesAt = c.hides_at;
    EXPECT_EQ(run.Run(), c.exit_code) << c.closes_at << " " << c.hides_at;
    EXPECT_EQ(run.desktop.Now(), c.ended_at) << c.closes_at << " " << c.hides_at;
    EXPECT_EQ(run.console->out, c.exit_code == kFound ? "110 60 10 5\r\n" : "");
  }
  StageRun open({"--wait", "1", "--until-closed", kFile});
  open.Run();
  EXPECT_EQ(open.console->error, "zonepick-find: the window did not close (waited 1000 ms)\r\n");
  // Gone before the stage looked: its line is empty.
  StageRun gone({"--until-closed", kFile});
  gone.State().Window(gone.target).ClosesAt = 0;
  EXPECT_EQ(gone.Run(), kFound);
  EXPECT_EQ(gone.console->out, "\r\n");
}

TEST(FindUntilClosed, AKeyThatClosesTheWindowThenTheWaitUntilItHasGone) {
  StageRun run({"--key", "alt+f4", kFile, "--then", "--wait", "2", "--until-closed", kFile});
  run.State().after_typed = [&] { run.State().Window(run.target).ClosesAt = 200; };
  EXPECT_EQ(run.Run(), kFound);
  EXPECT_EQ(run.desktop.Now(), 200);
  EXPECT_EQ(run.console->out, "110 60 10 5\r\n110 60 10 5\r\n");

  // Gone at once: the first line is still where the region was, the second empty.
  StageRun at_once({"--key", "alt+f4", kFile, "--then", "--wait", "2", "--until-closed", kFile});
  at_once.State().after_typed = [&] { at_once.State().Window(at_once.target).ClosesAt = 0; };
  EXPECT_EQ(at_once.Run(), kFound);
  EXPECT_EQ(at_once.console->out, "110 60 10 5\r\n\r\n");
}

TEST(FindUntilClosed, NothingCanBeDoneToAWindowThatGoes) {
  for (const std::string option : {"--click", "--activate", "--key=enter", "--type=x",
                                   "--save-image=C:\\out\\a.png", "--tolerance=3"}) {
    StageRun run({option, "--until-closed", kFile});
    EXPECT_EQ(run.Run(), kBadInput) << option;
  }
}

TEST(FindTypeFile, TypesTheFileAsUtf8WithEachLineBreakAsEnter) {
  struct Case {
    std::string bytes;
    std::vector<std::uint32_t> typed;  // characters, 0 for the enter key
  } cases[] = {
      {"ab", {'a', 'b'}},
      {"\xEF\xBB\xBF\xE2\x82\xAC\xE2\x80\x94", {0x20AC, 0x2014}},
      {"a\r\nb\nc\rd\r\n", {'a', 0, 'b', 0, 'c', 0, 'd', 0}},
      {"\n\n", {0, 0}},
      {"", {}},
  };
  for (const auto& c : cases) {
    StageRun run({"--type", "x", "--type-file", kText, "--key", "tab", kFile});
    run.desktop.Files().files[kText] = c.bytes;
    EXPECT_EQ(run.Run(), kFound) << c.bytes;
    std::vector<std::uint32_t> typed;
    for (const auto& input : run.State().recorded.typed) {
      typed.push_back(input.Character != 0 ? input.Character : input.Key.Key == 0x09 ? 9 : 0);
    }
    std::vector<std::uint32_t> expected = {'x'};
    expected.insert(expected.end(), c.typed.begin(), c.typed.end());
    expected.push_back(9);
    EXPECT_EQ(typed, expected) << c.bytes;
  }
}

TEST(FindTypeFile, AFileThatIsNoTextToTypeIs4BeforeAnythingIsClicked) {
  struct Case {
    std::string bytes;
    std::string error;
  } cases[] = {
      {"ab\xC3", "is no UTF-8 text: the byte at offset 2 begins no character"},
      {"\xEF\xBB\xBFok\xC0\xAF", "is no UTF-8 text: the byte at offset 5 begins no character"},
      {"\xED\xA0\x80",
       "is no UTF-8 text: the byte at offset 0 begins no character"},  // a UTF-16 half
      {std::string((1 << 20) + 1, 'a'), "is larger than 1 MB"},
  };
  for (const auto& c : cases) {
    StageRun run({"--click", "--type-file", kText, kFile});
    run.desktop.Files().files[kText] = c.bytes;
    EXPECT_EQ(run.Run(), kBadInput) << c.error;
    EXPECT_THAT(run.console->error, HasSubstr("--type-file \"" + kText + "\" " + c.error));
    EXPECT_THAT(run.State().recorded.clicks, IsEmpty());
  }
  StageRun exactly({"--type-file", kText, kFile});
  exactly.desktop.Files().files[kText] = std::string(1 << 20, 'a');
  EXPECT_EQ(exactly.Run(), kFound);
}

TEST(FindNarrowing, ProcessAndTitleRulesTellWindowsApart) {
  // Two windows of one program whose titles start with the document's name.
  struct Case {
    std::vector<std::string> options;
    int exit_code;
    std::string out;
  } cases[] = {
      {{}, kSeveralWindows, ""},
      {{"--pid", "300"}, kFound, "600 400\r\n"},
      {{"--pid", "999"}, kNoWindow, ""},
      {{"--title-ends", "- Notepad"}, kSeveralWindows, ""},
      {{"--title-ends", "report.txt - Notepad"}, kFound, "100 50\r\n"},
      {{"--title-has", "notes"}, kFound, "600 400\r\n"},
      {{"--title-has", "Notepad", "--pid", "200"}, kFound, "100 50\r\n"},
      {{"--title-has", "report", "--pid", "300"}, kNoWindow, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"--format", "%ox %oy", kOther});
    StageRun run(args);
    run.desktop.Files().files[kOther] = common::RegionFileText("notepad.exe|Notepad|", 0, 0, 1, 1);
    run.State().Window(run.target).Title = "report.txt - Notepad";
    sim::TargetWindow notes = fixtures::Target("notes.txt - Notepad", {600, 400, 800, 600});
    notes.Process = 300;
    run.State().AddWindow(notes);
    EXPECT_EQ(run.Run(), c.exit_code) << ::testing::PrintToString(c.options);
    EXPECT_EQ(run.console->out, c.out) << ::testing::PrintToString(c.options);
  }
  StageRun none({"--title-ends", "x", "--pid", "7", kFile});
  EXPECT_EQ(none.Run(), kNoWindow);
  EXPECT_EQ(none.console->error, "zonepick-find: no window matches \"" + kIdentity +
                                     "\" with a title that ends in \"x\" of process 7\r\n");
}

TEST(FindNarrowing, BadValuesAre4) {
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"--pid", "0", kFile},
                                             {"--pid", "4294967296", kFile},
                                             {"--pid", "-1", kFile},
                                             {"--title-ends", "a", "--title-has", "b", kFile}}) {
    StageRun run(args);
    EXPECT_EQ(run.Run(), kBadInput) << args[1];
  }
}

// When the wait fails and so does the save of its last look, the wait failed first.
TEST(FindSteps, TheFirstStepThatFailedGivesTheCodeAndBothAreNamed) {
  StageRun run({"--wait", "1", "--until-changes", "--save-image", "C:\\nowhere\\last.png", kFile});
  EXPECT_EQ(run.Run(), kLookNotReached);
  EXPECT_THAT(run.console->error, HasSubstr("it did not change (waited 1000 ms); and "));
  EXPECT_THAT(run.console->error, HasSubstr("C:\\nowhere\\last.png"));
}

}  // namespace
