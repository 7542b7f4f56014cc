/*
 * Lays a run of consecutive cards from a shared list into four slots and passes row-wide orders on
 * to them. The first fill copies the template slot three times; later fills reuse the same slots
 * and hide those that fall past the end of the list. Awake has to come before Setup, as it relinks
 * the template and empties the slot list that Setup tests to tell a first fill from a later one.
 */
#include "ui/screens/collection/deck/UIDeck_SlotRow.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "userdata/cards/CardItem.h"

void UIDeck_SlotRow::Awake() {
  slot_source = PartLink::Own(slot_source, *gameObject());
  slots_.clear();
}

void UIDeck_SlotRow::Setup(const std::vector<std::shared_ptr<CardItem>>& card_list, int start_index,
                           const std::function<void(UIDeck_SlotRow_Item&)>& click_handler) {
  if (slots_.empty() && slot_source != nullptr) {
    slots_.push_back(slot_source);
    for (int i = 1; i < kSlots; ++i) {
      engine::GameObject* copy = engine::GameObject::Instantiate(*slot_source->gameObject(), gameObject());
      slots_.push_back(copy->GetComponent<UIDeck_SlotRow_Item>());
    }
  }
  for (size_t i = 0; i < slots_.size(); ++i) {
    UIDeck_SlotRow_Item* slot = slots_[i];
    const size_t index = static_cast<size_t>(start_index) + i;
    // With 10 cards and start_index 8, slots 0 and 1 take cards 8 and 9, while slots 2 and 3 are
    // hidden.
    if (index >= card_list.size()) {
      slot->gameObject()->SetActive(false);
      continue;
    }
    slot->gameObject()->SetActive(true);
    slot->Setup(card_list[index], click_handler);
  }
}

UIDeck_SlotRow_Item* UIDeck_SlotRow::FindItem(const CardItem* card) const {
  for (UIDeck_SlotRow_Item* slot : slots_) {
    // A slot hidden by Setup still holds the card of its previous fill, so only active slots may
    // match.
    if (slot->gameObject()->activeSelf() && slot->card_item().get() == card) return slot;
  }
  return nullptr;
}

UIDeck_SlotRow_Item* UIDeck_SlotRow::FindItem(int32_t ref_id) const {
  for (UIDeck_SlotRow_Item* slot : slots_) {
    if (slot->gameObject()->activeSelf() && slot->card_item() != nullptr && slot->card_item()->ref_id == ref_id) return slot;
  }
  return nullptr;
}

void UIDeck_SlotRow::OnEdgeAni() {
  for (UIDeck_SlotRow_Item* slot : slots_) slot->OnEdgeAni();
}

void UIDeck_SlotRow::ShowCardNoti(bool b) {
  for (UIDeck_SlotRow_Item* slot : slots_) {
    CollectionLook::Show(slot->new_noti, b);
    CollectionLook::Show(slot->upgrade_noti, b);
  }
}

void UIDeck_SlotRow::SetDisableCard(bool b) {
  for (UIDeck_SlotRow_Item* slot : slots_) slot->SetMateril_GoblinShop(b);
}

void UIDeck_SlotRow::SetNotEnoughCard(int cutline_count) {
  static constexpr int32_t kNotEnough = engine::NameHash("not_enough");
  static constexpr int32_t kEnough = engine::NameHash("enough");
  for (UIDeck_SlotRow_Item* slot : slots_) {
    if (slot->txt_count == nullptr) continue;
    auto* ani = slot->txt_count->gameObject()->GetComponent<engine::Animator>();
    if (ani == nullptr) continue;
    // With a cutline of 10, 9 copies trigger not_enough and 10 trigger enough; a slot without a
    // card also gets enough.
    const bool short_of = slot->card_item() != nullptr && slot->card_item()->count < cutline_count;
    ani->SetTrigger(short_of ? kNotEnough : kEnough);
  }
}
