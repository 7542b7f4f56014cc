#pragma once
// A replayed member's card slot as a small read-only widget: it takes a
// card of the member's deck, derives what the slot would show from the
// rules state (empty, unlocking, cool time, short of mana or population,
// available), changes its look when that changes and keeps its gauges and
// countdowns current. It looks again only when one of the revisions it
// watches (the card's, its owner's, the deck's) has moved, and then only
// when something its state, look or gauges are made of changed: the owner
// moves every frame (its mana grows), which for most slots changes nothing.

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/scene/Component.h"

class MatchBrain;
class MatchCard;
class MatchCardDeck;
class MatchCard_Spell;
class RefActor;
class UICardDeck_Item_Gauge;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A card's icon as its slot shows it: a hero card with a skin shows the
// skin's icon, any other card its acting row's (`row`, the card's).
const std::string& ReplayCardIcon(const MatchCard& card, const RefActor& row);
// The growth-level text of a card row's rarity at a card level, as a card
// shows it (empty without a row).
std::string ReplayGrowthLevel(const RefActor* row, int32_t level);

class UIReplay_PlayerDeck_Item_Base : public engine::Component {
 public:
  static constexpr int32_t State_Unlocking = 1;
  static constexpr int32_t State_Available = 2;
  static constexpr int32_t State_NotEnoughMana = 3;
  static constexpr int32_t State_NotEnoughPopulation = 4;
  static constexpr int32_t State_WaitCoolTime = 5;
  static constexpr int32_t State_Empty = 6;

  static constexpr engine::Color color_unlocking{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr engine::Color color_under_gauge{0.4f, 0.4f, 0.4f, 1.0f};
  static constexpr engine::Color color_white{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color color_red{1.0f, 0.0f, 0.0f, 1.0f};

  engine::Text* txt_level = nullptr;
  engine::Text* txt_unlock_remain_time = nullptr;
  UICardDeck_Item_Gauge* gauge_mana = nullptr;
  UICardDeck_Item_Gauge* gauge_cooltime = nullptr;
  engine::Image* image_icon = nullptr;
  engine::Image* icon_random = nullptr;

  // Binds the widget to a card (none: an empty slot) and looks at once.
  virtual void Setup(const MatchCard* card);
  int32_t cur_state() const { return cur_state_; }
  const MatchCard* card() const { return card_; }

  // A pooled copy reaches its own parts, not its template's.
  void Awake() override;
  void Update() override;

  // A panel that looks after its card slots watches their inputs' revisions
  // itself and has a slot follow its card only when one moved; the slot
  // then leaves the frame's pass for good.
  void DriveFromPanel();
  void Follow() { Check_n_Update_State(); }

 protected:
  virtual void SetupMatchData(const MatchCard* card);
  virtual void SetupBasic(const MatchCard* card);
  virtual int32_t CheckState() const;
  virtual bool CheckNeedUpdate();
  virtual void ChangeState(int32_t state);
  virtual void UpdateGauge(bool update_now);
  // After a moved revision: whether what the widget shows can have changed
  // (the state's inputs and the gauges'); it remembers them for the next
  // call. A widget that keeps no record of them says yes.
  virtual bool InputsMoved();
  void Check_n_Update_State();
  // The card's face now (the random spell changes its face).
  void RefreshIcon();
  void ShowLevelText();
  void ShowLevel(engine::Color color) const;
  // The level text is written only in ranked and training replays.
  static bool LevelShownInMatch();

  const MatchCard* card_ = nullptr;
  const MatchBrain* player_ = nullptr;
  const MatchCardDeck* card_deck_ = nullptr;
  int32_t cur_state_ = 0;
  int32_t card_revision_ = 0;
  int32_t player_revision_ = 0;
  int32_t card_deck_revision_ = 0;
  bool driven_by_panel_ = false;

 private:
  // What a card slot's state, look and gauges are made of: the acting row,
  // the unlock and cool-down counts, returned units, room for the card's
  // population, and the mana (against the cost; its value only while short,
  // when the mana gauge shows it).
  struct SlotInputs {
    const RefActor* row = nullptr;
    int32_t unlock_frames = 0;
    bool returned_units = false;
    int32_t cool_remain = 0;
    int32_t cool_time = 0;
    bool population_room = false;
    bool short_of_mana = false;
    float mana_while_short = 0.0f;
    bool operator==(const SlotInputs&) const = default;
  };
  SlotInputs ReadInputs();

  const MatchCard_Spell* spell_ = nullptr;
  SlotInputs inputs_;
  // The acting row's figures, read again when the row changes.
  const RefActor* costed_row_ = nullptr;
  float cost_ = 0.0f;
};

// A card slot: the base's rules as they are.
class UIReplay_PlayerDeck_Item_Card : public UIReplay_PlayerDeck_Item_Base {};
