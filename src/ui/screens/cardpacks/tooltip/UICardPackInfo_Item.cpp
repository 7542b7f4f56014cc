#include "ui/screens/cardpacks/tooltip/UICardPackInfo_Item.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

void UICardPackInfo_Item::Setup(const std::string& card_count, const std::string& card_rarity,
                                const std::string& card_icon) {
  if (text_card_count != nullptr) text_card_count->set_text(card_count);
  if (text_card_rarity != nullptr) text_card_rarity->set_text(card_rarity);
  if (icon_card != nullptr) icon_card->set_sprite(card_icon);
}
