// A card slot's state: what the card waits for (its unlock, its cool-down,
// population, mana, a placement) and how the slot shows it.

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"

// Finds the first thing that holds a card back and shows it on the slot. RefreshState is the way
// in: it asks CheckState, keeps the answer in state_, calls DrawState when the look has to change,
// then moves the gauge and the seconds on every call. The order of the tests in CheckState is
// their priority, so a card short of both population and mana reports the population. CheckState
// also has a side effect: it ends an unlock that RefreshState saw running, so it is not a free
// query.
UICardDeck_Item::State UICardDeck_Item::CheckState(const MatchBrain* player, int32_t cost) {
  const MatchCard* card = slot.card;
  // The hero's slot and the skills have their own rules.
  if (card == nullptr || slot.skill != nullptr || player == nullptr || dynamic_cast<const MatchCard_Hero*>(card))
    return State_None;
  if (card->unlock_remain_frame() > 0) return State_Unlocking;
  // Cleared before the call, so one countdown completes once; a card that came already unlocked
  // never sets the flag.
  if (wait_unlock_) {
    wait_unlock_ = false;
    OnUnlockingCompleted();
  }
  // Units already waiting in the deck go out whatever the mana and population.
  if (card->is_character() && card->amount_in_deck() > 0) return State_Available;
  if (card->is_check_max_count() && player->isMyTeam() && hand_match::Challenge() && card->deck_possession_count() < 1)
    return State_PlacementRestrictions;
  const auto* spell = dynamic_cast<const MatchCard_Spell*>(card);
  if (card->is_spell() && spell != nullptr && !spell->CanUse()) return State_WaitCoolTime;
  const RefActor* row = card->ref_card();
  const MatchCardDeck* deck = player->card_deck();
  if (row != nullptr && deck != nullptr && !deck->CanAddPoluation(row->population)) return State_NotEnoughPopulation;
  // Mana is compared as a fraction: 4.9 against a cost of 5 still waits, exactly 5 passes.
  if (player->mana() < static_cast<float>(cost)) return State_NotEnoughMana;
  return State_Available;
}

void UICardDeck_Item::RefreshState(const MatchBrain* player, int32_t cost, bool playable) {
  const bool first = !state_drawn_;
  const State now = CheckState(player, cost);
  // Seen counting down when it came: its end is seen at a later check.
  if (first && slot.card != nullptr && slot.card->unlock_remain_frame() > 0) wait_unlock_ = true;
  // DrawState reads `playable` only for an available card, so a change of it in another state
  // needs no redraw.
  if (now != state_ || first || (now == State_Available && playable != shown_available_)) {
    state_ = now;
    shown_available_ = playable;
    state_drawn_ = true;
    DrawState(playable);
  }
  // CheckState gives State_Unlocking only for a card that is not null, so slot.card is read here
  // without a test.
  if (state_ == State_Unlocking && gauge_cooltime != nullptr && slot.card->ref_id() == Const::ActorID_Spell_Seer)
    gauge_cooltime->SetGauge(slot.card->unlock_remain_frame_ratio(), true);
  if (state_ == State_WaitCoolTime && gauge_cooltime != nullptr) {
    const auto* spell = dynamic_cast<const MatchCard_Spell*>(slot.card);
    // A newly shown card's gauge jumps to its share; later calls only set the target, and the
    // gauge eases up to it.
    if (spell != nullptr) gauge_cooltime->SetGauge(spell->cool_time_ratio(), first);
  }
  RefreshRemainTime();
}

void UICardDeck_Item::DrawState(bool playable) {
  if (state_ == State_None) return;
  engine::Color tint = kAvailable;
  if (state_ == State_Unlocking) tint = kUnlocking;
  if (state_ == State_NotEnoughMana || state_ == State_WaitCoolTime) tint = kUnderGauge;
  if (icon != nullptr && !selected_) icon->set_color(tint);
  DrawMaterial();
  // Refused by the match's own limits (a building's count): grey as well.
  if (state_ == State_Available && !playable && icon != nullptr) icon->set_materialName(GreyBright());
  if (txt_cost != nullptr) txt_cost->gameObject()->SetActive(CostShown(shown_cost_));
  if (tr_population != nullptr && state_ == State_Unlocking) tr_population->SetActive(false);
  if (state_ != State_Unlocking && slot.card != nullptr) RefreshPopulation();
  DrawLabelColours();
  // The seer's unlock countdown fills its cool-down gauge.
  const bool seer = slot.card != nullptr && slot.card->ref_id() == Const::ActorID_Spell_Seer;
  if (gauge_cooltime != nullptr)
    gauge_cooltime->gameObject()->SetActive(state_ == State_WaitCoolTime || (state_ == State_Unlocking && seer));
}

void UICardDeck_Item::RefreshRemainTime() {
  int32_t seconds = -1;
  // The small amount taken off absorbs float error: 3.00005 s reads 3, not 4, while 3.2 s still
  // reads 4.
  if (state_ == State_Unlocking) {
    // Whole seconds, rounded up.
    seconds = static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(slot.card->unlock_remain_frame()) - 1e-4f));
  } else if (const auto* spell = state_ == State_WaitCoolTime ? dynamic_cast<const MatchCard_Spell*>(slot.card) : nullptr) {
    seconds = spell->remain_cool_time_second();
  }
  // -1 stands for no countdown and hides the label; the text is rewritten only when the whole
  // second changes.
  if (txt_remain_time == nullptr || seconds == shown_remain_seconds_) return;
  txt_remain_time->gameObject()->SetActive(seconds >= 0);
  if (seconds >= 0) txt_remain_time->set_text(std::to_string(seconds));
  shown_remain_seconds_ = seconds;
}
