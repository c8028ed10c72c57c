// The rule that finds the picked window again, as a table against the simulated desktop.
#include "common/window_match.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "common/capture.h"
#include "tests/fixtures.h"
#include "ui/sim/desktop.h"

namespace {

using ::testing::ElementsAre;

TEST(ParseIdentityLine, SplitsAtTheFirstTwoBarsAndKnowsFocus) {
  struct Case {
    std::string line;
    bool parsed;
    bool focus;
    std::string exe, window_class, title;
  } cases[] = {
      {"notepad.exe|Notepad|Untitled - Notepad", true, false, "notepad.exe", "Notepad",
       "Untitled - Notepad"},
      {"a.exe|C|x|y|", true, false, "a.exe", "C", "x|y|"},
      {"||", true, false, "", "", ""},
      {"FOCUS", true, true, "", "", ""},
      {"focus", false, false, "", "", ""},
      {"FOCUS ", false, false, "", "", ""},
      {"a.exe|C", false, false, "", "", ""},
  };
  for (const auto& c : cases) {
    const auto query = common::ParseIdentityLine(c.line);
    ASSERT_EQ(bool(query), c.parsed) << c.line;
    if (!query) continue;
    EXPECT_EQ(query->Focus, c.focus) << c.line;
    EXPECT_EQ(query->ExeFileName, c.exe) << c.line;
    EXPECT_EQ(query->WindowClass, c.window_class) << c.line;
    EXPECT_EQ(query->TitleStart, c.title) << c.line;
  }
}

// A desktop of windows that differ from "notepad.exe|Notepad|Untitled - Notepad" in one thing each.
class WindowMatch : public ::testing::Test {
 protected:
  WindowMatch() : desktop({"zonepick-find.exe"}) {
    // Added from the bottom up: the last one is in front.
    Add("untitled", "\\Device\\HarddiskVolume2\\Windows\\NOTEPAD.EXE", "Notepad",
        "Untitled - Notepad");
    Add("bars", "C:\\apps\\app.exe", "App", "a|b|c");
    Add("lines", "C:\\apps\\app.exe", "App", "two\r\nlines\n");
    Add("hidden", "notepad.exe", "Notepad", "Hidden - Notepad").Visible = false;
    Add("own", "notepad.exe", "Notepad", "Own - Notepad").Process = sim::kOwnProcess;
    Add("minimised", "notepad.exe", "Notepad", "Minimised - Notepad").Minimised = true;
    auto& hung = Add("hung", "hung.exe", "Hung", "never asked");
    hung.Hung = true;
    hung.StoredTitle = "Hung window";
    Add("long", "long.exe", "Long", std::string(300, 'x'));
    // On another virtual desktop: visible by its style, but nowhere a person sees it.
    Add("cloaked", "notepad.exe", "Notepad", "Cloaked - Notepad").Cloaked = true;
    // Answers the title message otherwise than the caption the system keeps.
    Add("answers", "answers.exe", "Answers", "Asked title").StoredTitle = "Stored title";
    auto& hung_other = Add("hung other", "answers.exe", "Answers", "Asked title");
    hung_other.Hung = true;
    hung_other.StoredTitle = "Kept title";
    Add("notes", "notepad.exe", "Notepad", "Notes.txt - Notepad");
  }

  sim::TargetWindow& Add(const std::string& name, const std::string& path,
                         const std::string& window_class, const std::string& title) {
    sim::TargetWindow window = fixtures::Target(title);
    window.ImagePath = path;
    window.ClassName = window_class;
    const ui::WindowHandle handle = desktop.State().AddWindow(window);
    names[handle] = name;
    return desktop.State().Window(handle);
  }

  // The names of the windows the line finds, the one in front first.
  std::vector<std::string> Found(const std::string& line) {
    std::vector<std::string> found;
    const auto query = common::ParseIdentityLine(line);
    if (!query) return {"<not an identity line>"};
    for (const ui::WindowHandle window :
         common::FindWindows(desktop.Windows(), desktop.Search(), *query)) {
      found.push_back(names.at(window));
    }
    return found;
  }

  sim::Desktop desktop;
  std::map<ui::WindowHandle, std::string> names;
};

TEST_F(WindowMatch, ExecutableAnyCaseClassExactTitleAPrefixByteForByte) {
  struct Case {
    std::string line;
    std::vector<std::string> found;
  } cases[] = {
      {"notepad.exe|Notepad|Untitled - Notepad", {"untitled"}},
      {"NotePad.EXE|Notepad|Untitled", {"untitled"}},
      {"notepad|Notepad|Untitled", {}},
      {"notepad.exe|notepad|Untitled", {}},
      {"notepad.exe|Notepad |Untitled", {}},
      {"notepad.exe|Notepad|untitled", {}},
      {"notepad.exe|Notepad|Untitled - Notepad ", {}},
      {"notepad.exe|Notepad| Untitled", {}},
      // An empty title matches every title; hidden windows and our own never match; a minimised
      // one does.
      {"notepad.exe|Notepad|", {"notes", "minimised", "untitled"}},
      {"app.exe|App|a|b", {"bars"}},
      {"app.exe|App|a|c", {}},
      // A line break in a title reads as a space, as the pickers write it.
      {"app.exe|App|two  lines ", {"lines"}},
      // Read without asking the window, which would never answer.
      {"hung.exe|Hung|Hung window", {"hung"}},
      {"notepad.exe|Notepad|Own", {}},
      {"notepad.exe|Notepad|Hidden", {}},
      {"notepad.exe|Notepad|Cloaked", {}},
      // As far as the pickers read a title: 254 characters.
      {"long.exe|Long|" + std::string(254, 'x'), {"long"}},
      {"long.exe|Long|" + std::string(255, 'x'), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(c.line), c.found) << c.line;
  EXPECT_EQ(desktop.Now(), 0) << "no window was waited for";
}

// The pickers ask the window for its title, so a window whose answer differs from the caption
// the system keeps is found by either; one that does not answer holds the search up no longer than
// it held up the pick.
TEST_F(WindowMatch, ATitleTheWindowAnswersMatchesTooWithinThePickersTimeLimit) {
  struct Case {
    std::string line;
    std::vector<std::string> found;
    std::int64_t waited_ms;
  } cases[] = {
      // Each window of the executable and class whose kept title differs is asked, once.
      {"answers.exe|Answers|Stored", {"answers"}, common::kTitleTimeoutMs},
      {"answers.exe|Answers|Kept", {"hung other"}, 0},
      {"answers.exe|Answers|Asked", {"answers"}, common::kTitleTimeoutMs},
      {"answers.exe|Answers|Neither", {}, common::kTitleTimeoutMs},
  };
  for (const auto& c : cases) {
    const std::int64_t before = desktop.Now();
    EXPECT_EQ(Found(c.line), c.found) << c.line;
    EXPECT_EQ(desktop.Now() - before, c.waited_ms) << c.line;
  }
  EXPECT_EQ(
      common::MatchCountNote(desktop.Windows(), desktop.Search(), "answers.exe|Answers|Asked"),
      "Matches 1 window now.");
}

TEST_F(WindowMatch, FocusIsTheWindowInFrontWhenItIsAnotherProgramsWindow) {
  const auto handle_of = [&](const std::string& name) {
    for (const auto& [handle, n] : names)
      if (n == name) return handle;
    return ui::WindowHandle{0};
  };
  struct Case {
    std::string foreground;
    std::vector<std::string> found;
  } cases[] = {{"bars", {"bars"}},
               {"hidden", {"hidden"}},
               {"own", {}},
               {"", {}},
               // The console the script was started from, in front as it starts.
               {"console", {}}};
  Add("console", "conhost.exe", "ConsoleWindowClass", "cmd").Process = 300;
  desktop.State().console_window = handle_of("console");
  for (const auto& c : cases) {
    desktop.State().SetForeground(handle_of(c.foreground));
    EXPECT_EQ(Found("FOCUS"), c.found) << c.foreground;
  }
}

TEST_F(WindowMatch, AnActivatedWindowComesFirst) {
  EXPECT_THAT(Found("notepad.exe|Notepad|"), ElementsAre("notes", "minimised", "untitled"));
  for (const auto& [handle, name] : names) {
    if (name == "untitled") desktop.Search().Activate(handle);
  }
  EXPECT_THAT(Found("notepad.exe|Notepad|"), ElementsAre("untitled", "notes", "minimised"));
}

}  // namespace
