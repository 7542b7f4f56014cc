#pragma once
// The friends page's order: the player and the friends ranked together by
// league points (more first), then the friends listed online first and by
// rank. The player's own account and a friend delivered twice are dropped.

#include <cstdint>
#include <memory>
#include <vector>

struct FriendGameData;

struct FriendRanking {
  // Appends the delivered friends in the order they came, leaving out the
  // player's own id and friends `list` holds already.
  static void Take(const std::vector<std::shared_ptr<FriendGameData>>& delivered, int32_t my_user_id,
                   std::vector<std::shared_ptr<FriendGameData>>& list);
  // Writes each friend's rank, sorts `list` for display and returns the
  // player's rank.
  static int Build(int32_t my_point, std::vector<std::shared_ptr<FriendGameData>>& list);
};
