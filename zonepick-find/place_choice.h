// Which of the places a search found becomes the region for the steps after it.
#pragma once

#include <string>
#include <vector>

#include "zonepick-find/picture_search.h"
#include "zonepick-find/region.h"

// What the places were found in: the area searched, REF's size, and how the messages name them.
struct SearchedArea {
  Region Area;
  std::int32_t Width = 0;  // REF's
  std::int32_t Height = 0;
  std::string Name;   // REF's, as the script named it
  std::string Where;  // "the region", "the window"
};

// The one place (nth 0) or the nth, as a region of the client area; throws Failure
// (kSeveralWindows) when there are several without nth, saying how many and where the first two
// are, or fewer than nth.
Region ChosenPlace(const SearchResult& search, const SearchedArea& searched, int nth);

// Every place kept, in reading order, each as a region of the client area.
std::vector<Region> EveryPlace(const SearchResult& search, const SearchedArea& searched);
