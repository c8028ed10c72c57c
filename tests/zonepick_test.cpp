// The main tool against the simulated desktop: what the person sees, in order, and what the script
// gets (the region file and the exit code).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "tests/fixtures.h"
#include "tests/session.h"
#include "ui/program.h"
#include "zonepick/main_form.h"

namespace {

using fixtures::kRegionFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string kExe = "C:\\Program Files\\Zonepick\\zonepick.exe";
const std::string kInstructions =
    "topmost box Information: Press <F7> to grab a region.\r\n"
    "Press <F8> to close Zonepick and continue with the script.\r\n"
    "Press <F9> to exit Zonepick and exit the script.\r\n"
    "The grabbed region will be saved to: \r\n";
const std::string kHideBox =
    "topmost box Information: Zonepick will hide itself now.\r\n"
    "Please activate the target window within 5 seconds and wait.\r\n"
    "Make sure you click in an unused part of the window to avoid changes in it.";
const std::string kSelectBox = "topmost box Information: Now select the region to grab.";
const std::string kRemindBox = "topmost box Information: Please select a region.";
const std::string kCreatedBox =
    "topmost box Information: Created file C:\\out\\region.txt\r\n\r\n"
    "If you are not satisfied with the region you can select another region.\r\n"
    "Press <F8> to close Zonepick and continue with the script.\r\n"
    "Press <F9> to exit Zonepick and exit the script.";

struct Zonepick : fixtures::Session<TMainForm> {
  explicit Zonepick(std::vector<std::string> args = {kRegionFile})
      : Session(kExe, std::move(args)) {}
};

TEST(ZonepickStart, ExplainsTheKeysNamesTheFileAndWaits) {
  Zonepick run({"C:\\my files\\region 1.txt", "ignored"});
  ui::FormSettings settings;
  run.Then(sim::Check([&] { settings = run.desktop->MainForm().Settings(); })).Go();
  EXPECT_THAT(run.desktop->Log(),
              ElementsAre("form to front", kInstructions + "C:\\my files\\region 1.txt",
                          "hint: C:\\my files\\region 1.txt", "form shown"));
  EXPECT_TRUE(run.desktop->StillRunning());
  EXPECT_TRUE(settings.Maximized);
  EXPECT_EQ(settings.Border, ui::BorderStyle::None);
  EXPECT_EQ(settings.Color, ui::clRed);
}

TEST(ZonepickStart, WithoutAnArgumentShowsUsageAndEndsWithExitCode1) {
  Zonepick run(std::vector<std::string>{});
  EXPECT_EQ(run.Go(), 1);
  EXPECT_THAT(run.desktop->Log(),
              ElementsAre("topmost box Information: Usage: zonepick.exe file-name", "terminate",
                          "form to front", kInstructions, "hint: ", "form shown"));
  EXPECT_FALSE(run.desktop->StillRunning());
  EXPECT_THAT(run.desktop->Files().files, IsEmpty());
}

TEST(ZonepickKeys, F7HidesWaitsCapturesAndComesBackOnTop) {
  Zonepick run;
  run.Grab().Go();
  EXPECT_THAT(run.LogFrom(kHideBox),
              ElementsAre(kHideBox, "form hidden", "sleep 5000", "form stay-on-top", "form shown",
                          "form to front", kSelectBox));
  const auto& picture = *run.desktop->Picture();
  ASSERT_EQ(picture.Width(), 400);
  ASSERT_EQ(picture.Height(), 300);
  EXPECT_EQ(picture.Pixel(0, 0), fixtures::TargetPixel(0, 0));
  EXPECT_EQ(picture.Pixel(399, 299), fixtures::TargetPixel(399, 299));
  EXPECT_EQ(run.desktop->State().recorded.open_contexts, 0);
}

// What each key and a close request do in each state.
TEST(ZonepickKeys, StateTable) {
  enum class State { Started, Captured, Saved, SavedThenCaptured };
  struct Case {
    State state;
    sim::Input input;
    int exit_code;  // -1: still running
    std::string last_line;
  } cases[] = {
      {State::Started, sim::Key(ui::kKeyF8), -1, kRemindBox},
      {State::Started, sim::Key(ui::kKeyF8, ui::ssCtrl), -1, kRemindBox},
      {State::Started, sim::Key(ui::kKeyF9), 1, "terminate"},
      {State::Started, sim::CloseRequest(), -1, kRemindBox},
      {State::Started, sim::Key(ui::kKeyF7, ui::ssShift), -1, kSelectBox},
      {State::Started, sim::Key('A'), -1, "form shown"},
      {State::Started, sim::Quit(), 1, "quit"},
      {State::Captured, sim::Key(ui::kKeyF8), -1, kRemindBox},
      {State::Captured, sim::Key(ui::kKeyF9), 1, "terminate"},
      {State::Captured, sim::CloseRequest(), -1, kRemindBox},
      {State::Captured, sim::Quit(), 1, "quit"},
      {State::Saved, sim::Key(ui::kKeyF8), 0, "terminate"},
      {State::Saved, sim::Key(ui::kKeyF9), 1, "terminate"},
      {State::Saved, sim::CloseRequest(), 0, "terminate"},
      {State::Saved, sim::Quit(), 0, "quit"},
      {State::SavedThenCaptured, sim::Key(ui::kKeyF8), 0, "terminate"},
      {State::SavedThenCaptured, sim::Quit(), 0, "quit"},
  };
  for (const auto& c : cases) {
    Zonepick run;
    if (c.state != State::Started) run.Grab();
    if (c.state == State::Saved || c.state == State::SavedThenCaptured) run.Select(10, 10, 50, 40);
    if (c.state == State::SavedThenCaptured) run.Grab();
    run.Then(c.input).Go();
    const int code = run.Outcome();
    const auto line = static_cast<int>(&c - cases);
    EXPECT_EQ(code, c.exit_code) << "case " << line;
    EXPECT_EQ(run.desktop->Log().back(), c.last_line) << "case " << line;
    if (c.exit_code != -1) {
      EXPECT_THAT(run.LogFrom(c.last_line), ElementsAre(c.last_line)) << "no box at the end";
    }
  }
}

TEST(ZonepickSelection, NormalisesEveryDirectionAndKeepsValuesBeyondThePicture) {
  struct Case {
    std::int32_t x1, y1, x2, y2;
    std::string lines_3_to_6;  // empty: nothing written
  } cases[] = {
      {10, 20, 110, 70, "10\r\n20\r\n100\r\n50\r\n"},
      {110, 70, 10, 20, "10\r\n20\r\n100\r\n50\r\n"},
      {110, 20, 10, 70, "10\r\n20\r\n100\r\n50\r\n"},
      {10, 70, 110, 20, "10\r\n20\r\n100\r\n50\r\n"},
      {10, 20, 10, 70, ""},
      {10, 20, 110, 20, ""},
      {10, 20, 10, 20, ""},
      {-30, -40, 900, 700, "-30\r\n-40\r\n930\r\n740\r\n"},
  };
  for (const auto& c : cases) {
    Zonepick run;
    run.Grab().Select(c.x1, c.y1, c.x2, c.y2).Go();
    const std::string expected =
        c.lines_3_to_6.empty() ? "<none>"
                               : "notepad.exe|Notepad|Untitled - Notepad\r\n1\r\n" + c.lines_3_to_6;
    EXPECT_EQ(run.File(), expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    if (c.lines_3_to_6.empty()) {
      EXPECT_EQ(run.desktop->Log().back(), kSelectBox) << "no message";
    }
  }
}

TEST(ZonepickSelection, TheEndCornerIsTheReleasePointNotTheLastMove) {
  Zonepick run;
  run.Grab().Then({sim::Press(10, 10), sim::Move(60, 60), sim::Release(30, 40)}).Go();
  EXPECT_EQ(run.File(), "notepad.exe|Notepad|Untitled - Notepad\r\n1\r\n10\r\n10\r\n20\r\n30\r\n");
}

TEST(ZonepickSelection, TheBandShowsWhileDraggingAndLeavesNoTrace) {
  Zonepick run;
  run.Grab().Then({sim::Press(10, 10), sim::Move(200, 150), sim::Move(120, 100)});
  std::vector<ui::Point> changed;
  run.Then(sim::Check([&] {
    const auto& picture = *run.desktop->Picture();
    for (std::int32_t y = 0; y < picture.Height(); ++y)
      for (std::int32_t x = 0; x < picture.Width(); ++x)
        if (picture.Pixel(x, y) != fixtures::TargetPixel(x, y)) changed.push_back({x, y});
  }));
  run.Then(sim::Release(120, 100)).Go();
  ASSERT_FALSE(changed.empty());
  for (const auto& p : changed) {
    const bool on_outline = ((p.x == 10 || p.x == 119) && p.y >= 10 && p.y < 100) ||
                            ((p.y == 10 || p.y == 99) && p.x >= 10 && p.x < 120);
    ASSERT_TRUE(on_outline) << p.x << "," << p.y;
  }
  const auto& picture = *run.desktop->Picture();
  for (std::int32_t y = 0; y < picture.Height(); ++y)
    for (std::int32_t x = 0; x < picture.Width(); ++x)
      ASSERT_EQ(picture.Pixel(x, y), fixtures::TargetPixel(x, y)) << x << "," << y;
}

TEST(ZonepickSelection, ARightButtonDragDrawsNoBandButCompletes) {
  Zonepick run;
  run.Grab().Then({sim::Press(10, 10, ui::MouseButton::Right), sim::Move(50, 50, ui::ssRight)});
  bool untouched = true;
  run.Then(sim::Check([&] {
    const auto& picture = *run.desktop->Picture();
    for (std::int32_t x = 0; x < 60; ++x)
      untouched &= picture.Pixel(x, 10) == fixtures::TargetPixel(x, 10);
  }));
  run.Then(sim::Release(50, 50, ui::MouseButton::Right)).Go();
  EXPECT_TRUE(untouched);
  EXPECT_EQ(run.File(), "notepad.exe|Notepad|Untitled - Notepad\r\n1\r\n10\r\n10\r\n40\r\n40\r\n");
}

TEST(ZonepickSelection, WorksBeforeAnyCaptureOnABlankPicture) {
  Zonepick run;
  run.desktop->input_answers.push_back(std::string("Calc"));
  run.Select(5, 5, 25, 15).Go();
  EXPECT_EQ(run.File(), "||Calc\r\n1\r\n5\r\n5\r\n20\r\n10\r\n");
  EXPECT_EQ(run.desktop->Picture()->Width(), 1024);
  // In the form's colour: a press before any capture leaves the form as it was.
  EXPECT_EQ(run.desktop->Picture()->Pixel(5, 5), ui::clRed);
  EXPECT_EQ(run.desktop->Picture()->Pixel(1023, 767), ui::clRed);
}

TEST(ZonepickTitle, TheDialogShowsExecutableClassAndAdviceWithTheTitlePreset) {
  Zonepick run;
  run.Grab().Select(10, 20, 110, 70).Go();
  EXPECT_THAT(run.LogFrom("input box"),
              ElementsAre("input box Edit Window Title: Untitled - Notepad", kCreatedBox));
  ASSERT_EQ(run.desktop->input_prompts.size(), 1u);
  EXPECT_EQ(run.desktop->input_prompts[0],
            "Executable: notepad.exe\r\nWindow class: Notepad\r\n\r\n"
            "You may shorten the window title FROM THE RIGHT to remove parts that might change\r\n"
            " like usernames and version numbers. This will also speed up finding the window.\r\n"
            "You can also use the keyword FOCUS to dynamically get the window title of the window "
            "with input "
            "focus.\r\n"
            "This is REQUIRED if the Window class contains elements that might change.");
}

TEST(ZonepickTitle, TheAnswerDecidesTheIdentityLine) {
  struct Case {
    std::optional<std::string> answer;  // nullopt: Cancel
    std::string line;
  } cases[] = {
      {std::nullopt, "notepad.exe|Notepad|Untitled - Notepad"},
      {std::string("Untitled"), "notepad.exe|Notepad|Untitled"},
      {std::string("FOCUS"), "FOCUS"},
      {std::string("focus"), "notepad.exe|Notepad|focus"},
      {std::string(" FOCUS"), "notepad.exe|Notepad| FOCUS"},
      {std::string("FOCUS "), "notepad.exe|Notepad|FOCUS "},
      {std::string(""), "notepad.exe|Notepad|"},
      {std::string("a|b"), "notepad.exe|Notepad|a|b"},
      {std::string("two\r\nlines"), "notepad.exe|Notepad|two  lines"},
  };
  for (const auto& c : cases) {
    Zonepick run;
    run.desktop->input_answers.push_back(c.answer);
    run.Grab().Select(0, 0, 1, 1).Go();
    EXPECT_EQ(run.File(), c.line + "\r\n1\r\n0\r\n0\r\n1\r\n1\r\n")
        << c.answer.value_or("<cancel>");
  }
}

// Under the edit, the dialog says how many windows the identity with the title as it stands would
// match: when it opens, and for what the person typed.
TEST(ZonepickTitle, TheDialogCountsTheWindowsTheEditedTitleMatches) {
  struct Case {
    std::optional<std::string> answer;
    std::vector<std::string> notes;
  } cases[] = {
      {std::nullopt, {"Matches 1 window now."}},
      {std::string("Untitled"),
       {"Matches 1 window now.", "Matches 2 windows now: keep more of the title."}},
      {std::string("Untitled - Notepad"), {"Matches 1 window now.", "Matches 1 window now."}},
      {std::string("Notes"), {"Matches 1 window now.", "Matches no window now."}},
      {std::string("FOCUS"),
       {"Matches 1 window now.",
        "FOCUS: the script will take whichever window is in front when it runs."}},
  };
  for (const auto& c : cases) {
    Zonepick run;
    // Below the target, so the grab still takes the target.
    run.desktop->State().AddWindow(fixtures::Target("Untitled (2) - Notepad"));
    run.desktop->State().SetForeground(1);
    auto hidden = fixtures::Target("Untitled - Notepad");
    hidden.Visible = false;
    run.desktop->State().AddWindow(hidden);
    run.desktop->input_answers.push_back(c.answer);
    run.Grab().Select(0, 0, 1, 1).Go();
    EXPECT_EQ(run.desktop->input_notes, c.notes) << c.answer.value_or("<cancel>");
  }
}

// Two windows alike: with the title kept whole there is no more of it to keep.
TEST(ZonepickTitle, TwoWindowsOfTheWholeTitleNeedFirstNotMoreOfTheTitle) {
  Zonepick run;
  run.desktop->State().AddWindow(fixtures::Target("Untitled - Notepad"));
  run.desktop->State().SetForeground(1);
  run.desktop->input_answers.push_back(std::string("Untitled"));
  run.Grab().Select(0, 0, 1, 1).Go();
  EXPECT_EQ(run.desktop->input_notes,
            (std::vector<std::string>{
                "Matches 2 windows now, even by the whole title: the script needs --first.",
                "Matches 2 windows now: keep more of the title."}));
}

TEST(ZonepickTitle, TheTitleTakesAtMost254Characters) {
  Zonepick run;
  run.desktop->input_answers.push_back(std::string(300, 'x'));
  run.Grab().Select(0, 0, 1, 1).Go();
  EXPECT_EQ(run.File(),
            "notepad.exe|Notepad|" + std::string(254, 'x') + "\r\n1\r\n0\r\n0\r\n1\r\n1\r\n");
}

TEST(ZonepickTitle, ASecondSelectionStartsFromTheLastAnswerAndReplacesTheFile) {
  Zonepick run;
  run.desktop->input_answers = {std::string("Untitled"), std::nullopt};
  run.Grab().Select(10, 20, 110, 70).Select(1, 2, 4, 8).Go();
  EXPECT_THAT(fixtures::LinesStartingWith(*run.desktop, "input box"),
              ElementsAre("input box Edit Window Title: Untitled - Notepad",
                          "input box Edit Window Title: Untitled"));
  EXPECT_EQ(run.File(), "notepad.exe|Notepad|Untitled\r\n1\r\n1\r\n2\r\n3\r\n6\r\n");
}

TEST(ZonepickFaults, NoForegroundWindowKeepsThePictureAndGoesOn) {
  Zonepick run;
  run.desktop->State().SetForeground(0);
  run.Grab().Select(10, 10, 20, 20).Go();
  EXPECT_THAT(run.LogFrom("sleep"), ::testing::Contains(kSelectBox));
  EXPECT_EQ(run.desktop->Picture()->Width(), 0);
  EXPECT_EQ(run.File(), "||\r\n1\r\n10\r\n10\r\n10\r\n10\r\n");
}

TEST(ZonepickFaults, NoScreenContextShowsTheErrorBoxAndTheFormComesBack) {
  for (bool cancel : {false, true}) {
    Zonepick run;
    run.desktop->State().faults.no_screen_context = true;
    run.desktop->error_answers.push_back(!cancel);
    std::optional<bool> on_top;
    run.Grab().Then(sim::Check([&] { on_top = run.desktop->MainForm().StaysOnTop(); }));
    run.Then(sim::Key(ui::kKeyF8)).Go();
    std::vector<std::string> expected = {kHideBox, "form hidden", "sleep 5000", "form shown",
                                         "error box (OK, Cancel) Zonepick: hdcSrc returned nil."};
    if (cancel) {
      expected.push_back("process ended");
      EXPECT_EQ(run.exit_code, 1);
    } else {
      expected.push_back(kRemindBox);
      EXPECT_TRUE(run.desktop->StillRunning());
      EXPECT_EQ(on_top, false) << "back, but not on top";
    }
    EXPECT_EQ(run.LogFrom(kHideBox), expected);
    EXPECT_EQ(run.desktop->State().recorded.open_contexts, 0);
  }
}

TEST(ZonepickFaults, AClientAreaTooLargeForMemoryEndsInTheErrorBox) {
  Zonepick run;
  run.desktop->max_bitmap_pixels = 1000;
  run.Grab().Go();
  EXPECT_THAT(run.LogFrom("error box"), ElementsAre(HasSubstr("Not enough memory")));
  EXPECT_TRUE(run.desktop->StillRunning());
}

TEST(ZonepickFaults, AHungOrUnreadableTargetStillGivesAnIdentity) {
  auto hung = fixtures::Target("asked");
  hung.Hung = true;
  hung.StoredTitle = "Stored";
  hung.ImagePath = "";
  Zonepick run;
  run.desktop->State().SetForeground(run.desktop->State().AddWindow(hung));
  run.Grab().Select(0, 0, 2, 2).Go();
  EXPECT_EQ(run.File(), "|Notepad|Stored\r\n1\r\n0\r\n0\r\n2\r\n2\r\n");
}

TEST(ZonepickFaults, AFailedWriteReportsTheCauseKeepsTheOldFileAndF8Refuses) {
  struct Case {
    std::string file;
    std::function<void(sim::FileSystem&)> break_it;
    std::string reason;
  } cases[] = {
      {"C:\\missing\\r.txt", [](sim::FileSystem&) {}, "cannot find the path specified"},
      {kRegionFile, [](sim::FileSystem& f) { f.read_only_files.insert(kRegionFile); },
       "Access is denied"},
      {"", [](sim::FileSystem&) {}, "No file name was given"},
      {kRegionFile, [](sim::FileSystem& f) { f.fail_replace = true; },
       "being used by another process"},
      {kRegionFile, [](sim::FileSystem& f) { f.fail_write = true; }, "not enough space"},
  };
  for (const auto& c : cases) {
    Zonepick run({c.file});
    run.desktop->Files().files[kRegionFile] = "previous";
    c.break_it(run.desktop->Files());
    run.Grab().Select(10, 10, 20, 20).Then(sim::Key(ui::kKeyF8)).Go();
    const auto after = run.LogFrom("input box");
    ASSERT_EQ(after.size(), 3u) << c.reason;
    EXPECT_THAT(after[1], HasSubstr("error box (OK, Cancel) Zonepick: Cannot "));
    EXPECT_THAT(after[1], HasSubstr(c.reason));
    EXPECT_EQ(after[1].back(), '.');
    EXPECT_EQ(after[2], kRemindBox);
    EXPECT_EQ(run.desktop->Files().files,
              (std::map<std::string, std::string>{{kRegionFile, "previous"}}));
  }
}

TEST(ZonepickFaults, CancelInTheErrorBoxEndsWithExitCode1) {
  Zonepick run({"C:\\missing\\r.txt"});
  run.desktop->error_answers.push_back(false);
  run.Grab().Select(10, 10, 20, 20).Then(sim::Key(ui::kKeyF8)).Go();
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.desktop->Log().back(), "process ended");
}

TEST(ZonepickFaults, AFileNameLongerThan255CharactersIsUsedInFull) {
  const std::string folder = "C:\\out\\" + std::string(200, 'f');
  const std::string name = folder + "\\" + std::string(251, 'n') + ".txt";
  Zonepick run({name});
  run.desktop->Files().folders.insert(folder);
  run.Grab().Select(10, 10, 20, 20).Go();
  EXPECT_EQ(run.desktop->Files().files.count(name), 1u);
  EXPECT_THAT(run.desktop->Log().back(), HasSubstr("Created file " + name + "\r\n"));
}

TEST(ZonepickFaults, TheFileWrittenIsTheOneTheScriptNamedWhateverItsCharacters) {
  // The command line's ANSI text has look-alikes where the script's name has "\u03b1\u03b2".
  Zonepick run({"C:\\out\\a\xDF.txt"});
  run.desktop->App().SetExactCommandLine({kExe, "C:\\out\\\xCE\xB1\xCE\xB2.txt"});
  run.Grab().Select(10, 10, 20, 20).Go();
  EXPECT_THAT(run.desktop->Files().files,
              ElementsAre(::testing::Key("C:\\out\\\xCE\xB1\xCE\xB2.txt")));
  EXPECT_THAT(run.desktop->Log().back(), HasSubstr("Created file C:\\out\\a\xDF.txt\r\n"));
}

// A close request that arrives while a box is open (the task bar, a script's WM_CLOSE): refused
// with a box before a region was saved; afterwards it closes the form and the box with it, and
// the tool ends with exit code 0 without another box.
TEST(ZonepickFaults, ACloseRequestWhileABoxIsOpenIsHandledAsAnyOther) {
  Zonepick refused;
  refused.Then(sim::Key(ui::kKeyF8)).Then(sim::CloseRequest().DuringBox()).Go();
  EXPECT_THAT(refused.LogFrom(kRemindBox), ElementsAre(kRemindBox, kRemindBox));
  EXPECT_TRUE(refused.desktop->StillRunning());

  Zonepick closed;
  // The box after the title dialog: the confirmation.
  closed.Grab().Select(10, 10, 20, 20).Then(sim::CloseRequest().DuringBox(1));
  closed.Then(sim::Key(ui::kKeyF7)).Go();
  EXPECT_THAT(closed.LogFrom(kCreatedBox),
              ElementsAre(kCreatedBox, "form closed", "terminate", "box closed with the form"));
  EXPECT_EQ(closed.Outcome(), 0);

  // During the title dialog of a later selection: the dialog goes with the form, and the file
  // keeps the region saved before.
  Zonepick during_dialog;
  during_dialog.Grab().Select(10, 10, 20, 20).Select(30, 30, 60, 60);
  during_dialog.Then(sim::CloseRequest().DuringBox()).Go();
  EXPECT_EQ(during_dialog.Outcome(), 0);
  EXPECT_EQ(during_dialog.File(),
            "notepad.exe|Notepad|Untitled - Notepad\r\n1\r\n10\r\n10\r\n10\r\n10\r\n");
}

// A quit message that ends a box ends the tool there: nothing after the box happens as if the
// person had answered it, and the exit code says whether a region had been saved before.
TEST(ZonepickQuit, AQuitWhileABoxIsOpenEndsTheToolWhereItIs) {
  const std::string kQuitEnds = "box ended by a quit";
  const std::string kPrevious = "previous";
  const std::string kSaved =
      "notepad.exe|Notepad|Untitled - Notepad\r\n1\r\n10\r\n10\r\n10\r\n10\r\n";
  struct Case {
    const char* what;
    std::function<void(Zonepick&)> before;  // the steps up to the box the quit ends
    std::string log_from;
    std::vector<std::string> log;
    int exit_code;
    std::string file;
  } cases[] = {
      {"the start box: the creation goes no further",
       [](Zonepick&) {},
       "form to front",
       {"form to front", kInstructions + kRegionFile, kQuitEnds},
       1,
       kPrevious},
      {"the hide notice: no hiding, no wait, no capture",
       [](Zonepick& run) { run.Grab(); },
       kHideBox,
       {kHideBox, kQuitEnds},
       1,
       kPrevious},
      {"the title dialog: nothing written",
       [](Zonepick& run) { run.Grab().Select(10, 10, 20, 20); },
       "input box",
       {"input box Edit Window Title: Untitled - Notepad", kQuitEnds},
       1,
       kPrevious},
      {"the title dialog of a later selection: the earlier region stays",
       [](Zonepick& run) { run.Grab().Select(10, 10, 20, 20).Select(30, 30, 60, 60); },
       kCreatedBox,
       {kCreatedBox, "input box Edit Window Title: Untitled - Notepad", kQuitEnds},
       0,
       kSaved},
      {"the confirmation: the region is saved already",
       [](Zonepick& run) { run.Grab().Select(10, 10, 20, 20).Then(sim::Quit().DuringBox(1)); },
       kCreatedBox,
       {kCreatedBox, kQuitEnds},
       0,
       kSaved},
      {"the error box: no Cancel, no further box",
       [](Zonepick& run) {
         run.desktop->Files().read_only_files.insert(kRegionFile);
         run.Grab().Select(10, 10, 20, 20).Then(sim::Quit().DuringBox(1));
       },
       "error box",
       {"error box (OK, Cancel) Zonepick: Cannot write file \"" + kRegionFile +
            "\": Access is denied.",
        kQuitEnds},
       1,
       kPrevious},
  };
  for (const auto& c : cases) {
    Zonepick run;
    run.desktop->Files().files[kRegionFile] = kPrevious;
    c.before(run);
    // Anything the person would do next must not happen.
    run.Then(sim::Quit().DuringBox()).Then(sim::Key(ui::kKeyF7)).Go();
    EXPECT_EQ(run.LogFrom(c.log_from), c.log) << c.what;
    EXPECT_EQ(run.Outcome(), c.exit_code) << c.what;
    EXPECT_EQ(run.File(), c.file) << c.what;
  }
}

// A drag whose mouse is taken before the release (a box opens, another window captures the mouse)
// ends as a cancelled one: the band is gone, the aids are gone, the release selects nothing, and a
// new drag selects as ever.
TEST(ZonepickSelection, ADragThatLosesTheMouseLeavesThePictureAsCapturedAndSelectsNothing) {
  struct Case {
    const char* what;
    sim::Input taker;
    std::string last_box;
  } cases[] = {
      {"F8 before a save opens a box", sim::Key(ui::kKeyF8), kRemindBox},
      {"another window captures the mouse", sim::TakeMouse(), kSelectBox},
  };
  for (const auto& c : cases) {
    Zonepick run;
    bool band_shown = false, picture_as_captured = false, aids_gone = false;
    const auto as_captured = [&run] {
      const auto& picture = *run.desktop->Picture();
      for (std::int32_t y = 0; y < picture.Height(); ++y)
        for (std::int32_t x = 0; x < picture.Width(); ++x)
          if (picture.Pixel(x, y) != fixtures::TargetPixel(x, y)) return false;
      return true;
    };
    run.Grab().Then({sim::Press(10, 10), sim::Move(120, 100),
                     sim::Check([&] { band_shown = !as_captured(); }), c.taker, sim::Check([&] {
                       picture_as_captured = as_captured();
                       aids_gone = !run.desktop->MainForm().GetImage()->Aids();
                     }),
                     sim::Move(150, 150), sim::Release(150, 150)});
    run.Then(sim::Check([&] {
      EXPECT_TRUE(as_captured()) << c.what << ": moves after the loss draw nothing";
      EXPECT_EQ(run.desktop->Log().back(), c.last_box) << c.what << ": the release selects nothing";
    }));
    run.Select(30, 40, 130, 100).Go();
    EXPECT_TRUE(band_shown) << c.what;
    EXPECT_TRUE(picture_as_captured) << c.what;
    EXPECT_TRUE(aids_gone) << c.what;
    EXPECT_THAT(fixtures::LinesStartingWith(*run.desktop, "input box"), ::testing::SizeIs(1))
        << c.what;
    EXPECT_EQ(run.File(),
              "notepad.exe|Notepad|Untitled - Notepad\r\n1\r\n30\r\n40\r\n100\r\n60\r\n")
        << c.what;
  }
}

// While the left button drags, the readout says what the file will hold and the loupe follows the
// pointer; the arrow keys move the pointer by a pixel (ten with Shift). After the release nothing
// of them is left and the picture is the capture.
TEST(ZonepickAids, TheReadoutAndLoupeFollowTheDragAndGoAtTheRelease) {
  Zonepick run;
  std::vector<std::string> readouts;
  const auto look = [&] {
    const auto& aids = run.desktop->MainForm().GetImage()->Aids();
    readouts.push_back(aids ? aids->ReadoutText : "none");
  };
  run.Grab().Then(sim::Press(110, 70)).Then(sim::Check(look)).Then(sim::Move(10, 20));
  run.Then(sim::Check(look)).Then(sim::Key(ui::kKeyLeft)).Then(sim::Key(ui::kKeyUp, ui::ssShift));
  run.Then(sim::Check(look)).Then(sim::Release(9, 10)).Then(sim::Check(look)).Go();
  EXPECT_THAT(readouts,
              ElementsAre("110, 70  0 x 0", "10, 20  100 x 50", "9, 10  101 x 60", "none"));
  EXPECT_EQ(run.File(), "notepad.exe|Notepad|Untitled - Notepad\r\n1\r\n9\r\n10\r\n101\r\n60\r\n");
  const auto& picture = *run.desktop->Picture();
  for (std::int32_t y = 0; y < picture.Height(); ++y) {
    for (std::int32_t x = 0; x < picture.Width(); ++x) {
      ASSERT_EQ(picture.Pixel(x, y), fixtures::TargetPixel(x, y)) << x << "," << y;
    }
  }
}

// A move repaints the band's strips and, with the aids, only the places the aids leave and take.
TEST(ZonepickAids, AMoveRepaintsOnlyWhatTheAidsCover) {
  std::int64_t with_aids = 0, without = 0;
  for (const bool aids : {true, false}) {
    Zonepick run;
    std::int64_t before = 0;
    std::int64_t& repainted = aids ? with_aids : without;
    run.Grab().Then(sim::Check([&] { run.desktop->MainForm().GetImage()->SetDragAids(aids); }));
    run.Then(sim::Press(100, 100)).Then(sim::Move(150, 130));
    run.Then(sim::Check([&] { before = run.desktop->repainted_pixels; })).Then(sim::Move(160, 140));
    run.Then(sim::Check([&] { repainted = run.desktop->repainted_pixels - before; })).Go();
  }
  ASSERT_GT(without, 0);
  const std::int64_t loupe = std::int64_t{ui::kLoupeSide} * ui::kLoupeSide;
  const std::int64_t readout = 200 * 19;  // a readout box of the simulated font, generously
  EXPECT_GT(with_aids, without);
  EXPECT_LE(with_aids - without, 2 * (loupe + readout));
}

}  // namespace
