#pragma once
// The league information page built by code: the scroll list and its five
// item templates (the champion board with a reward row, the champion
// league's item, a league with and without a season reward, the dotted
// line), each league item with its map button template, its card row and
// its reward button; the league reward tooltip.

#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
}
class UIRankingPage_LeagueInfo;
class UIReward_League_Info;

namespace RankingSamples {

// Under `pages`, of `size`, hidden.
UIRankingPage_LeagueInfo* BuildLeagueInfo(engine::GameObject* pages, Vector2f size);
// Under `ui_root`, hidden; a row for each kind of reward.
UIReward_League_Info* BuildLeagueRewardInfo(engine::GameObject& ui_root);

}  // namespace RankingSamples
