#pragma once
// The bars of the actor kinds that show more than hit points: a shield
// gauge, a hero's tier, the town hall's tier and free builders, and a
// building's activation countdown.

#include <array>
#include <cstdint>
#include <vector>

#include "ui/battle/overlays/UIActorStatus.h"

class Building;
class MatchHeroSkill;
class MatchHeroSkill_Stackable;
class MatchBrain;

class UIActorStatus_WithShield : public UIActorStatus {
 public:
  engine::Animator* extra_gauge_animator = nullptr;
  engine::GameObject* extra_gauge_root = nullptr;
  engine::Image* extra_gauge = nullptr;
  engine::Image* extra_gauge_highlight = nullptr;

  void Awake() override;
  void Setup(BaseActor* actor) override;
  void UpdateStatus() override;
  void StartExtraHitAnimation();
};

// The hero's bar: the hit points whenever it can be picked, and the
// owner's tier above them (hidden under a provocation).
// Its active skill's gauge fills with the cool-down (a stackable skill's
// by charges, with a tick between them) and plays "enable_gauge" once full.
class UIActorStatus_Hero : public UIActorStatus_WithShield {
 public:
  engine::Animator* skill_gauge_animator = nullptr;
  engine::Image* skill_gauge = nullptr;
  engine::Image* skill_gauge_stroke = nullptr;

  void Awake() override;
  void Setup(BaseActor* actor) override;
  void Update() override;
  void UpdateStatus() override;
  void UpdateSkillGauge();
  void RemoveAllSkillGaugeGrid();
  size_t skill_tick_count() const { return skill_gauge_grid_list_.size(); }
  // The tier label's height: 6.55, or 10 over a damaged shield.
  float label_height() const { return label_height_; }
  bool full_gauge() const { return full_gauge_; }

 private:
  void UpdateTier();
  void UpdateSkillGaugeAnimation(bool show);
  void ChargeSkillGaugeAnimation();
  // True when the ticks were rebuilt.
  bool UpdateStackTicks(int32_t stacks);

  int32_t tier_ = -1;
  const MatchHeroSkill* skill_ = nullptr;
  const MatchHeroSkill_Stackable* skill_stackable_ = nullptr;
  const MatchHeroSkill* cancel_skill_ = nullptr;
  int32_t skill_revision_ = -1;
  int32_t cancel_skill_revision_ = -1;
  bool full_gauge_ = false;
  float label_height_ = 6.55f;
  std::vector<engine::Image*> skill_gauge_grid_list_;
};

// The town hall's bar: the player's own hall always shows its gauge, the
// hall's tier and, outside team matches, the free builders ("1/3"; hidden
// while all are free and never for a maximum of 99).
class UIActorStatus_TownHall : public UIActorStatus {
 public:
  static constexpr int32_t kUnlimitedBuilders = 99;

  engine::GameObject* builder_root = nullptr;
  engine::Text* builder_count = nullptr;
  // [0] builders left, [1] none left.
  std::vector<engine::Color> builder_count_colors;
  engine::Text* txt_tier = nullptr;
  // Per town-hall skin, how far the local team's bar rises at each tier
  // (tiers 1..3), and the skin's effect at each tier.
  struct SkinOffset {
    int32_t skin_id = 0;
    std::vector<float> hp_offset;
    std::vector<engine::GameObject*> effect_tier;
  };
  std::vector<SkinOffset> skin_hp_offset;
  // A team-match sub hall's next-minion gauge.
  engine::GameObject* minion_gauge_root = nullptr;
  engine::Image* minion_gauge = nullptr;

  void Awake() override;
  void Setup(BaseActor* actor) override;
  void Update() override;
  void UpdateStatus() override;
  void showGauge(bool show) override;
  // "hit", and in sudden death "hit_sudden_death" too.
  void StartHitAnimation() override;

  bool sudden_death_mode() const { return sudden_death_mode_; }
  float hp_pos_offset() const { return hp_pos_offset_; }
  void UpdatePosition() override;
  void UpdateHpOffset();
  // The gauge animation's second layer (the sudden-death look): 1 once the
  // gauge shows in sudden death.
  static constexpr int kSuddenDeathLayer = 1;
  float sudden_death_layer_weight() const;

 private:
  bool Own() const;
  static bool TierShown();
  void DrawBuilders();
  void UpdateTierLabel();
  void UpdateMinionGauge();

  MatchBrain* player_ = nullptr;
  int32_t builder_revision_ = -1;
  int32_t tier_ = -1;
  int32_t builders_shown_[2] = {-1, -1};
  bool sudden_death_mode_ = false;
  void SetSuddenDeathLayer(float weight);
  bool show_minion_ = false;
  float hp_pos_offset_ = 0.0f;
};

// A building's activation countdown ("12s", empty under a second), shown
// to the other side only where it is seen.
class UIActorStatus_TimeGuage : public UIActorStatus {
 public:
  engine::Text* txt_time = nullptr;

  static std::string CountdownText(int32_t remain_frames);
  void Awake() override;
  void Setup(BaseActor* actor) override;
  void Update() override;
  void UpdateStatus() override;

 private:
  void DrawTime();
  const Building* building_ = nullptr;
  float next_gauge_update_time_ = 0.0f;
};

// A flying mouse's bar: two balloon gauges, [1] the balloon lost first and
// [0] the one kept longest. They show once the shield is damaged; the
// balloon that takes the hits now follows the shield, a lower one keeps its
// fill, a lost one hides.
class UIActorStatus_MouseBalloon : public UIActorStatus {
 public:
  static constexpr size_t kBalloons = 2;

  std::array<engine::Animator*, kBalloons> extra_gauge_animators{};
  std::array<engine::GameObject*, kBalloons> extra_gauge_roots{};
  std::array<engine::Image*, kBalloons> extra_gauges{};
  std::array<engine::Image*, kBalloons> extra_gauge_highlights{};

  void Awake() override;
  void Setup(BaseActor* actor) override;
  void UpdateStatus() override;
  void SetupExteraGauge();
  void StartExtraHitAnimation(size_t index);
};
