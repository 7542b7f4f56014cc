#pragma once
// The stat rows of a card, in the order a card view lists them. For now a
// card's hit points and attack power at its level and the player's tier, as
// the match's power table gives them; the card views add the other kinds.

#include <cstdint>
#include <string>
#include <vector>

class RefActor;

struct CardStat {
  enum class Type { Hp, Ap };
  Type type = Type::Hp;
  std::string value;
};

namespace CardStatBuilder {

// Nothing for an actor without a power row at that tier and level.
std::vector<CardStat> Build(const RefActor& row, int32_t tier, int32_t level, bool challenge);

}  // namespace CardStatBuilder
