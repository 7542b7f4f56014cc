#pragma once
// A hero icon of a training panel: the random-hero entry, a hero's card
// (in colour, selectable) or a hero's reference row only (grey, not
// selectable). The panel's highlight sits on the icon of the panel's chosen
// hero.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class RefActor;
class UIBotTrainingMatch_Member;
class UISelectedHeroEffect;
struct CardItem;

class UIBotTrainingMatch_HeroItem : public engine::Component {
 public:
  static constexpr const char* kRandomSprite = "icon_card_hero_random";

  engine::Image* icon = nullptr;
  engine::Button* button = nullptr;
  // The hero's reference id; -1 on the random entry.
  int32_t ref_id = 0;
  // True on the computer's panel.
  bool opponent = false;

  const std::shared_ptr<CardItem>& card() const { return _card; }
  // The card's hero, or 0 without a card (the random entry, grey icons).
  int32_t card_id() const;
  UIBotTrainingMatch_Member* owner() const { return _owner; }
  void SetOwner(UIBotTrainingMatch_Member* owner) { _owner = owner; }
  void SetOpponent(bool value) { opponent = value; }

  // A selectable hero: its card in colour, the highlight, the tap handler.
  void Setup(std::shared_ptr<CardItem> card, UISelectedHeroEffect* effect, std::function<void()> click_handler);
  // A hero to look at only: its icon, no card, no handler.
  void Setup(const RefActor& ref_actor);
  void SetupRandom(UISelectedHeroEffect* effect, std::function<void()> click_handler);
  // The card's icon again; (original) the hero's own art, without a skin.
  void RefreshIcon(bool original);
  void SetIconGrayscale(bool grey);
  bool grey() const { return _grey; }
  // The highlight onto this icon when it shows the panel's chosen hero.
  void UpdateCurrent();
  // A tap: the handler set up, if any.
  void OnClick();
  // A copy takes its own icon and button, the button calling OnClick.
  void Awake() override;

 private:
  std::shared_ptr<CardItem> _card;
  UISelectedHeroEffect* _effect = nullptr;
  UIBotTrainingMatch_Member* _owner = nullptr;
  std::function<void()> _on_click;
  bool _grey = false;
};
