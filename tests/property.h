// Seeded random cases for the property tests: the same seed gives the same cases, so a failure can
// be run again. ZP_PROPERTY_SEED and ZP_PROPERTY_CASES change the seed and the number of cases.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace property {

inline std::uint64_t Seed() {
  const char* seed = std::getenv("ZP_PROPERTY_SEED");
  return seed && *seed ? std::strtoull(seed, nullptr, 10) : 20261216;
}

inline int Cases(int normal) {
  const char* cases = std::getenv("ZP_PROPERTY_CASES");
  return cases && *cases ? std::atoi(cases) : normal;
}

// Said once per test, so the log tells how many cases ran and how to run them again.
inline void Report(const std::string& what, int cases) {
  std::cout << what << ": " << cases << " cases, seed " << Seed() << "\n";
}

class Random {
 public:
  Random() : engine_(Seed()) {}
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
  }
  bool OneIn(int n) { return Between(0, n - 1) == 0; }
  // Mostly small values, often the extremes of 32 bits.
  std::int32_t Coordinate() {
    switch (Between(0, 5)) {
      case 0:
        return INT32_MIN;
      case 1:
        return INT32_MAX;
      case 2:
        return static_cast<std::int32_t>(Between(INT32_MIN, INT32_MAX));
      default:
        return static_cast<std::int32_t>(Between(-5000, 5000));
    }
  }
  // Any bytes, CR, LF, "|" and NUL among them, of any length up to max.
  std::string Text(int max, const std::string& without = "") {
    std::string text;
    const auto length = Between(0, max);
    static const char kSpecial[] = {'\r', '\n', '|', '\0', '\\', '/', ':', ' '};
    while (static_cast<std::int64_t>(text.size()) < length) {
      const char c = OneIn(4) ? kSpecial[Between(0, sizeof(kSpecial) - 1)]
                              : static_cast<char>(Between(1, 255));
      if (without.find(c) == std::string::npos) text += c;
    }
    return text;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace property
