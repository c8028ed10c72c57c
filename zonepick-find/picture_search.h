// Where a picture shows inside a larger one: --find's search of the screen, and --until-looks'
// compare at one place (a reference of the area's own size has one position).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/picture.h"

// How alike the area must be to the reference at a position for it to match.
struct Likeness {
  int Tolerance = 0;        // each colour channel may differ by up to this (0 to 255)
  std::int64_t Misses = 0;  // this many counted pixels may differ by more than the tolerance
};

struct Place {
  std::int32_t X = 0, Y = 0;  // the reference's top-left corner in the area
  std::int64_t Misses = 0;    // counted pixels beyond the tolerance there
  int MaxDifference = 0;      // the largest channel difference over the counted pixels there
};

struct SearchResult {
  std::vector<Place> Places;  // the first `keep` places, in reading order
  std::int64_t Count = 0;     // all the places
  // Only when Count is 0: the position that came nearest, if one came near.
  std::optional<Place> Nearest;
};

// A position matches when the reference lies wholly inside the area there and at most
// likeness.Misses of its counted pixels differ in some channel by more than likeness.Tolerance.
//
// The places are the matches taken best first, each one that overlaps none taken before it: fewer
// misses first, then the first in reading order (top to bottom, then left to right). So no two
// places overlap, and a match that overlaps a better place is none.
//
// Nearest, when nothing matches: the position with the fewest misses, the first in reading order
// among equals, when those misses are at most half the counted pixels (rounded down); otherwise
// no candidate came near and Nearest is empty.
//
// A reference with no pixels or larger than the area in either direction gives no place and no
// candidate. One whose every pixel is masked matches everywhere with no misses: its places tile
// the area from the top-left corner, (0, 0), (width, 0), ... (0, height), ...
//
// Looking for the nearest candidate costs up to several passes more: a wait that looks again and
// again needs it only at its last look.
enum class WhenNoneMatches { StopThere, FindTheNearest };
SearchResult SearchPicture(const ui::Picture& area, const ui::MaskedPicture& reference,
                           const Likeness& likeness, std::size_t keep,
                           WhenNoneMatches none = WhenNoneMatches::FindTheNearest);
