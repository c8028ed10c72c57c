#include "ui/modifier_lift.h"

namespace ui {

ModifierLift LiftModifiers(unsigned held) {
  // Alt and the Windows keys: the last four of kModifierKeys.
  constexpr unsigned kMenuKeys = 0xF0;
  ModifierLift lift;
  // Left Ctrl is up whenever it taps: lifted already before, not held when it taps after.
  const auto tap = [](KeyEvents& events) {
    events.Add(kKeyLeftCtrl, false);
    events.Add(kKeyLeftCtrl, true);
  };
  for (unsigned i = 0; i < 8; ++i) {
    if (i == 4 && (held & kMenuKeys)) tap(lift.Before);
    if (held & (1u << i)) lift.Before.Add(kModifierKeys[i], true);
  }
  // Alt and the Windows keys down first, so that another held modifier is the last key down.
  for (unsigned n = 4; n < 12; ++n) {
    if (held & (1u << (n % 8))) lift.After.Add(kModifierKeys[n % 8], false);
  }
  if ((held & kMenuKeys) && !(held & ~kMenuKeys)) tap(lift.After);
  return lift;
}

}  // namespace ui
