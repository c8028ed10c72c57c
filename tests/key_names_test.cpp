// The names --key takes, and the names it refuses before anything is sent.
#include "zonepick-find/key_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

ui::KeyStroke Stroke(ui::KeyCode key, bool ctrl = false, bool alt = false, bool shift = false,
                     bool win = false) {
  ui::KeyStroke stroke;
  stroke.Key = key;
  stroke.Ctrl = ctrl;
  stroke.Alt = alt;
  stroke.Shift = shift;
  stroke.Win = win;
  return stroke;
}

TEST(KeyNames, EachNamedKeyIsItsVirtualKeyWithTheModifiersBeforeIt) {
  const struct {
    std::string name;
    ui::KeyStroke stroke;
  } cases[] = {
      {"enter", Stroke(0x0D)},
      {"tab", Stroke(0x09)},
      {"esc", Stroke(0x1B)},
      {"space", Stroke(0x20)},
      {"backspace", Stroke(0x08)},
      {"delete", Stroke(0x2E)},
      {"left", Stroke(0x25)},
      {"up", Stroke(0x26)},
      {"right", Stroke(0x27)},
      {"down", Stroke(0x28)},
      {"home", Stroke(0x24)},
      {"end", Stroke(0x23)},
      {"pageup", Stroke(0x21)},
      {"pagedown", Stroke(0x22)},
      {"f1", Stroke(0x70)},
      {"f9", Stroke(0x78)},
      {"f10", Stroke(0x79)},
      {"f24", Stroke(0x87)},
      {"a", Stroke('A')},
      {"z", Stroke('Z')},
      {"0", Stroke('0')},
      {"9", Stroke('9')},
      {"ctrl+s", Stroke('S', true)},
      {"shift+tab", Stroke(0x09, false, false, true)},
      {"alt+f4", Stroke(0x73, false, true)},
      {"win+e", Stroke('E', false, false, false, true)},
      {"ctrl+alt+shift+win+delete", Stroke(0x2E, true, true, true, true)},
      {"shift+ctrl+home", Stroke(0x24, true, false, true)},
      {"Ctrl+S", Stroke('S', true)},
      {"ENTER", Stroke(0x0D)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseKeyName(c.name), c.stroke) << c.name;
  }
}

TEST(KeyNames, ANameThatIsNoKeyIsRefusedNamingIt) {
  for (const std::string name :
       {"", "return", "escape", "f0", "f25", "f01", "f100", "ab", "ctrl", "ctrl+", "+a", "ctrl++",
        "ctrl+ctrl+a", "meta+a", "ctrl-a", "a+ctrl", "é", " enter", "enter "}) {
    try {
      ParseKeyName(name);
      ADD_FAILURE() << "took \"" << name << "\"";
    } catch (const BadKeyName& error) {
      EXPECT_THAT(error.what(), ::testing::StartsWith("\"" + name + "\" is no key; keys are "))
          << name;
    }
  }
}

}  // namespace
