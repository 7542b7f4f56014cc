#pragma once
// Which member a 3v3 side's panel shows: in member order, except that the
// player's own panel is always the middle one (the member listed in the
// middle takes the player's place). A side shorter than three leaves its
// missing panels empty.

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace ReplayPanels {

template <typename T>
std::array<T*, 3> TeamPanels(const std::vector<T*>& team, const T* player) {
  std::array<T*, 3> panels{};
  for (size_t i = 0; i < team.size() && i < panels.size(); ++i) panels[i] = team[i];
  for (size_t i = 0; i < panels.size(); ++i) {
    if (player != nullptr && panels[i] == player && i != 1) {
      std::swap(panels[i], panels[1]);
      break;
    }
  }
  return panels;
}

}  // namespace ReplayPanels
