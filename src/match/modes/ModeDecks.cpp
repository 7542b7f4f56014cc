/*
 * Builds cards for the scripted-opponent modes and moves the member list out of and back into a
 * start record. A mode reads the two members, changes their decks in its own vector and writes
 * them back; the record stays as it was until that last step. Card levels come from a rarity and a
 * growth level, the rarity being either the actor's own or one the caller names.
 */
#include "match/modes/ModeDecks.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "foundation/maths/FloatVector.h"
#include "match/server/TcpMapPacket.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/match/RefMatchConfig.h"

namespace ModeDecks {

int32_t GrowthLevel() {
  return floatvector_detail::TruncToInt32(RefMatchConfig::GetValue(Const::MatchConfig_Friendship_CardLevel));
}

int32_t LevelFor(int32_t rarity, int32_t growth_level) {
  return RefActorLevelConfig::GetCardLevelFromGrowthLevel(rarity, growth_level);
}

BattleCardItem CardAtRarityLevel(int32_t ref_id, int32_t growth_level) {
  BattleCardItem item(ref_id, 1, 0);
  // Level 1 from the constructor stays when the actor has no row, as there is then no rarity to
  // look up.
  if (const RefActor* row = item.ref_data()) item.level = LevelFor(row->rarity, growth_level);
  return item;
}

BattleCardItem CardAtLevel(int32_t ref_id, int32_t rarity, int32_t growth_level) {
  return BattleCardItem(ref_id, LevelFor(rarity, growth_level), 0);
}

bool ReadTwoMembers(const TcpMapPacket& ack, std::vector<MatchStartMember>& members, const char* mode) {
  try {
    // The caller's vector is overwritten before the checks below, so after a false result it may
    // hold the refused list.
    members = ack.get<std::vector<MatchStartMember>>("array_member");
  } catch (const std::exception& e) {
    engine::LogError("{} start refused : no member list ({})", mode, e.what());
    return false;
  }
  if (members.size() != 2) {
    engine::LogError("{} start refused : {} members, not 2", mode, members.size());
    return false;
  }
  // Member 0 is the player and member 1 the opponent, whatever order the
  // record lists them in.
  std::sort(members.begin(), members.end(),
            [](const MatchStartMember& a, const MatchStartMember& b) { return a.user_data.member_id < b.user_data.member_id; });
  // Once sorted, ids 1 and 0 arrive here as 0 and 1 and pass, while 0 and 0 or 1 and 2 are
  // refused. Callers can then index the player as 0 and the opponent as 1.
  if (members[0].user_data.member_id != 0 || members[1].user_data.member_id != 1) {
    engine::LogError("{} start refused : member ids {} and {}", mode, members[0].user_data.member_id,
                     members[1].user_data.member_id);
    return false;
  }
  // Only the player's deck is required here; an empty opponent deck passes.
  if (members[0].array_deck.empty()) {
    engine::LogError("{} start refused : the player has no deck", mode);
    return false;
  }
  return true;
}

void WriteMembers(TcpMapPacket& ack, const std::vector<MatchStartMember>& members) {
  TcpMapPacket rewritten(ack.msg_id);
  if (const TcpMapPacket::Map* map = ack.param_map()) {
    const int32_t key = Util::MakeHashCode("array_member");
    for (const auto& [k, v] : *map) {
      // Parameters are keyed by the hash of their name, so the old member list is recognised by
      // that hash and left out; the others are carried over unchanged.
      if (k != key) rewritten.put(k, v);
    }
  }
  rewritten.put("array_member", members);
  ack = std::move(rewritten);
}

bool Contains(const std::vector<BattleCardItem>& deck, int32_t ref_id) {
  return std::any_of(deck.begin(), deck.end(), [&](const BattleCardItem& c) { return c.ref_id == ref_id; });
}

}  // namespace ModeDecks
