/*
 * Draws one card of the request list and passes a press on to the callback given in Setup. Both
 * Awake and Setup link the parts, since either may come first, and the row keeps the card it shows
 * for the screen to read back through card().
 */
#include "ui/screens/social/support/UIGuild_Support_CardRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "userdata/cards/CardItem.h"

void UIGuild_Support_CardRow::Awake() { Link(); }

void UIGuild_Support_CardRow::Link() {
  engine::GameObject& self = *gameObject();
  icon_card = PartLink::Own(icon_card, self);
  txt_name = PartLink::Own(txt_name, self);
  txt_count = PartLink::Own(txt_count, self);
  tr_select = PartLink::OwnObject(tr_select, self);
  // A copied row presses itself.
  if (auto* button = self.GetComponent<engine::Button>()) {
    // Link runs more than once per row; without clearing, one press would call OnClick several
    // times.
    button->RemoveAllListeners();
    button->AddListener([this] { OnClick(); });
  }
}

void UIGuild_Support_CardRow::Setup(const std::shared_ptr<CardItem>& card,
                                    std::function<void(UIGuild_Support_CardRow*)> on_click) {
  // A copy made under a screen not yet shown has not woken: its parts are
  // linked here.
  Link();
  _card = card;
  _on_click = std::move(on_click);
  // A new card starts unchosen; the screen marks the chosen row itself.
  SetSelect(false);
  // Without a card the icon is hidden and both texts are emptied, so nothing of an earlier card
  // stays.
  const RefActor* row = card != nullptr ? card->ref_data() : nullptr;
  if (icon_card != nullptr) {
    icon_card->gameObject()->SetActive(row != nullptr);
    if (row != nullptr) icon_card->set_sprite(row->icon);
  }
  if (txt_name != nullptr) txt_name->set_text(card != nullptr ? StringManager::GetName(card->ref_id) : std::string());
  if (txt_count != nullptr) txt_count->set_text(card != nullptr ? "x" + std::to_string(card->count) : std::string());
}

void UIGuild_Support_CardRow::OnClick() {
  if (_on_click) _on_click(this);
}

void UIGuild_Support_CardRow::SetSelect(bool selected) {
  if (tr_select != nullptr) tr_select->SetActive(selected);
}
