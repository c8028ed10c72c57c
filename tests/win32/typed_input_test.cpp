// Typed input on the real desktop: what a character and a key become in another program's window,
// e2e_target.exe, which writes down each keyboard message as its thread reads it. Each call returns
// only once the target has taken its input, so the file holds it as soon as the call is back.
#include <gtest/gtest.h>

#include "tests/win32/file_contents.h"
#include "tests/win32/other_process.h"
#include "ui/win32/input_sender.h"
#include "ui/win32/window_search.h"
#include "ui/win32/window_system.h"

namespace {

constexpr auto kTaken = ui::InputSender::InputOutcome::Taken;

std::string RecordFile() {
  std::string temp(MAX_PATH + 1, '\0');
  temp.resize(::GetTempPathA(DWORD(temp.size()), temp.data()));
  return temp + "zonepick-typed-" + std::to_string(::GetCurrentProcessId()) + ".txt";
}

ui::KeyStroke Stroke(ui::KeyCode key, bool ctrl, bool alt, bool shift) {
  ui::KeyStroke stroke;
  stroke.Key = key;
  stroke.Ctrl = ctrl;
  stroke.Alt = alt;
  stroke.Shift = shift;
  return stroke;
}

class TypedInputTest : public ::testing::Test {
 protected:
  explicit TypedInputTest(const std::string& options = "")
      : record_(RecordFile()),
        target_(test::TargetCommand(options + " --record-clicks \"" + record_ + "\"",
                                    "Zonepick typed", 200, 150, 200, 150)) {}
  ~TypedInputTest() override { ::DeleteFileA(record_.c_str()); }

  void SetUp() override {
    ASSERT_TRUE(target_.Window());
    search_.Activate(target_.Handle());
    for (int attempt = 0; attempt < 250 && windows_.ForegroundWindow() != target_.Handle();
         ++attempt) {
      ::Sleep(20);
    }
    ASSERT_EQ(windows_.ForegroundWindow(), target_.Handle());
  }

  std::string Received() const { return test::ReadAll(record_); }

  std::string record_;
  test::OtherProcess target_;
  win32::WindowSystem windows_;
  win32::WindowSearch search_;
  win32::InputSender input_;
};

// Characters arrive as themselves, outside the code page and beyond 16 bits too (as the UTF-16
// halves a window reads), and never as the keys of a layout.
TEST_F(TypedInputTest, ACharacterArrivesAsItselfAndIsTakenWhenTheCallReturns) {
  const std::pair<std::uint32_t, std::string> cases[] = {
      {'a', "char 0061\n"},   {'A', "char 0041\n"},    {0xE9, "char 00E9\n"},
      {0x3B1, "char 03B1\n"}, {0x20AC, "char 20AC\n"}, {0x1F600, "char D83D\nchar DE00\n"},
  };
  std::string expected;
  for (const auto& [character, lines] : cases) {
    ASSERT_EQ(input_.TypeCharacter(target_.Handle(), character), kTaken) << character;
    expected += lines;
    EXPECT_EQ(Received(), expected) << character;
  }
}

// A key arrives with its modifiers held as the target's thread reads it, and makes the character
// the system makes of it (Enter a carriage return, Ctrl+A control character 1).
TEST_F(TypedInputTest, AKeyArrivesWithItsModifiersHeldAndIsTakenWhenTheCallReturns) {
  const std::pair<ui::KeyStroke, std::string> cases[] = {
      {Stroke(0x0D, false, false, false), "key 0D -\nchar 000D\n"},
      {Stroke('A', true, false, false), "key 41 ctrl\nchar 0001\n"},
      {Stroke(0x09, false, false, true), "key 09 shift\nchar 0009\n"},
      {Stroke(0x25, false, false, false), "key 25 -\n"},
      {Stroke(0x2E, true, false, true), "key 2E ctrl+shift\n"},
      {Stroke(0x74, false, false, false), "key 74 -\n"},
      {Stroke('S', true, false, true), "key 53 ctrl+shift\nchar 0013\n"},
      {Stroke('X', false, true, false), "key 58 alt\nchar 0078\n"},
  };
  std::string expected;
  for (const auto& [stroke, lines] : cases) {
    ASSERT_EQ(input_.PressKey(target_.Handle(), stroke), kTaken) << lines;
    expected += lines;
    EXPECT_EQ(Received(), expected) << lines;
  }
  // Every modifier was let go again.
  for (const int modifier : {VK_CONTROL, VK_MENU, VK_SHIFT}) {
    EXPECT_GE(::GetAsyncKeyState(modifier), 0) << modifier;
  }
}

// A key that closes the window was taken: the window is gone, or hidden as it closes, a moment
// after, long before a probe of a closing window gives up.
TEST_F(TypedInputTest, AKeyThatClosesTheWindowWasTakenAndIsToldAtOnce) {
  const ULONGLONG started = ::GetTickCount64();
  EXPECT_EQ(input_.PressKey(target_.Handle(), Stroke(VK_F4, false, true, false)),
            ui::InputSender::InputOutcome::TakerGone);
  EXPECT_LT(::GetTickCount64() - started, 1000u);
  EXPECT_EQ(Received(), "key 73 alt\n");
}

class ClickInputTest : public TypedInputTest {
 protected:
  // A click on the button it draws at (70, 60), 60 x 24, opens its dialog.
  ClickInputTest() : TypedInputTest("--save-dialog --button-at 70,60") {}
  ui::Point OnTheButton() const {
    POINT middle{100, 72};
    ::ClientToScreen(target_.Window(), &middle);
    return {middle.x, middle.y};
  }
};

// A click that opens a dialog of the program's own is handled when the call is back: the dialog is
// there and in front, so nothing typed after it can go to the window clicked.
TEST_F(ClickInputTest, AClickIsHandledWhenTheCallIsBack) {
  EXPECT_EQ(input_.Click(target_.Handle(), OnTheButton(), ui::MouseButton::Left, 1), kTaken);
  const HWND dialog = ::FindWindowA("ZonepickE2EDialog", "Save As");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(::GetForegroundWindow(), dialog);
  EXPECT_FALSE(search_.IsEnabled(target_.Handle()));
  EXPECT_EQ(Received(), "left 100 72\n");
}

}  // namespace
