// The calling thread in a DPI awareness while this lives, so that the windows it makes keep that
// awareness for their lives. SetThreadDpiAwarenessContext is Windows 10's, so it is looked up as
// the programs look up such calls; where it is missing the thread stays as it is.
#pragma once

#include "ui/win32/late_bound.h"

namespace test {

class ThreadDpiAwareness {
 public:
  explicit ThreadDpiAwareness(DPI_AWARENESS_CONTEXT awareness)
      : before_(SetAwareness() ? SetAwareness()(awareness) : nullptr) {}
  ~ThreadDpiAwareness() {
    if (before_) SetAwareness()(before_);
  }
  ThreadDpiAwareness(const ThreadDpiAwareness&) = delete;
  ThreadDpiAwareness& operator=(const ThreadDpiAwareness&) = delete;

 private:
  static win32::late::SetThreadDpiAwarenessContextCall SetAwareness() {
    return win32::late::SetThreadDpiAwarenessContext();
  }

  DPI_AWARENESS_CONTEXT before_;
};

}  // namespace test
