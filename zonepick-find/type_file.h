// The text of a --type-file, read before anything is clicked or typed.
#pragma once

#include <vector>

#include "ui/files.h"
#include "zonepick-find/input_step.h"

// The file's characters, with or without a UTF-8 byte order mark, and each line break (CR LF, a
// lone LF or a lone CR) as the enter key. Throws Failure (kBadInput) naming the file when it cannot
// be read, is larger than 1 MB, or is no UTF-8 text (with the first bad byte's offset).
std::vector<InputStep> ReadTypeFile(ui::FileSystem& files, const ui::FileName& name);
