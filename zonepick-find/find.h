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

// The exit codes a script tells apart.
enum FindExitCode {
  kFound = 0,           // found, and the action (if any) done
  kNoWindow = 2,        // no window matches, after --wait
  kSeveralWindows = 3,  // several windows match, without --first
  kBadInput = 4,        // a bad command line or region file
  kActionFailed = 5,    // found, but minimised without --activate, covered, or refused
  kLookNotReached = 6,  // the region did not come to look as asked within --wait
  kOutputFailed = 7,    // found and done, but the line could not be written
  kInternalError = 8,   // a fault of ours that no step foresaw, such as memory running out
};

// How often --wait looks again, and how long an activation may take to show.
constexpr int kLookAgainMs = 100;
constexpr int kActivationPatienceMs = 1000;

// The whole run; every error ends in one line on standard error and its exit code.
int RunFind(ui::Console& console, ui::WindowSystem& windows, ui::WindowSearch& search,
            ui::ScreenPixels& screen, ui::InputSender& input, ui::FileSystem& files,
            ui::Imaging& images);
