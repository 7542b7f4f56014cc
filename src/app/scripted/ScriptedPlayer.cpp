#include "app/scripted/ScriptedPlayer.h"

#include "actors/BaseActor.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/maths/IntVector2.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"

namespace {

// A guess at the input side's reason from what the player can see: its
// checks answer yes or no only.
std::string WhyNotPlayable(const MatchBrain& player, const MatchCard& card) {
  if (card.unlock_remain_frame() > 0) return "card still unlocking";
  const RefActor& row = *card.ref_card();
  const bool building = row.type == ActorType::Building;
  const int32_t cost = building ? row.total_training_cost() : row.single_training_cost();
  if (static_cast<int32_t>(player.mana()) < cost) return "not enough mana";
  if (building && player.builder_remain() <= 0) return "no free builder";
  return "not playable now (room, cool-down or a play still on its way)";
}

}  // namespace

void ScriptedPlayer::GiveDueInputs(MatchManager& match, MatchBrain& player) {
  while (next_ < script_.events.size() && script_.events[next_].frame <= match.frame()) {
    const std::string why = Give(match, player, script_.events[next_]);
    if (why.empty()) {
      ++given_;
    } else {
      ++refused_;
      CountRefusal(why);
    }
    ++next_;
  }
}

void ScriptedPlayer::CountRefusal(const std::string& why) {
  for (auto& [text, count] : refusals_) {
    if (text == why) {
      ++count;
      return;
    }
  }
  refusals_.emplace_back(why, 1);
}

// The battle screen's path for each input: the brain's input operations,
// which check what the member can do now, queue the input event and show
// the preview; the event changes the match only when applied in its frame.
std::string ScriptedPlayer::Give(MatchManager& match, MatchBrain& player, const MatchScriptEvent& e) {
  const IntVector2 cell(e.x, e.y);
  const RVO::Vector2 centre = match.domination().MakeCellPos(e.x, e.y);
  switch (e.kind) {
    case MatchScriptEvent::Kind::Slot: {
      for (const BattleCardItem& item : player.deck_list()) {
        if (item.ref_id == e.id) return player.TryAddDeckItem(e.slot, item) ? "" : "the slot would not take the card";
      }
      return "card not in the deck";
    }
    case MatchScriptEvent::Kind::Upgrade: {
      const size_t queued = player.req_play_events().size();
      player.TryTownHallUpgrade();
      if (player.req_play_events().size() > queued) return "";
      if (!player.Check_UpgradeTownHall_UnlockCondition()) return "upgrade needs more cards unlocked";
      if (static_cast<int32_t>(player.mana()) < player.GetTownHallUpgradeCost()) return "not enough mana to upgrade";
      return "upgrade not possible now";
    }
    case MatchScriptEvent::Kind::Surrender: {
      const size_t queued = player.req_play_events().size();
      player.TrySurrenderMatch();
      return player.req_play_events().size() > queued ? "" : "surrender not possible now";
    }
    case MatchScriptEvent::Kind::Skill:
      if (player.hero() == nullptr) return "no hero";
      player.ControlHero(e.id, Vector2f{static_cast<float>(centre.x), static_cast<float>(centre.y)}, 0);
      return "";
    case MatchScriptEvent::Kind::Card:
      break;
  }
  MatchCardDeck* deck = player.card_deck();
  if (deck == nullptr) return "no deck";
  MatchCard_Hero* hero = player.hero();
  MatchCard* card = hero != nullptr && hero->ref_id() == e.id ? hero : deck->FindCard(e.id);
  if (card == nullptr || card->ref_card() == nullptr) return "card not in a slot";
  // A spell names its slot in the count; everything else asks for one unit.
  const int32_t count = card->ref_card()->type == ActorType::Spell ? card->index() : 1;
  // A transported unit's ship starts from the member's town hall.
  const BaseActor* hall = player.town_hall_actor();
  const RVO::Vector2 ship_start = hall != nullptr ? hall->Position() : centre;
  if (player.TrySpawnCard(*card, cell, count, centre, ship_start)) return "";
  return WhyNotPlayable(player, *card);
}
