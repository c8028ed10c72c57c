#include "zonepick-find/printing.h"

#include "zonepick-find/failure.h"

void PrintText(ui::Console& console, const std::string& text) {
  if (!console.WriteOut(text)) {
    throw Failure{kOutputFailed, "cannot write to standard output"};
  }
}

void PrintLine(ui::Console& console, const std::string& format, const FoundRegion& found) {
  PrintText(console, FormatOutput(format, found) + "\r\n");
}
