/*
 * Checks what a match is started from: map, number of members, then each member's team and deck
 * against the reference tables. Both functions stop at the first problem and return its
 * description; an empty string means none was found.
 */
#include "match/session/StartRecordRules.h"

#include <fmt/format.h>

#include "refdata/actors/RefActor.h"
#include "refdata/challenge/RefChallengeActor.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/RefDataManager.h"
#include "userdata/match/MatchStartMember.h"

namespace {

constexpr int32_t kActorTypeHero = 3;
constexpr size_t kTeamMembers = 6;
constexpr size_t kDuelMembers = 2;

}  // namespace

std::string CheckStartMemberDeck(const BattleUserData& user, const std::vector<BattleCardItem>* deck, size_t index,
                                 bool challenge) {
  if (user.team_type != 0 && user.team_type != 1) {
    return fmt::format("member {} plays for team {}", index, user.team_type);
  }
  // Settles null and empty before the size and the loop use the deck.
  if (deck == nullptr || deck->empty()) return fmt::format("member {} has no deck", index);
  if (deck->size() > kMaxStartDeckCards) return fmt::format("member {} has {} cards", index, deck->size());
  for (size_t c = 0; c < deck->size(); ++c) {
    const BattleCardItem& item = (*deck)[c];
    const RefActor* row = RefActor::GetActor(item.ref_id, false);
    // The challenge table is asked only when the ordinary one has no such card, so an ordinary row
    // wins if both have the id.
    if (row == nullptr && challenge) row = RefChallengeActor::GetRefactor(item.ref_id);
    if (row == nullptr) return fmt::format("member {} plays unknown card {}", index, item.ref_id);
    // Only the first card's type is tested, so a later hero card is not refused here.
    if (c == 0 && row->type != kActorTypeHero) {
      return fmt::format("member {} has no hero first (card {})", index, item.ref_id);
    }
    if (item.level < 1) return fmt::format("member {} plays card {} at level {}", index, item.ref_id, item.level);
  }
  return {};
}

std::string CheckStartRecord(int32_t match_type, int32_t map_id, const std::vector<MatchStartMember>& members) {
  if (RefDataManager::GetRefData<RefMatchMap>(map_id) == nullptr) return fmt::format("unknown map id {}", map_id);
  // A three-against-three match needs 6 members; any other type, challenge mode included, needs
  // exactly 2.
  const size_t seats = match_type == Const::MatchType_TeamMatch3v3 ? kTeamMembers : kDuelMembers;
  if (members.size() != seats) {
    return fmt::format("{} members for a match of {} (match type {})", members.size(), seats, match_type);
  }
  const bool challenge = match_type == Const::MatchType_ChallengeMode;
  for (size_t i = 0; i < members.size(); ++i) {
    const MatchStartMember& m = members[i];
    if (std::string why = CheckStartMemberDeck(m.user_data, &m.array_deck, i, challenge); !why.empty()) return why;
  }
  return {};
}
