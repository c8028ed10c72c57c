#include "zonepick-find/printing.h"

void PrintLine(ui::Console& console, const std::string& format, const FoundRegion& found) {
  console.WriteOut(FormatOutput(format, found) + "\r\n");
}
