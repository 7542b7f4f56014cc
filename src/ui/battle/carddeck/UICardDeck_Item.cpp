#include "ui/battle/carddeck/UICardDeck_Item.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"

namespace {

// The mana a slot costs now: the card's training cost, the skill's mana.
int32_t CostOf(const BattleHand::Slot& slot) {
  if (slot.skill != nullptr) return slot.skill->mana();
  const RefActor* row = slot.card != nullptr ? slot.card->ref_card() : nullptr;
  return row != nullptr ? row->single_training_cost() : 0;
}

}  // namespace

void UICardDeck_Item::SetSelected(bool selected) {
  selected_ = selected;
  if (selected_mark != nullptr) selected_mark->SetActive(selected);
  // The selected slot stands out: larger and lifted above the others.
  const float scale = selected ? kSelectedScale : 1.0f;
  transform().SetLocalScale({scale, scale, 1.0f});
  Vector3f at = transform().localPosition();
  if (selected != lifted_) at.y += selected ? kSelectedLift : -kSelectedLift;
  lifted_ = selected;
  transform().SetLocalPosition(at);
}

void UICardDeck_Item::ShowCard() {
  const RefActor* row = slot.card != nullptr ? slot.card->ref_card() : nullptr;
  if (icon != nullptr) {
    icon->gameObject()->SetActive(!empty());
    if (row != nullptr) icon->set_sprite(row->icon);
  }
  // The gauge fills the card's own picture in full colour over the grey.
  if (row == nullptr) return;
  for (UICardDeck_Item_Gauge* gauge : {gauge_mana, gauge_cooltime}) {
    if (gauge != nullptr && gauge->target != nullptr) gauge->target->set_sprite(row->icon);
  }
}

void UICardDeck_Item::OnPointerDown(engine::PointerEventData& /*data*/) {
  if (pivot == nullptr || !slot.interactable) return;
  if (!pivot_scale_saved_) {
    pivot_scale_saved_ = true;
    pivot_scale_ = pivot->transform().localScale();
  }
  pivot->transform().SetLocalScale(pivot_scale_ * kPressedScale);
}

void UICardDeck_Item::OnPointerUp(engine::PointerEventData& /*data*/) {
  if (pivot != nullptr && pivot_scale_saved_) pivot->transform().SetLocalScale(pivot_scale_);
}

bool UICardDeck_Item::RefreshRevival() {
  const auto* hero = dynamic_cast<const MatchCard_Hero*>(slot.card);
  const bool dead = hero != nullptr && hero->state() == Const::HeroState_OnDeck_Dead;
  // Whole seconds, rounded up: 12.1 s left reads 13.
  const int32_t seconds =
      dead ? static_cast<int32_t>(std::ceil(FrameTime::FrameToTime(hero->revive_remain_frame()) - 1e-4f)) : -1;
  if (revive_time != nullptr && seconds != shown_revive_seconds_) {
    revive_time->gameObject()->SetActive(dead);
    if (dead) revive_time->set_text(std::to_string(seconds));
  }
  shown_revive_seconds_ = seconds;
  return dead;
}

void UICardDeck_Item::RefreshManaGauge(const MatchBrain* player, int32_t cost) {
  if (gauge_mana == nullptr) return;
  const bool waiting = state_ == State_NotEnoughMana && player != nullptr && cost > 0;
  if (waiting) gauge_mana->SetGauge(player->mana() / static_cast<float>(cost), !mana_gauge_shown_);
  if (waiting != mana_gauge_shown_) gauge_mana->gameObject()->SetActive(waiting);
  mana_gauge_shown_ = waiting;
}

void UICardDeck_Item::Refresh() {
  const void* now = slot.card != nullptr ? static_cast<const void*>(slot.card) : slot.skill;
  if (!shown_once_ || now != shown_) {
    shown_once_ = true;
    shown_ = now;
    ShowCard();
    shown_cost_ = -1;
    // A new card: its state is drawn afresh, and only a countdown seen
    // running on it may end in an unlock.
    state_drawn_ = false;
    wait_unlock_ = false;
  }
  const int32_t cost = CostOf(slot);
  if (cost != shown_cost_ && txt_cost != nullptr) {
    shown_cost_ = cost;
    txt_cost->gameObject()->SetActive(!empty());
    txt_cost->set_text(std::to_string(cost));
  }
  const MatchManager* match = MatchManager::instance();
  MatchBrain* player = match != nullptr ? match->player() : nullptr;
  const bool dead = RefreshRevival();
  bool available = !empty() && !dead;
  if (available && slot.card != nullptr && player != nullptr) available = player->CanSpawnCard(slot.card, false);
  if (available && slot.skill != nullptr) available = slot.skill->CanUse();
  slot.interactable = !empty() && !dead;
  RefreshState(player, cost, available);
  slot.interactable = slot.interactable && state_ != State_Unlocking;
  RefreshManaGauge(player, cost);
  if (state_ != State_None) return;  // a card's tint is its state's
  if (available != shown_available_ && icon != nullptr) icon->set_color(available ? kAvailable : kRefused);
  shown_available_ = available;
}
