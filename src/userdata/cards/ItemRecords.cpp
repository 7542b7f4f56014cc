/*
 * Looks up an inventory item's reference row and icon, both null when ref_id has no row, and tests
 * whether a deck holds a card as its hero or in a slot.
 */
#include "userdata/cards/ItemRecords.h"

#include <algorithm>

#include "refdata/RefDataManager.h"
#include "refdata/account/RefItem.h"

const RefItem* Item::ref_data() const {
  if (!RefDataManager::ContainsRefData<RefItem>(ref_id)) return nullptr;
  return RefDataManager::GetRefData<RefItem>(ref_id);
}

std::shared_ptr<const IconSprite> Item::icon_sprite() const {
  const RefItem* row = ref_data();
  return row != nullptr ? IconData::GetSprite(row->icon) : nullptr;
}

bool CardDeck::IsUsed(int32_t card_ref_id) const {
  return card_ref_id == hero || std::find(slot.begin(), slot.end(), card_ref_id) != slot.end();
}
