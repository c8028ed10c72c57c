#include "bench/summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "bench/statistics.h"

namespace bench {
namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', begin);
    fields.push_back(line.substr(begin, tab - begin));
    if (tab == std::string::npos) return fields;
    begin = tab + 1;
  }
}

bool ParseNumber(const std::string& text, double& value) {
  std::istringstream in(text);
  in >> value;
  return !text.empty() && in && in.peek() == std::char_traits<char>::eof() && std::isfinite(value);
}

bool ParseGoal(const std::string& text, Goal& goal) {
  for (const auto& [prefix, kind] : {std::pair{"ratio<=", Goal::Kind::RatioAtMost},
                                     std::pair{"figure<", Goal::Kind::FigureBelow}}) {
    const std::string head(prefix);
    if (text.compare(0, head.size(), head) == 0) {
      goal.kind = kind;
      return ParseNumber(text.substr(head.size()), goal.limit);
    }
  }
  return false;
}

// Few digits, fewer as the number grows: a figure's noise is in its third digit at best.
int DecimalsFor(double value) {
  const double size = std::fabs(value);
  if (size >= 100) return 0;
  if (size >= 10) return 1;
  if (size >= 1) return 2;
  return 3;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof(text), "%.*f", decimals, value);
  return text;
}

struct Figure {
  double median = 0;
  double spread = 0;
};

Figure Summarise(const std::vector<double>& runs) {
  return {Median(runs), MedianAbsoluteDeviation(runs)};
}

std::string Show(const Figure& figure, const std::string& unit) {
  const int decimals = DecimalsFor(figure.median);
  return Fixed(figure.median, decimals) + " " + unit + " +-" + Fixed(figure.spread, decimals);
}

double Ratio(const std::vector<double>& figure, const std::vector<double>& floor) {
  const bool paired = figure.size() == floor.size() &&
                      std::none_of(floor.begin(), floor.end(), [](double v) { return v == 0; });
  if (!paired) return Median(figure) / Median(floor);
  std::vector<double> ratios;
  for (std::size_t i = 0; i < figure.size(); ++i) ratios.push_back(figure[i] / floor[i]);
  return Median(ratios);
}

std::string ShowGoal(const Goal& goal, const std::string& unit) {
  std::ostringstream text;
  if (goal.kind == Goal::Kind::RatioAtMost) {
    text << "ratio <= " << goal.limit;
  } else {
    text << "< " << goal.limit << " " << unit;
  }
  return text.str();
}

bool Meets(const Goal& goal, double figure, double ratio) {
  return goal.kind == Goal::Kind::RatioAtMost ? ratio <= goal.limit : figure < goal.limit;
}

using Cells = std::vector<std::string>;

std::string Align(const std::vector<Cells>& lines) {
  std::vector<std::size_t> widths;
  for (const Cells& cells : lines) {
    widths.resize(std::max(widths.size(), cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) widths[i] = std::max(widths[i], cells[i].size());
  }
  std::string text;
  for (const Cells& cells : lines) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      line += cells[i];
      if (i + 1 < cells.size()) line += std::string(widths[i] - cells[i].size() + 2, ' ');
    }
    text += line + "\n";
  }
  return text;
}

}  // namespace

Measurements ReadMeasurements(std::istream& in) {
  Measurements measurements;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::vector<std::string> fields = SplitTabs(line);
    double value = 0;
    Row row;
    if (fields[0] == "sample" && fields.size() == 3 && ParseNumber(fields[2], value)) {
      measurements.samples[fields[1]].push_back(value);
    } else if (fields[0] == "row" && fields.size() == 6 && ParseGoal(fields[5], row.goal)) {
      row.label = fields[1];
      row.unit = fields[2];
      row.figure_series = fields[3];
      row.floor_series = fields[4];
      measurements.rows.push_back(row);
    } else {
      throw BadInput("line " + std::to_string(number) + " is neither a row nor a sample: " + line);
    }
  }
  return measurements;
}

Table MakeTable(const Measurements& measurements) {
  Table table;
  std::vector<Cells> lines{{"what", "figure", "floor", "ratio", "goal", "verdict"}};
  const auto runs_of = [&](const std::string& series) {
    const auto found = measurements.samples.find(series);
    return found == measurements.samples.end() ? std::vector<double>{} : found->second;
  };
  for (const Row& row : measurements.rows) {
    const std::vector<double> figure = runs_of(row.figure_series);
    const std::vector<double> floor = runs_of(row.floor_series);
    const std::string goal = ShowGoal(row.goal, row.unit);
    if (figure.empty() || floor.empty()) {
      table.complete = false;
      lines.push_back({row.label, figure.empty() ? "-" : Show(Summarise(figure), row.unit),
                       floor.empty() ? "-" : Show(Summarise(floor), row.unit), "-", goal,
                       "not measured"});
      continue;
    }
    const double ratio = Ratio(figure, floor);
    lines.push_back({row.label, Show(Summarise(figure), row.unit), Show(Summarise(floor), row.unit),
                     Fixed(ratio, 2), goal,
                     Meets(row.goal, Median(figure), ratio) ? "meets goal" : "misses goal"});
  }
  table.text = Align(lines);
  return table;
}

}  // namespace bench
