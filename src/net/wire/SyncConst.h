#pragma once
// Constants the lockstep records and the match loop share: which optional
// values an event or a summary carries, the event kinds and their debug
// names.

#include <array>
#include <cstdint>
#include <string_view>

// Which parameters an event carries; only those travel, the others arrive
// as 0.
inline constexpr int32_t EventMask_IntParam = 1;
inline constexpr int32_t EventMask_FloatParam = 2;
inline constexpr int32_t EventMask_PositionParam = 4;
inline constexpr int32_t EventMask_Position2Param = 8;

namespace SyncConst {
inline constexpr int32_t EventMask_IntParam = ::EventMask_IntParam;
inline constexpr int32_t EventMask_FloatParam = ::EventMask_FloatParam;
inline constexpr int32_t EventMask_PositionParam = ::EventMask_PositionParam;
inline constexpr int32_t EventMask_Position2Param = ::EventMask_Position2Param;

// Which parts of a member summary a report carries.
inline constexpr int32_t SummeryMask_TierNMana = 1;
inline constexpr int32_t SummeryMask_GainNSpentTimeLine = 2;
inline constexpr int32_t SummeryMask_GainNSpentType = 4;
inline constexpr int32_t SummeryMask_UnitBuild = 8;
inline constexpr int32_t SummeryMask_BuildingConstruct = 16;
inline constexpr int32_t SummeryMask_Tier2_Upgrade = 32;
inline constexpr int32_t SummeryMask_Tier3_Upgrade = 64;

// The kinds of input event. Code 7, codes above 14 and negative codes have
// no meaning and are ignored where events are applied.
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

// Debug names by type 0..12; these are the names peers' logs use, so type 8
// prints as "BuildComplete" and 7 as "ReturnUnit".
inline constexpr std::array<std::string_view, 13> event_names = {
    "SpawnActor",    "BuildCard", "CancelBuildCard", "UpgradeTownHall",     "SpawnActor_By_DropShip",
    "ControlHero",   "Emotion",   "ReturnUnit",      "BuildComplete",       "AddDeckItem",
    "UnitTest_ApplyMatch", "UnitTest_ActorGoalLine", "Surrender"};

// The debug name of a type; empty for a type without one (never indexes
// past the table).
constexpr std::string_view EventName(int32_t type) {
  return type >= 0 && static_cast<size_t>(type) < event_names.size() ? event_names[static_cast<size_t>(type)]
                                                                      : std::string_view{};
}
}  // namespace SyncConst
