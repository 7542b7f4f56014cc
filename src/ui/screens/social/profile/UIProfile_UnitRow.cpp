/*
 * Fills a row of card slots from a window of a card list. The row clones its slots from one source
 * slot on the first Setup, then gives them cards or switches them off, and greys those whose id is
 * not among the owned ones. A slot keeps a shared reference to its card, and a tap hands that
 * card, or the shown castle level, to a ProfileHooks callback before the card-info screen is
 * turned on. The lookups skip inactive slots, because a slot that was switched off still holds its
 * earlier card.
 */
#include "ui/screens/social/profile/UIProfile_UnitRow.h"

#include <algorithm>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "social/profiles/Profile.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/social/profile/ProfileKit.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/social/profile/UIProfile_CardInfo.h"
#include "userdata/cards/CardItem.h"

namespace {

constexpr const char* kGreyBright = "RTS/Grayscale_Bright";

// Prefers the shader name of the loaded material and uses the constant name when no material is
// set.
std::string GreyBright() {
  return Const::Material_Grayscale_Bright != nullptr ? Const::Material_Grayscale_Bright->shader_name() : kGreyBright;
}

}  // namespace

void UIProfile_UnitRow_Item::Awake() {
  engine::GameObject& self = *gameObject();
  txt_level = PartLink::Own(txt_level, self);
  img_icon = PartLink::Own(img_icon, self);
  // A copy's button keeps its template's listener, which holds no card:
  // the copy answers its own clicks.
  if (auto* button = self.GetComponent<engine::Button>()) {
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnClick(); });
  }
}

// A null card empties the slot's reference but leaves the icon and text alone, and taps then do
// nothing. Setup also clears the grey state, so a caller that wants a grey slot must call SetGray
// afterwards.
void UIProfile_UnitRow_Item::Setup(std::shared_ptr<CardItem> card) {
  _card = std::move(card);
  if (_card == nullptr) return;
  ProfileKit::SetIcon(img_icon, _card->icon_sprite());
  ProfileKit::SetText(txt_level, _card->str_growth_level());
  SetGray(false);
}

// The level text is hidden while the slot is grey, since a card the player lacks has no level to
// show.
void UIProfile_UnitRow_Item::SetGray(bool b) {
  _gray = b;
  if (img_icon != nullptr) img_icon->set_materialName(b ? GreyBright() : std::string());
  if (txt_level != nullptr) txt_level->gameObject()->SetActive(!b);
}

void UIProfile_UnitRow_Item::OnBtnClick() {
  if (_card == nullptr) return;
  const ProfileHooks& hooks = ProfileHooks::Get();
  if (UIProfile_CardInfo::IsCastleCard(_card->ref_id)) {
    const UIProfile* profile = UIProfile::instance();
    const auto& shown = profile != nullptr ? profile->cur_profile() : nullptr;
    // The level is that of the profile on screen, not of the local player, and 0 when no profile
    // or game data is there.
    const int32_t level = shown != nullptr && shown->user_game_data != nullptr ? shown->user_game_data->castle_level : 0;
    if (hooks.castle_info) hooks.castle_info(level);
  } else if (hooks.card_info) {
    hooks.card_info(_card);
  }
  if (UIProfile_CardInfo* screen = UIProfile_CardInfo::instance()) screen->PushTurnOn();
}

void UIProfile_UnitRow::Setup(const std::vector<std::shared_ptr<CardItem>>& card_list, int start_index,
                              int one_line_count, const std::vector<int32_t>& list_have) {
  // Slots are made only while the list is empty, so a later call with another one_line_count keeps
  // the first number. A count of 5 gives the source as slot 0 and four copies.
  if (slots.empty() && slot_source != nullptr) {
    slots.push_back(slot_source);
    engine::GameObject* source = slot_source->gameObject();
    for (int i = 1; i < one_line_count; ++i) {
      engine::GameObject* copy = engine::GameObject::Instantiate(*source, gameObject());
      if (auto* item = copy != nullptr ? copy->GetComponent<UIProfile_UnitRow_Item>() : nullptr) slots.push_back(item);
    }
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    // With start_index 10, five slots and 12 cards, slots 0 and 1 show cards 10 and 11, and slots
    // 2 to 4 are hidden.
    const size_t index = static_cast<size_t>(start_index) + i;
    UIProfile_UnitRow_Item* slot = slots[i];
    if (index >= card_list.size()) {
      slot->gameObject()->SetActive(false);
      continue;
    }
    // Activated before it is filled, because a new copy links its own icon and text in Awake.
    slot->gameObject()->SetActive(true);
    slot->Setup(card_list[index]);
    const int32_t id = card_list[index]->ref_id;
    // Must follow the slot's Setup, which writes the card's own icon and would overwrite this one.
    if (id == Const::ActorID_TownHall) GuildScreenKit::SetSprite(slot->img_icon, "icon_card_castle_i");
    // Also after Setup, which resets the grey state. An id absent from list_have counts as not
    // owned.
    if (std::find(list_have.begin(), list_have.end(), id) == list_have.end()) slot->SetGray(true);
  }
}

// Matches the card object itself, so another CardItem with the same ref_id is not found. The
// overload below compares ids and returns the first match.
UIProfile_UnitRow_Item* UIProfile_UnitRow::FindItem(const CardItem* card) const {
  for (UIProfile_UnitRow_Item* slot : slots) {
    if (slot->gameObject()->activeSelf() && slot->card().get() == card) return slot;
  }
  return nullptr;
}

UIProfile_UnitRow_Item* UIProfile_UnitRow::FindItem(int32_t ref_id) const {
  for (UIProfile_UnitRow_Item* slot : slots) {
    if (slot->gameObject()->activeSelf() && slot->card() != nullptr && slot->card()->ref_id == ref_id) return slot;
  }
  return nullptr;
}
