#pragma once
// The full card face: rarity frame and ribbon, the card's own icon (never a
// skin's), unit type, name, level or the reason it is not available, and the
// hero edge. It keeps the card it was given until `ClearCardItem`, so a face
// reused for another card is cleared first. Pressing it opens the card
// detail on a level-1 copy of the card, through `show_card_info` (set by the
// collection screens). It only reads the card.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class RefActor;
class UICardHeroEdge;
struct CardItem;

class UICard : public engine::Component {
 public:
  // Opens the card detail on a card (none until the collection sets it).
  static std::function<void(std::shared_ptr<CardItem>)>& show_card_info();
  // Puts the ranking screen on the back stack (a face on its league page).
  static std::function<void()>& push_ranking();

  engine::Image* rarity_frame = nullptr;      // optional
  engine::Image* icon = nullptr;
  engine::Image* icon_attack_type = nullptr;  // optional
  engine::Image* rarity_ribbon = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_level = nullptr;          // optional
  engine::Text* txt_lockReason = nullptr;     // optional
  UICardHeroEdge* ui_hero_edge = nullptr;     // optional
  // The challenge draft's extra: the actor's maximum count (its marker
  // anchors the max-count tooltip) and training cost. Optional.
  engine::GameObject* tr_max_count_root = nullptr;
  engine::Text* txt_max_count = nullptr;
  engine::Text* txt_training_cost = nullptr;

  void Awake() override;
  virtual void Setup(std::shared_ptr<CardItem> card, bool bForLeagueInfo);
  void Setup(const RefActor& cardActor, bool bForLeagueInfo);
  // A challenge pick: the face of the given row (the challenge copy, which
  // `refActor` then returns) with its maximum count and training cost.
  void SetupChallengeSelect(const RefActor& cardActor, bool bForLeagueInfo);
  void ClearCardItem() { card_ = nullptr; }
  const RefActor* refActor() const;
  // Grey for a card the player cannot use (state 2 and up), with its level
  // or the reason.
  void UpdateState();
  // On the league page: bright grey while the card unlocks in a league
  // above the player's best.
  void RefreshLeagueState(bool bForLeagueInfo);
  void OnBtnShowCardInfo();
  void OnHeroEdge();

  const std::shared_ptr<CardItem>& card() const { return card_; }
  bool forLeagueInfo() const { return for_league_info_; }
  bool greyed() const { return greyed_; }
  bool leagueLocked() const { return league_locked_; }
  int leagueRefreshes() const { return league_refreshes_; }

 private:
  void Draw(const RefActor& row);
  void ApplyLeagueLook(bool bForLeagueInfo);

  std::shared_ptr<CardItem> card_;
  bool for_league_info_ = false;
  bool greyed_ = false;
  bool league_locked_ = false;
  int league_refreshes_ = 0;
};
