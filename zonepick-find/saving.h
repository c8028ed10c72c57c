// The region's picture saved in the file the script named.
#pragma once

#include <optional>

#include "ui/files.h"
#include "ui/imaging.h"
#include "ui/picture.h"
#include "ui/screen_pixels.h"
#include "ui/window_search.h"
#include "ui/window_system.h"
#include "zonepick-find/region.h"

struct SaveRequest {
  ui::FileName File;            // BMP when the name it gets ends in ".bmp", PNG otherwise
  bool BroughtToFront = false;  // a covered region then needs no hint that --activate would help
};

// Saves the look given, or looks at the region now when there is none, all or nothing: an older
// file of the name stays as it was unless the new one is whole. Throws Failure (kActionFailed)
// when the region cannot be seen or the file cannot be written.
void SaveRegionImage(ui::WindowSystem& windows, ui::WindowSearch& search, ui::ScreenPixels& screen,
                     ui::Imaging& images, ui::FileSystem& files, ui::WindowHandle window,
                     const Region& region, const SaveRequest& request,
                     const std::optional<ui::Picture>& look);
