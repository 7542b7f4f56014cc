#pragma once
// The league information page built by code: the scroll list and its five
// item templates (the champion board with a reward row, the champion
// league's item, a league with and without a season reward, the dotted
// line), each league item with its map button template.

#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
}
class UIRankingPage_LeagueInfo;

namespace RankingSamples {

// Under `pages`, of `size`, hidden.
UIRankingPage_LeagueInfo* BuildLeagueInfo(engine::GameObject* pages, Vector2f size);

}  // namespace RankingSamples
