// Replacing a file's content so that a reader never sees half of it.
#pragma once

#include <string>

#include "ui/files.h"

namespace ui {

// Writes the bytes to a temporary file beside the name and puts it in place in one step, so a
// failure leaves the previous file (or none) as it was and no temporary file behind. In a folder
// that lets us write the file but not create others beside it, the file is written in place.
// Throws ui::InOutError naming the cause.
void WriteFileAtomically(FileSystem& files, const std::string& name, const std::string& bytes);

}  // namespace ui
