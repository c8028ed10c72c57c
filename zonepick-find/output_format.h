// The line zonepick-find prints: a format with placeholders, filled in from the window found.
#pragma once

#include <cstdint>
#include <string>

#include "ui/types.h"
#include "ui/window_search.h"
#include "ui/window_system.h"

// The window found and the region on the screen. 64 bits: a region file may hold any 32-bit
// numbers, and the client origin adds to them.
struct FoundRegion {
  std::int64_t X = 0;  // the region's top-left corner on the screen
  std::int64_t Y = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  ui::Point ClientOrigin;       // the client area's top-left corner on the screen
  std::int64_t ClientLeft = 0;  // the region's top-left corner in the client area
  std::int64_t ClientTop = 0;
  ui::WindowHandle Window = 0;
  ui::ProcessId Process = 0;
  std::string Title;  // as compared with the region file's

  // The point clicked, from the region's top-left corner: its middle, rounded towards that corner,
  // unless --at names another.
  std::int64_t AtX = 0;
  std::int64_t AtY = 0;
  std::int64_t PointX() const { return X + AtX; }
  std::int64_t PointY() const { return Y + AtY; }
};

// A format's placeholder that is none of ours.
class BadFormat : public ui::Error {
 public:
  using ui::Error::Error;
};

constexpr char kDefaultFormat[] = "%x %y %w %h";

// The format with each placeholder replaced; throws BadFormat for an unknown one or a lone "%":
//   %x %y    the region's top-left corner on the screen     %w %h   its width and height
//   %cx %cy  the point clicked, on the screen              %ox %oy the client area's origin
//   %fx %fy  the region's corner in the client area
//   %i       the window's handle, in decimal                %p      its process id
//   %t       its title as compared with the region file's   %%      a percent sign
std::string FormatOutput(const std::string& format, const FoundRegion& found);
