// The point of the region that --at names: in pixels from its top-left corner, or in percent of
// its size.
#pragma once

#include <cstdint>
#include <string>

#include "ui/types.h"

struct PointCoordinate {
  std::int64_t Value = 50;
  bool Percent = true;
};

// The middle unless --at says otherwise.
struct ClickPoint {
  PointCoordinate X;
  PointCoordinate Y;
  bool IsMiddle() const { return X.Percent && Y.Percent && X.Value == 50 && Y.Value == 50; }
};

// A point's place in the region, from its top-left corner.
struct PointOffset {
  std::int64_t X = 0;
  std::int64_t Y = 0;
};

// An --at value we cannot read, or a point outside the region.
class BadClickPoint : public ui::Error {
 public:
  using ui::Error::Error;
};

// "5,12" or "10%,50%" (either coordinate in either form); throws BadClickPoint.
ClickPoint ParseClickPoint(const std::string& text);

// Percent rounds down, so 50% of 101 pixels is 50; throws BadClickPoint for a point outside the
// region.
PointOffset OffsetInRegion(const ClickPoint& point, std::int64_t width, std::int64_t height);
