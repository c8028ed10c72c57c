// A whole number on the command line, strictly: digits only, within its range; and as the
// messages and the usage write one.
#pragma once

#include <optional>
#include <string>

// Nothing when the text is empty, holds anything but the digits 0 to 9, or lies outside min..max.
std::optional<long long> ParseWholeNumber(const std::string& text, long long min, long long max);

// 2400 as "2,400".
std::string Thousands(long long value);

// A point as the messages write one: "(412, 300)".
std::string PointText(long long x, long long y);
