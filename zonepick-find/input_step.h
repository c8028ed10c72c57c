// One --type or --key, in the command line's order.
#pragma once

#include <string>

#include "ui/types.h"

// The characters of a --type, or a --key.
struct InputStep {
  std::u32string Text;
  bool IsKey = false;
  ui::KeyStroke Key;
};
