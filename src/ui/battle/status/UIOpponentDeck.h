#pragma once
// Another player's deck during a match: the hero and one slot per card,
// each card appearing only once this client has seen it in play. Cards not
// yet seen that lie before the last seen one show the unknown face, the
// rest stay bare slots. The view redraws when the player's deck watcher
// moves; the slots are made once, so redraws allocate nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "ui/framework/UIBase.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MatchBrain;
class MatchCard;
class UICardDeck_Item_Gauge;
class UICardHeroEdge;
class UIOpponentDeckSlot;
class MatchCardDeck;
class MatchOpponentDeckWatcher;

class UIOpponentDeck : public UIBase {
 public:
  static constexpr int32_t kMaxSlots = 8;
  static constexpr int32_t kTeamDeckCount = 4;
  enum class Face : uint8_t { Bare, Unknown, Card };
  using Faces = std::array<Face, kMaxSlots>;

  // What each of the first `count` slots shows (count capped at kMaxSlots
  // and at the watcher's slots); the number of slots drawn.
  static int32_t ComputeFaces(const MatchCardDeck& deck, const MatchOpponentDeckWatcher& watcher, int32_t count,
                              Faces& faces);

  // The view with its slots under a parent.
  static UIOpponentDeck* Build(engine::GameObject& parent, Vector2f at);

  // Set in the scene.
  engine::Image* hero_icon = nullptr;
  // The hero card's growth level (optional), shown as the card levels are.
  engine::Text* hero_level = nullptr;
  engine::Text* txt_opponent_name = nullptr;
  std::array<engine::GameObject*, kMaxSlots> slots{};
  std::array<engine::Image*, kMaxSlots> slot_icons{};
  std::array<engine::Animator*, kMaxSlots> slot_animators{};
  // Per slot (optional): the part that shows the face at the reveal's event.
  std::array<UIOpponentDeckSlot*, kMaxSlots> slot_parts{};
  // The hero's HP gauge and the dividers between its segments (optional).
  engine::Image* hero_gauge = nullptr;
  // Moves the hero gauge's fill towards the hero's HP (optional).
  UICardDeck_Item_Gauge* gauge_hp = nullptr;
  engine::GameObject* gauge_grid_root = nullptr;
  engine::Image* gauge_grid_source = nullptr;
  // The card levels (optional), shown only with the enemy-level option in
  // ranked and training matches.
  std::array<engine::Text*, kMaxSlots> slot_levels{};
  // Per slot (optional): the cool-down cover of a spell card and the
  // seconds until the card unlocks or its cool-down ends.
  std::array<engine::Image*, kMaxSlots> slot_cooltime{};
  std::array<engine::Text*, kMaxSlots> slot_unlock_sec{};
  // The player's mana, grade and hero edge frame (optional).
  engine::Text* txt_mana = nullptr;
  // The player's profile icon (optional).
  engine::Image* icon_profile = nullptr;
  engine::Text* txt_user_grade = nullptr;
  engine::Image* icon_user_grade = nullptr;
  engine::GameObject* tr_grade_root = nullptr;
  UICardHeroEdge* ui_hero_edge = nullptr;
  // The opponent's edge level as the match start gave it, for the random
  // face or the hero (the search screen answers it; unset: level 1).
  static inline std::function<int32_t(bool random_face)> opponent_edge;
  // Seconds a revealed slot's icon may stay moved by its animation.
  static constexpr float kPositionCheckSeconds = 2.0f;

  // Binds the view to a player; none hides it.
  void InitBattle(MatchBrain* brain, int32_t match_type);
  void UpdateDeck();
  void Update() override;
  // The name, led by the castle level where the enemy-level option shows
  // it; tags in the player's name are escaped.
  // The hero slot's edge frame plays its animation.
  void OnFrameAnimation();
  // At match preparation: the grade hidden until a binding shows it.
  void PrepareBattle();
  void RefreshMana();
  void SetupUserGrade();
  void SetupEdge();
  void RefreshOpponentName();
  void RefreshLevelInfo();
  // Whether levels show: the enemy-level option in match types 1 and 4.
  static bool ShowsLevels(int32_t match_type);
  // A name as plain text inside a rich-text template.
  static std::string EscapeTags(const std::string& name);

  MatchBrain* brain() const { return brain_; }
  int32_t drawn_count() const { return drawn_; }
  const Faces& faces() const { return faces_; }

 private:
  void DrawSlot(int32_t i);
  void PlayReveal(int32_t i);
  // A card of the deck in slot i: the local team's cards follow their
  // unlock time and cool-down.
  void SetupCard(int32_t i, const MatchCard& card);
  void UpdateSlot(int32_t i);
  void RefreshUnlockTime(int32_t i);
  void RefreshCooltime(int32_t i);
  bool CheckUpdate(int32_t i);
  void CheckPosition(int32_t i);
  bool LocalTeam() const;
  static float Now();
  void DrawHero();
  void RefreshHeroLevel(bool shown);
  void DrawProfileIcon();
  void UpdateHeroGauge();

 public:
  // Dividers splitting the hero gauge into its hp_grid segments.
  void UpdateGaugeGrid();
  size_t divider_count() const { return gauge_grid_list_.size(); }

 private:
  std::vector<engine::Image*> gauge_grid_list_;
  int32_t hero_revision_ = -1;

  MatchBrain* brain_ = nullptr;
  int32_t match_type_ = 0;
  int32_t revision_ = -1;
  int32_t config_deck_count_ = kMaxSlots;
  int32_t drawn_ = 0;
  bool hero_shown_ = false;
  Faces faces_{};
  struct SlotState {
    const MatchCard* card = nullptr;
    int32_t deck_revision = -1;
    int32_t card_revision = -1;
    int32_t replace_card_id = -1;
    bool unlock_pending = false;
    float check_position_at = 0.0f;
  };
  std::array<SlotState, kMaxSlots> slot_state_{};
  float next_refresh_mana_ = 0.0f;
  int64_t mana_shown_ = -1;
  // Reference ids of the cards whose reveal has played: a redraw shows
  // them idle.
  std::vector<int32_t> list_unlock_unit_;
};
