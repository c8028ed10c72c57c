#include "ui/modifier_lift.h"

namespace ui {

ModifierLift LiftModifiers(const std::vector<KeyCode>& held) {
  std::vector<KeyCode> menu_keys;
  std::vector<KeyCode> others;
  for (const KeyCode key : held) (OpensAMenu(key) ? menu_keys : others).push_back(key);
  // Left Ctrl is up whenever it taps: lifted already before, not held when it taps after.
  const KeyEvent tap[] = {{kKeyLeftCtrl, false}, {kKeyLeftCtrl, true}};
  ModifierLift lift;
  for (const KeyCode key : others) lift.Before.push_back({key, true});
  if (!menu_keys.empty()) lift.Before.insert(lift.Before.end(), std::begin(tap), std::end(tap));
  for (const KeyCode key : menu_keys) lift.Before.push_back({key, true});
  for (const KeyCode key : menu_keys) lift.After.push_back({key, false});
  for (const KeyCode key : others) lift.After.push_back({key, false});
  if (!menu_keys.empty() && others.empty()) {
    lift.After.insert(lift.After.end(), std::begin(tap), std::end(tap));
  }
  return lift;
}

}  // namespace ui
