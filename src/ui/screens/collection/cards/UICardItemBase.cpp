/*
 * Shows one card in a compact cell and keeps its level text up to date. Setup or SetupEmpty
 * decides what the cell holds; Update then compares the card's revision with the one last written
 * and touches the text only when they differ. Parts that are not assigned are skipped.
 */
#include "ui/screens/collection/cards/UICardItemBase.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/actors/RefActor.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/collection/CollectionLook.h"
#include "userdata/cards/CardItem.h"

namespace {
void Show(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}
}  // namespace

void UICardItemBase::Awake() {
  engine::GameObject& self = *gameObject();
  cost = PartLink::Own(cost, self);
  level = PartLink::Own(level, self);
  icon = PartLink::Own(icon, self);
  image_tier = PartLink::Own(image_tier, self);
}

void UICardItemBase::Setup(std::shared_ptr<CardItem> card_item) {
  _card_item = std::move(card_item);
  // A missing card and a card without a reference row are treated alike: unknown icon and blank
  // texts.
  const RefActor* row = _card_item != nullptr ? _card_item->ref_data() : nullptr;
  if (row == nullptr) {
    if (icon != nullptr) icon->set_sprite("icon_card_unknown");
    if (level != nullptr) level->set_text("");
    if (cost != nullptr) cost->set_text("");
    return;
  }
  if (cost != nullptr) {
    Show(cost, true);
    cost->set_text(std::to_string(row->total_training_cost()));
  }
  if (level != nullptr) {
    Show(level, true);
    level->set_text(_card_item->str_growth_level());
  }
  if (icon != nullptr) {
    Show(icon, true);
    icon->set_sprite(CollectionLook::SpriteName(_card_item->icon_sprite()));
    // Restores full opacity, since SetupEmpty may have dimmed this same icon to 0.2.
    icon->set_color({1, 1, 1, 1});
  }
  if (image_tier != nullptr) {
    // Entry 0 is unused and the array has 4 entries, so tiers 1 to 3 show a badge while 0 or 4
    // hides it. The check also keeps the index below within the array.
    const bool tiered = row->tier > 0 && row->tier < static_cast<int32_t>(tier_images.size());
    Show(image_tier, tiered);
    if (tiered) image_tier->set_sprite(tier_images[static_cast<size_t>(row->tier)]);
  }
  revision = _card_item->revision();
}

void UICardItemBase::SetupEmpty(const std::string& empty_sprite) {
  // With no card held, Update returns early and cannot write a level into the empty cell.
  _card_item = nullptr;
  Show(cost, false);
  Show(level, false);
  Show(image_tier, false);
  if (icon != nullptr) {
    Show(icon, true);
    icon->set_sprite(empty_sprite);
    icon->set_color({1, 1, 1, 0.2f});
  }
}

void UICardItemBase::Update() {
  // While locked the stored revision is left alone, so a change made in that time is still noticed
  // by the first Update after unlocking.
  if (_lock_update || _card_item == nullptr || _card_item->revision() == revision) return;
  // A text written every frame would allocate; the level changes only with
  // the row, so it is written once per change.
  if (level != nullptr) level->set_text(_card_item->str_growth_level());
  revision = _card_item->revision();
}
