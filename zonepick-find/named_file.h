// A file the script named, read whole before anything is done.
#pragma once

#include <cstddef>
#include <string>

#include "ui/files.h"

// Its bytes, at most max_bytes of them; throws Failure (kBadInput) "cannot read NAMED: REASON" when
// it cannot be read, NAMED being how the message names it ("\"a.txt\"", "--type-file \"a.txt\"").
std::string ReadNamedFile(ui::FileSystem& files, const ui::FileName& name, const std::string& named,
                          std::size_t max_bytes);
