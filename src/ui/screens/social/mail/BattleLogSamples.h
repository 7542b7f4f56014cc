#pragma once
// A stored match's row built by code: the result board, the times and the
// match type, and the two player panels with six card places each.

namespace engine {
class GameObject;
}

class UIMail_BattleLog_Item;

namespace SocialSamples {

// The row under `content` (a scroll content inside its viewport).
UIMail_BattleLog_Item* BuildBattleLogRow(engine::GameObject& content, float width);

}  // namespace SocialSamples
