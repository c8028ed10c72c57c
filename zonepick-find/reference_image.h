// The picture --until-looks waits for, read before any window is looked for, so a bad one ends the
// run at once.
#pragma once

#include "ui/files.h"
#include "ui/imaging.h"
#include "ui/picture.h"
#include "zonepick-find/region.h"

// Throws Failure (kBadInput) naming the file when it cannot be read, holds no PNG or BMP picture,
// or its picture is not of the region's size.
ui::Picture ReadReference(ui::Imaging& images, ui::FileSystem& files, const ui::FileName& name,
                          const Region& region);
