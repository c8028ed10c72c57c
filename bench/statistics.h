// The middle of several measurements and how far they stray from it: the benchmarks quote these,
// never one run, since timings on a shared machine wander.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

// The middle value; for an even count, the mean of the two middle ones. 0 for none.
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const std::size_t half = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + half, values.end());
  const double upper = values[half];
  if (values.size() % 2 != 0) return upper;
  return (*std::max_element(values.begin(), values.begin() + half) + upper) / 2;
}

// The median of the distances from the median: one stray run does not move it.
inline double MedianAbsoluteDeviation(const std::vector<double>& values) {
  const double middle = Median(values);
  std::vector<double> distances;
  distances.reserve(values.size());
  for (double value : values) distances.push_back(std::fabs(value - middle));
  return Median(distances);
}

}  // namespace bench
