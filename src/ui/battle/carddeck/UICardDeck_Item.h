#pragma once
// One slot of the card hand: the card (or hero skill) it offers, its icon
// and cost, greyed while the player's rules refuse it, marked while it is
// the selected slot. A tap selects it (again: deselects); a drag out of it
// is the battle screen's. It looks again only in a frame in which one of
// its change counters moved. An empty deck slot shows whether it can be
// reached yet. The kinds of card add their own parts (Kinds, Hero); the
// labels and effects beside the state are in Labels, the empty look in Empty.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "ui/battle/BattleHand.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MatchBrain;
class MatchCard_Hero;
class MatchHeroSkill;
class RefActor;
class UICardDeck_Item_Gauge;

class UICardDeck_Item : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
 public:
  static constexpr engine::Color kAvailable{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kRefused{0.45f, 0.45f, 0.45f, 1.0f};
  static constexpr float kSelectedScale = 1.2f;
  static constexpr float kSelectedLift = 24.0f;
  // A pressed slot's content, of its normal size.
  static constexpr float kPressedScale = 0.95f;
  // A card slot's tints: still locked, waiting under a gauge, a missing resource.
  static constexpr engine::Color kUnlocking{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr engine::Color kUnderGauge{0.4f, 0.4f, 0.4f, 1.0f};
  static constexpr engine::Color kMissing{1.0f, 0.0f, 0.0f, 1.0f};

  // The hero slot's state beyond the hero card's own: in the field, still deploying.
  static constexpr int32_t kHeroDeploying = 4;
  // A skill slot's: the hero not in the field, use, cancel, on its way to
  // use it, no stack left (the map focus: cooling down).
  static constexpr int32_t kSkillInDeck = 1;
  static constexpr int32_t kSkillUse = 2;
  static constexpr int32_t kSkillCancel = 3;
  static constexpr int32_t kSkillWillUse = 4;
  static constexpr int32_t kSkillNoStack = 5;

  // What a card slot waits for, tested in this order; 0 for the hero and skills.
  enum State : int32_t {
    State_None = 0,
    State_Unlocking = 1,
    State_Available = 2,
    State_NotEnoughMana = 3,
    State_NotEnoughPopulation = 4,
    State_WaitCoolTime = 5,
    State_PlacementRestrictions = 6,
  };

  // Set in the scene. `pivot` holds the content (icon, cost, gauges).
  engine::GameObject* pivot = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* txt_cost = nullptr;
  engine::GameObject* selected_mark = nullptr;
  // The hero slot's: seconds until the dead hero may be deployed again.
  engine::Text* revive_time = nullptr;
  // Shown while the card waits only for mana: the share of its cost held.
  UICardDeck_Item_Gauge* gauge_mana = nullptr;
  // A spell's cool-down: the share passed; with the seconds label below.
  UICardDeck_Item_Gauge* gauge_cooltime = nullptr;
  // Whole seconds left of the unlock countdown or of the cool-down.
  engine::Text* txt_remain_time = nullptr;
  // The population the card takes, in its marker; hidden where it costs none.
  engine::GameObject* tr_population = nullptr;
  engine::Text* txt_population = nullptr;
  // The card's level; its parent is what shows or hides.
  engine::Text* txt_level = nullptr;
  // In a challenge match: the card's units on the field and its maximum.
  engine::Text* txt_arrangement_count = nullptr;
  // Shown for a while when the card's countdown ends, and when a card arrives.
  engine::GameObject* eff_unlock = nullptr;
  engine::GameObject* eff_add = nullptr;
  // A unit card's units returned to the deck, "x3".
  engine::Text* txt_amount_in_deck = nullptr;
  // Shown while the random spell changes its picture.
  engine::GameObject* eff_change = nullptr;
  // The hero slot's: its health gauge in its group, the area cut by the
  // lines between its parts, and the slot's transparency.
  UICardDeck_Item_Gauge* gauge_hp = nullptr;
  engine::GameObject* gauge_root = nullptr;
  engine::GameObject* gauge_grid_root = nullptr;
  engine::CanvasGroup* canvas_group = nullptr;
  // The skill slots': the cancel face, a stackable skill's stacks, the ready glow.
  engine::Image* cancel_icon = nullptr;
  engine::Text* txt_stack_count = nullptr;
  engine::GameObject* eff_able_skill = nullptr;
  // An empty slot's cost badge (a random card's price in the casual mode).
  engine::GameObject* base_unlock_cost = nullptr;
  engine::Text* txt_unlock_cost = nullptr;

  static constexpr float kEffectSeconds = 3.0f;
  static constexpr engine::Color kPopulation{0.92156863f, 0.8156863f, 0.43529412f, 1.0f};
  static constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

  BattleHand::Slot slot;
  // The deck slot shown (-1: a built-in card, the hero or a skill).
  int32_t deck_index = -1;
  // An empty deck slot that holds its picture (a random card on its way).
  bool update_lock = false;
  // The hand's default spell slot, which stands empty as the tower slot
  // (never a random-card button).
  bool tower_slot = false;

  // The tutorial's touch lock: whether a touch on this slot may go through
  // (unset: always). A refused press does not shrink; a refused tap does nothing.
  static inline std::function<bool(const UICardDeck_Item&)> touch_lock_allows;
  static bool TouchAllowed(const UICardDeck_Item& item) { return !touch_lock_allows || touch_lock_allows(item); }

  // The material of a refused card's picture: the brighter grey.
  static std::string GreyBright();

  void SetSelected(bool selected);
  bool selected() const { return selected_; }
  // The slot's content hides while a selected copy covers it, while its
  // card flies in and while a random card is revealed in it.
  void SetCovered(bool covered);
  bool covered() const { return covered_; }
  void SetRevealing(bool revealing);
  bool content_shown() const { return !covered_ && !flying_ && !revealing_; }
  // The card's flight into this slot starts (its frame shows, empty) and
  // lands (the card shows, with its sound; the hand forgets the flight and
  // may reveal a random card here).
  void OnStartAddEffect();
  void OnAddEffectCompleted();
  bool card_in_flight() const { return flying_; }
  // Shows what the slot offers now; the texts change only with it.
  void Refresh();
  bool empty() const { return slot.card == nullptr && slot.skill == nullptr; }
  // Press feedback: a playable slot's content shrinks while pressed; a
  // release restores it even when the slot stopped being playable meanwhile.
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  int32_t state() const { return state_; }
  // How many times the slot recomputed what it shows: only in frames in
  // which the card, the player, the deck, the skill or the tier changed.
  int32_t state_checks() const { return state_checks_; }
  // The empty slot's look: reachable (its tier's frame), the casual mode's
  // random-card button (with its price), or not yet reachable.
  enum class EmptyLook { None, Reachable, Random, Hidden };
  EmptyLook empty_look() const { return empty_look_; }
  bool is_random_btn() const { return empty_look_ == EmptyLook::Random; }
  // Time left of the unlock and arrival effects (0: not shown).
  float unlock_effect_left() const { return unlock_effect_left_; }
  float add_effect_left() const { return add_effect_left_; }
  // A locked slot is not played (nor pressed, but for units and spells).
  void SetLockEvent(bool locked) { lock_event_ = locked; }
  bool is_random_spell() const;
  // The card was registered in the slot (it arrived) / was cast: the
  // random spell draws its next spell.
  void OnRegisterCardItem();
  void OnDropUseCardItem();
  int32_t prev_random_spell_id() const { return prev_random_spell_id_; }
  // A skill slot's skill and the skill that cancels it (none for the map focus).
  void BindSkills(MatchHeroSkill* skill, MatchHeroSkill* cancel) {
    bound_skill_ = skill;
    cancel_skill_ = cancel;
  }
  int32_t hero_state() const { return hero_state_; }
  int32_t skill_state() const { return skill_state_; }
  int32_t grid_lines() const { return shown_grid_lines_ < 0 ? 0 : shown_grid_lines_; }
  int32_t grid_rebuilds() const { return grid_rebuilds_; }
  const std::vector<engine::GameObject*>& grid_line_objects() const { return grid_lines_; }
  // The hero's health gauge cut into `parts` equal parts (from its power row).
  void RefreshHpGrid(int32_t parts);
  bool changing_picture() const { return change_running_; }
  // A card arrived in the slot: its sound and effect.
  void ShowAddEffect();
  void ShowUnlockEffect();
  // The level label, shown in ranked and training matches while the
  // player shows card levels (never for the mine and camp).
  void RefreshLevelInfo();
  // Set up afresh for a match: drawn anew at the next frame; an empty
  // slot with no look yet, no lock and no price.
  void Prepare();
  // The casual match's random-card mode: its even empty slots draw a card.
  static bool CasualRandomMode();
  void Update() override;
  // How many times a countdown running when the card came was seen to end.
  int32_t unlocks_completed() const { return unlocks_completed_; }

 private:
  void ShowCard();
  // The hero slot's revival countdown; true while the hero is dead.
  bool RefreshRevival();
  void RefreshManaGauge(const MatchBrain* player, int32_t cost);
  // The card's state now; the hero and skills have none.
  State CheckState(const MatchBrain* player, int32_t cost);
  void RefreshState(const MatchBrain* player, int32_t cost, bool playable);
  void DrawState(bool playable);
  void RefreshRemainTime();
  // True when a change counter moved since the last look (and records them).
  bool CheckNeedUpdate(const MatchBrain* player);
  void RefreshPopulation();
  // Whether the cost label shows for `cost` in the state drawn now.
  bool CostShown(int32_t cost) const;
  void RefreshArrangementCount();
  void DrawMaterial();
  void DrawLabelColours();
  void RefreshEmpty(const MatchBrain* player);
  void OnUnlockingCompleted();
  void RefreshAmountInDeck();
  bool Playable() const;
  bool IgnoresPressWhileLocked() const;
  void SelectNextRandomSpell(bool is_use);
  void StepRandomSpellChange(float dt);
  const MatchCard_Hero* hero_card() const;
  int32_t HeroActorFlags(const MatchBrain* player) const;
  void RefreshHeroSlot(const MatchBrain* player, bool fresh);
  void RefreshSkillSlot(const MatchBrain* player);
  int32_t HeroSkillState(const MatchBrain* player) const;
  void RefreshSkillGauge(const MatchHeroSkill* skill);
  // The card's picture on its icon and gauges.
  void ShowSprite(const std::string& sprite);
  // The same picture on the hand's spell copy while it covers this slot.
  void ShowSpriteOnSpellCopy(const std::string& sprite);

  void ShowContent();

  bool selected_ = false;
  bool covered_ = false;
  bool flying_ = false;
  bool revealing_ = false;
  bool lifted_ = false;
  bool shown_once_ = false;
  const void* shown_ = nullptr;
  int32_t shown_cost_ = -1;
  bool shown_available_ = true;
  int32_t shown_revive_seconds_ = -1;
  bool mana_gauge_shown_ = false;
  bool pivot_scale_saved_ = false;
  Vector3f pivot_scale_;
  State state_ = State_None;
  bool state_drawn_ = false;
  bool wait_unlock_ = false;
  int32_t unlocks_completed_ = 0;
  int32_t shown_remain_seconds_ = -1;
  int32_t state_checks_ = 0;
  // The counters seen at the last look; -1 before the first.
  int32_t card_revision_ = -1;
  int32_t player_revision_ = -1;
  int32_t deck_revision_ = -1;
  int32_t slot_revision_ = -1;
  int32_t skill_revision_ = -1;
  int32_t tier_ = -1;
  EmptyLook empty_look_ = EmptyLook::None;
  float unlock_effect_left_ = 0.0f;
  float add_effect_left_ = 0.0f;
  bool lock_event_ = false;
  MatchHeroSkill* bound_skill_ = nullptr;
  MatchHeroSkill* cancel_skill_ = nullptr;
  int32_t cancel_revision_ = -1;
  int32_t actor_flags_ = -1;
  int32_t hero_state_ = 0;
  int32_t skill_state_ = 0;
  std::vector<engine::GameObject*> grid_lines_;
  int32_t shown_grid_lines_ = -1;
  int32_t grid_rebuilds_ = 0;
  // The random spell: the last drawn (0: none), the candidates (kept to be
  // refilled), and the change of picture under way.
  int32_t prev_random_spell_id_ = 0;
  std::vector<const RefActor*> random_candidates_;
  std::string change_sprite_;
  bool change_running_ = false;
  bool change_shown_ = false;
  bool change_waits_unlock_ = false;
  float change_elapsed_ = 0.0f;
};
