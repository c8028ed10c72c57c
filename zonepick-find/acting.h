// Acting on the region with real input, as a person would.
#pragma once

#include "ui/window_system.h"
#include "zonepick-find/options.h"
#include "zonepick-find/output_format.h"

// Clicks the region's centre as the options say; throws Failure (kActionFailed) when the point is
// on no window or on another one, or the system refused the input.
void ClickRegion(ui::WindowSystem& windows, const FoundRegion& found, const FindOptions& options);
