// What a picture shows over itself while the left button drags a selection, so that a drag can end
// on the exact pixel: a readout of what the file will hold ("x, y  w x h", normalised) beside the
// band, and a loupe near the pointer that magnifies the picture around it, with the pointer's pixel
// marked. Drawn after the picture and never into it; they go at the release.
// Used by win32::ImageControl and sim::Image alike.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/types.h"

namespace ui {

// Odd, so that the pointer's pixel is the middle one.
constexpr std::int32_t kLoupePixels = 15;
constexpr std::int32_t kLoupeZoom = 8;
// The magnified pixels and a one-pixel frame around them.
constexpr std::int32_t kLoupeSide = kLoupePixels * kLoupeZoom + 2;
// Between the pointer or the band and an aid, so neither hides what the person aims at.
constexpr std::int32_t kAidGap = 16;

// The sizes above as a form at a DPI draws them (at 96, the sizes above): the loupe's pixel count
// stays, each magnified pixel grows with the text, and the frame stays one pixel.
struct DragAidsSizes {
  std::int32_t LoupeZoom = kLoupeZoom;
  std::int32_t LoupeSide = kLoupeSide;
  std::int32_t Gap = kAidGap;
};
DragAidsSizes DragAidsSizesAt(int dpi);

struct DragAidsLayout {
  std::string ReadoutText;
  Rect Readout;   // in the control's coordinates, frame included
  Rect Loupe;     // likewise
  Point Pointer;  // the picture pixel in the loupe's middle
  std::int32_t LoupeZoom = kLoupeZoom;
};

// "x, y  w x h" of the rectangle between press and pointer, as a release there would write it.
std::string ReadoutText(Point press, Point pointer);

// Where the aids go in a control of the visible size: the loupe beside the pointer on the side away
// from the band, never under the pointer; the readout outside the band at the press corner, inside
// the visible area.
DragAidsLayout LayOutDragAids(Point press, Point pointer, Size visible, Size readout,
                              const DragAidsSizes& sizes = {});

// The aids of one drag: each step returns the areas whose look changed (where the aids were and
// where they are), for the control to repaint.
class DragAids {
 public:
  // The box a readout text needs in the control's font, frame included; the DPI the control draws
  // at now, asked at every step, as it may change during a drag (none: 96).
  explicit DragAids(std::function<Size(const std::string&)> measure_readout,
                    std::function<int()> dpi = nullptr)
      : measure_readout_(std::move(measure_readout)), dpi_(std::move(dpi)) {}

  // Off, a drag shows nothing; on by default.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  std::vector<Rect> Start(Point press, Size visible);
  std::vector<Rect> Follow(Point pointer, Size visible);
  std::vector<Rect> Stop();
  const std::optional<DragAidsLayout>& Shown() const { return shown_; }

 private:
  std::vector<Rect> ShowAt(Point pointer, Size visible);

  std::function<Size(const std::string&)> measure_readout_;
  std::function<int()> dpi_;
  bool enabled_ = true;
  Point press_;
  std::optional<DragAidsLayout> shown_;
};

}  // namespace ui
