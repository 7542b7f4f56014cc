// The drop ship: spawned where the play started, flown to the play's point,
// and the carried units dropped there, or where it fell. Every client
// records the drop when the ship makes it; the owner's client (or the
// computer's) then sends event 4, and the event is honoured only against a
// recorded drop of that card and cell, once: any other drop event would put
// free units anywhere.

#include <algorithm>
#include <array>
#include <span>

#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/units/air/DropShip.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "foundation/maths/SimMath.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "net/wire/SyncConst.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "match/services/MatchPresentation.h"

namespace {

// The name's place is the average of at most this many dropped units.
constexpr size_t kNamedDropUnits = 16;

IntVector2 ToCell(RVO::Vector2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }

}  // namespace

BaseActor* MatchBrain::SpawnDropShip(MatchCard& card, RVO::Vector2 position, RVO::Vector2 start_pos) {
  ActorData* data = GetActorDataSource(card);
  const int32_t id = GenerateActorID();
  Field* field = Field::instance();
  if (field == nullptr || data == nullptr) return nullptr;
  BaseActor* ship = field->SpawnActor(data, &card, start_pos, IntVector2(0, 0), _team_type, id);
  if (auto* drop = dynamic_cast<DropShip*>(ship)) drop->StartCommand_Transport(position);
  return ship;
}

void MatchBrain::RecordPendingDrop(const BaseActor& ship, int32_t ref_id, RVO::Vector2 position) {
  _pending_drops.push_back({ship.team_type(), ship.id(), ref_id, ToCell(position), !IssuesOwnInputs()});
}

bool MatchBrain::IssuesOwnInputs() const { return !is_replay_player() && (isPlayerBrain() || is_ai()); }

void MatchBrain::AnnouncePendingDrops() {
  for (PendingDrop& p : _pending_drops) {
    if (p.announced) continue;
    if (isWaitSync()) {
      engine::Log("[TryDropActors] wait sync : {0}", MatchManager::instance()->wait_sync_remain_frame());
      return;
    }
    Add_PlayEvent(SyncConst::Event_SpawnActor_By_DropShip, {p.ref_id, p.cell});
    p.announced = true;
  }
}

void MatchBrain::TryDropActors(const RefActor* ref_card, RVO::Vector2 position) {
  if (ref_card == nullptr) return;
  if (isWaitSync()) {
    engine::Log("[TryDropActors] wait sync : {0}", MatchManager::instance()->wait_sync_remain_frame());
    return;
  }
  Add_PlayEvent(SyncConst::Event_SpawnActor_By_DropShip, {ref_card->id, ToCell(position)});
}

void MatchBrain::ProcessSync_Event_DropActors(const PlayEvent& e) {
  MatchCard* card = _card_deck != nullptr ? _card_deck->FindCard(e.param_i) : nullptr;
  if (card == nullptr || card->ref_card() == nullptr) return;
  auto pending = std::find_if(_pending_drops.begin(), _pending_drops.end(), [&](const PendingDrop& p) {
    return p.ref_id == e.param_i && p.cell == e.param_v;
  });
  if (pending == _pending_drops.end()) {
    engine::LogWarning("drop refused : no ship of card {0} dropped at {1}", e.param_i, e.param_v.ToString());
    return;
  }
  _pending_drops.erase(pending);
  const RefActor& row = *card->ref_card();
  _extra_cards.push_back(std::make_unique<MatchCard>(_card_deck.get(), -1, row.transport_actor_id, card->level()));
  MatchCard& carried = *_extra_cards.back();
  const RVO::Vector2 at(IntFloat(e.param_v.x), IntFloat(e.param_v.y));
  // The units put down, for their name over them (no heap in the step).
  std::array<BaseActor*, kNamedDropUnits> spawned{};
  size_t named = 0;
  if (BaseActor* first = SpawnCard(carried, at)) {
    first->set_no_population(true);
    spawned[named++] = first;
  }
  ActorData* data = GetActorDataSource(carried);
  const float r = data != nullptr ? data->radius : 0.0f;
  const int32_t count = row.transport_actor_count;
  for (int32_t k = 0; count >= 2 && k + 1 < count; ++k) {
    const int32_t angle = (k * 360) / count;
    const auto cos_a = static_cast<float>(SimMath::Cos(static_cast<double>(angle)));
    const auto sin_a = static_cast<float>(SimMath::Sin(static_cast<double>(angle)));
    const RVO::Vector2 p(IntFloat(e.param_v.x + static_cast<int32_t>(std::ceil(r * 2.5f * cos_a))),
                         IntFloat(e.param_v.y + static_cast<int32_t>(std::ceil(r * 2.5f * sin_a))));
    if (BaseActor* a = SpawnCard(carried, p)) {
      a->set_no_population(true);
      if (named < spawned.size()) spawned[named++] = a;
    }
  }
  // The carried kind's level and name over the units, on this client's
  // own screen only: presentation, nothing the match keeps.
  if (isPlayerBrain() && named > 0) {
    MatchPresentation::current().SpawnUnitName(1, StringManager::GetName(row.transport_actor_id),
                                               std::span<BaseActor* const>(spawned.data(), named));
  }
  MatchLog_RecordPlayEvent(e);
}

MatchCard& MatchBrain::MakeExtraCard(int32_t ref_id, int32_t level) {
  return MakeExtraCard(BattleCardItem(ref_id, level, 0));
}

MatchCard& MatchBrain::MakeExtraCard(const BattleCardItem& item) {
  _extra_cards.push_back(std::make_unique<MatchCard>(_card_deck.get(), -1, item));
  return *_extra_cards.back();
}
