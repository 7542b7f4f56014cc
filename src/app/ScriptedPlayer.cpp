#include "app/ScriptedPlayer.h"

#include "actors/BaseActor.h"
#include "foundation/FloatVector.h"
#include "foundation/IntVector2.h"
#include "match/MatchBrain.h"
#include "match/MatchCard.h"
#include "match/MatchCardDeck.h"
#include "match/MatchCard_Hero.h"
#include "match/MatchManager.h"
#include "refdata/RefActor.h"

void ScriptedPlayer::GiveDueInputs(MatchManager& match, MatchBrain& player) {
  while (next_ < script_.events.size() && script_.events[next_].frame <= match.frame()) {
    if (Give(match, player, script_.events[next_])) {
      ++given_;
    } else {
      ++refused_;
    }
    ++next_;
  }
}

// The battle screen's path for each input: the brain's input operations,
// which check what the member can do now, queue the input event and show
// the preview; the event changes the match only when applied in its frame.
bool ScriptedPlayer::Give(MatchManager& match, MatchBrain& player, const MatchScriptEvent& e) {
  const IntVector2 cell(e.x, e.y);
  const RVO::Vector2 centre = match.domination().MakeCellPos(e.x, e.y);
  switch (e.kind) {
    case MatchScriptEvent::Kind::Slot: {
      for (const BattleCardItem& item : player.deck_list()) {
        if (item.ref_id == e.id) return player.TryAddDeckItem(e.slot, item);
      }
      return false;
    }
    case MatchScriptEvent::Kind::Upgrade:
      player.TryTownHallUpgrade();
      return true;
    case MatchScriptEvent::Kind::Skill:
      if (player.hero() == nullptr) return false;
      player.ControlHero(e.id, Vector2f{static_cast<float>(centre.x), static_cast<float>(centre.y)}, 0);
      return true;
    case MatchScriptEvent::Kind::Card:
      break;
  }
  MatchCardDeck* deck = player.card_deck();
  if (deck == nullptr) return false;
  MatchCard_Hero* hero = player.hero();
  MatchCard* card = hero != nullptr && hero->ref_id() == e.id ? hero : deck->FindCard(e.id);
  if (card == nullptr || card->ref_card() == nullptr) return false;
  // A spell names its slot in the count; everything else asks for one unit.
  const int32_t count = card->ref_card()->type == ActorType::Spell ? card->index() : 1;
  // A transported unit's ship starts from the member's town hall.
  const BaseActor* hall = player.town_hall_actor();
  const RVO::Vector2 ship_start = hall != nullptr ? hall->Position() : centre;
  return player.TrySpawnCard(*card, cell, count, centre, ship_start);
}
