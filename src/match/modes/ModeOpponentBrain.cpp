/*
 * Places cards for a scripted opponent on the current session's territory. A spawn request finds
 * the card in the deck, turns the position into a cell, snaps both to a spot that CanSpawn accepts
 * and passes them to the ordinary spawn call. TakeDomination has to run after Reset and while a
 * session exists; until then, spawn requests do nothing.
 */
#include "match/modes/ModeOpponentBrain.h"

#include "engine/log/Log.h"
#include "match/territory/DominationData.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "match/territory/SafeSpawnSearch.h"
#include "match/modes/ModeSpawnRules.h"
#include "refdata/actors/RefActor.h"

void ModeOpponentBrain::Reset(int32_t team_type) {
  MatchBrain::Reset(team_type);
  // The grid belongs to the session, so the pointer is dropped here rather than carried into
  // another match.
  _domination = nullptr;
}

void ModeOpponentBrain::TakeDomination() {
  MatchManager* m = MatchManager::instance();
  _domination = m != nullptr ? &m->domination() : nullptr;
}

void ModeOpponentBrain::SpawnCardNear(int32_t ref_id, int32_t count, RVO::Vector2 pos) {
  if (_card_deck == nullptr || _domination == nullptr) return;
  MatchCard* card = _card_deck->FindCard(ref_id);
  if (card == nullptr || card->ref_card() == nullptr) return;
  IntVector2 cell = _domination->MakeCellPos(pos);
  // The snap updates both cell and pos, so the spawn below uses the corrected place, not the
  // requested one.
  if (!SnapToSafeDomination(card->ref_card()->domination_type, card->ref_card()->is_air_unit, cell, pos)) {
    engine::Log("can't find spawn pos");
    return;
  }
  TrySpawnCard(*card, cell, count, pos, RVO::Vector2());
}

bool ModeOpponentBrain::CanSpawn(int32_t domination_type, int32_t x, int32_t y, bool is_air_unit) {
  return _domination != nullptr && ModeSpawnRules::CanSpawn(*_domination, _team_type, domination_type, x, y, is_air_unit);
}

bool ModeOpponentBrain::SnapToSafeDomination(int32_t domination_type, bool is_air_unit, IntVector2& cell_pos,
                                             RVO::Vector2& field_pos) {
  if (_domination == nullptr) return false;
  return SnapToSafeCell(
      *_domination, snap_to_safe_size, domination_type, cell_pos, field_pos,
      [&](int32_t t, int32_t x, int32_t y) { return CanSpawn(t, x, y, is_air_unit); },
      [&](int32_t t, IntVector2 c) { return _domination->MakeCellPosSnap(t, c); });
}
