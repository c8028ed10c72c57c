// The rubber band as a tiny API over the corners its caller owns: the pen that makes a second
// drawing of an outline its eraser, the end of a drag that lost the mouse, and the normalisation of
// a finished drag.
#pragma once

#include <cstdint>

#include "ui/bitmap.h"

namespace ui {

// One pixel, dash-dot-dot, inverting, unfilled, blue: drawing the same outline twice restores every
// pixel, so no copy of the picture is ever kept.
void PrepareRubberBandPen(Canvas& canvas);

// A drag that ended without its release (the mouse was taken from it): the outline from the start
// to the end is drawn once more, which erases it, and the end comes back to the start, so that no
// later drawing of the band can bring it back and nothing is selected.
void CancelRubberBand(Canvas& canvas, std::int32_t start_x, std::int32_t start_y,
                      std::int32_t& end_x, std::int32_t& end_y);

// After a release: start becomes the smaller and end the larger of the press and the release
// coordinate; the end always comes from the release, not from the last move.
void NormaliseSpan(std::int32_t& start, std::int32_t& end, std::int32_t release);

}  // namespace ui
