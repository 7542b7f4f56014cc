#pragma once
// Readers of the game-server replies the rankings tab and the icon gallery
// take apart. A field that is missing or of another kind reads as absent
// (with a log line), never a throw.

#include <cstdint>
#include <memory>
#include <vector>

class MsgPackMessage;
struct Profile_IconList;
struct Ranker;

namespace AchievementReplies {

struct RankingPage {
  int32_t start = 0;
  std::vector<std::shared_ptr<Ranker>> rows;
};

// A hero-win ranking page: "start" (the page asked for when it has none)
// and the "ranking" rows (none when unreadable).
RankingPage Ranking(const MsgPackMessage& reply, int32_t asked_start);
// Another player's owned icons ("profile_iconList"); null when absent or
// unreadable.
std::shared_ptr<Profile_IconList> IconList(const MsgPackMessage& reply);

}  // namespace AchievementReplies
