/*
 * Fills one row with ready-made strings. Awake points the three part pointers at this object's own
 * children, and Setup then writes the count, label and sprite name into whichever parts exist.
 */
#include "ui/screens/cardpacks/tooltip/UICardPackInfo_Item.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/OwnPart.h"

// The pointers are passed through OwnPart with this row's object, so Setup on a copied row writes
// to that row and not to its template.
void UICardPackInfo_Item::Awake() {
  engine::GameObject& self = *gameObject();
  text_card_count = engine::OwnPart(text_card_count, self);
  text_card_rarity = engine::OwnPart(text_card_rarity, self);
  icon_card = engine::OwnPart(icon_card, self);
}

void UICardPackInfo_Item::Setup(const std::string& card_count, const std::string& card_rarity,
                                const std::string& card_icon) {
  if (text_card_count != nullptr) text_card_count->set_text(card_count);
  if (text_card_rarity != nullptr) text_card_rarity->set_text(card_rarity);
  if (icon_card != nullptr) icon_card->set_sprite(card_icon);
}
