// Finding a window again on the real desktop, and acting on it: the window list in z-order, titles
// as the pickers wrote them, our own windows left out, activation, what covers a point, and real
// clicks that land on the exact pixel. The targets are e2e_target.exe in processes of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/capture.h"
#include "common/identity_line.h"
#include "common/window_match.h"
#include "tests/win32/other_process.h"
#include "tests/win32/target_window.h"
#include "ui/win32/input_sender.h"
#include "ui/win32/window_search.h"
#include "ui/win32/window_system.h"

namespace {

using ::testing::ElementsAre;

// Polls for up to five seconds; the system and the other program answer in their own time.
template <class Condition>
bool Eventually(Condition condition) {
  for (int attempt = 0; attempt < 250; ++attempt) {
    if (condition()) return true;
    ::Sleep(20);
  }
  return condition();
}

std::ptrdiff_t PlaceOf(const std::vector<ui::WindowHandle>& list, ui::WindowHandle window) {
  return std::find(list.begin(), list.end(), window) - list.begin();
}

class WindowFindingTest : public ::testing::Test {
 protected:
  win32::WindowSystem windows;
  win32::WindowSearch search;
  win32::InputSender input;
};

TEST_F(WindowFindingTest, TheListIsInZOrderAndActivationPutsAWindowInFront) {
  test::OtherProcess below(test::TargetCommand("", "Zonepick below", 100, 100, 200, 150));
  test::OtherProcess above(test::TargetCommand("", "Zonepick above", 150, 150, 200, 150));
  ASSERT_TRUE(below.Window() && above.Window());
  search.Activate(above.Handle());
  ASSERT_TRUE(Eventually([&] { return windows.ForegroundWindow() == above.Handle(); }));
  auto list = search.TopLevelWindows();
  EXPECT_LT(PlaceOf(list, above.Handle()), PlaceOf(list, below.Handle()));
  EXPECT_LT(PlaceOf(list, below.Handle()), std::ptrdiff_t(list.size()));

  search.Activate(below.Handle());
  EXPECT_TRUE(Eventually([&] { return windows.ForegroundWindow() == below.Handle(); }));
  // The window's own thread raises it, a little after the system made it the foreground window.
  EXPECT_TRUE(Eventually([&] {
    list = search.TopLevelWindows();
    return PlaceOf(list, below.Handle()) < PlaceOf(list, above.Handle());
  }));

  const auto found = common::FindWindows(
      windows, search, *common::ParseIdentityLine("E2E_TARGET.exe|ZonepickE2ETarget|Zonepick "));
  EXPECT_THAT(found, ElementsAre(below.Handle(), above.Handle()));
}

// The title dialog's line counts the windows open now that the identity line with the edited title
// matches.
TEST_F(WindowFindingTest, TheTitleDialogsLineCountsTheWindowsOpenNow) {
  const std::string line = "e2e_target.exe|ZonepickE2ETarget|Zonepick count";
  EXPECT_EQ(common::MatchCountNote(windows, search, line), "Matches no window now.");
  test::OtherProcess first(test::TargetCommand("", "Zonepick count one", 100, 100, 200, 150));
  ASSERT_TRUE(first.Window());
  EXPECT_EQ(common::MatchCountNote(windows, search, line), "Matches 1 window now.");
  test::OtherProcess second(test::TargetCommand("", "Zonepick count two", 150, 150, 200, 150));
  ASSERT_TRUE(second.Window());
  EXPECT_EQ(common::MatchCountNote(windows, search, line),
            "Matches 2 windows now: keep more of the title.");
  EXPECT_EQ(common::MatchCountNote(windows, search, line + " two"), "Matches 1 window now.");
}

// The identity line a picker writes finds its window again, whatever the title holds: a line
// break, characters outside the code page.
TEST_F(WindowFindingTest, ATitleIsComparedAsThePickersWroteIt) {
  for (const std::string title :
       {"Zonepick two\r\nlines",
        "Zonepick R\xC3\xA9gion \xCE\xB1\xCE\xB2 \xE2\x82\xAC \xE4\xB8\xAD"}) {
    test::OtherProcess target(test::TargetCommand("", title, 120, 110, 200, 150));
    ASSERT_TRUE(target.Window()) << title;
    const common::WindowIdentity picked = common::ReadWindowIdentity(windows, target.Handle());
    EXPECT_EQ(windows.StoredWindowText(target.Handle(), common::kIdentityBufferSize),
              picked.WindowTitle)
        << "the stored title is what the window answers";
    const std::string line =
        common::IdentityLine(picked.ExeName, picked.WindowClass, picked.WindowTitle);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    EXPECT_THAT(common::FindWindows(windows, search, *common::ParseIdentityLine(line)),
                ElementsAre(target.Handle()))
        << line;
  }
}

TEST_F(WindowFindingTest, OurOwnWindowsNeverMatch) {
  test::TargetWindow own("Zonepick own window");
  const auto handle = reinterpret_cast<ui::WindowHandle>(own.Handle());
  ASSERT_THAT(search.TopLevelWindows(), ::testing::Contains(handle));
  EXPECT_EQ(search.WindowProcessId(handle), search.OwnProcessId());
  const common::WindowIdentity picked = common::ReadWindowIdentity(windows, handle);
  const std::string line =
      common::IdentityLine(picked.ExeName, picked.WindowClass, picked.WindowTitle);
  EXPECT_EQ(line, "win32_tests.exe|ZonepickTestTarget|Zonepick own window");
  EXPECT_TRUE(common::FindWindows(windows, search, *common::ParseIdentityLine(line)).empty());
  ::SetForegroundWindow(own.Handle());
  ASSERT_TRUE(Eventually([&] { return windows.ForegroundWindow() == handle; }));
  EXPECT_TRUE(common::FindWindows(windows, search, *common::ParseIdentityLine("FOCUS")).empty());
}

TEST_F(WindowFindingTest, ExecutableNamesCompareAsTheFileSystemDoes) {
  struct Case {
    std::string a, b;
    bool same;
  } cases[] = {{"notepad.exe", "NOTEPAD.EXE", true},
               {"r\xE9gion.exe", "R\xC9GION.EXE", true},
               {"notepad.exe", "notepad.ex", false},
               {"notepad.exe", "notepad.exe ", false},
               {"", "", true}};
  for (const auto& c : cases) EXPECT_EQ(search.SameFileName(c.a, c.b), c.same) << c.a << c.b;
}

TEST_F(WindowFindingTest, ActivationRestoresAMinimisedWindow) {
  test::OtherProcess target(test::TargetCommand("", "Zonepick minimised", 140, 130, 200, 150));
  ASSERT_TRUE(target.Window());
  ::ShowWindow(target.Window(), SW_MINIMIZE);
  ASSERT_TRUE(Eventually([&] { return search.IsMinimised(target.Handle()); }));
  EXPECT_TRUE(search.IsVisible(target.Handle())) << "a minimised window is still a visible one";
  search.Activate(target.Handle());
  EXPECT_TRUE(Eventually([&] {
    return !search.IsMinimised(target.Handle()) && windows.ForegroundWindow() == target.Handle();
  }));
  EXPECT_EQ(windows.ClientToScreen(target.Handle(), {0, 0}), (ui::Point{140, 130}));
}

TEST_F(WindowFindingTest, TheWindowAtAPointIsTheTopLevelOneThatCoversIt) {
  test::OtherProcess target(test::TargetCommand("", "Zonepick covered", 250, 200, 100, 60));
  ASSERT_TRUE(target.Window());
  search.Activate(target.Handle());
  ASSERT_TRUE(Eventually([&] { return search.TopLevelWindowAt({300, 230}) == target.Handle(); }));
  // Its client area runs from (230, 170) to (390, 290), over the target's middle.
  test::TargetWindow cover("Zonepick cover");
  EXPECT_TRUE(Eventually([&] {
    return search.TopLevelWindowAt({300, 230}) ==
           reinterpret_cast<ui::WindowHandle>(cover.Handle());
  }));
  EXPECT_EQ(search.TopLevelWindowAt({349, 259}),
            reinterpret_cast<ui::WindowHandle>(cover.Handle()));
}

// A round window of another process: its window region is the ellipse in its rectangle, which
// lies over its middle and none of its corners, where a point is another window's; a window without
// a region lies over all of its rectangle and nothing beyond.
TEST_F(WindowFindingTest, AShapedWindowLiesOverTheScreenAndIsAtAPointOnlyInItsWindowRegion) {
  test::OtherProcess below(test::TargetCommand("", "Zonepick below", 200, 150, 300, 200));
  test::OtherProcess round(
      test::TargetCommand("--round --topmost", "Zonepick round", 250, 200, 200, 100));
  ASSERT_TRUE(below.Window() && round.Window());
  const ui::Rect outer = windows.WindowRect(round.Handle());
  const ui::Point middle{(outer.left + outer.right) / 2, (outer.top + outer.bottom) / 2};
  const ui::Point corner{outer.left + 3, outer.top + 3};
  const auto pixel = [](ui::Point at) { return ui::Rect{at.x, at.y, at.x + 1, at.y + 1}; };
  EXPECT_TRUE(search.ShapeMeets(round.Handle(), pixel(middle)));
  EXPECT_FALSE(search.ShapeMeets(round.Handle(), pixel(corner)));
  EXPECT_FALSE(search.ShapeMeets(round.Handle(), pixel({outer.right - 4, outer.bottom - 4})));
  // From the corner to the middle, it meets the ellipse on the way.
  EXPECT_TRUE(search.ShapeMeets(round.Handle(), {corner.x, corner.y, middle.x, middle.y}));
  const ui::Rect below_outer = windows.WindowRect(below.Handle());
  EXPECT_TRUE(search.ShapeMeets(below.Handle(), pixel({below_outer.left, below_outer.top})));
  EXPECT_FALSE(search.ShapeMeets(below.Handle(), pixel({below_outer.right, below_outer.top})));
  EXPECT_TRUE(Eventually([&] { return search.TopLevelWindowAt(middle) == round.Handle(); }));
  EXPECT_EQ(search.TopLevelWindowAt(corner), below.Handle());
}

// A window shown whose thread is busy before it draws itself has its paint pending, as the system
// tells another process without a word to the window, until its thread has drawn it.
TEST_F(WindowFindingTest, AWindowHasItsPaintPendingUntilItsThreadHasDrawnIt) {
  test::OtherProcess drawn(test::TargetCommand("", "Zonepick drawn", 100, 100, 200, 150));
  test::OtherProcess slow(
      test::TargetCommand("--paint-after 1500", "Zonepick slow", 350, 100, 200, 150));
  ASSERT_TRUE(drawn.Window() && slow.Window());
  EXPECT_TRUE(Eventually([&] { return !search.HasPendingPaint(drawn.Handle()); }));
  const ULONGLONG shown = ::GetTickCount64();
  EXPECT_TRUE(search.HasPendingPaint(slow.Handle()));
  EXPECT_TRUE(Eventually([&] { return !search.HasPendingPaint(slow.Handle()); }));
  EXPECT_GE(::GetTickCount64() - shown, 1000u);
}

// The lines e2e_target.exe wrote for the clicks it got.
std::vector<std::string> RecordedClicks(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(WindowFindingTest, AClickLandsOnTheExactPixel) {
  char folder[MAX_PATH] = "";
  ::GetTempPathA(MAX_PATH, folder);
  const std::string file =
      std::string(folder) + "zonepick-clicks-" + std::to_string(::GetCurrentProcessId()) + ".txt";
  ::DeleteFileA(file.c_str());
  test::OtherProcess target(test::TargetCommand("--record-clicks \"" + file + "\"",
                                                "Zonepick clicks", 201, 151, 300, 200));
  ASSERT_TRUE(target.Window());
  search.Activate(target.Handle());
  ASSERT_TRUE(Eventually([&] { return windows.ForegroundWindow() == target.Handle(); }));
  struct Case {
    ui::Point client;
    ui::MouseButton button;
    int count;
    std::vector<std::string> lines;
  } cases[] = {
      {{0, 0}, ui::MouseButton::Left, 1, {"left 0 0"}},
      {{299, 199}, ui::MouseButton::Left, 1, {"left 299 199"}},
      {{150, 7}, ui::MouseButton::Left, 1, {"left 150 7"}},
      {{1, 198}, ui::MouseButton::Right, 1, {"right 1 198"}},
      {{77, 101}, ui::MouseButton::Middle, 1, {"middle 77 101"}},
      {{233, 55}, ui::MouseButton::Left, 2, {"left 233 55", "double 233 55"}},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    const ui::Point screen = windows.ClientToScreen(target.Handle(), c.client);
    ASSERT_EQ(input.Click(target.Handle(), screen, c.button, c.count),
              ui::InputSender::InputOutcome::Taken);
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_TRUE(Eventually([&] { return RecordedClicks(file).size() >= expected.size(); }));
    // Far apart in place and time, so no two clicks of the table make a double click.
    ::Sleep(::GetDoubleClickTime() + 100);
  }
  EXPECT_EQ(RecordedClicks(file), expected);
  POINT pointer{};
  ::GetCursorPos(&pointer);
  EXPECT_EQ((ui::Point{pointer.x, pointer.y}), windows.ClientToScreen(target.Handle(), {233, 55}));
  ::DeleteFileA(file.c_str());
}

}  // namespace
