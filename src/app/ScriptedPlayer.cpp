#include "app/ScriptedPlayer.h"

#include "foundation/IntVector2.h"
#include "match/MatchBrain.h"
#include "match/MatchCard.h"
#include "match/MatchCardDeck.h"
#include "match/MatchCard_Hero.h"
#include "match/MatchManager.h"
#include "match/SyncConst.h"
#include "refdata/RefActor.h"

namespace {

// The centre of a cell in field units, each coordinate made a whole number
// as the spawn event carries it.
IntVector2 CellCentre(const MatchManager& match, const MatchScriptEvent& e) {
  RVO::Vector2 p = match.domination().MakeCellPos(e.x, e.y);
  return IntVector2(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
}

// A deck card into an empty slot: the event names the card by its index in
// the member's deck list.
bool GiveSlot(MatchBrain& player, const MatchScriptEvent& e) {
  MatchCardDeck* deck = player.card_deck();
  if (deck == nullptr || !deck->CanAddDeck(e.slot)) return false;
  const std::vector<BattleCardItem>& list = player.deck_list();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].ref_id != e.id) continue;
    player.Add_PlayEvent(SyncConst::Event_AddDeckItem, {static_cast<int32_t>(i) * 10 + e.slot});
    return true;
  }
  return false;
}

}  // namespace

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

// The battle screen's path for each input: the card's play event with its
// kind's encoding, the hero's skill event, the upgrade event. Each becomes
// an input event of the player and changes the match only when applied in
// its frame, after the rules check it there again.
bool ScriptedPlayer::Give(MatchManager& match, MatchBrain& player, const MatchScriptEvent& e) {
  const IntVector2 cell(e.x, e.y);
  switch (e.kind) {
    case MatchScriptEvent::Kind::Slot:
      return GiveSlot(player, e);
    case MatchScriptEvent::Kind::Upgrade:
      player.Add_PlayEvent(SyncConst::Event_UpgradeTownHall, {player.tier() + 1});
      return true;
    case MatchScriptEvent::Kind::Skill:
      if (player.hero() == nullptr) return false;
      player.Add_PlayEvent(SyncConst::Event_ControlHero, {e.id, CellCentre(match, e)});
      return true;
    case MatchScriptEvent::Kind::Card:
      break;
  }
  MatchCardDeck* deck = player.card_deck();
  if (deck == nullptr) return false;
  MatchCard_Hero* hero = player.hero();
  MatchCard* card = hero != nullptr && hero->ref_id() == e.id ? hero : deck->FindCard(e.id);
  if (card == nullptr || card->ref_card() == nullptr) return false;
  const RefActor& row = *card->ref_card();
  if (card->unlock_remain_frame() > 0) return false;
  if (row.type == ActorType::Building || row.type == ActorType::Obstacle) {
    player.Add_PlayEvent(SyncConst::Event_SpawnActor, {e.id * 10 + 1, cell});
  } else if (card == hero) {
    player.Add_PlayEvent(SyncConst::Event_SpawnActor,
                         {e.id * 10 + 1, CellCentre(match, e), static_cast<float>(hero->hp())});
  } else if (row.type == ActorType::Spell) {
    player.Add_PlayEvent(SyncConst::Event_SpawnActor, {e.id * 10 + card->index(), CellCentre(match, e)});
  } else if (row.transport_actor_id == 0) {
    player.Add_PlayEvent(SyncConst::Event_SpawnActor, {e.id * 10 + 1, CellCentre(match, e)});
  } else {
    // A transported unit needs the drop ship's start, which only the spawn
    // rules' own input operation knows.
    return false;
  }
  return true;
}
