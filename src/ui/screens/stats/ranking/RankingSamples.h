#pragma once
// The ranking screen built by code: its frame with the page tabs (league
// information, ranks, hall of fame) and close button, and the
// ranks page: the own league's ranking under its header, the player ranking
// with the player's own rows, the guild ranking (whose row template, the
// guild feature's, the scene's builder places with `PlaceGuildRow`); the
// league reward tooltip, the rank-up presentation and the rookie move-up
// popup.

#include <functional>

namespace engine {
class GameObject;
}

class UIPopupRankUp;
class UIRankUp;
class UIRanking;
class UIReward_League_Info;
class UIHallOfFameDetail;
class UIRankingPage_HOFClan;
class UIRankingPage_HOFUser;
class UIRankingPage_LeagueInfo;
class UIRankingPage_MyLeague;
class UIRankingPage_RankClan;
class UIRankingPage_Ranks;
class UIRankingPage_RankUser;

namespace RankingSamples {

struct Screens {
  UIRanking* ranking = nullptr;
  UIRankingPage_LeagueInfo* league_info = nullptr;
  UIRankingPage_Ranks* ranks = nullptr;
  UIRankingPage_MyLeague* my_league = nullptr;
  UIRankingPage_RankUser* rank_user = nullptr;
  UIRankingPage_RankClan* rank_clan = nullptr;
  UIRankingPage_HOFUser* hall_of_fame = nullptr;
  UIRankingPage_HOFClan* guild_hall_of_fame = nullptr;
  UIHallOfFameDetail* hall_of_fame_detail = nullptr;
  UIReward_League_Info* league_reward_info = nullptr;
  UIRankUp* rank_up = nullptr;
  UIPopupRankUp* popup_rank_up = nullptr;
};

// Under `ui_root`, below its popups, notices and locks; not yet registered.
Screens BuildRankingScreens(engine::GameObject& ui_root);

// Makes the row built by `build` (under the guild list, of the width given)
// the guild ranking's hidden cell template.
void PlaceGuildRow(const Screens& screens, const std::function<engine::GameObject*(engine::GameObject&, float)>& build);

}  // namespace RankingSamples
