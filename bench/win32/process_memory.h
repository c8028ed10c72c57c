// The memory a benchmark's own process holds, as its counters say: the working set, the pages it
// has touched, which is what every allocation a decoder or a reader fills costs. (Wine reports a
// process's peak commit as its current one, so that counter cannot tell.)
#pragma once

#include "ui/win32/windows_api.h"

// clang-format off
#include <psapi.h>
// clang-format on

#include "bench/win32/figures.h"

namespace bench {

inline PROCESS_MEMORY_COUNTERS MemoryCounters() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters))) {
    Fail("the process's memory cannot be read");
  }
  return counters;
}

// The most the process held while doing something, above what it held before, in MB. The peak
// counts from the process's start: measure in a process that has held nothing larger yet.
template <class Do>
double PeakMegabytesOf(Do work) {
  const SIZE_T before = MemoryCounters().WorkingSetSize;
  work();
  return double(MemoryCounters().PeakWorkingSetSize - before) / 1048576.0;
}

}  // namespace bench
