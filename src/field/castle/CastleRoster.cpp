#include "field/castle/CastleRoster.h"

#include <algorithm>

#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"

namespace CastleRoster {
namespace {

int Rank(int32_t type) { return type == kTypeHero ? 0 : type == kTypeUnit ? 1 : 2; }

bool Listed(const std::vector<CastleSpawnData>& list, int32_t id) {
  return std::any_of(list.begin(), list.end(), [id](const CastleSpawnData& e) { return e.ref_actor->id == id; });
}

}  // namespace

bool Before(const RefActor& a, const RefActor& b) {
  if (Rank(a.type) != Rank(b.type)) return Rank(a.type) < Rank(b.type);
  return a.id < b.id;
}

void FindVisibleActors(const CastleRosterSource& source, const RefActor* (*find)(int32_t id),
                       std::vector<CastleSpawnData>& out) {
  out.clear();
  for (const RefActor* card : source.cards) {
    if (card != nullptr && card->type == kTypeHero) out.push_back({card, 0});
  }
  for (const CastleRosterSource::Quest& quest : source.quests) {
    if (quest.slot_id == 1 || !quest.active || quest.client_id == 0 || quest.client_id == Const::ActorID_Soldier) continue;
    const RefActor* row = find != nullptr ? find(quest.client_id) : nullptr;
    if (row == nullptr || Listed(out, row->id)) continue;
    if (row->type == kTypeHero || !source.half_size_atlas) out.push_back({row, 0});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const CastleSpawnData& a, const CastleSpawnData& b) { return Before(*a.ref_actor, *b.ref_actor); });
  int slot = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    slot = i > 0 && out[i].ref_actor->type == out[i - 1].ref_actor->type ? slot + 1 : 0;
    out[i].slot_index = slot;
  }
  std::reverse(out.begin(), out.end());
  // The castle's two residents, where the data has their rows, walk in
  // last, to the last unit slots (counted from the end), which the quests'
  // units reach last: the goblin market and the training soldier, whose
  // bubbles invite the player.
  int from_end = kLastSlot;
  for (int32_t id : {Const::ActorID_GoblinMarket, Const::ActorID_Soldier}) {
    const RefActor* row = find != nullptr ? find(id) : nullptr;
    if (row != nullptr && row->type == kTypeUnit && !Listed(out, id)) out.push_back({row, from_end--});
  }
}

}  // namespace CastleRoster
