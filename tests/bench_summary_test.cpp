// The table tools/bench.py prints: medians, spreads, ratios and verdicts from the runs' figures.
#include <gtest/gtest.h>

#include <sstream>

#include "bench/statistics.h"
#include "bench/summary.h"

namespace {

TEST(BenchStatistics, MedianAndSpreadOfRuns) {
  struct Case {
    std::vector<double> runs;
    double median, spread;
  } cases[] = {
      {{}, 0, 0},
      {{7}, 7, 0},
      {{3, 1, 2}, 2, 1},
      {{4, 1, 3, 2}, 2.5, 1},
      // One stray run moves neither.
      {{10, 11, 9, 10, 500}, 10, 1},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(bench::Median(c.runs), c.median) << ::testing::PrintToString(c.runs);
    EXPECT_DOUBLE_EQ(bench::MedianAbsoluteDeviation(c.runs), c.spread)
        << ::testing::PrintToString(c.runs);
  }
}

// The table's line for a row, found by its label.
std::string LineOf(const std::string& table, const std::string& label) {
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, label.size(), label) == 0) return line;
  }
  return "no line for " + label;
}

bench::Table TableOf(const std::string& text) {
  std::istringstream in(text);
  return bench::MakeTable(bench::ReadMeasurements(in));
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(BenchTable, EachRowShowsFigureFloorRatioGoalAndVerdict) {
  const bench::Table table = TableOf(
      "row\tcapture\tms\tc/tool\tc/floor\tratio<=1.2\n"
      "sample\tc/tool\t12\n"
      "sample\tc/floor\t10\n"
      "sample\tc/tool\t12\n"
      "sample\tc/floor\t10\n"
      "sample\tc/tool\t13\n"
      "sample\tc/floor\t11\n");
  EXPECT_TRUE(table.complete);
  const std::string line = LineOf(table.text, "capture");
  for (const char* cell : {"12.0 ms +-0.0", "10.0 ms +-0.0", "1.20", "ratio <= 1.2"}) {
    EXPECT_NE(line.find(cell), std::string::npos) << cell << " in " << line;
  }
  EXPECT_TRUE(EndsWith(line, "meets goal")) << line;
  EXPECT_EQ(table.text.substr(0, table.text.find('\n')).find("what"), 0u) << "a header first";
}

TEST(BenchTable, VerdictAtAndPastEachKindOfGoal) {
  struct Case {
    const char* goal;
    double figure, floor;
    const char* verdict;
  } cases[] = {
      {"ratio<=1.2", 12, 10, "meets goal"},   {"ratio<=1.2", 12.1, 10, "misses goal"},
      {"ratio<=1.5", 0.9, 1, "meets goal"},   {"figure<400", 399, 20, "meets goal"},
      {"figure<400", 400, 20, "misses goal"},
  };
  for (const Case& c : cases) {
    std::ostringstream text;
    text << "row\tx\tKB\tf\tb\t" << c.goal << "\nsample\tf\t" << c.figure << "\nsample\tb\t"
         << c.floor << "\n";
    const std::string line = LineOf(TableOf(text.str()).text, "x");
    EXPECT_TRUE(EndsWith(line, c.verdict)) << c.goal << " " << c.figure << ": " << line;
  }
}

// Runs measured in turn are paired: a machine that slowed down for a whole pair does not move the
// ratio, while the ratio of the two medians would double.
TEST(BenchTable, PairedRunsGiveTheMedianOfTheirRatios) {
  const std::string line = LineOf(TableOf("row\tband\tms\tf\tb\tratio<=1.5\n"
                                          "sample\tf\t1\nsample\tb\t1\n"
                                          "sample\tf\t10\nsample\tb\t5\n"
                                          "sample\tf\t10\nsample\tb\t20\n")
                                      .text,
                                  "band");
  EXPECT_NE(line.find(" 1.00 "), std::string::npos) << line;
  EXPECT_TRUE(EndsWith(line, "meets goal")) << line;
}

TEST(BenchTable, ARowWithoutRunsIsNotMeasuredAndTheTableIncomplete) {
  const bench::Table table = TableOf(
      "row\tran\tms\ta\tb\tratio<=1.2\n"
      "row\tdid not run\tms\ta\tmissing\tratio<=1.2\n"
      "sample\ta\t1\nsample\tb\t1\n");
  EXPECT_FALSE(table.complete);
  EXPECT_TRUE(EndsWith(LineOf(table.text, "ran"), "meets goal"));
  EXPECT_TRUE(EndsWith(LineOf(table.text, "did not run"), "not measured"));
}

TEST(BenchTable, RefusesLinesItCannotRead) {
  for (const char* text : {"sample\ta\n", "sample\ta\tfast\n", "row\tx\tms\ta\tb\tfaster\n",
                           "row\tx\tms\ta\tb\n", "figure\ta\t1\n"}) {
    std::istringstream in(text);
    EXPECT_THROW(bench::ReadMeasurements(in), bench::BadInput) << text;
  }
}

}  // namespace
