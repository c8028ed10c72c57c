// The first step: the region file the script named, read and parsed.
#pragma once

#include "common/region_file.h"
#include "ui/files.h"

// Throws Failure (kBadInput) naming the file when it cannot be read or is no region file.
common::RegionFile ReadRegion(ui::FileSystem& files, const ui::FileName& name);
