/*
 * Merges delivered friends into one list and ranks them together with the player. Take comes first
 * and Build works on the list it filled; Build does not check for null entries, which holds
 * because Take lets none in.
 */
#include "ui/screens/social/friends/FriendRanking.h"

#include <algorithm>

#include "social/friends/FriendRecords.h"

void FriendRanking::Take(const std::vector<std::shared_ptr<FriendGameData>>& delivered, int32_t my_user_id,
                         std::vector<std::shared_ptr<FriendGameData>>& list) {
  for (const auto& item : delivered) {
    if (item == nullptr || item->user_id == my_user_id) continue;
    const bool listed = std::any_of(list.begin(), list.end(), [&](const auto& f) { return f->user_id == item->user_id; });
    if (!listed) list.push_back(item);
  }
}

int FriendRanking::Build(int32_t my_point, std::vector<std::shared_ptr<FriendGameData>>& list) {
  struct RankItem {
    int32_t point;
    FriendGameData* data;  // none for the player
  };
  std::vector<RankItem> ranks;
  ranks.push_back({my_point, nullptr});
  for (const auto& f : list) ranks.push_back({f->point, f.get()});
  // The player was put in first and the sort is stable, so the player wins ties: 500 points
  // against friends with 700, 500 and 300 gives the player rank 2 and the friends 1, 3 and 4.
  std::stable_sort(ranks.begin(), ranks.end(), [](const RankItem& a, const RankItem& b) { return a.point > b.point; });
  int my_rank = 1;
  for (size_t i = 0; i < ranks.size(); ++i) {
    const int rank = static_cast<int>(i) + 1;
    if (ranks[i].data != nullptr) {
      ranks[i].data->rank_in_ui = rank;
    } else {
      my_rank = rank;
    }
  }
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    // Ranks stay as written, so an online friend of rank 4 is listed above an offline one of rank
    // 1.
    if (a->is_online() != b->is_online()) return a->is_online();
    return a->rank_in_ui < b->rank_in_ui;
  });
  return my_rank;
}
