// Replacing a file's content so that a reader never sees half of it.
#pragma once

#include <cstdint>
#include <string>

#include "ui/files.h"

namespace ui {

// Writes the bytes to a new temporary file beside the file and puts it in place in one step, so a
// failure leaves the previous file (or none) as it was and no temporary file behind; the new
// content keeps what was set on the previous file. A symbolic link named is written through: the
// file it leads to is the one replaced, and the link stays. The file is written in place instead
// (emptied, then written, so a failure can leave it half written) when it has other names (hard
// links), which a replace would cut off, and when no temporary file can be made beside it (a
// folder that lets us write the file but not create others). Throws ui::InOutError naming the file
// by name.Shown.
void WriteFileAtomically(FileSystem& files, const FileName& name, const std::string& bytes);

// The temporary file's name for an exact name: in the same folder, so the replace stays on one
// volume, and short, so it fits wherever the name itself fits.
std::string TemporaryNameBeside(const std::string& exact, std::uint32_t token);

}  // namespace ui
