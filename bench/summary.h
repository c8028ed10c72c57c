// The one table tools/bench.py prints: every figure beside its floor, the ratio, the goal and
// whether the figure meets it.
#pragma once

#include <istream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

struct Goal {
  enum class Kind {
    RatioAtMost,  // figure / floor <= limit
    FigureBelow,  // figure < limit, in the row's unit
  };
  Kind kind = Kind::RatioAtMost;
  double limit = 0;
};

// A figure and the floor it is held against, each named by the series of runs that measured it.
struct Row {
  std::string label;
  std::string unit;
  std::string figure_series;
  std::string floor_series;
  Goal goal;
};

struct Measurements {
  std::vector<Row> rows;                               // in the order they are printed
  std::map<std::string, std::vector<double>> samples;  // series -> one value per run
};

class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads tab-separated lines, in any order:
//   row     LABEL  UNIT  FIGURE_SERIES  FLOOR_SERIES  GOAL    (GOAL: ratio<=1.2 or figure<400)
//   sample  SERIES VALUE
// Throws BadInput, naming the line, for anything else.
Measurements ReadMeasurements(std::istream& in);

struct Table {
  std::string text;
  // False when some row has no run of its figure or of its floor: a benchmark did not run.
  bool complete = true;
};

// One line per row: label, figure and floor as median and spread (median absolute deviation) of
// their runs, the ratio, the goal, and "meets goal", "misses goal" or "not measured".
// Runs of figure and floor paired one to one (the same count, measured in turn) give the ratio as
// the median of the pairs' ratios, so a machine that slows down between runs does not move it.
Table MakeTable(const Measurements& measurements);

}  // namespace bench
