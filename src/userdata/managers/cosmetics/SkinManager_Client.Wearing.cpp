/*
 * Works out which skin an actor wears and whether a skin is owned by scanning the player's slot
 * and skin rows, then maps the answer to catalogue entries and their names. An actor without a
 * slot row wears the basic skin, so the readers of GetCurrentSlot turn null into kBasicSkin. Entry
 * and name lookups go through skins_ and find nothing until InitSkinInfoData has filled it.
 * ChangeBasicSkin is the one writer here and edits the slot rows in place.
 */
#include "userdata/managers/cosmetics/SkinManager_Client.h"

#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"

// Ownership and the equipped slots are never copied: every question reads
// the player's current records.

bool SkinManager_Client::HasCard(int32_t ref_id) {
  return UserDataManager::is_instance_created() && UserDataManager::instance().FindCard(ref_id) != nullptr;
}

std::shared_ptr<UserSkinSlot> SkinManager_Client::GetCurrentSlot(int32_t ref_id) {
  if (!UserDataManager::is_instance_created()) return nullptr;
  for (const auto& [slot, row] : UserDataManager::instance().skin_manager().dic_skin_slot()) {
    if (row != nullptr && row->target_actor == ref_id) return row;
  }
  return nullptr;
}

// The basic skin counts as owned even without player data; other ids need a row of their own.
bool SkinManager_Client::CheckPossession(int32_t skin_id) {
  if (skin_id == kBasicSkin) return true;
  if (!UserDataManager::is_instance_created()) return false;
  for (const auto& [slot, row] : UserDataManager::instance().skin_manager().dic_skin()) {
    if (row != nullptr && row->skin_id == skin_id) return true;
  }
  return false;
}

SkinInfo* SkinManager_Client::GetCurrentSkinInfo(int32_t ref_id) const {
  const auto slot = GetCurrentSlot(ref_id);
  return GetSkinInfo(ref_id, slot != nullptr ? slot->skin_id : kBasicSkin);
}

// With skin 1203 in the actor's slot, 1203 is kWearing and the basic skin kPossession; another id
// is kPossession or kAvailable, depending on its row.
int32_t SkinManager_Client::CheckSkinState(int32_t ref_id, int32_t skin_id) const {
  const auto slot = GetCurrentSlot(ref_id);
  if (skin_id != kBasicSkin) {
    if (slot != nullptr && slot->skin_id == skin_id) return kWearing;
    return CheckPossession(skin_id) ? kPossession : kAvailable;
  }
  if (slot != nullptr) return kPossession;
  // No slot row means the basic skin is on, but a hero without a card wears nothing, so its basic
  // skin is only possessed.
  return ref_id == SkinInfo::kCastle || HasCard(ref_id) ? kWearing : kPossession;
}

// An id missing from the catalogue takes the name of the actor's basic skin; an actor without that
// either gives an empty string.
std::string SkinManager_Client::NameOf(int32_t ref_id, int32_t skin_id,
                                       const std::string& (SkinInfo::*name)() const) const {
  const SkinInfo* entry = GetSkinInfo(ref_id, skin_id);
  if (entry == nullptr) entry = GetBasicSkinInfo(ref_id);
  return entry != nullptr ? (entry->*name)() : std::string();
}

namespace {
int32_t CurrentId(int32_t ref_id) {
  const auto slot = SkinManager_Client::GetCurrentSlot(ref_id);
  return slot != nullptr ? slot->skin_id : SkinManager_Client::kBasicSkin;
}
}  // namespace

std::string SkinManager_Client::GetCurrentIngameSkinName(int32_t ref_id) const {
  return NameOf(ref_id, CurrentId(ref_id), &SkinInfo::actordata);
}
std::string SkinManager_Client::GetCurrentPortraitSkinName(int32_t ref_id) const {
  return NameOf(ref_id, CurrentId(ref_id), &SkinInfo::portrait);
}
std::string SkinManager_Client::GetCurrentIconSkinName(int32_t ref_id) const {
  return NameOf(ref_id, CurrentId(ref_id), &SkinInfo::icon);
}
std::string SkinManager_Client::GetIngameSkinName(int32_t ref_id, int32_t skin_id) const {
  return NameOf(ref_id, skin_id, &SkinInfo::actordata);
}
std::string SkinManager_Client::GetPortraitSkinName(int32_t ref_id, int32_t skin_id) const {
  return NameOf(ref_id, skin_id, &SkinInfo::portrait);
}
std::string SkinManager_Client::GetIconSkinName(int32_t ref_id, int32_t skin_id) const {
  return NameOf(ref_id, skin_id, &SkinInfo::icon);
}

bool SkinManager_Client::SameCurrentSkin(const SkinInfo* skin_info) const {
  return skin_info != nullptr && SameCurrentSkin(skin_info->actor_id(), skin_info->skin_id());
}

// A worn skin that the catalogue lacks matches no id, not even its own.
bool SkinManager_Client::SameCurrentSkin(int32_t actor_id, int32_t skin_id) const {
  const SkinInfo* current = GetCurrentSkinInfo(actor_id);
  return current != nullptr && current->skin_id() == skin_id;
}

void SkinManager_Client::ChangeBasicSkin(const SkinInfo& skin_info) {
  if (!UserDataManager::is_instance_created()) return;
  for (const auto& [slot, row] : UserDataManager::instance().skin_manager().dic_skin_slot()) {
    if (row == nullptr || row->target_actor != skin_info.actor_id()) continue;
    // Both fields are reset: with target_actor at 0, GetCurrentSlot no longer finds the row and
    // the actor falls back to its basic skin. The row itself stays in the map.
    row->skin_id = kBasicSkin;
    row->target_actor = 0;
  }
}
