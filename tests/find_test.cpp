// zonepick-find against the simulated desktop: what the script reads on standard output, standard
// error and the exit code, and what the program did to the windows.
#include "zonepick-find/find.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/region_file.h"
#include "tests/fixtures.h"
#include "ui/sim/console.h"
#include "ui/sim/desktop.h"
#include "zonepick-find/options.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

const std::string kFile = "C:\\out\\region.txt";
const std::string kIdentity = "notepad.exe|Notepad|Untitled - Notepad";
// The region from (30, 40), 100 x 60, of the target whose client area starts at (100, 50): on the
// screen (130, 90), its centre (180, 120).
const std::string kRegion = common::RegionFileText(kIdentity, 30, 40, 130, 100);

struct Find {
  explicit Find(std::vector<std::string> args, const std::string& file_text = kRegion)
      : desktop(std::vector<std::string>{"zonepick-find.exe"}) {
    args.insert(args.begin(), "zonepick-find.exe");
    console = std::make_unique<sim::Console>(desktop, args);
    desktop.Files().files[kFile] = file_text;
    target = desktop.State().AddWindow(fixtures::Target());
    desktop.State().SetForeground(target);
  }
  int Run() {
    exit_code = RunFind(*console, desktop.Windows(), desktop.Search(), desktop.Screen(),
                        desktop.Sender(), desktop.Files(), desktop.Images());
    return exit_code;
  }
  // A window of the same identity above the target, its client area at (600, 400).
  ui::WindowHandle AddTwin() {
    return desktop.State().AddWindow(fixtures::Target("Untitled - Notepad", {600, 400, 800, 600}));
  }
  std::string Out() const { return console->out; }
  std::string Error() const { return console->error; }

  sim::Desktop desktop;
  std::unique_ptr<sim::Console> console;
  ui::WindowHandle target = 0;
  int exit_code = -1;
};

TEST(FindOutput, PrintsTheRegionOnTheScreenAsTheFormatSays) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{kFile}, "130 90 100 60\r\n"},
      {{"--format", "%cx,%cy", kFile}, "180,120\r\n"},
      {{"--format=%ox %oy|%x %y", kFile}, "100 50|130 90\r\n"},
      {{"--format", "%i %p", kFile}, "1 200\r\n"},
      {{"--format", "[%t]", kFile}, "[Untitled - Notepad]\r\n"},
      {{"--format", "100%% of %w x %h%%", kFile}, "100% of 100 x 60%\r\n"},
      {{"--format", "", kFile}, "\r\n"},
      {{"--format", "%w", "--format", "%x", kFile}, "130\r\n"},
      {{"--", kFile}, "130 90 100 60\r\n"},
  };
  for (const auto& c : cases) {
    Find run(c.args);
    EXPECT_EQ(run.Run(), kFound) << c.args[0];
    EXPECT_EQ(run.Out(), c.out) << c.args[0];
    EXPECT_EQ(run.Error(), "") << c.args[0];
  }
}

// The centre is the pixel at half the width and height, rounded towards the top-left corner, so
// it lies inside the region whatever its size.
TEST(FindOutput, TheCentreLiesInsideEvenForOnePixel) {
  struct Case {
    std::int32_t x1, y1, x2, y2;
    std::string centre;
  } cases[] = {{0, 0, 1, 1, "100 50"}, {0, 0, 2, 3, "101 51"}, {-20, -10, -9, -5, "85 42"}};
  for (const auto& c : cases) {
    Find run({"--format", "%cx %cy", kFile},
             common::RegionFileText(kIdentity, c.x1, c.y1, c.x2, c.y2));
    run.Run();
    EXPECT_EQ(run.Out(), c.centre + "\r\n");
  }
}

// The title prints as the region file holds it: the code page's bytes, line breaks as spaces.
TEST(FindOutput, TheTitleIsTheBytesTheRegionFileHolds) {
  Find run({"--format", "%t", kFile},
           common::RegionFileText("notepad.exe|Notepad|R\xE9gion a", 0, 0, 1, 1));
  run.desktop.State().AddWindow(fixtures::Target("R\xE9gion a\xDF\r\n2"));
  EXPECT_EQ(run.Run(), kFound);
  EXPECT_EQ(run.Out(), "R\xE9gion a\xDF  2\r\n");
}

TEST(FindOutput, FocusTakesTheWindowInFront) {
  Find run({kFile}, common::RegionFileText("FOCUS", 0, 0, 10, 10));
  const auto other = run.desktop.State().AddWindow(fixtures::Target("Other", {300, 200, 400, 300}));
  run.desktop.State().SetForeground(other);
  EXPECT_EQ(run.Run(), kFound);
  EXPECT_EQ(run.Out(), "300 200 10 10\r\n");
}

TEST(FindHelp, HelpAndSlashQuestionMarkPrintTheUsageAndEndWith0) {
  for (const std::string help : {"--help", "/?"}) {
    Find run({"--first", help, "--unknown"});
    EXPECT_EQ(run.Run(), kFound) << help;
    EXPECT_EQ(run.Out(), FindUsage()) << help;
    EXPECT_THAT(run.Out(), HasSubstr("%cx %cy")) << help;
    EXPECT_EQ(run.Error(), "") << help;
  }
}

// A longer line breaks in a console window of the usual width, and a script's log shows it cut.
TEST(FindHelp, EveryLineOfTheUsageFits80ColumnsAndEndsInCrLf) {
  const std::string usage = FindUsage();
  ASSERT_GE(usage.size(), 2u);
  EXPECT_EQ(usage.substr(usage.size() - 2), "\r\n");
  for (std::size_t start = 0, end; (end = usage.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
    EXPECT_EQ(usage.substr(start, end - start).find('\n'), std::string::npos);
  }
}

TEST(FindExitCodes, NoWindowIs2AndSeveralAre3UnlessFirstTakesTheOneInFront) {
  Find none({kFile}, common::RegionFileText("notepad.exe|Notepad|Nothing", 0, 0, 1, 1));
  EXPECT_EQ(none.Run(), kNoWindow);
  EXPECT_EQ(none.Out(), "");
  EXPECT_EQ(none.Error(), "zonepick-find: no window matches \"notepad.exe|Notepad|Nothing\"\r\n");

  Find several({kFile});
  several.AddTwin();
  EXPECT_EQ(several.Run(), kSeveralWindows);
  EXPECT_EQ(several.Out(), "");
  EXPECT_EQ(several.Error(), "zonepick-find: 2 windows match \"" + kIdentity +
                                 "\"; --first takes the one in front\r\n");

  Find first({"--first", kFile});
  first.AddTwin();
  EXPECT_EQ(first.Run(), kFound);
  EXPECT_EQ(first.Out(), "630 440 100 60\r\n");
}

TEST(FindWait, LooksEvery100MsUntilTheWindowOpensOrTheTimeIsUp) {
  struct Case {
    std::string wait;
    std::int64_t opens_at;
    int exit_code;
    std::int64_t ended_at;
  } cases[] = {
      {"3", 2000, kFound, 2000}, {"2.05", 2000, kFound, 2000}, {"1.5", 2000, kNoWindow, 1500},
      {"0", 2000, kNoWindow, 0}, {"0.25", 0, kFound, 0},       {"1.125", 2000, kNoWindow, 1125},
  };
  for (const auto& c : cases) {
    Find run({"--wait", c.wait, kFile}, common::RegionFileText("late.exe|Late|Late", 0, 0, 1, 1));
    sim::TargetWindow late = fixtures::Target("Late");
    late.ImagePath = "late.exe";
    late.ClassName = "Late";
    late.OpensAt = c.opens_at;
    run.desktop.State().AddWindow(late);
    EXPECT_EQ(run.Run(), c.exit_code) << c.wait;
    EXPECT_EQ(run.desktop.Now(), c.ended_at) << c.wait;
  }
  Find waited({"--wait=1", kFile}, common::RegionFileText("late.exe|Late|Late", 0, 0, 1, 1));
  waited.Run();
  EXPECT_EQ(waited.Error(),
            "zonepick-find: no window matches \"late.exe|Late|Late\" (waited 1000 ms)\r\n");
}

TEST(FindExitCodes, ABadCommandLineIs4AndNamesWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{}, "no region file named"},
      {{kFile, "C:\\other.txt"},
       "one region file only, not \"C:\\out\\region.txt\" and "
       "\"C:\\other.txt\""},
      {{"--frist", kFile}, "there is no option --frist"},
      {{"--format", "%q", kFile}, "--format: \"%q\" is no placeholder"},
      {{"--format", "50%", kFile}, "--format: a \"%\" ends the format; \"%%\" is a percent sign"},
      {{kFile, "--format"}, "--format needs a value"},
      {{"--wait", "soon", kFile},
       "--wait takes seconds, at most 86400, such as 5 or 0.5, not "
       "\"soon\""},
      {{"--wait", "-1", kFile}, "not \"-1\""},
      {{"--wait", "1.2345", kFile}, "not \"1.2345\""},
      {{"--wait", "86401", kFile}, "not \"86401\""},
      // Read as far as a number parser would go, these were a wait of some other length.
      {{"--wait", "1..", kFile}, "not \"1..\""},
      {{"--wait", "1.2.3", kFile}, "not \"1.2.3\""},
      {{"--wait", "1.", kFile}, "not \"1.\""},
      {{"--wait", ".5", kFile}, "not \".5\""},
      {{"--wait", "86400.001", kFile}, "not \"86400.001\""},
      {{"--wait=", kFile}, "not \"\""},
      {{"--wait", "99999999999999999999", kFile}, "not \"99999999999999999999\""},
      {{"--click", "left", kFile}, "--click takes its kind after an \"=\": --click=left"},
      {{kFile, "--click", "double"}, "--click takes its kind after an \"=\": --click=double"},
      {{"--click", "right"}, "--click takes its kind after an \"=\": --click=right"},
      {{"--click=twice", kFile}, "--click takes left, right, middle or double, not \"twice\""},
      {{"--first=yes", kFile}, "--first takes no value"},
      {{""}, "the region file's name is empty"},
  };
  for (const auto& c : cases) {
    Find run(c.args);
    EXPECT_EQ(run.Run(), kBadInput) << c.error;
    EXPECT_EQ(run.Out(), "") << c.error;
    EXPECT_THAT(run.Error(), StartsWith("zonepick-find: ")) << c.error;
    EXPECT_THAT(run.Error(), HasSubstr(c.error)) << c.error;
    EXPECT_THAT(run.Error(), ::testing::EndsWith(" (zonepick-find --help tells more)\r\n"));
    EXPECT_THAT(run.desktop.State().recorded.clicks, IsEmpty());
  }
}

TEST(FindExitCodes, ABadRegionFileIs4AndNamesTheFileAndTheLine) {
  struct Case {
    std::function<void(sim::FileSystem&)> spoil;
    std::string error;
  } cases[] = {
      {[](sim::FileSystem& f) { f.files.clear(); },
       "cannot read \"C:\\out\\region.txt\": The system cannot find the file specified"},
      {[](sim::FileSystem& f) { f.unreadable_files.insert(kFile); },
       "cannot read \"C:\\out\\region.txt\": Access is denied"},
      {[](sim::FileSystem& f) { f.files[kFile] = "a.exe|C|T\r\n1\r\n10\r\n20\r\n30\r\n"; },
       "\"C:\\out\\region.txt\" is no region file: line 6: the file ends after line 5, and a "
       "region file has six lines"},
      {[](sim::FileSystem& f) { f.files[kFile] = std::string(10000, 'x'); },
       "\"C:\\out\\region.txt\" is no region file: line 1: the line goes on past byte 4096, and "
       "no region file is that long"},
  };
  for (const auto& c : cases) {
    Find run({kFile});
    c.spoil(run.desktop.Files());
    EXPECT_EQ(run.Run(), kBadInput) << c.error;
    EXPECT_EQ(run.Error(), "zonepick-find: " + c.error + "\r\n");
    EXPECT_EQ(run.Out(), "");
  }
}

// A picker writes the ANSI code page; what an editor or PowerShell puts first would otherwise
// become part of the executable's name, and the window would never be found.
TEST(FindExitCodes, AByteOrderMarkIs4AndNamesTheEncoding) {
  struct Case {
    std::string mark;
    std::string encoding;
  } cases[] = {{"\xEF\xBB\xBF", "UTF-8"}, {"\xFF\xFE", "UTF-16"}, {"\xFE\xFF", "UTF-16"}};
  for (const auto& c : cases) {
    Find run({"--wait", "5", kFile}, c.mark + kRegion);
    EXPECT_EQ(run.Run(), kBadInput) << c.encoding;
    EXPECT_EQ(run.Error(), "zonepick-find: \"C:\\out\\region.txt\" is saved as " + c.encoding +
                               " with a byte order mark; save it in the ANSI code page\r\n");
    EXPECT_EQ(run.desktop.Now(), 0) << c.encoding;
  }
}

// What the pickers write when no window was in front names a class no window has: waiting for
// it would be waiting for nothing.
TEST(FindExitCodes, AFileThatNamesNoWindowIs2AtOnce) {
  Find run({"--wait", "60", "--click", kFile}, common::RegionFileText("||", 0, 0, 10, 10));
  EXPECT_EQ(run.Run(), kNoWindow);
  EXPECT_EQ(run.Error(),
            "zonepick-find: the region file names no window: no window was in front when it was "
            "picked\r\n");
  EXPECT_EQ(run.desktop.Now(), 0);
  EXPECT_THAT(run.desktop.State().recorded.clicks, IsEmpty());
}

// The script reads an empty or cut line as a success unless the exit code says otherwise; what
// was done to the window is done.
TEST(FindExitCodes, ALineThatCannotBeWrittenIs7) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--click", kFile}, {"--help"}}) {
    Find run(args);
    run.console->out_fails = true;
    EXPECT_EQ(run.Run(), kOutputFailed) << args[0];
    EXPECT_EQ(run.Error(), "zonepick-find: cannot write to standard output\r\n") << args[0];
  }
  Find clicked({"--click", kFile});
  clicked.console->out_fails = true;
  clicked.Run();
  EXPECT_EQ(clicked.desktop.State().recorded.clicks.size(), 1u);
}

// Only what no step foresaw ends there, and the script can tell it from every answer about the
// window.
TEST(FindExitCodes, AnUnforeseenErrorIs8) {
  struct NoMemory : sim::FileSystem {
    std::string Read(const std::string&, std::size_t) override { throw std::bad_alloc(); }
  } files;
  Find run({kFile});
  EXPECT_EQ(RunFind(*run.console, run.desktop.Windows(), run.desktop.Search(), run.desktop.Screen(),
                    run.desktop.Sender(), files, run.desktop.Images()),
            kInternalError);
  EXPECT_THAT(run.Error(), StartsWith("zonepick-find: internal error: "));
  EXPECT_EQ(run.Out(), "");
}

// The file is opened by every character the script gave; messages show the code page's text.
TEST(FindExitCodes, TheFileReadIsTheOneTheScriptNamed) {
  Find run({"C:\\out\\a\xDF.txt"});
  run.console->SetArgument(1, {"C:\\out\\a\xDF.txt", "C:\\out\\\xCE\xB1\xCE\xB2.txt"});
  EXPECT_EQ(run.Run(), kBadInput);
  EXPECT_EQ(run.Error(),
            "zonepick-find: cannot read \"C:\\out\\a\xDF.txt\": The system cannot find "
            "the file specified\r\n");
  run.desktop.Files().files["C:\\out\\\xCE\xB1\xCE\xB2.txt"] = kRegion;
  EXPECT_EQ(run.Run(), kFound);
}

TEST(FindActions, AMinimisedWindowIs5UnlessActivateRestoresIt) {
  Find plain({kFile});
  plain.desktop.State().Window(plain.target).Minimised = true;
  EXPECT_EQ(plain.Run(), kActionFailed);
  EXPECT_EQ(plain.Error(), "zonepick-find: the window is minimised; --activate restores it\r\n");
  EXPECT_EQ(plain.Out(), "");

  Find activated({"--activate", kFile});
  const auto other = activated.desktop.State().AddWindow(fixtures::Target("Other"));
  activated.desktop.State().SetForeground(other);
  activated.desktop.State().Window(activated.target).Minimised = true;
  EXPECT_EQ(activated.Run(), kFound);
  EXPECT_EQ(activated.Out(), "130 90 100 60\r\n");
  EXPECT_FALSE(activated.desktop.Search().IsMinimised(activated.target));
  EXPECT_EQ(activated.desktop.Windows().ForegroundWindow(), activated.target);
}

TEST(FindActions, AnActivationWindowsRefusesIs5AfterASecond) {
  for (const std::string action : {"--activate", "--click"}) {
    Find run({action, kFile});
    run.desktop.State().SetForeground(run.desktop.State().AddWindow(fixtures::Target("Other")));
    run.desktop.State().faults.refuses_foreground = true;
    EXPECT_EQ(run.Run(), kActionFailed) << action;
    EXPECT_EQ(run.Error(), "zonepick-find: Windows did not bring the window to the front\r\n");
    EXPECT_EQ(run.desktop.Now(), kActivationPatienceMs) << action;
    EXPECT_THAT(run.desktop.State().recorded.clicks, IsEmpty()) << action;
  }
}

// The system restores a minimised window a while after it was asked to, and may show it in front
// before: nothing is clicked before it shows.
TEST(FindActions, TheActivationWaitsUntilTheWindowIsRestored) {
  Find run({"--click", kFile});
  run.desktop.State().Window(run.target).Minimised = true;
  run.desktop.State().Window(run.target).RestoreTakesMs = 300;
  EXPECT_EQ(run.Run(), kFound);
  EXPECT_EQ(run.Error(), "");
  EXPECT_EQ(run.desktop.Now(), 300);
  EXPECT_EQ(run.desktop.State().recorded.clicks,
            (std::vector<sim::InputClick>{{{180, 120}, ui::MouseButton::Left, 1}}));
}

// A window that stopped answering is found, but neither restored nor brought to the front: the
// script is told so once the patience is over, and nothing is clicked.
TEST(FindActions, AWindowThatDoesNotAnswerIs5AfterASecond) {
  for (const bool minimised : {false, true}) {
    for (const std::string action : {"--activate", "--click"}) {
      Find run({action, kFile});
      run.desktop.State().SetForeground(run.desktop.State().AddWindow(fixtures::Target("Other")));
      run.desktop.State().Window(run.target).Hung = true;
      run.desktop.State().Window(run.target).Minimised = minimised;
      EXPECT_EQ(run.Run(), kActionFailed) << action << minimised;
      EXPECT_EQ(run.Error(), "zonepick-find: Windows did not bring the window to the front\r\n");
      EXPECT_EQ(run.desktop.Now(), kActivationPatienceMs) << action << minimised;
      EXPECT_EQ(run.desktop.Search().IsMinimised(run.target), minimised) << action;
      EXPECT_THAT(run.desktop.State().recorded.clicks, IsEmpty()) << action << minimised;
    }
  }
}

TEST(FindActions, ClickGivesTheButtonAtTheCentreAndThenPrints) {
  struct Case {
    std::string option;
    sim::InputClick click;
  } cases[] = {
      {"--click", {{180, 120}, ui::MouseButton::Left, 1}},
      {"--click=left", {{180, 120}, ui::MouseButton::Left, 1}},
      {"--click=right", {{180, 120}, ui::MouseButton::Right, 1}},
      {"--click=middle", {{180, 120}, ui::MouseButton::Middle, 1}},
      {"--click=double", {{180, 120}, ui::MouseButton::Left, 2}},
  };
  for (const auto& c : cases) {
    Find run({c.option, kFile});
    EXPECT_EQ(run.Run(), kFound) << c.option;
    EXPECT_THAT(run.desktop.State().recorded.clicks, ::testing::ElementsAre(c.click)) << c.option;
    EXPECT_EQ(run.Out(), "130 90 100 60\r\n") << c.option;
  }
}

TEST(FindActions, AClickThatWouldReachAnotherWindowIs5AndClicksNothing) {
  struct Case {
    std::string file;
    ui::Rect cover;  // empty: no covering window
    bool input_fails;
    std::string error;
  } cases[] = {
      {kRegion,
       {170, 110, 190, 130},
       false,
       "another window covers the region's centre (180, 120): \"Cover\""},
      {common::RegionFileText(kIdentity, 5000, 0, 5010, 10),
       {},
       false,
       "the region's centre (5105, 55) is on no window"},
      {common::RegionFileText(kIdentity, 2147483640, 0, 2147483647, 1),
       {},
       false,
       "the region's centre (2147483743, 50) is on no window"},
      {kRegion, {}, true, "Windows refused the click at (180, 120)"},
  };
  for (const auto& c : cases) {
    Find run({"--click", kFile}, c.file);
    if (!c.cover.IsEmpty()) {
      // Topmost, so the target's activation leaves it in front.
      sim::TargetWindow cover = fixtures::Target("Cover", c.cover);
      cover.Topmost = true;
      run.desktop.State().AddWindow(cover);
    }
    run.desktop.State().faults.input_fails = c.input_fails;
    EXPECT_EQ(run.Run(), kActionFailed) << c.error;
    EXPECT_EQ(run.Error(), "zonepick-find: " + c.error + "\r\n");
    EXPECT_EQ(run.Out(), "");
    EXPECT_THAT(run.desktop.State().recorded.clicks, IsEmpty()) << c.error;
  }
}

// Windows takes the input and drops it: a window a box of its own disabled, or a program of a
// higher integrity level. A level the system does not tell refuses nothing.
TEST(FindActions, AClickThatWindowsWouldDropIs5AndClicksNothing) {
  struct Case {
    std::string name;
    std::function<void(Find&)> set_up;
    std::string error;  // empty: clicked
  } cases[] = {
      {"box",
       [](Find& run) {
         run.desktop.State().Window(run.target).Enabled = false;
         sim::TargetWindow box = fixtures::Target("Save As", {600, 400, 800, 500});
         box.Owner = run.target;
         run.desktop.State().AddWindow(box);
         // Another window's disabled box says nothing of the target.
         sim::TargetWindow theirs = fixtures::Target("Not this one", {600, 500, 800, 600});
         theirs.Owner = run.desktop.State().AddWindow(fixtures::Target("Other", {0, 0, 1, 1}));
         run.desktop.State().AddWindow(theirs);
       },
       "the window is waiting for its box \"Save As\""},
      {"disabled", [](Find& run) { run.desktop.State().Window(run.target).Enabled = false; },
       "the window takes no input: it is disabled"},
      {"elevated",
       [](Find& run) { run.desktop.State().Window(run.target).Integrity = sim::kHighIntegrity; },
       "the window runs as administrator: run the script as administrator to click it"},
      {"both elevated",
       [](Find& run) {
         run.desktop.State().Window(run.target).Integrity = sim::kHighIntegrity;
         run.desktop.State().own_integrity = sim::kHighIntegrity;
       },
       ""},
      {"lower", [](Find& run) { run.desktop.State().Window(run.target).Integrity = 0x1000u; }, ""},
      {"theirs unknown",
       [](Find& run) { run.desktop.State().Window(run.target).Integrity = std::nullopt; }, ""},
      {"ours unknown",
       [](Find& run) {
         run.desktop.State().Window(run.target).Integrity = sim::kHighIntegrity;
         run.desktop.State().own_integrity = std::nullopt;
       },
       ""},
  };
  for (const auto& c : cases) {
    Find run({"--click", kFile});
    c.set_up(run);
    if (c.error.empty()) {
      EXPECT_EQ(run.Run(), kFound) << c.name;
      EXPECT_EQ(run.desktop.State().recorded.clicks.size(), 1u) << c.name;
      continue;
    }
    EXPECT_EQ(run.Run(), kActionFailed) << c.name;
    EXPECT_EQ(run.Error(), "zonepick-find: " + c.error + "\r\n") << c.name;
    EXPECT_EQ(run.Out(), "") << c.name;
    EXPECT_THAT(run.desktop.State().recorded.clicks, IsEmpty()) << c.name;
  }
}

// The region reaching past the client area: the window's own frame is still the window.
TEST(FindActions, AClickOnTheWindowsFrameIsTheWindows) {
  Find run({"--click", kFile}, common::RegionFileText(kIdentity, -4, -4, -2, -2));
  run.desktop.State().Window(run.target).Frame = {95, 30, 505, 355};
  EXPECT_EQ(run.Run(), kFound);
  EXPECT_THAT(run.desktop.State().recorded.clicks,
              ::testing::ElementsAre(sim::InputClick{{97, 47}, ui::MouseButton::Left, 1}));
}

}  // namespace
