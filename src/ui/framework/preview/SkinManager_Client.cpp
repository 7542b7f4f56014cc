/*
 * Answers which skin a hero wears and what that skin looks like, joining the reference rows with
 * the user's skin slots. The current skin is found as an id first and then resolved through
 * GetSkinInfo. Discounts and notices come from hooks that may be unset.
 */
#include "ui/framework/preview/SkinManager_Client.h"

#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/skins/RefSkin.h"
#include "userdata/UserDataManager.h"

std::optional<SkinInfo> SkinManager_Client::GetBasicSkinInfo(int32_t ref_id) {
  if (!RefDataManager::ContainsRefData<RefActor>(ref_id)) return std::nullopt;
  const RefActor* actor = RefDataManager::GetRefData<RefActor>(ref_id);
  if (actor == nullptr) return std::nullopt;
  return SkinInfo{kBasicSkin, actor->portrait_main, ref_id, actor->icon};
}

std::optional<SkinInfo> SkinManager_Client::GetSkinInfo(int32_t ref_id, int32_t skin_id) {
  if (skin_id == kBasicSkin) return GetBasicSkinInfo(ref_id);
  if (!RefDataManager::ContainsRefData<RefSkin>(skin_id)) return std::nullopt;
  const RefSkin* skin = RefDataManager::GetRefData<RefSkin>(skin_id);
  // A skin made for another hero is refused, so a mismatched pair of ids gives no info.
  if (skin == nullptr || skin->target_actor != ref_id) return std::nullopt;
  return SkinInfo{skin->skin_id, skin->portrait(), ref_id, skin->icon()};
}

// The first slot whose row targets the hero decides. Without user data or a matching slot the hero
// wears the basic skin.
int32_t SkinManager_Client::CurrentSkinId(int32_t ref_id) {
  if (!UserDataManager::is_instance_created()) return kBasicSkin;
  for (const auto& [slot, row] : UserDataManager::instance().skin_manager().dic_skin_slot()) {
    if (row != nullptr && row->target_actor == ref_id) return row->skin_id;
  }
  return kBasicSkin;
}

std::optional<SkinInfo> SkinManager_Client::GetCurrentSkinInfo(int32_t ref_id) {
  return GetSkinInfo(ref_id, CurrentSkinId(ref_id));
}

SkinManager_Client::CatalogueHooks& SkinManager_Client::catalogue_hooks() {
  static CatalogueHooks hooks;
  return hooks;
}

// The rate is written in both cases: a hook result of 0.2 gives true and 0.2, while a missing
// hook, zero or a negative result gives false and 0.
bool SkinManager_Client::CheckDiscountActorID(int32_t ref_id, float& rate) {
  const auto& ask = catalogue_hooks().discount_rate;
  rate = ask ? ask(ref_id) : 0.0f;
  if (rate > 0.0f) return true;
  rate = 0.0f;
  return false;
}

bool SkinManager_Client::CheckHeroNoti(int32_t ref_id) {
  const auto& ask = catalogue_hooks().hero_noti;
  return ask && ask(ref_id);
}
