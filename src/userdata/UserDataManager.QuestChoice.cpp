// Which quest a slot offers next when the player renews or replaces its
// quest: the beginner slots walk group 5 in order, every other slot draws
// among the group's quests the player can do and no slot holds or offers.

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/log/Log.h"
#include "foundation/random/SharedRandom.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/quests/RefQuestGroup.h"
#include "userdata/UserDataManager.h"

namespace {

// A quest's renew_seq tells how far its slot is: 10 gets its first beginner quest, 11 goes on
// through the beginner group, and 12 draws normally. Since 12 lies above kBeginnerLastSeq, a slot
// that reaches it does not return to the beginner path.
constexpr int32_t kBeginnerGroup = 5;
constexpr int32_t kBeginnerLastSeq = 11;
constexpr int32_t kNormalSeq = 12;
constexpr int32_t kBeginnerStartSeq = 10;
constexpr int32_t kActorBuilding = 1;
constexpr int32_t kActorSpell = 4;

// Checks before fetching, so an id without a reference row gives null instead of a failed lookup.
const RefActor* Actor(int32_t ref_id) {
  return RefDataManager::ContainsRefData<RefActor>(ref_id) ? RefDataManager::GetRefData<RefActor>(ref_id) : nullptr;
}

}  // namespace

// Only picks the offer and records it in the next_ fields; the quest now in the slot stays. Slot 1
// has no beginner path.
bool UserDataManager::ChooseNextQuest(UserQuest& quest) {
  if (quest.slot_id == 1 || quest.renew_seq > kBeginnerLastSeq) return ChooseNextQuest_Normal(quest);
  return ChooseNextQuest_Beginner(quest);
}

// Here the slot id is also the group id. False means no quest could be offered, and nothing has
// been written to the record by this method.
bool UserDataManager::ChooseNextQuest_Normal(UserQuest& quest) {
  RefQuestGroup* group = RefQuestGroup::GetGroup(quest.slot_id);
  if (group == nullptr || group->quest_list().empty()) return false;
  const std::vector<RefQuest*>& quests = group->quest_list();
  // A group of one skips all the filters below, since they would reject its only quest when the
  // slot already holds it.
  if (quests.size() == 1) {
    quest.next_ref_quest(quests.front());
  } else {
    std::vector<RefQuest*> candidates;
    for (RefQuest* candidate : quests) {
      if (candidate->id == quest.ref_id) continue;
      if (quest.slot_id == 2 && !CanPerformable(*candidate)) continue;
      // In slot 3 the quest's client_id is used as a card id: the player must own that card or
      // have it through early access.
      if (quest.slot_id == 3 && !FindCard(candidate->client_id) && !isEarlyAccessCard(candidate->client_id)) continue;
      if (FindQuestByRefID(candidate->id) || FindQuestByRefID_in_Next(candidate->id)) continue;
      candidates.push_back(candidate);
    }
    if (candidates.empty()) return false;
    // The engine's integer range: the last candidate has a slightly smaller
    // chance. Drawn from the shared source, never the simulation's.
    auto n = static_cast<float>(candidates.size());
    // With 4 candidates the range is 0 to 3.9: indexes 0 to 2 each have about 25.6 percent and
    // index 3 about 23.1. A single candidate draws from 0 to 0.9 and gives index 0. The min below
    // keeps the index inside the list whatever the draw returns.
    float draw = SharedRandom::Range(0.0f, n - 1.0f + 0.9f);
    auto index = std::min(static_cast<size_t>(std::floor(draw)), candidates.size() - 1);
    quest.next_ref_quest(candidates[index]);
  }
  quest.next_renew_seq(kNormalSeq);
  return true;
}

bool UserDataManager::ChooseNextQuest_Beginner(UserQuest& quest) {
  // The old offer is dropped before the maximum is taken, so that it does not count as a quest
  // already reached. The sequence starts as the current one in case no path below sets it.
  quest.next_ref_quest(nullptr);
  quest.next_renew_seq(quest.renew_seq);
  RefQuestGroup* group = RefQuestGroup::GetGroup(kBeginnerGroup);
  if (group == nullptr) return ChooseNextQuest_Normal(quest);  // no beginner quests at all
  int32_t max_ref_id = GetQuestMaxRefID(*group);
  engine::Log("ChooseNextQuest_Beginner: max_ref_id:{0} renew_seq:{1} slot_id:{2}", max_ref_id, quest.renew_seq,
              quest.slot_id);
  const std::vector<RefQuest*>& quests = group->quest_list();
  // Slot 2 maps to the group's first quest and slot 3 to its second. A slot id below 2 would wrap
  // to a huge index, hence the slot test beside the size test.
  const auto index = static_cast<size_t>(quest.slot_id - 2);
  if (quest.renew_seq == kBeginnerStartSeq && quest.slot_id >= 2 && index < quests.size()) {
    quest.next_ref_quest(quests[index]);
    quest.next_renew_seq(kBeginnerLastSeq);
    return true;
  }
  if (max_ref_id != -1) {
    // Continues after the furthest quest of both slots. If slot 2 holds quest 501 and slot 3
    // offers 503, the search starts from 503, so the two slots do not get the same quest.
    if (RefQuest* next = group->FindNextQuest(max_ref_id)) {
      quest.next_ref_quest(next);
      quest.next_renew_seq(kBeginnerLastSeq);
      return true;
    }
  }
  return ChooseNextQuest_Normal(quest);
}

// Finds the highest quest id of the group that slots 2 and 3 hold or offer. The result is -1 if
// there is none, and ChooseNextQuest_Beginner then falls back to the normal draw.
int32_t UserDataManager::GetQuestMaxRefID(const RefQuestGroup& group) const {
  int32_t max_ref_id = -1;
  for (int32_t slot : {2, 3}) {
    auto row = FindQuest(slot);
    if (!row) continue;
    // One slot already in the normal phase ends the beginner walk for both, whatever the other
    // slot holds.
    if (row->renew_seq == kNormalSeq) return -1;
    if (row->ref_id != 0 && row->ref_quest_group() == &group) max_ref_id = std::max(max_ref_id, row->ref_id);
    const RefQuest* next = row->next_ref_quest();
    if (next != nullptr && next->group_id == group.id) max_ref_id = std::max(max_ref_id, next->id);
  }
  return max_ref_id;
}

// Tells whether the player has a card that the quest calls for, either owned or open through early
// access. Quest types other than 4 and 5 pass without a check.
bool UserDataManager::CanPerformable(const RefQuest& quest) const {
  auto owns = [this](const std::function<bool(const RefActor&)>& check) {
    for (const auto& [id, card] : card_manager_.card_map()) {
      const RefActor* row = card->ref_data();
      if (row != nullptr && check(*row)) return true;
    }
    return false;
  };
  auto either = [&](const std::function<bool(const RefActor&)>& check) { return owns(check) || isEarlyAccessCard(check); };
  switch (quest.type) {
    case 4:
      // Type 4 may name one card in cond2; 0 and -1 both mean that no particular card is needed.
      if (quest.cond2 != 0 && quest.cond2 != -1 && !FindCard(quest.cond2)) return isEarlyAccessCard(quest.cond2);
      return true;
    case 5:
      // Type 5 asks for a kind of card instead: 1 a building, 2 a spell, 4 an air unit. Another
      // value makes the quest unavailable.
      switch (quest.cond3) {
        case 1: return either([](const RefActor& a) { return a.type == kActorBuilding; });
        case 2: return either([](const RefActor& a) { return a.type == kActorSpell; });
        case 4: return either([](const RefActor& a) { return a.is_air_unit; });
        default: return false;
      }
    default: return true;
  }
}

// Built anew from the match configuration on each call, so a changed configuration takes effect at
// once. A key that is unset or 0 adds no card.
std::vector<int32_t> UserDataManager::EarlyAccessCards() {
  std::vector<int32_t> cards;
  for (int32_t key : Const::MatchConfig_Casual_EarlyAccessCards) {
    auto id = static_cast<int32_t>(RefMatchConfig::GetValueWithDefault(key, 0.0f));
    if (id != 0) cards.push_back(id);
  }
  return cards;
}

bool UserDataManager::isEarlyAccessCard(int32_t card_ref_id) {
  auto cards = EarlyAccessCards();
  return std::find(cards.begin(), cards.end(), card_ref_id) != cards.end();
}

// Asks whether some early access card meets a condition, where the other overload looks for one
// id. Ids without a reference row are skipped, so the check always gets a real row.
bool UserDataManager::isEarlyAccessCard(const std::function<bool(const RefActor&)>& check) {
  for (int32_t id : EarlyAccessCards()) {
    const RefActor* row = Actor(id);
    if (row != nullptr && check(*row)) return true;
  }
  return false;
}
