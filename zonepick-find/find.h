// zonepick-find: reads a region file, finds its window again, prints where the region is on the
// screen and, when asked, activates the window, waits until the region looks as asked, saves its
// picture or clicks the region's centre.
#pragma once

#include "ui/console.h"
#include "ui/files.h"
#include "ui/imaging.h"
#include "ui/input_sender.h"
#include "ui/screen_pixels.h"
#include "ui/window_search.h"
#include "ui/window_system.h"
#include "zonepick-find/failure.h"

// The whole run; every error ends in one line on standard error and its exit code.
int RunFind(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
            ui::ScreenPixels& screen, ui::InputSender& input, ui::FileSystem& files,
            ui::Imaging& images);
