// The last step: the one line a script reads.
#pragma once

#include <string>

#include "ui/console.h"
#include "zonepick-find/output_format.h"

void PrintLine(ui::Console& console, const std::string& format, const FoundRegion& found);
