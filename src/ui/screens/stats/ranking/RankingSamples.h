#pragma once
// The ranking screen built by code: its frame with the page tabs (league
// information, ranks, hall of fame) and close button, and the player
// ranking page with the player's own rows and the recycling list of rows.

namespace engine {
class GameObject;
}

class UIRanking;
class UIRankingPage_RankUser;

namespace RankingSamples {

struct Screens {
  UIRanking* ranking = nullptr;
  UIRankingPage_RankUser* rank_user = nullptr;
};

// Under `ui_root`, below its popups, notices and locks; not yet registered.
Screens BuildRankingScreens(engine::GameObject& ui_root);

}  // namespace RankingSamples
