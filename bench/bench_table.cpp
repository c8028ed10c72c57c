// bench_table SAMPLES_FILE : prints the table of tools/bench.py's measurements. Exit code 1 when a
// row was not measured (a benchmark did not run), 2 when the file cannot be read; never because a
// figure misses its goal.
#include <cstdio>
#include <fstream>

#include "bench/summary.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_table SAMPLES_FILE\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "bench_table: cannot read %s\n", argv[1]);
    return 2;
  }
  try {
    const bench::Table table = bench::MakeTable(bench::ReadMeasurements(in));
    std::fputs(table.text.c_str(), stdout);
    return table.complete ? 0 : 1;
  } catch (const bench::BadInput& error) {
    std::fprintf(stderr, "bench_table: %s: %s\n", argv[1], error.what());
    return 2;
  }
}
