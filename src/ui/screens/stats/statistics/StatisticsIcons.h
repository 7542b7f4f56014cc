#pragma once
// Sprite names the statistics widgets show: an actor's icon, a card's icon
// and a member record's player icon (empty when the table has no row).

#include <cstdint>
#include <string>

class RefActor;
struct BattleCardItem;

namespace StatisticsIcons {
std::string Actor(const RefActor* actor);
std::string Card(const BattleCardItem& card);
std::string PlayerIcon(int32_t id);
// The actor of a reference id, none without the table or the row.
const RefActor* FindActor(int32_t id);
}  // namespace StatisticsIcons
