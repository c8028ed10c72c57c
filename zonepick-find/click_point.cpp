#include "zonepick-find/click_point.h"

#include "zonepick-find/whole_number.h"

namespace {

// Farther than any screen, near enough that a coordinate and the region's corner stay in 64 bits.
constexpr long long kMaxPixels = 999999999;

bool ParseCoordinate(const std::string& text, PointCoordinate& coordinate) {
  coordinate.Percent = !text.empty() && text.back() == '%';
  const auto value = ParseWholeNumber(coordinate.Percent ? text.substr(0, text.size() - 1) : text,
                                      0, coordinate.Percent ? 100 : kMaxPixels);
  if (!value) return false;
  coordinate.Value = *value;
  return true;
}

std::int64_t Pixels(const PointCoordinate& coordinate, std::int64_t size) {
  return coordinate.Percent ? coordinate.Value * size / 100 : coordinate.Value;
}

std::string Shown(const PointCoordinate& coordinate) {
  return std::to_string(coordinate.Value) + (coordinate.Percent ? "%" : "");
}

}  // namespace

ClickPoint ParseClickPoint(const std::string& text) {
  const auto comma = text.find(',');
  ClickPoint point;
  if (comma == std::string::npos || !ParseCoordinate(text.substr(0, comma), point.X) ||
      !ParseCoordinate(text.substr(comma + 1), point.Y)) {
    throw BadClickPoint(
        "--at takes X,Y in pixels from the region's top-left corner or in percent of its size "
        "(0% to 100%), such as 5,12 or 10%,50%, not \"" +
        text + "\"");
  }
  return point;
}

PointOffset OffsetInRegion(const ClickPoint& point, std::int64_t width, std::int64_t height) {
  const PointOffset offset{Pixels(point.X, width), Pixels(point.Y, height)};
  if (offset.X >= width || offset.Y >= height) {
    throw BadClickPoint("--at " + Shown(point.X) + "," + Shown(point.Y) + " is " +
                        PointText(offset.X, offset.Y) + ", outside the region of " +
                        std::to_string(width) + " x " + std::to_string(height) +
                        " pixels, which run from (0, 0) to " + PointText(width - 1, height - 1));
  }
  return offset;
}
