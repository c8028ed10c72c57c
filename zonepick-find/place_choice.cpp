#include "zonepick-find/place_choice.h"

#include "zonepick-find/failure.h"
#include "zonepick-find/whole_number.h"

namespace {

Region AsRegion(const Place& place, const SearchedArea& searched) {
  return {searched.Area.Left + place.X, searched.Area.Top + place.Y, searched.Width,
          searched.Height};
}

std::string At(const Region& region) { return PointText(region.Left, region.Top); }

}  // namespace

Region ChosenPlace(const SearchResult& search, const SearchedArea& searched, int nth) {
  const std::string named =
      "\"" + searched.Name + "\" is at " + Thousands(search.Count) + " places in " + searched.Where;
  if (nth == 0 && search.Count > 1) {
    throw Failure{kSeveralWindows, named + (search.Count == 2 ? ": " : ", the first two at ") +
                                       At(AsRegion(search.Places[0], searched)) + " and " +
                                       At(AsRegion(search.Places[1], searched)) +
                                       "; --nth K takes the K-th, in reading order"};
  }
  const std::size_t index = nth == 0 ? 0 : std::size_t(nth - 1);
  if (index >= search.Places.size()) {
    throw Failure{kSeveralWindows, "--nth " + std::to_string(nth) + ": " + named};
  }
  return AsRegion(search.Places[index], searched);
}

std::vector<Region> EveryPlace(const SearchResult& search, const SearchedArea& searched) {
  std::vector<Region> places;
  for (const Place& place : search.Places) places.push_back(AsRegion(place, searched));
  return places;
}
