/*
 * Turns a CardItem into one filled row and keeps the town hall's skill slots between fillings.
 * Awake resolves the parts against the row's own object and empties the slot list; Setup writes
 * the parts that exist and, only for the town hall, goes on to SetupSkill_Townhall. That method
 * takes its slots from prepareItem, which makes each on first need and hands the same one back
 * later, so RefreshSkillItem can update the locks without filling the row again.
 */
#include "ui/screens/collection/castle/UICastleInfo_Item.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/stats/UICardStat.h"
#include "ui/screens/collection/castle/UICastleInfo.h"
#include "ui/screens/collection/castle/UISkillStatSlot.h"
#include "userdata/cards/CardItem.h"

void UICastleInfo_Item::Awake() {
  engine::GameObject& self = *gameObject();
  icon_building = PartLink::Own(icon_building, self);
  txt_name = PartLink::Own(txt_name, self);
  txt_level = PartLink::Own(txt_level, self);
  txt_desc = PartLink::Own(txt_desc, self);
  stat = PartLink::Own(stat, self);
  tr_skill_root = PartLink::OwnObject(tr_skill_root, self);
  _list_skill_slot.clear();
}

void UICastleInfo_Item::Setup(const CardItem& card_item) {
  if (stat != nullptr && stat->stat_source != nullptr) stat->stat_source->SetActive(false);
  if (icon_building != nullptr) {
    // Without a sprite pack the row's icon name stands for its sprite.
    std::string icon = CollectionLook::SpriteName(card_item.icon_sprite());
    if (icon.empty() && card_item.ref_data() != nullptr) icon = card_item.ref_data()->icon;
    icon_building->set_sprite(icon);
  }
  if (txt_name != nullptr) txt_name->set_text(StringManager::GetName(card_item.ref_id));
  if (txt_level != nullptr) txt_level->set_text("<size=14>Lv.</size>" + std::to_string(card_item.level));
  if (txt_desc != nullptr) txt_desc->set_text(StringManager::GetDesc(card_item.ref_id));
  if (stat != nullptr) stat->Setup(card_item);
  const bool town_hall = card_item.ref_id == Const::ActorID_TownHall;
  // Slots made for an earlier town hall card stay in the list; for another building only their
  // root is hidden.
  CollectionLook::Show(tr_skill_root, town_hall);
  if (town_hall) SetupSkill_Townhall();
  // Switched on last, when the contents are already in place.
  gameObject()->SetActive(true);
}

// A missing slot is appended whatever the index, so callers must ask in rising order from 0:
// asking for 1 on an empty list would store that slot as entry 0. Without the castle screen, its
// slot template or the skill root the result is null and the list stays as it was.
UISkillStatSlot* UICastleInfo_Item::prepareItem(int index) {
  if (index < static_cast<int>(_list_skill_slot.size())) return _list_skill_slot[static_cast<size_t>(index)];
  const UICastleInfo* castle = UICastleInfo::instance();
  if (castle == nullptr || castle->item_skill_source == nullptr || tr_skill_root == nullptr) return nullptr;
  UISkillStatSlot* slot = GameObjectCache::Make(*castle->item_skill_source, &tr_skill_root->transform(), 1);
  _list_skill_slot.push_back(slot);
  return slot;
}

void UICastleInfo_Item::SetupSkill_Townhall() {
  if (UISkillStatSlot* slot = prepareItem(0)) {
    if (const RefHeroSkill* skill = RefRows::Probe<RefHeroSkill>(RefHeroSkill::MakeKey(0, 0, 0))) slot->Setup(*skill);
  }
  if (UISkillStatSlot* slot = prepareItem(1)) {
    if (const RefActor* scan = RefRows::Probe<RefActor>(Const::ActorID_Spell_Seer)) slot->Setup(*scan);
  }
}

void UICastleInfo_Item::RefreshSkillItem() {
  for (UISkillStatSlot* slot : _list_skill_slot) slot->RefreshLeague();
}
