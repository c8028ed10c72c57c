#include "zonepick-find/key_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "zonepick-find/whole_number.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The virtual-key code of a key's own name; 0 when there is none.
ui::KeyCode KeyCodeOf(const std::string& key) {
  const std::pair<const char*, ui::KeyCode> named[] = {
      {"enter", 0x0D},  {"tab", 0x09},  {"esc", 0x1B},    {"space", 0x20},    {"backspace", 0x08},
      {"delete", 0x2E}, {"left", 0x25}, {"up", 0x26},     {"right", 0x27},    {"down", 0x28},
      {"home", 0x24},   {"end", 0x23},  {"pageup", 0x21}, {"pagedown", 0x22},
  };
  for (const auto& [name, code] : named) {
    if (key == name) return code;
  }
  if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
    // Letters and digits are their upper-case characters' codes.
    return ui::KeyCode(std::toupper(static_cast<unsigned char>(key[0])));
  }
  // f1 to f24, as the key caps say: no leading zero.
  if (key.size() >= 2 && key[0] == 'f' && key[1] != '0') {
    if (const auto number = ParseWholeNumber(key.substr(1), 1, 24)) {
      return ui::KeyCode(0x70 + *number - 1);
    }
  }
  return 0;
}

}  // namespace

ui::KeyStroke ParseKeyName(const std::string& name) {
  const auto bad = [&] {
    return BadKeyName("\"" + name +
                      "\" is no key; keys are enter, tab, esc, space, backspace, delete, left, "
                      "right, up, down, home, end, pageup, pagedown, f1 to f24, a to z and 0 to 9, "
                      "each after any of ctrl+, alt+, shift+ and win+");
  };
  ui::KeyStroke stroke;
  std::string rest = Lower(name);
  for (std::size_t plus; (plus = rest.find('+')) != std::string::npos;) {
    const std::string modifier = rest.substr(0, plus);
    bool* held = modifier == "ctrl"    ? &stroke.Ctrl
                 : modifier == "alt"   ? &stroke.Alt
                 : modifier == "shift" ? &stroke.Shift
                 : modifier == "win"   ? &stroke.Win
                                       : nullptr;
    if (held == nullptr || *held) throw bad();
    *held = true;
    rest = rest.substr(plus + 1);
  }
  stroke.Key = KeyCodeOf(rest);
  if (stroke.Key == 0) throw bad();
  return stroke;
}
