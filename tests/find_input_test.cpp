// zonepick-find's point to click and what it types, against the simulated desktop, where typed
// input goes to whichever window is in front when it is taken.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/region_file.h"
#include "tests/fixtures.h"
#include "ui/modifier_lift.h"
#include "ui/sim/console.h"
#include "ui/sim/desktop.h"
#include "zonepick-find/find.h"

namespace sim {

// Failures show what went where.
void PrintTo(const TypedInput& input, std::ostream* out) {
  *out << "to " << input.To << ": " << (input.Key.Ctrl ? "ctrl+" : "")
       << (input.Key.Alt ? "alt+" : "") << (input.Key.Shift ? "shift+" : "")
       << (input.Key.Win ? "win+" : "");
  if (input.Character != 0) {
    *out << "U+" << std::hex << input.Character << std::dec;
  } else {
    *out << "key " << input.Key.Key;
  }
}

}  // namespace sim

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string kFile = "C:\\out\\region.txt";
const std::string kIdentity = "notepad.exe|Notepad|Untitled - Notepad";
// The target's client area starts at (100, 50); the region at (30, 40) in it, 101 x 63 pixels, so
// on the screen at (130, 90), its middle at (180, 121).
const std::string kRegion = common::RegionFileText(kIdentity, 30, 40, 131, 103);

struct FindRun {
  explicit FindRun(std::vector<std::string> args) : desktop(std::vector<std::string>{"find.exe"}) {
    args.insert(args.begin(), "zonepick-find.exe");
    console = std::make_unique<sim::Console>(desktop, args);
    desktop.Files().files[kFile] = kRegion;
    target = desktop.State().AddWindow(fixtures::Target());
    // Another program in front, away from the region: the steps have to bring the target there.
    other = desktop.State().AddWindow(fixtures::Target("Other", {700, 500, 800, 600}));
    desktop.State().SetForeground(other);
  }
  int operator()() {
    return RunFind(*console, desktop.Windows(), desktop.Search(), desktop.Screen(),
                   desktop.Sender(), desktop.Files(), desktop.Images());
  }
  sim::DesktopState& State() { return desktop.State(); }

  sim::Desktop desktop;
  std::unique_ptr<sim::Console> console;
  ui::WindowHandle target = 0;
  ui::WindowHandle other = 0;
};

sim::InputClick LeftAt(std::int32_t x, std::int32_t y) {
  return {{x, y}, ui::MouseButton::Left, 1};
}

sim::TypedInput Char(ui::WindowHandle to, std::uint32_t character) { return {to, character, {}}; }

sim::TypedInput Key(ui::WindowHandle to, ui::KeyCode code, bool ctrl = false) {
  ui::KeyStroke key;
  key.Key = code;
  key.Ctrl = ctrl;
  return {to, 0, key};
}

TEST(FindAt, ClicksAndPrintsThePointInPixelsOrInPercentRoundedDown) {
  const struct {
    std::string at;
    std::int32_t x, y;  // on the screen
  } cases[] = {
      {"", 130 + 50, 90 + 31},
      {"50%,50%", 130 + 50, 90 + 31},
      {"5,12", 130 + 5, 90 + 12},
      {"10%,50%", 130 + 10, 90 + 31},
      {"0,0", 130, 90},
      {"0%,0%", 130, 90},
      {"100,62", 130 + 100, 90 + 62},
      {"99%,99%", 130 + 99, 90 + 62},
      {"7,99%", 130 + 7, 90 + 62},
      {"000012,3", 130 + 12, 90 + 3},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--click", "--format", "%cx %cy %x %y", kFile};
    if (!c.at.empty()) args.insert(args.begin(), {"--at", c.at});
    FindRun run(args);
    EXPECT_EQ(run(), kFound) << c.at;
    EXPECT_EQ(run.console->out, std::to_string(c.x) + " " + std::to_string(c.y) + " 130 90\r\n")
        << c.at;
    EXPECT_THAT(run.State().recorded.clicks, ElementsAre(LeftAt(c.x, c.y))) << c.at;
  }
}

TEST(FindAt, APointOutsideTheRegionOrNoPointIs4BeforeAnythingHappens) {
  const struct {
    std::string at;
    std::string error;
  } cases[] = {
      {"101,0",
       "--at 101,0 is (101, 0), outside the region of 101 x 63 pixels, which run from "
       "(0, 0) to (100, 62)"},
      {"0,63", "--at 0,63 is (0, 63), outside the region"},
      {"100%,0", "--at 100%,0 is (101, 0), outside the region"},
      {"5,100%", "--at 5,100% is (5, 63), outside the region"},
      {"-1,5",
       "--at takes X,Y in pixels from the region's top-left corner or in percent of its "
       "size (0% to 100%), such as 5,12 or 10%,50%, not \"-1,5\""},
      {"5", "not \"5\""},
      {"5,", "not \"5,\""},
      {",5", "not \",5\""},
      {"5,6,7", "not \"5,6,7\""},
      {"101%,5", "not \"101%,5\""},
      {"5 ,6", "not \"5 ,6\""},
      {"1.5,6", "not \"1.5,6\""},
      {"%,6", "not \"%,6\""},
      {"9999999999,6", "not \"9999999999,6\""},
  };
  for (const auto& c : cases) {
    FindRun run({"--click", "--type", "a", "--at", c.at, kFile});
    EXPECT_EQ(run(), kBadInput) << c.at;
    EXPECT_THAT(run.console->error, HasSubstr(c.error)) << c.at;
    EXPECT_EQ(run.console->out, "") << c.at;
    EXPECT_THAT(run.State().recorded.clicks, IsEmpty()) << c.at;
    EXPECT_THAT(run.State().recorded.typed, IsEmpty()) << c.at;
    EXPECT_EQ(run.desktop.Windows().ForegroundWindow(), run.other) << c.at << ": activated";
  }
}

// What covers the point decides, not what covers the middle.
TEST(FindAt, TheCoverCheckIsAtThePointClicked) {
  FindRun covered({"--click", "--at", "2,3", kFile});
  // A topmost window over the region's top-left corner only.
  sim::TargetWindow corner = fixtures::Target("Corner", {120, 80, 140, 100});
  corner.Topmost = true;
  covered.State().AddWindow(corner);
  EXPECT_EQ(covered(), kActionFailed);
  EXPECT_EQ(covered.console->error,
            "zonepick-find: another window covers the point (132, 93): \"Corner\"\r\n");
  EXPECT_THAT(covered.State().recorded.clicks, IsEmpty());

  // A round window whose rectangle, but not its shape, lies over the point.
  FindRun round({"--click", "--at", "2,3", kFile});
  sim::TargetWindow shaped = fixtures::Target("Round", {130, 90, 150, 110});
  shaped.Topmost = true;
  shaped.Shape = std::vector<ui::Rect>{{5, 0, 15, 20}, {0, 5, 20, 15}};
  round.State().AddWindow(shaped);
  EXPECT_EQ(round(), kFound);
  EXPECT_THAT(round.State().recorded.clicks, ElementsAre(LeftAt(132, 93)));

  FindRun beside({"--click", "--at", "90,50", kFile});
  sim::TargetWindow middle = fixtures::Target("Middle", {170, 110, 200, 130});
  middle.Topmost = true;
  beside.State().AddWindow(middle);
  EXPECT_EQ(beside(), kFound);
  EXPECT_THAT(beside.State().recorded.clicks, ElementsAre(LeftAt(220, 140)));
}

// Typing brings the window to the front as a click does, and goes after the click, each --type
// and --key in the command line's order; characters beyond the code page type as themselves.
TEST(FindType, TypesEachCharacterAndKeyInOrderAfterTheClick) {
  // "é", "α", "€" and U+1F600 in UTF-8, as the wide command line gives them.
  const std::string exact = "\xC3\xA9\xCE\xB1\xE2\x82\xAC\xF0\x9F\x98\x80";
  FindRun run(
      {"--type", "x", "--click", "--key", "enter", "--type", "?", "--key", "ctrl+a", kFile});
  run.console->SetArgument(7, {"?a??", exact});
  std::vector<std::size_t> clicks_when_typed;
  run.State().after_typed = [&] {
    clicks_when_typed.push_back(run.State().recorded.clicks.size());
  };
  EXPECT_EQ(run(), kFound);
  EXPECT_EQ(run.console->out, "130 90 101 63\r\n");
  const auto to = run.target;
  EXPECT_THAT(run.State().recorded.typed,
              ElementsAre(Char(to, 'x'), Key(to, 0x0D), Char(to, 0xE9), Char(to, 0x3B1),
                          Char(to, 0x20AC), Char(to, 0x1F600), Key(to, 'A', true)));
  EXPECT_EQ(clicks_when_typed, std::vector<std::size_t>(7, 1));
}

// A script that a hotkey started may run while the person still holds its modifiers: each key,
// character and click is read with the modifiers it names alone, no menu opens as Alt or the
// Windows key is lifted, and what the person holds is down again after.
TEST(FindType, TheModifiersThePersonHoldsAreLiftedAroundEachInputAndPutBack) {
  using ui::kKeyLeftAlt, ui::kKeyLeftCtrl, ui::kKeyLeftShift, ui::kKeyRightAlt, ui::kKeyRightCtrl,
      ui::kKeyRightWin;
  const auto to = ui::WindowHandle{1};
  const struct {
    std::vector<ui::KeyCode> held;
    std::vector<std::string> args;
    std::vector<sim::TypedInput> typed;
  } cases[] = {
      {{kKeyLeftCtrl}, {"--key", "tab", "--key", "enter"}, {Key(to, 0x09), Key(to, 0x0D)}},
      {{kKeyLeftAlt}, {"--type", "hi"}, {Char(to, 'h'), Char(to, 'i')}},
      {{kKeyLeftShift}, {"--key", "a", "--key", "5"}, {Key(to, 'A'), Key(to, '5')}},
      {{kKeyRightCtrl, kKeyRightWin}, {"--key", "ctrl+s"}, {Key(to, 'S', true)}},
      {{kKeyLeftShift, kKeyRightAlt, kKeyLeftCtrl}, {"--click", "--type", "x"}, {Char(to, 'x')}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back(kFile);
    FindRun run(args);
    ASSERT_EQ(run.target, to);
    run.State().keyboard = {c.held, c.held.back()};
    EXPECT_EQ(run(), kFound) << args[1];
    EXPECT_EQ(run.State().recorded.typed, c.typed) << args[1];
    for (const auto& click : run.State().recorded.clicks) {
      EXPECT_EQ(click.Modifiers, ui::KeyStroke{}) << args[1];
    }
    EXPECT_EQ(run.State().recorded.menus_opened, 0) << args[1];
    EXPECT_THAT(run.State().keyboard.Down, ::testing::UnorderedElementsAreArray(c.held)) << args[1];
  }
}

TEST(FindType, TypingRestoresAMinimisedWindowAndAnEmptyTextTypesNothing) {
  FindRun run({"--type", "", kFile});
  run.State().Window(run.target).Minimised = true;
  EXPECT_EQ(run(), kFound);
  EXPECT_EQ(run.desktop.Windows().ForegroundWindow(), run.target);
  EXPECT_FALSE(run.desktop.Search().IsMinimised(run.target));
  EXPECT_THAT(run.State().recorded.typed, IsEmpty());
}

// A window that takes the front stops typing at once: what would follow would go to it.
TEST(FindType, AnotherWindowInFrontStopsTypingAndSaysHowMuchWent) {
  const struct {
    std::size_t front_after;  // pieces of input taken before another window takes the front
    ui::WindowHandle front;   // 0: none in front
    std::string error;
  } cases[] = {
      {3, 2, "typing stopped after 2 characters and 1 key sent: \"Other\" took the front"},
      {1, 2, "typing stopped after 1 character and 0 keys sent: \"Other\" took the front"},
      // A key is held back as a character is.
      {2, 2, "typing stopped after 2 characters and 0 keys sent: \"Other\" took the front"},
      {4, 0, "typing stopped after 3 characters and 1 key sent: no window is in front any more"},
  };
  for (const auto& c : cases) {
    FindRun run({"--type", "ab", "--key", "tab", "--type", "cd", kFile});
    run.State().after_typed = [&] {
      if (run.State().recorded.typed.size() == c.front_after) run.State().SetForeground(c.front);
    };
    EXPECT_EQ(run(), kActionFailed) << c.error;
    EXPECT_EQ(run.console->error, "zonepick-find: " + c.error + "\r\n");
    EXPECT_EQ(run.console->out, "");
    EXPECT_EQ(run.State().recorded.typed.size(), c.front_after) << c.error;
    for (const auto& typed : run.State().recorded.typed) EXPECT_EQ(typed.To, run.target) << c.error;
  }
}

// Input for a window that cannot take it is dropped without a word: nothing is typed then.
TEST(FindType, AWindowThatTakesNoInputIs5BeforeAnythingIsTyped) {
  FindRun run({"--type", "ab", "--key", "enter", kFile});
  run.State().Window(run.target).Enabled = false;
  EXPECT_EQ(run(), kActionFailed);
  EXPECT_EQ(run.console->error, "zonepick-find: the window takes no input: it is disabled\r\n");
  EXPECT_THAT(run.State().recorded.typed, IsEmpty());
}

// A console window reads keys: the characters that the keys of its layout make go; any other
// would be lost there, and is refused before anything is typed.
TEST(FindType, AConsoleGetsOnlyWhatItsKeysMakeAndAnyOtherCharacterIs5BeforeAnythingIsTyped) {
  FindRun typed({"--type", "dir /w", "--key", "enter", kFile});
  typed.State().Window(typed.target).Console = true;
  EXPECT_EQ(typed(), kFound);
  EXPECT_EQ(typed.State().recorded.typed.size(), 7u);

  const std::pair<std::string, std::string> refused[] = {
      {"\xCE\xB1", "U+03B1"},            // α
      {"\xF0\x9F\x98\x80", "U+1F600"}};  // beyond 16 bits
  for (const auto& [exact, named] : refused) {
    FindRun run({"--type", "ab", "--key", "enter", "--type", "?", kFile});
    run.console->SetArgument(6, {"?", exact});
    run.State().Window(run.target).Console = true;
    EXPECT_EQ(run(), kActionFailed) << named;
    EXPECT_EQ(run.console->error,
              "zonepick-find: the console window cannot get " + named +
                  ", character 3 of the text: a console takes only the characters that the keys "
                  "of its keyboard layout make; nothing was typed\r\n");
    EXPECT_THAT(run.State().recorded.typed, IsEmpty()) << named;
  }
}

TEST(FindType, RefusedInputIs5AndSaysHowMuchWent) {
  FindRun run({"--type", "ab", kFile});
  run.State().after_typed = [&] { run.State().faults.input_fails = true; };
  EXPECT_EQ(run(), kActionFailed);
  EXPECT_EQ(run.console->error,
            "zonepick-find: typing stopped after 1 character and 0 keys sent: Windows refused "
            "the input\r\n");
}

// Input that went in counts, whether the window then read it, closed at it or stopped answering: a
// script that types the rest from the count must not type anything twice.
TEST(FindType, InputThatWentInCountsWhenTheWindowClosesOrStopsAnswering) {
  const struct {
    std::size_t after;  // pieces of input taken before the window closes or hangs
    bool hangs;
    int exit_code;
    std::string error;
  } cases[] = {
      {3, false, kActionFailed, "the window closed after 3 characters and 0 keys"},
      {7, false, kFound, ""},  // the last input, enter, closed it
      {3, true, kActionFailed,
       "typing stopped after 3 characters and 0 keys sent, the last not yet read when the window "
       "stopped answering"},
      {7, true, kActionFailed,
       "typing stopped after 6 characters and 1 key sent, the last not yet read when the window "
       "stopped answering"},
  };
  for (const auto& c : cases) {
    FindRun run({"--type", "abcdef", "--key", "enter", kFile});
    run.State().after_typed = [&] {
      if (run.State().recorded.typed.size() != c.after) return;
      if (c.hangs) {
        run.State().Window(run.target).Hung = true;
      } else {
        run.State().Window(run.target).HidesAt = run.desktop.Now();
        run.State().Window(run.target).ClosesAt = run.desktop.Now();
      }
    };
    EXPECT_EQ(run(), c.exit_code) << c.error;
    EXPECT_EQ(run.console->error, c.error.empty() ? "" : "zonepick-find: " + c.error + "\r\n");
    // The line says where the region was, though the window has gone since.
    EXPECT_EQ(run.console->out, c.exit_code == kFound ? "130 90 101 63\r\n" : "") << c.error;
    EXPECT_EQ(run.State().recorded.typed.size(), c.after) << c.error;
  }
}

TEST(FindType, AClickThatClosesTheWindowIsDoneAndNothingIsTypedAfterIt) {
  FindRun alone({"--click", kFile});
  alone.State().after_click = [&] { alone.State().Window(alone.target).HidesAt = 0; };
  EXPECT_EQ(alone(), kFound);

  FindRun typing({"--click", "--type", "ab", kFile});
  typing.State().after_click = [&] { typing.State().Window(typing.target).HidesAt = 0; };
  EXPECT_EQ(typing(), kActionFailed);
  EXPECT_EQ(typing.console->error, "zonepick-find: the window has closed: nothing was typed\r\n");
  EXPECT_THAT(typing.State().recorded.typed, IsEmpty());

  FindRun hangs({"--click", "--type", "ab", kFile});
  hangs.State().after_click = [&] { hangs.State().Window(hangs.target).Hung = true; };
  EXPECT_EQ(hangs(), kActionFailed);
  EXPECT_EQ(hangs.console->error,
            "zonepick-find: the window stopped answering at the click at (180, 121)\r\n");
  EXPECT_THAT(hangs.State().recorded.typed, IsEmpty());
}

TEST(FindType, ABadKeyNameIs4BeforeAnythingIsClickedOrTyped) {
  for (const std::string key : {"ctrl+", "enter2"}) {
    FindRun run({"--click", "--type", "abc", "--key", "enter", "--key", key, kFile});
    EXPECT_EQ(run(), kBadInput) << key;
    EXPECT_THAT(run.console->error,
                ::testing::StartsWith("zonepick-find: --key: \"" + key + "\" is no key; keys are"))
        << key;
    EXPECT_THAT(run.console->error, HasSubstr("(zonepick-find --help tells more)\r\n"));
    EXPECT_THAT(run.State().recorded.clicks, IsEmpty()) << key;
    EXPECT_THAT(run.State().recorded.typed, IsEmpty()) << key;
    EXPECT_EQ(run.desktop.Windows().ForegroundWindow(), run.other) << key;
  }
  for (const std::string option : {"--type", "--key", "--at"}) {
    FindRun run({kFile, option});
    EXPECT_EQ(run(), kBadInput) << option;
    EXPECT_EQ(run.console->error,
              "zonepick-find: " + option + " needs a value (zonepick-find --help tells more)\r\n");
  }
}

TEST(FindType, TheTextIsReadAsUtf8WithBrokenBytesAsReplacementCharacters) {
  const struct {
    std::string exact;
    std::vector<std::uint32_t> typed;
  } cases[] = {
      {"a=b", {'a', '=', 'b'}},       {"\xC3", {0xFFFD}},
      {"\xC3x", {0xFFFD, 'x'}},       {"\x80\xE2\x82", {0xFFFD, 0xFFFD}},
      {"\xF4\x90\x80\x80", {0xFFFD}},  // above U+10FFFF
  };
  for (const auto& c : cases) {
    FindRun run({"--type", "?", kFile});
    run.console->SetArgument(2, {"?", c.exact});
    EXPECT_EQ(run(), kFound);
    std::vector<std::uint32_t> typed;
    for (const auto& input : run.State().recorded.typed) typed.push_back(input.Character);
    EXPECT_EQ(typed, c.typed) << c.exact;
  }
  FindRun equals({"--type=x=y", kFile});
  EXPECT_EQ(equals(), kFound);
  EXPECT_EQ(equals.State().recorded.typed.size(), 3u);
}

}  // namespace
