#include "ui/battle/carddeck/UICardDeck_Item.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "foundation/FrameTime.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"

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
  // A card's selection is shown by its copy; a skill slot stands out
  // itself: larger and lifted above the others.
  if (slot.skill == nullptr && !lifted_) return;
  const float scale = selected ? kSelectedScale : 1.0f;
  transform().SetLocalScale({scale, scale, 1.0f});
  Vector3f at = transform().localPosition();
  if (selected != lifted_) at.y += selected ? kSelectedLift : -kSelectedLift;
  lifted_ = selected;
  transform().SetLocalPosition(at);
}

void UICardDeck_Item::SetCovered(bool covered) {
  covered_ = covered;
  ShowContent();
}

void UICardDeck_Item::SetRevealing(bool revealing) {
  revealing_ = revealing;
  ShowContent();
}

void UICardDeck_Item::ShowContent() {
  if (pivot != nullptr) pivot->SetActive(content_shown());
}

void UICardDeck_Item::ShowCard() {
  const RefActor* row = slot.card != nullptr ? slot.card->ref_card() : nullptr;
  // A card in a deck slot stands in the plain frame an empty one changed.
  auto* face = gameObject()->GetComponent<engine::Image>();
  if (face != nullptr && !empty() && deck_index >= 0) face->set_sprite("card_slot");
  if (icon != nullptr) icon->gameObject()->SetActive(!empty());
  if (row != nullptr) ShowSprite(row->icon);
}

void UICardDeck_Item::ShowSprite(const std::string& sprite) {
  if (icon != nullptr) icon->set_sprite(sprite);
  // The gauge fills the card's own picture in full colour over the grey.
  for (UICardDeck_Item_Gauge* gauge : {gauge_mana, gauge_cooltime}) {
    if (gauge != nullptr && gauge->target != nullptr) gauge->target->set_sprite(sprite);
  }
}

void UICardDeck_Item::OnPointerDown(engine::PointerEventData& /*data*/) {
  // A locked building or upgrade takes no press at all, not even its tooltip.
  if (IgnoresPressWhileLocked()) return;
  // Held, a slot explains its card, playable or not.
  if (!empty() && TouchAllowed(*this)) {
    if (UICardDeck_Item_Tooltip* tooltip = UICardDeck_Item_Tooltip::instance()) tooltip->Setup(*this);
  }
  if (pivot == nullptr || !slot.interactable || !TouchAllowed(*this)) return;
  if (!pivot_scale_saved_) {
    pivot_scale_saved_ = true;
    pivot_scale_ = pivot->transform().localScale();
  }
  pivot->transform().SetLocalScale(pivot_scale_ * kPressedScale);
}

void UICardDeck_Item::OnPointerUp(engine::PointerEventData& /*data*/) {
  if (IgnoresPressWhileLocked()) return;
  if (UICardDeck_Item_Tooltip* tooltip = UICardDeck_Item_Tooltip::instance()) tooltip->StartHide();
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

bool UICardDeck_Item::CheckNeedUpdate(const MatchBrain* player) {
  const MatchCardDeck* deck = player != nullptr ? player->card_deck() : nullptr;
  const int32_t card = slot.card != nullptr ? slot.card->revision() : -1;
  const int32_t brain = player != nullptr ? player->revision() : -1;
  const int32_t counted = deck != nullptr ? deck->revision() : -1;
  const int32_t slots = deck != nullptr ? deck->deck_revision() : -1;
  const int32_t skill = bound_skill_ != nullptr ? bound_skill_->revision() : -1;
  const int32_t cancel = cancel_skill_ != nullptr ? cancel_skill_->revision() : -1;
  const int32_t tier = player != nullptr ? player->tier() : -1;
  const int32_t flags = HeroActorFlags(player);
  if (card == card_revision_ && brain == player_revision_ && counted == deck_revision_ && slots == slot_revision_ &&
      skill == skill_revision_ && cancel == cancel_revision_ && tier == tier_ && flags == actor_flags_)
    return false;
  cancel_revision_ = cancel;
  actor_flags_ = flags;
  card_revision_ = card;
  player_revision_ = brain;
  deck_revision_ = counted;
  slot_revision_ = slots;
  skill_revision_ = skill;
  tier_ = tier;
  return true;
}

void UICardDeck_Item::Refresh() {
  const void* now = slot.card != nullptr ? static_cast<const void*>(slot.card) : bound_skill_;
  const bool fresh = !shown_once_ || now != shown_;
  if (fresh) {
    shown_once_ = true;
    shown_ = now;
    ShowCard();
    shown_cost_ = -1;
    // A new card: its state is drawn afresh, and only a countdown seen
    // running on it may end in an unlock.
    state_drawn_ = false;
    wait_unlock_ = false;
  }
  const MatchManager* match = MatchManager::instance();
  MatchBrain* player = match != nullptr ? match->player() : nullptr;
  // A held empty slot keeps its picture; what changed meanwhile shows
  // once it is let go.
  if (empty() && update_lock && !fresh) return;
  // Between moves of the counters the slot keeps what it shows.
  if (!CheckNeedUpdate(player) && !fresh) return;
  ++state_checks_;
  if (empty() && deck_index >= 0) RefreshEmpty(player);
  const int32_t cost = CostOf(slot);
  if (cost != shown_cost_ && txt_cost != nullptr) {
    shown_cost_ = cost;
    txt_cost->gameObject()->SetActive(CostShown(cost));
    txt_cost->set_text(std::to_string(cost));
  }
  const bool dead = RefreshRevival();
  bool available = !empty() && !dead;
  if (available && slot.card != nullptr && player != nullptr) available = player->CanSpawnCard(slot.card, false);
  if (available && slot.skill != nullptr) available = slot.skill->CanUse();
  slot.interactable = !empty() && !dead;
  RefreshState(player, cost, available);
  slot.interactable = slot.interactable && state_ != State_Unlocking && Playable();
  RefreshAmountInDeck();
  if (empty() && deck_index >= 0) slot.interactable = empty_look_ == EmptyLook::Reachable || is_random_btn();
  RefreshManaGauge(player, cost);
  if (fresh) {
    RefreshPopulation();
    RefreshLevelInfo();
  }
  RefreshArrangementCount();
  if (state_ == State_None) {
    // The hero and its skills grey their picture while they are refused.
    if (available != shown_available_ && icon != nullptr)
      icon->set_materialName(available ? std::string() : GreyBright());
    shown_available_ = available;
  }
  RefreshHeroSlot(player, fresh);
  RefreshSkillSlot(player);
}
