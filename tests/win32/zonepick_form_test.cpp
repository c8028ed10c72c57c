// The main tool's form on the real desktop, run as the program runs it, with a person on another
// thread who answers its boxes, drags over its picture and presses its keys: how a quit message and
// a box that takes the mouse in the middle of a drag end up.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "tests/win32/file_contents.h"
#include "tests/win32/mouse_taker.h"
#include "tests/win32/shown_pixels.h"
#include "tests/win32/test_thread.h"
#include "ui/program.h"
#include "ui/win32/desktop.h"
#include "ui/win32/text.h"
#include "zonepick/main_form.h"

namespace {

using test::ReadAll;

void WriteAll(const std::string& name, const std::string& bytes) {
  win32::FileHandle file(
      ::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  DWORD written = 0;
  ::WriteFile(file.Get(), bytes.data(), DWORD(bytes.size()), &written, nullptr);
}

// What the person does, from a thread of their own, while the tool runs on the test's thread.
class Person {
 public:
  explicit Person(DWORD tool_thread) : tool_thread_(tool_thread) {}

  // The box or dialog of that caption once it shows, or null after ten seconds.
  HWND Box(const char* caption) const { return test::WaitForWindow("#32770", caption); }
  // Whether a box or dialog of that caption shows within a second, for one that must not.
  static bool Shows(const char* caption) {
    for (int tries = 0; tries < 50; ++tries) {
      if (::FindWindowA("#32770", caption)) return true;
      ::Sleep(20);
    }
    return false;
  }
  // OK, and back once the box has gone.
  static void Ok(HWND box) {
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    for (int tries = 0; tries < 250 && ::IsWindow(box); ++tries) ::Sleep(20);
  }
  HWND Form() const { return test::WaitForWindow("ZonepickForm", "Zonepick"); }
  HWND Picture() const { return ::FindWindowExA(Form(), nullptr, "ZonepickImage", nullptr); }
  void Key(WORD key) const { ::PostMessageA(Form(), WM_KEYDOWN, key, 0); }
  void Mouse(UINT message, WPARAM buttons, int x, int y) const {
    ::PostMessageA(Picture(), message, buttons, MAKELPARAM(x, y));
    ::Sleep(100);  // time for the tool to handle it and paint
  }
  void Quit() {
    ::PostThreadMessageA(tool_thread_, WM_QUIT, 0, 0);
    quit_posted_ = true;
  }
  bool QuitPosted() const { return quit_posted_; }

 private:
  DWORD tool_thread_;
  bool quit_posted_ = false;
};

class ZonepickFormTest : public ::testing::Test {
 protected:
  ZonepickFormTest() {
    std::string temp(MAX_PATH + 1, '\0');
    temp.resize(::GetTempPathA(DWORD(temp.size()), temp.data()));
    file_ = temp + "zonepick-form-test-" + std::to_string(::GetCurrentProcessId()) + ".txt";
    WriteAll(file_, "previous");
  }
  ~ZonepickFormTest() override {
    ::SetFileAttributesA(file_.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileA(file_.c_str());
  }

  // Runs the tool to its end with the person's script beside it; the tool's exit code. Whatever
  // the script leaves open, a last quit ends the run.
  int Run(const std::function<void(Person&)>& script) {
    win32::Desktop desktop(win32::FromUtf8("zonepick.exe \"" + file_ + "\"").c_str());
    Person person(::GetCurrentThreadId());
    ended_ = false;
    int exit_code = -1;
    {
      test::TestThread thread([&] {
        script(person);
        // A quit the script posted must end the tool by itself.
        for (int tries = 0; tries < 250 && person.QuitPosted() && !ended_; ++tries) ::Sleep(20);
        if (!ended_) person.Quit();
      });
      exit_code = ui::RunProgram<TMainForm>(desktop);
      ended_ = true;
    }
    // A quit the run did not take would end the next test's first box.
    MSG left;
    while (::PeekMessageA(&left, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    return exit_code;
  }

  std::string file_;
  std::atomic<bool> ended_{false};
};

const char kTitleDialog[] = "Edit Window Title";

// Drags over the blank picture (before any grab) from (30, 40) to (130, 100) without releasing.
void DragWithoutRelease(const Person& person) {
  person.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 30, 40);
  person.Mouse(WM_MOUSEMOVE, MK_LBUTTON, 130, 100);
}

void Select(const Person& person) {
  DragWithoutRelease(person);
  person.Mouse(WM_LBUTTONUP, 0, 130, 100);
}

// A quit message, as a program that ends others politely posts it, ends the tool with 0 only after
// a saved region; one that ends a box leaves the box unanswered, so nothing after it runs.
TEST_F(ZonepickFormTest, AQuitEndsTheToolAsAnAbortUntilARegionIsSaved) {
  const std::string saved = "||\r\n1\r\n30\r\n40\r\n100\r\n60\r\n";
  struct Case {
    const char* what;
    std::function<void(Person&)> script;
    int exit_code;
    std::string file;
  } cases[] = {
      {"while the start box is open",
       [](Person& p) {
         if (p.Box("Information")) p.Quit();
       },
       1, "previous"},
      {"with no region saved",
       [](Person& p) {
         p.Ok(p.Box("Information"));
         p.Quit();
       },
       1, "previous"},
      {"while the title dialog is open: nothing is written",
       [](Person& p) {
         p.Ok(p.Box("Information"));
         Select(p);
         if (p.Box(kTitleDialog)) p.Quit();
       },
       1, "previous"},
      {"while the confirmation is open: the region is saved",
       [](Person& p) {
         p.Ok(p.Box("Information"));
         Select(p);
         p.Ok(p.Box(kTitleDialog));
         if (p.Box("Information")) p.Quit();
       },
       0, saved},
      {"after a saved region",
       [](Person& p) {
         p.Ok(p.Box("Information"));
         Select(p);
         p.Ok(p.Box(kTitleDialog));
         p.Ok(p.Box("Information"));
         p.Quit();
       },
       0, saved},
      {"while the error box of a refused save is open: no Cancel, no end of the process",
       [this](Person& p) {
         p.Ok(p.Box("Information"));
         ::SetFileAttributesA(file_.c_str(), FILE_ATTRIBUTE_READONLY);
         Select(p);
         p.Ok(p.Box(kTitleDialog));
         if (p.Box("Zonepick")) p.Quit();
       },
       1, "previous"},
  };
  for (const Case& c : cases) {
    WriteAll(file_, "previous");
    EXPECT_EQ(Run(c.script), c.exit_code) << c.what;
    EXPECT_EQ(ReadAll(file_), c.file) << c.what;
    ::SetFileAttributesA(file_.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

// Ended by a quit, the box before the grab is not taken for OK: the form never hides for the grab
// and comes back after it. (It hides, for a moment or two under Wine, as it is destroyed.)
TEST_F(ZonepickFormTest, AQuitAtTheBoxBeforeTheGrabEndsTheToolWithoutTheGrab) {
  bool hidden = false, back = false;
  const int exit_code = Run([&](Person& p) {
    p.Ok(p.Box("Information"));
    const HWND form = p.Form();
    p.Key(VK_F7);
    if (!p.Box("Information")) return;
    p.Quit();
    for (; !ended_ && ::IsWindow(form); ::Sleep(20)) {
      const bool visible = ::IsWindowVisible(form) != FALSE;
      back |= hidden && visible;
      hidden |= !visible;
    }
  });
  EXPECT_EQ(exit_code, 1);
  EXPECT_FALSE(back);
}

// The top-left part of the picture, where the band and the drag aids of DragWithoutRelease lie and
// no box covers them.
std::vector<ui::Color> DragArea(const Person& person) {
  return test::ShownPixels(person.Picture(), 300, 260);
}

// The area once it shows what is expected (or does not, as asked), or as it is after two seconds:
// the tool paints when it gets to it.
std::vector<ui::Color> DragAreaOnceItIs(const Person& person,
                                        const std::vector<ui::Color>& expected, bool equal) {
  std::vector<ui::Color> shown = DragArea(person);
  for (int tries = 0; tries < 100 && (shown == expected) != equal; ++tries) {
    ::Sleep(20);
    shown = DragArea(person);
  }
  return shown;
}

// When the mouse is taken in the middle of a drag, the band and the aids go, and the release that
// follows selects nothing.
TEST_F(ZonepickFormTest, ADragThatLosesTheMouseLeavesNoBandAndSelectsNothing) {
  test::MouseTaker taker;  // on the tool's thread, whose capture it takes
  struct Case {
    const char* what;
    std::function<void(Person&)> take;
    bool box;  // the taker is a box, answered after the look
  } cases[] = {
      {"F8 opens a box", [](Person& p) { p.Key(VK_F8); }, true},
      {"another window takes the capture", [&taker](Person&) { taker.TakeSoon(); }, false},
  };
  for (const Case& c : cases) {
    std::vector<ui::Color> blank, dragging, after;
    bool title_dialog = false;
    Run([&](Person& p) {
      p.Ok(p.Box("Information"));
      // The first press gives the picture a blank bitmap.
      p.Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
      p.Mouse(WM_LBUTTONUP, 0, 5, 5);
      blank = DragArea(p);
      DragWithoutRelease(p);
      dragging = DragAreaOnceItIs(p, blank, false);
      c.take(p);
      const HWND box = c.box ? p.Box("Information") : nullptr;
      after = DragAreaOnceItIs(p, blank, true);
      if (box) Person::Ok(box);
      p.Mouse(WM_LBUTTONUP, 0, 130, 100);
      title_dialog = Person::Shows(kTitleDialog);
    });
    EXPECT_NE(dragging, blank) << c.what << ": the band and the aids show during the drag";
    EXPECT_EQ(after, blank) << c.what;
    EXPECT_FALSE(title_dialog) << c.what << ": the release selected";
    EXPECT_EQ(ReadAll(file_), "previous") << c.what;
  }
}

}  // namespace
