#pragma once
// A stable sort that works in place: equal elements keep their order, and
// nothing is allocated (std::stable_sort takes a temporary buffer from the
// heap on every call). For the short lists a decision pass sorts in a warm
// frame; its cost grows with the square of the length. Any stable sort
// gives the same order for a strict weak ordering, so replacing
// std::stable_sort with it changes no result.

#include <iterator>
#include <utility>

template <class It, class Less>
void StableSortInPlace(It first, It last, Less less) {
  if (first == last) return;
  for (It i = std::next(first); i != last; ++i) {
    auto value = std::move(*i);
    It hole = i;
    // Shift left only past elements the value is strictly less than, so an
    // equal element already placed stays ahead of it.
    while (hole != first && less(value, *std::prev(hole))) {
      *hole = std::move(*std::prev(hole));
      --hole;
    }
    *hole = std::move(value);
  }
}
