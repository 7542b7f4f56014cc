/*
 * Runs the hero's slot through the base widget's cycle with its own steps. The state comes from
 * the hero card and the hero's actor instead of mana, cool time or population, and the gauge shows
 * health. A dead hero shows a revive countdown in place of the gauge. Each gauge update also
 * brings the marks between the health bars in line with the hero's power row.
 */
#include "ui/battle/replay/UIReplay_PlayerDeck_Item_Hero.h"

#include <cmath>
#include <string>

#include "actors/BaseActor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"

namespace {

constexpr int kCacheTypeNormal = 1;

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

}  // namespace

// The level is kept because ChangeState passes it to the edge again whenever the hero becomes
// ready or dies.
void UIReplay_PlayerDeck_Item_Hero::SetupEdge(int32_t edge_level) {
  edge_level_ = edge_level;
  if (ui_hero_edge != nullptr) ui_hero_edge->Setup(edge_level);
}

void UIReplay_PlayerDeck_Item_Hero::OnEdgeAnimation() {
  if (ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
}

// The base goes first, since it sets player_, from which the tier is read. Clearing grid_known_
// forces a new power row lookup for the new card.
void UIReplay_PlayerDeck_Item_Hero::SetupMatchData(const MatchCard* card) {
  UIReplay_PlayerDeck_Item_Base::SetupMatchData(card);
  hero_card_ = dynamic_cast<const MatchCard_Hero*>(card);
  grid_known_ = false;
  tier_ = player_ != nullptr ? player_->tier() : 0;
}

// Replaces the base's version without calling it, so an empty hero slot keeps its icon and just
// hides the level.
void UIReplay_PlayerDeck_Item_Hero::SetupBasic(const MatchCard* card) {
  RefreshIcon();
  if (txt_level != nullptr) {
    const bool shown = card != nullptr && LevelShownInMatch();
    txt_level->gameObject()->SetActive(shown);
    if (shown) txt_level->set_text(ReplayGrowthLevel(card->ref_card(), card->level()));
  }
  // The source is only the template for the marks: it stays hidden, and UpdateGridMarks activates
  // the copies.
  if (gauge_grid_source != nullptr) gauge_grid_source->gameObject()->SetActive(false);
}

int32_t UIReplay_PlayerDeck_Item_Hero::CheckState() const {
  if (hero_card_ == nullptr) return 0;
  const int32_t state = hero_card_->state();
  const BaseActor* actor = player_ != nullptr ? player_->hero_actor() : nullptr;
  // Deploying is not a state of the card; it is split off from the in-field state by asking the
  // actor.
  if (state == State_HeroInField && actor != nullptr && actor->is_deploying()) return State_HeroInField_Deploy;
  return state;
}

bool UIReplay_PlayerDeck_Item_Hero::CheckNeedUpdate() {
  const bool tier_moved = player_ != nullptr && player_->tier() != tier_;
  if (tier_moved) tier_ = player_->tier();
  // Called on its own line, not inside the `||`, so the base stores its revisions even when the
  // tier moved. Otherwise the next call would report the same move again.
  const bool moved = UIReplay_PlayerDeck_Item_Base::CheckNeedUpdate();
  return moved || tier_moved;
}

// Any move of the card's revision counts here, while a move of the member's revision alone, such
// as growing mana, does not. The state is compared too because deploying depends on the actor.
bool UIReplay_PlayerDeck_Item_Hero::InputsMoved() {
  const HeroInputs now{card_->revision(), player_ != nullptr ? player_->tier() : 0, CheckState()};
  if (now == hero_inputs_) return false;
  hero_inputs_ = now;
  return true;
}

void UIReplay_PlayerDeck_Item_Hero::ChangeState(int32_t state) {
  std::string material;
  bool revive = false;
  bool gauge = true;
  float alpha = 1.0f;
  switch (state) {
    case State_HeroReady:
      if (ui_hero_edge != nullptr) ui_hero_edge->ChangeFrameState(true, edge_level_);
      break;
    case State_HeroDead:
      if (ui_hero_edge != nullptr) ui_hero_edge->ChangeFrameState(false, edge_level_);
      material = UICardDeck_Item::GreyBright();
      revive = true;
      gauge = false;
      break;
    // Both field states look alike, and neither touches the edge frame, which stays as the ready
    // or dead state left it.
    case State_HeroInField:
    case State_HeroInField_Deploy:
      alpha = kDeployingAlpha;
      break;
    default:
      return;
  }
  if (image_icon != nullptr) {
    image_icon->set_materialName(material);
    image_icon->set_color(color_white);
  }
  SetShown(revive_time != nullptr ? revive_time->gameObject() : nullptr, revive);
  SetShown(gauge_root, gauge);
  if (canvas_group != nullptr) canvas_group->set_alpha(alpha);
}

void UIReplay_PlayerDeck_Item_Hero::UpdateGauge(bool update_now) {
  if (hero_card_ == nullptr) return;
  if (cur_state_ == State_HeroDead && revive_time != nullptr) {
    const float seconds = static_cast<float>(hero_card_->revive_remain_frame()) * FrameTime::interval;
    // Rounded up, so 0.4 seconds left still reads 1.
    revive_time->set_text(std::to_string(static_cast<int32_t>(std::ceil(seconds))));
  }
  if (gauge_hp != nullptr) gauge_hp->SetGauge(hero_card_->hp_ratio(), update_now);
  UpdateGridMarks();
}

// The hero's health bars by its power row, looked up again only when the
// row's key (the acting row, the tier, the level, the mode) changed.
int32_t UIReplay_PlayerDeck_Item_Hero::HpGrid() {
  const GridKey key{hero_card_->ref_card(), hero_card_->current_tier(), hero_card_->level(),
                    MatchManager::isChallengeMode()};
  if (!grid_known_ || !(key == grid_key_)) {
    const RefActorBasePower* power = hero_card_->ref_base_power();
    // A missing power row gives 0 bars, and that answer is kept for the key as well.
    grid_ = power != nullptr ? power->hp_grid : 0;
    grid_key_ = key;
    grid_known_ = true;
  }
  return grid_;
}

// g health bars take g - 1 marks, evenly across the gauge. A new count of
// bars (a new tier) adds or takes away marks at the end and places them all
// again, rather than making every mark anew.
void UIReplay_PlayerDeck_Item_Hero::UpdateGridMarks() {
  const int32_t grid = HpGrid();
  const bool placed = grid > 1 && gauge_grid_root != nullptr && gauge_grid_source != nullptr;
  const size_t wanted = placed ? static_cast<size_t>(grid - 1) : 0;
  // With the same number of marks nothing is placed again, so the gauge's size is read only when
  // the count changes.
  if (gauge_grid_list_.size() == wanted) return;
  while (gauge_grid_list_.size() > wanted) {
    GameObjectCache::Delete(&gauge_grid_list_.back()->transform());
    gauge_grid_list_.pop_back();
  }
  // Here the wanted count was 0 and the loop above has emptied the list; the root or the source
  // may be null, so nothing below may run.
  if (!placed) return;
  while (gauge_grid_list_.size() < wanted) {
    auto* mark = GameObjectCache::Make(*gauge_grid_source, &gauge_grid_root->transform(), kCacheTypeNormal);
    mark->gameObject()->SetActive(true);
    gauge_grid_list_.push_back(mark);
  }
  const Vector2f area = gauge_grid_root->size();
  for (size_t i = 0; i < wanted; ++i) {
    gauge_grid_list_[i]->SetSize({1.0f, area.y});
    // Spacing depends on the number of bars, so old marks move too. On a gauge 100 wide, 4 bars
    // put marks at 25, 50 and 75; with 5 bars they move to 20, 40 and 60 and a new one goes to 80.
    gauge_grid_list_[i]->SetAnchoredPosition({area.x / static_cast<float>(grid) * static_cast<float>(i + 1), 0.0f});
  }
}
