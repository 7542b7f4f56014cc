#pragma once
// One replayed member's panel: name and profile icon, card slots, the hero,
// mana, tier and population, the territory score once a second and, in
// sudden death, the town hall's health. It only reads the member's rules
// state; nothing here reaches the match.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class MatchBrain;
class MatchCard;
class MatchCardDeck;
class UIReplay_PlayerDeck_Item_Card;
class UIReplay_PlayerDeck_Item_Hero;
class UIReplay_PlayerDeck_Item_HeroSkill;
class UIReplay_PlayerDeck_Return;
class UIReplay_PlayerDeck_Item_Base;
class UIReplay_PlayerDeck_Info;
class UIReplay_PlayerDeck_Status;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIReplay_PlayerDeck : public engine::Component {
 public:
  UIReplay_PlayerDeck_Info* info = nullptr;
  UIReplay_PlayerDeck_Status* status = nullptr;
  UIReplay_PlayerDeck_Item_Hero* item_hero = nullptr;
  UIReplay_PlayerDeck_Item_HeroSkill* item_hero_skill = nullptr;
  UIReplay_PlayerDeck_Return* item_return = nullptr;
  UIReplay_PlayerDeck_Item_Card* item_default_spell = nullptr;
  UIReplay_PlayerDeck_Item_Card* item_card_source = nullptr;
  engine::GameObject* item_card_root = nullptr;
  // Each (and `info`) may be absent in a layout.
  engine::Text* text_user_name = nullptr;
  engine::Text* text_score = nullptr;
  engine::Text* text_burning_hp = nullptr;
  engine::Image* icon_profile = nullptr;

  // Binds the panel to a member (none: the panel hides).
  void Setup(const MatchBrain* player);
  void SetupHeroEdge(int32_t edge_level);
  // Plays the hero's edge animation.
  void OnFrameAnimation();
  // The random mark on slot `index`, when the panel has that slot.
  void SetRandomCard(int32_t index);
  void UpdateCardDeck();
  void UpdateScore();
  void UpdateTownHallHp();
  void Update() override;

  const MatchBrain* player() const { return player_; }
  const std::vector<UIReplay_PlayerDeck_Item_Card*>& card_items() const { return item_card_list_; }
  float shown_hall_health() const { return pre_player_hp_ratio_; }

 private:
  // The name plate of the member's log record, laid out again a frame later.
  void SetupInfo(UIReplay_PlayerDeck_Info& plate, const MatchBrain& player);
  // The card slots follow their cards from the panel's pass: a slot looks
  // again only when its card's, the member's or the deck's revision moved
  // (what it watches itself), so that the many slots with nothing new are
  // not visited at all.
  void DriveCardSlot(UIReplay_PlayerDeck_Item_Base* slot);
  // The hero, skill and return slots and the status follow the member from
  // the panel's pass too, each with its own watch: the engine's visit of
  // each costs more than the look itself on most frames.
  std::array<UIReplay_PlayerDeck_Item_Base*, 3> MemberSlots() const;
  void DriveMemberWidgets();
  void FollowMember();
  // `all`: the member's or the deck's revision moved.
  void FollowCardSlots(bool all);

  const MatchBrain* player_ = nullptr;
  const MatchCardDeck* card_deck_ = nullptr;
  std::vector<UIReplay_PlayerDeck_Item_Card*> item_card_list_;
  struct DrivenSlot {
    UIReplay_PlayerDeck_Item_Base* slot = nullptr;
    const MatchCard* card = nullptr;
    int32_t card_revision = 0;
    // Passed over while hidden when it had something to look at.
    bool missed = false;
  };
  std::vector<DrivenSlot> driven_;
  // The member's and the deck's revisions at the last pass over the slots
  // (a slot has just looked when it is bound).
  int32_t driven_owner_revision_ = 0;
  int32_t driven_deck_revision_ = 0;
  int32_t card_deck_revision_ = 0;
  float next_update_score_ = 0.0f;
  bool sudden_death_mode_ = false;
  float pre_player_hp_ratio_ = 1.0f;
  bool hall_hp_shown_ = false;
  // The territory score last written; -1: none yet.
  int32_t shown_score_ = -1;
};
