/*
 * Drives a single hero icon that can be switched between a card, a bare reference row and the
 * random entry. Each setup replaces the card, highlight, handler and ref_id together, so nothing
 * of the previous state lingers when the panel sets up the same icon again. The button calls
 * OnClick, which forwards to the stored handler, so a setup changes what a tap does without
 * touching the button. The panel calls SetOwner first, because UpdateCurrent does nothing without
 * an owner.
 */
#include "ui/screens/practice/training/UIBotTrainingMatch_HeroItem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/hero/UISelectedHeroEffect.h"
#include "ui/screens/practice/training/UIBotTrainingMatch_Member.h"
#include "userdata/cards/CardItem.h"

namespace {

const std::string& GreyMaterial() {
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

}  // namespace

// The panel's selected id is also 0 when the random hero is chosen, so the random entry matches it
// in UpdateCurrent.
int32_t UIBotTrainingMatch_HeroItem::card_id() const { return _card != nullptr ? _card->ref_id : 0; }

void UIBotTrainingMatch_HeroItem::Setup(std::shared_ptr<CardItem> card, UISelectedHeroEffect* effect,
                                        std::function<void()> click_handler) {
  _card = std::move(card);
  _effect = effect;
  _on_click = std::move(click_handler);
  ref_id = _card != nullptr ? _card->ref_id : 0;
  if (icon != nullptr) {
    const auto sprite = _card != nullptr ? _card->icon_sprite() : nullptr;
    icon->set_sprite(sprite != nullptr ? sprite->name : std::string());
  }
  SetIconGrayscale(false);
  UpdateCurrent();
}

// Dropping the effect matters: with no card, card_id() is 0 and would otherwise claim the
// highlight whenever random is chosen. The grey state is left as it was, so the panel sets it
// afterwards.
void UIBotTrainingMatch_HeroItem::Setup(const RefActor& ref_actor) {
  _card.reset();
  _effect = nullptr;
  _on_click = nullptr;
  ref_id = ref_actor.id;
  if (icon != nullptr) {
    const auto sprite = IconData::GetSprite(ref_actor.icon);
    icon->set_sprite(sprite != nullptr ? sprite->name : ref_actor.icon);
  }
}

void UIBotTrainingMatch_HeroItem::SetupRandom(UISelectedHeroEffect* effect, std::function<void()> click_handler) {
  _card.reset();
  _effect = effect;
  _on_click = std::move(click_handler);
  ref_id = -1;
  if (icon != nullptr) icon->set_sprite(kRandomSprite);
  SetIconGrayscale(false);
  UpdateCurrent();
}

void UIBotTrainingMatch_HeroItem::RefreshIcon(bool original) {
  if (_card == nullptr || icon == nullptr) return;
  const auto sprite = original ? _card->icon_sprite_original() : _card->icon_sprite();
  icon->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

void UIBotTrainingMatch_HeroItem::SetIconGrayscale(bool grey) {
  _grey = grey;
  if (icon != nullptr) icon->set_materialName(grey ? GreyMaterial() : std::string());
}

void UIBotTrainingMatch_HeroItem::UpdateCurrent() {
  if (_effect == nullptr || _owner == nullptr) return;
  if (card_id() == _owner->selected_hero_id()) _effect->Setup(gameObject()->transform());
}

void UIBotTrainingMatch_HeroItem::OnClick() {
  if (_on_click) _on_click();
}

void UIBotTrainingMatch_HeroItem::Awake() {
  engine::GameObject& self = *gameObject();
  icon = PartLink::Own(icon, self);
  button = self.GetComponent<engine::Button>();
  if (button != nullptr) {
    // Clearing first leaves one listener, so a tap runs OnClick once.
    button->RemoveAllListeners();
    button->AddListener([this] { OnClick(); });
  }
}
