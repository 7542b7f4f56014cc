#pragma once
// The kinds of input event. Code 7, codes above 14 and negative codes have
// no meaning and are ignored where events are applied.

#include <cstdint>

namespace SyncConst {
inline constexpr int32_t Event_SpawnActor = 0;
inline constexpr int32_t Event_BuildCard = 1;
inline constexpr int32_t Event_CancelBuildCard = 2;
inline constexpr int32_t Event_UpgradeTownHall = 3;
inline constexpr int32_t Event_SpawnActor_By_DropShip = 4;
inline constexpr int32_t Event_ControlHero = 5;
inline constexpr int32_t Event_Emotion = 6;
inline constexpr int32_t Event_AddDeckItem_Random = 8;
inline constexpr int32_t Event_AddDeckItem = 9;
inline constexpr int32_t Event_UnitTest_ApplyMatch = 10;
inline constexpr int32_t Event_UnitTest_ActorGoalLine = 11;
inline constexpr int32_t Event_Surrender = 12;
inline constexpr int32_t Event_Changed_RandomSpell = 13;
inline constexpr int32_t Event_Changed_RandomSpell_Use = 14;
}  // namespace SyncConst
