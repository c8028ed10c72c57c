// Sizes designed at 96 DPI, drawn at the DPI of the monitor a form is on.
#pragma once

#include <cstdint>

namespace ui {

// The DPI the tools' sizes are designed at; at it every size is drawn as designed.
constexpr int kDesignDpi = 96;

// The one conversion of a designed size to a DPI: to the nearest pixel, halves away from zero, as
// the system's MulDiv rounds. A DPI that is not positive (the system could not say) keeps the size.
constexpr std::int32_t ScaleToDpi(std::int32_t size, int dpi) {
  if (dpi <= 0) return size;
  const std::int64_t scaled = std::int64_t{size} * dpi;
  const std::int64_t half = kDesignDpi / 2;
  return static_cast<std::int32_t>(scaled >= 0 ? (scaled + half) / kDesignDpi
                                               : -((-scaled + half) / kDesignDpi));
}

}  // namespace ui
