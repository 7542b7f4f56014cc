// The facts of a match's happening, copied when the event is posted.

#include <algorithm>
#include <exception>

#include "actors/BaseActor.h"
#include "engine/log/Log.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLog.h"
#include "match/progress/PerformQuest.h"
#include "match/progress/QuestRules.h"
#include "match/services/MatchProgression.h"
#include "match/session/MatchManager.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMapPacketUtil.h"
#include "refdata/actors/RefActor.h"
#include "userdata/match/MatchEndSecondAckMember.h"

namespace {

// The `type` value a RefActor row carries when the card is a hero.
constexpr int32_t kTypeHero = 3;

// The lookup can come back null, so each caller tests the row before reading it.
const RefActor* Actor(int32_t ref_id) { return RefActor::GetActor(ref_id, false); }

// The score of the second acknowledgement's member entry; none when the
// list, the entry or its score is missing or of another kind (logged).
std::optional<int32_t> Score(const TcpMapPacket& ack, size_t index) {
  if (!ack.contains("array_member")) {
    engine::LogWarning("match end second ack without \"array_member\" : no dominate progress");
    return std::nullopt;
  }
  try {
    const MsgPackArray* list = ack.value(Util::MakeHashCode("array_member")).AsArray();
    // A list shorter than the index is an ordinary case: a list of one entry gives no score for
    // index 1, and nothing is logged.
    if (list == nullptr || index >= list->items.size()) return std::nullopt;
    auto member = list->items[index].AsRecord<MatchEndSecondAckMember>();
    if (member == nullptr) return std::nullopt;
    // LocalMatchServer answers with entries that hold only "point", so after an offline match this
    // search fails and the score stays unset.
    auto it = member->match_result.find("score");
    if (it == member->match_result.end() || it->second.Get<int32_t>() == nullptr) return std::nullopt;
    return *it->second.Get<int32_t>();
  } catch (const std::exception& e) {
    engine::LogError("match end second ack has bad \"array_member\" : {}", e.what());
    return std::nullopt;
  }
}

// Without a valid index into the log's members the facts keep their defaults. `has_member` then
// stays false, which makes WinWithCondition refuse the win.
void MemberFacts(const MatchLog& log, int32_t member_id, MatchEndFacts& facts) {
  if (member_id < 0 || static_cast<size_t>(member_id) >= log.members.size()) return;
  const MatchLog_Player& p = log.members[static_cast<size_t>(member_id)];
  facts.has_member = true;
  facts.random_hero = p.user_data && p.user_data->random_hero;
  if (p.deck_list) {
    // The first hero in deck order is taken; `hero_card` stays 0 when the deck has none.
    for (const BattleCardItem& card : *p.deck_list) {
      const RefActor* row = Actor(card.ref_id);
      if (row != nullptr && row->type == kTypeHero) {
        facts.hero_card = card.ref_id;
        break;
      }
    }
  }
  // Counts every unlock entry, also those the loop below passes over because they have no card or
  // no reference row.
  facts.unlocked_count = static_cast<int32_t>(p.summery.unit_unlock.size());
  facts.tier = p.summery.tier;
  // Starts from the default 0, so unlocked tiers 1, 3, 2 give 3 and no unlocks give 0.
  for (const MatchLog_UnlockCard& unlocked : p.summery.unit_unlock) {
    const RefActor* row = unlocked.card ? Actor(unlocked.card->ref_id) : nullptr;
    if (row != nullptr) facts.max_unlocked_tier = std::max(facts.max_unlocked_tier, row->tier);
  }
}

// Each source may be missing, and its facts then keep their defaults: no acknowledgement means no
// win and no scores. The member id has to be set before MemberFacts, which uses it as the index
// into the log.
void EndFacts(const PerformQuestEvent& e, MatchEndFacts& facts) {
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* local = match != nullptr ? match->player() : nullptr;
  facts.match_id = match != nullptr ? match->match_id() : 0;
  facts.member_id = local != nullptr ? local->member_id() : -1;
  if (e.first_ack != nullptr && local != nullptr) {
    facts.win = TcpMapPacketUtil::MatchEndFirstAck_isWin(*e.first_ack, local->client_id());
  }
  if (e.match_log != nullptr) {
    facts.log_match_type = e.match_log->match_type;
    MemberFacts(*e.match_log, facts.member_id, facts);
  }
  if (e.second_ack != nullptr) {
    // The slot number is the member id: the type 1 rule later reads `scores` with the local
    // member's id.
    for (size_t i = 0; i < facts.scores.size(); ++i) facts.scores[i] = Score(*e.second_ack, i);
  }
}

}  // namespace

namespace QuestRules {

// Fills only what the event carries, so `out` must arrive reset. The actor and match end fields
// are written conditionally and would otherwise keep values of an earlier event.
void FromMatch(const PerformQuestEvent& e, PerformQuestRecord& out) {
  out.type = e.type;
  out.param_i = e.value;
  out.param_v = e.cell;
  out.tutorial_step = e.tutorial_step;
  if (e.type == PerformQuest::PlayEvent) {
    // The input's type travels in `value`, so for this event `param_i` and `play_type` hold the
    // same number.
    out.play_type = e.value;
    out.play_param_i = e.play_param_i;
  }
  if (e.actor != nullptr) {
    out.actor_id = e.actor->id();
    out.actor_team_type = e.actor->team_type();
  }
  if (e.type == PerformQuest::MatchEnd || e.type == PerformQuest::MatchEnd_Training ||
      e.type == PerformQuest::MatchEnd_SingleMode) {
    engine::Log("PerformQuestEvent: MatchEnd: tutorial_step:{0}", e.tutorial_step);
    EndFacts(e, out.end);
  }
}

}  // namespace QuestRules
