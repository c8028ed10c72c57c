// The search does as little as it can: a position is rejected on the first of the reference's
// rarest pixels that differ (the filter); an exact search reads only the positions its anchors lead
// to (anchor_rows.h), one that allows misses passes over those the colours' counts rule out
// (colour_count_bound.h); a place with no misses covers its neighbours, which are never read; what
// is left is measured row by row, a row equal byte for byte in one memcmp.
#include "zonepick-find/picture_search.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "zonepick-find/anchor_rows.h"
#include "zonepick-find/colour_count_bound.h"
#include "zonepick-find/colour_range.h"

namespace {

// One counted pixel of the reference as a position is tested against it: where it lies from the
// position's top-left corner in the area's bytes, and the colours it matches there.
struct PixelTest {
  std::size_t offset = 0;
  ColourRange near;
};

// Tests beyond the allowed misses in the filter: a wrong position must also pass these, and the
// rarest pixels of a real reference are seldom all near by chance.
constexpr std::size_t kFilterMargin = 32;

struct Match {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::size_t misses = 0;
};

bool Overlap(const Match& a, const Match& b, std::int32_t width, std::int32_t height) {
  return std::abs(std::int64_t(a.x) - b.x) < width && std::abs(std::int64_t(a.y) - b.y) < height;
}

bool ReadingOrder(const Match& a, const Match& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

class PictureSearch {
 public:
  PictureSearch(const ui::Picture& area, const ui::MaskedPicture& reference,
                const Likeness& likeness)
      : area_(area),
        reference_(reference),
        width_(reference.Pixels.Width),
        height_(reference.Pixels.Height),
        columns_(area.Width - width_ + 1),
        rows_(area.Height - height_ + 1),
        tolerance_(std::clamp(likeness.Tolerance, 0, 255)),
        counted_(std::size_t(reference.CountedPixels())) {
    allowed_ = std::size_t(std::clamp<std::int64_t>(likeness.Misses, 0, std::int64_t(counted_)));
    limit_ = allowed_;
  }

  SearchResult Run(std::size_t keep, WhenNoneMatches none) {
    if (columns_ == 1 && rows_ == 1) return OnePosition();
    keep_ = keep;
    ChooseFilter();
    blocked_until_.assign(std::size_t(columns_), 0);
    if (limit_ == 0 && counted_ > 0) {
      ScanFromAnchors();
    } else {
      ScanEveryPosition();
    }
    SearchResult result;
    Resolve(result);
    if (result.Count == 0 && none == WhenNoneMatches::FindTheNearest) result.Nearest = Nearest();
    return result;
  }

 private:
  // The misses at (x, y) in reading order, the rows that are equal byte for byte passed over at
  // once, or limit + 1 as soon as they pass limit; with the largest channel difference seen.
  std::size_t Measure(std::int32_t x, std::int32_t y, std::size_t limit, int* most) const {
    const std::size_t row_bytes = std::size_t(width_) * 3;
    std::size_t misses = 0;
    for (std::int32_t dy = 0; dy < height_; ++dy) {
      const std::uint8_t* seen = area_.Row(y + dy) + std::size_t(x) * 3;
      const std::uint8_t* wanted = reference_.Pixels.Row(dy);
      if (std::memcmp(seen, wanted, row_bytes) == 0) continue;
      for (std::int32_t dx = 0; dx < width_; ++dx, seen += 3, wanted += 3) {
        if (!reference_.Counts(dx, dy)) continue;
        int difference = 0;
        for (int channel = 0; channel < 3; ++channel) {
          difference = std::max(difference, std::abs(int(seen[channel]) - int(wanted[channel])));
        }
        if (most) *most = std::max(*most, difference);
        if (difference > tolerance_ && ++misses > limit) return misses;
      }
    }
    return misses;
  }

  Place Measured(const Match& match) const {
    Place place;
    place.X = match.x;
    place.Y = match.y;
    place.Misses = std::int64_t(Measure(match.x, match.y, counted_, &place.MaxDifference));
    return place;
  }

  bool Near(std::size_t misses) const { return misses <= counted_ / 2; }

  // --until-looks' case: a plain compare, and its figures whether it matches or not.
  SearchResult OnePosition() const {
    SearchResult result;
    const Place place = Measured({});
    if (std::size_t(place.Misses) <= allowed_) {
      result.Count = 1;
      result.Places.push_back(place);
    } else if (Near(std::size_t(place.Misses))) {
      result.Nearest = place;
    }
    return result;
  }

  // The rarest counted pixels of the reference, rarest first: enough of them that a position
  // failing them all is rejected, and a margin more.
  void ChooseFilter() {
    const std::vector<std::uint32_t> boxes = ColourBoxCounts(reference_);
    const std::size_t wanted = std::min(counted_, limit_ + 1 + kFilterMargin);
    // The least crowded boxes until they hold the pixels wanted; of the last box only the first in
    // reading order are taken.
    std::vector<std::uint32_t> crowding(boxes);
    std::sort(crowding.begin(), crowding.end());
    std::size_t taken = 0;
    std::uint32_t threshold = 0;
    for (const std::uint32_t count : crowding) {
      if (taken >= wanted) break;
      threshold = count;
      taken += count;
    }
    std::size_t below = 0;
    for (const std::uint32_t count : boxes) below += count < threshold ? count : 0;
    std::size_t at_threshold = wanted - below;
    std::vector<std::pair<std::uint32_t, PixelTest>> chosen;
    ForEachCounted(reference_, [&](std::int32_t dx, std::int32_t dy, const std::uint8_t* pixel) {
      const std::uint32_t count = boxes[ColourBox(pixel)];
      if (count > threshold || (count == threshold && at_threshold == 0)) return;
      if (count == threshold) --at_threshold;
      chosen.emplace_back(count, Test(dx, dy, pixel));
    });
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    filter_.clear();
    for (const auto& [count, test] : chosen) filter_.push_back(test);
  }

  PixelTest Test(std::int32_t dx, std::int32_t dy, const std::uint8_t* pixel) const {
    return {std::size_t(dy) * area_.Stride() + std::size_t(dx) * 3,
            ColourRange::Around(pixel, tolerance_)};
  }

  // Whether the position can match as far as the filter's pixels tell: no more than limit_ of
  // them beyond the tolerance.
  bool PassesFilter(const std::uint8_t* position) const {
    std::size_t misses = 0;
    for (const PixelTest& test : filter_) {
      if (!test.near.Holds(position + test.offset) && ++misses > limit_) return false;
    }
    return true;
  }

  // The positions an exact search's anchors lead to, in reading order; where they cannot tell,
  // every position that holds the rarest pixel of all.
  void ScanFromAnchors() {
    AnchorRows anchors(area_, reference_, tolerance_);
    const PixelTest first = filter_.front();
    for (std::int32_t y = 0; y < rows_; ++y) {
      if (const std::vector<std::int32_t>* columns = anchors.Row(y)) {
        for (const std::int32_t x : *columns) Consider(x, y);
        continue;
      }
      const std::uint8_t* probe = area_.Row(y) + first.offset;
      for (std::int32_t x = 0; x < columns_; ++x, probe += 3) {
        if (first.near.Holds(probe)) Consider(x, y);
      }
    }
  }

  // Every position in reading order, save those the colours' counts rule out.
  void ScanEveryPosition() {
    std::optional<ColourCountBound> bound;
    if (limit_ > 0) bound.emplace(area_, reference_, tolerance_, limit_);
    if (bound && !bound->Tells()) bound.reset();
    for (std::int32_t y = 0; y < rows_ && !(nearest_ && limit_ <= allowed_); ++y) {
      const std::size_t* at_least = bound ? bound->Row(y).data() : nullptr;
      for (std::int32_t x = 0; x < columns_; ++x) {
        if (!at_least || at_least[x] <= limit_) Consider(x, y);
      }
    }
  }

  // A position whose pixels are read: unless a place with no misses covers it already (then it
  // is none), those that pass the filter are measured. While the nearest is sought, each one
  // within reach is nearer than the one before it.
  void Consider(std::int32_t x, std::int32_t y) {
    if (!seeking_ && blocked_until_[std::size_t(x)] > y) return;
    const std::uint8_t* position = area_.Row(y) + std::size_t(x) * 3;
    if (!PassesFilter(position)) return;
    const std::size_t misses = Measure(x, y, limit_, nullptr);
    if (misses > limit_) return;
    if (seeking_) {
      nearest_ = Match{x, y, misses};
      limit_ = misses - 1;
    } else if (misses == 0) {
      Certain({x, y, 0});
    } else {
      doubtful_.push_back({x, y, misses});
    }
  }

  // A match with no misses that no earlier one overlaps is a place whatever else matches: it
  // covers its neighbours from here on, and the doubtful matches it overlaps are none.
  void Certain(const Match& match) {
    ++certain_count_;
    if (certain_.size() < keep_) certain_.push_back(match);
    const std::int32_t from = std::max(0, match.x - width_ + 1);
    const std::int32_t to = std::min(columns_, match.x + width_);
    for (std::int32_t x = from; x < to; ++x) blocked_until_[std::size_t(x)] = match.y + height_;
    auto recent = doubtful_.end();
    while (recent != doubtful_.begin() && (recent - 1)->y > match.y - height_) --recent;
    doubtful_.erase(
        std::remove_if(recent, doubtful_.end(),
                       [&](const Match& m) { return Overlap(m, match, width_, height_); }),
        doubtful_.end());
  }

  // The doubtful matches (with misses, none overlapping a certain place) taken best first.
  void Resolve(SearchResult& result) {
    std::stable_sort(doubtful_.begin(), doubtful_.end(),
                     [](const Match& a, const Match& b) { return a.misses < b.misses; });
    std::vector<Match> taken;
    // No two places share a cell of the reference's size, so a place that overlaps another lies
    // in its cell or one of the eight around it.
    std::unordered_map<std::uint64_t, std::size_t> cells;
    const auto cell = [&](std::int64_t cx, std::int64_t cy) {
      return std::uint64_t(cy) << 32 | std::uint64_t(std::uint32_t(cx));
    };
    for (const Match& match : doubtful_) {
      const std::int64_t cx = match.x / width_, cy = match.y / height_;
      bool free = true;
      for (std::int64_t ny = cy - 1; free && ny <= cy + 1; ++ny) {
        for (std::int64_t nx = cx - 1; free && nx <= cx + 1; ++nx) {
          const auto found = cells.find(cell(nx, ny));
          free = found == cells.end() || !Overlap(taken[found->second], match, width_, height_);
        }
      }
      if (!free) continue;
      cells[cell(cx, cy)] = taken.size();
      taken.push_back(match);
    }
    std::sort(taken.begin(), taken.end(), ReadingOrder);
    result.Count = std::int64_t(certain_count_ + taken.size());
    const std::size_t keep = keep_;
    std::vector<Match> first(certain_.size() + std::min(taken.size(), keep));
    std::merge(certain_.begin(), certain_.end(), taken.begin(),
               taken.begin() + std::ptrdiff_t(std::min(taken.size(), keep)), first.begin(),
               ReadingOrder);
    first.resize(std::min(first.size(), keep));
    for (const Match& match : first) result.Places.push_back(Measured(match));
  }

  // Nothing matched, so every position misses more than allowed_: the search again, reaching
  // for twice the misses each time up to half the counted pixels, until one comes within reach.
  // In reading order, each position found lowers the reach below its misses, so the first with
  // the fewest is the one kept; one with allowed_ + 1 ends it, as none can be nearer.
  std::optional<Place> Nearest() {
    const std::size_t half = counted_ / 2;
    if (allowed_ >= half) return std::nullopt;
    seeking_ = true;
    for (std::size_t reach = allowed_ + 1;; reach = std::min(half, reach * 2)) {
      limit_ = reach;
      ChooseFilter();
      ScanEveryPosition();
      if (nearest_) return Measured(*nearest_);
      if (reach == half) return std::nullopt;
    }
  }

  const ui::Picture& area_;
  const ui::MaskedPicture& reference_;
  const std::int32_t width_, height_;
  const std::int32_t columns_, rows_;  // of positions
  const int tolerance_;
  const std::size_t counted_;  // the reference's pixels that count
  std::size_t allowed_ = 0;    // the misses a match may have
  std::size_t limit_ = 0;      // the misses a position is measured up to
  std::size_t keep_ = 0;
  bool seeking_ = false;  // the nearest, once nothing matched
  std::optional<Match> nearest_;
  std::vector<PixelTest> filter_;
  // Per column of positions, the row from which no certain place covers it.
  std::vector<std::int32_t> blocked_until_;
  std::size_t certain_count_ = 0;
  std::vector<Match> certain_;  // the first of them, in reading order
  std::vector<Match> doubtful_;
};

}  // namespace

SearchResult SearchPicture(const ui::Picture& area, const ui::MaskedPicture& reference,
                           const Likeness& likeness, std::size_t keep, WhenNoneMatches none) {
  const ui::Picture& pixels = reference.Pixels;
  if (pixels.Width <= 0 || pixels.Height <= 0 || pixels.Width > area.Width ||
      pixels.Height > area.Height) {
    return {};
  }
  return PictureSearch(area, reference, likeness).Run(keep, none);
}
