#pragma once
// A replayed member's hero as a slot widget: on the field, ready, dead and
// reviving (with its countdown), or still deploying; its health gauge
// divided by grid marks into the hero's health bars.

#include <cstdint>
#include <vector>

#include "ui/battle/replay/UIReplay_PlayerDeck_Item.h"

class MatchCard_Hero;
class RefActor;
class UICardHeroEdge;
namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class UIReplay_PlayerDeck_Item_Hero : public UIReplay_PlayerDeck_Item_Base {
 public:
  // The hero card's own states, and one of this widget's.
  static constexpr int32_t State_HeroInField = 1;
  static constexpr int32_t State_HeroReady = 2;
  static constexpr int32_t State_HeroDead = 3;
  static constexpr int32_t State_HeroInField_Deploy = 4;
  static constexpr float kDeployingAlpha = 0.35f;

  UICardDeck_Item_Gauge* gauge_hp = nullptr;
  engine::Text* revive_time = nullptr;
  engine::RectTransform* gauge_grid_root = nullptr;
  engine::RectTransform* gauge_grid_source = nullptr;
  engine::CanvasGroup* canvas_group = nullptr;
  engine::GameObject* gauge_root = nullptr;
  // The hero-edge frame; may be absent.
  UICardHeroEdge* ui_hero_edge = nullptr;

  // Keeps the level and sets the frame up with it.
  void SetupEdge(int32_t edge_level);
  // Plays the frame's animation.
  void OnEdgeAnimation();
  int32_t edge_level() const { return edge_level_; }
  const std::vector<engine::RectTransform*>& grid_marks() const { return gauge_grid_list_; }

 protected:
  void SetupMatchData(const MatchCard* card) override;
  void SetupBasic(const MatchCard* card) override;
  int32_t CheckState() const override;
  bool CheckNeedUpdate() override;
  // Its state, health, revive countdown and grid marks are made of the
  // card (whose revision moves with its health, state and countdown), the
  // tier and the hero actor's deploying: the member's own revision, which
  // moves every frame, changes none of them.
  bool InputsMoved() override;
  void ChangeState(int32_t state) override;
  void UpdateGauge(bool update_now) override;

 private:
  struct GridKey {
    const RefActor* row = nullptr;
    int32_t tier = 0;
    int32_t level = 0;
    bool challenge = false;
    bool operator==(const GridKey&) const = default;
  };
  struct HeroInputs {
    int32_t card_revision = -1;
    int32_t tier = 0;
    int32_t state = -1;
    bool operator==(const HeroInputs&) const = default;
  };
  int32_t HpGrid();
  void UpdateGridMarks();

  const MatchCard_Hero* hero_card_ = nullptr;
  int32_t tier_ = 0;
  HeroInputs hero_inputs_;
  std::vector<engine::RectTransform*> gauge_grid_list_;
  int32_t edge_level_ = -1;
  GridKey grid_key_;
  int32_t grid_ = 0;
  bool grid_known_ = false;
};
