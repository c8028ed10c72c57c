// The last step: the one line a script reads.
#pragma once

#include <string>

#include "ui/console.h"
#include "zonepick-find/output_format.h"

// Throws Failure (kOutputFailed) when standard output did not take all of the text: a script
// must not read an empty or cut file as a success.
void PrintText(ui::Console& console, const std::string& text);

void PrintLine(ui::Console& console, const std::string& format, const FoundRegion& found);
