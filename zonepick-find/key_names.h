// The keys --key names: "enter", "f5", "ctrl+s", "shift+tab".
#pragma once

#include <string>

#include "ui/types.h"

// A name that is no key, or modifiers without one.
class BadKeyName : public ui::Error {
 public:
  using ui::Error::Error;
};

// The key and the modifiers before it, each followed by "+", in any case; throws BadKeyName.
ui::KeyStroke ParseKeyName(const std::string& name);
