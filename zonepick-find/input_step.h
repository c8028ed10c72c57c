// One --type or --key, in the command line's order.
#pragma once

#include <string>

#include "ui/files.h"
#include "ui/types.h"

// The characters of a --type, or a --key; a --type-file's text is read into one of each for its
// lines and their line breaks before the run begins.
struct InputStep {
  std::u32string Text;
  bool IsKey = false;
  ui::KeyStroke Key;
  ui::FileName TextFile;  // --type-file, until it is read
};
