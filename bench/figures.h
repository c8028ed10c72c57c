// What every benchmark and floor program shares, on Windows and natively: a clock and the lines it
// prints, one "NAME VALUE" a figure, which tools/bench.py collects.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/statistics.h"

namespace bench {

inline double Milliseconds() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

inline void PrintFigure(const char* name, double value) {
  std::printf("%s %.6g\n", name, value);
  std::fflush(stdout);
}

// A benchmark that cannot measure what it was asked to says why and ends with exit code 2, so the
// run counts as not measured rather than as a figure.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(2);
}

// A whole number from the command line, at least minimum; argument index past the end: fallback.
inline int IntArgument(int argc, char** argv, int index, int fallback, int minimum) {
  if (index >= argc) return fallback;
  const int value = std::atoi(argv[index]);
  if (value < minimum) Fail("a number argument is too small");
  return value;
}

// Makes something repetitions + 1 times and returns the median milliseconds of all but the first
// making, which sets up what later ones reuse. What make returns goes to check, then away, neither
// of them timed.
template <class Make, class Check>
double MedianMilliseconds(int repetitions, Make make, Check check) {
  std::vector<double> times;
  for (int repetition = 0; repetition <= repetitions; ++repetition) {
    const double begin = Milliseconds();
    const auto made = make();
    const double elapsed = Milliseconds() - begin;
    check(made);
    if (repetition > 0) times.push_back(elapsed);
  }
  return Median(times);
}

}  // namespace bench
