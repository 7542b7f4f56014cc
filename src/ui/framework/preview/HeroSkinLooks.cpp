/*
 * Answers which look a hero has by joining the actor and skin reference rows with the player's
 * equipped slots. The current look is found in two steps, first the equipped id and then its row,
 * so a bad id ends as no look. Discounts and new marks come from hooks shared by all callers.
 */
#include "ui/framework/preview/HeroSkinLooks.h"

#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/skins/RefSkin.h"
#include "userdata/UserDataManager.h"

std::optional<HeroSkinLook> HeroSkinLooks::GetBasicSkinInfo(int32_t ref_id) {
  if (!RefDataManager::ContainsRefData<RefActor>(ref_id)) return std::nullopt;
  const RefActor* actor = RefDataManager::GetRefData<RefActor>(ref_id);
  if (actor == nullptr) return std::nullopt;
  return HeroSkinLook{kBasicSkin, actor->portrait_main, ref_id, actor->icon};
}

std::optional<HeroSkinLook> HeroSkinLooks::GetSkinInfo(int32_t ref_id, int32_t skin_id) {
  if (skin_id == kBasicSkin) return GetBasicSkinInfo(ref_id);
  if (!RefDataManager::ContainsRefData<RefSkin>(skin_id)) return std::nullopt;
  const RefSkin* skin = RefDataManager::GetRefData<RefSkin>(skin_id);
  // A skin of another hero is refused, so the look returned always fits ref_id.
  if (skin == nullptr || skin->target_actor != ref_id) return std::nullopt;
  return HeroSkinLook{skin->skin_id, skin->portrait(), ref_id, skin->icon()};
}

int32_t HeroSkinLooks::CurrentSkinId(int32_t ref_id) {
  if (!UserDataManager::is_instance_created()) return kBasicSkin;
  // The slots are searched by target actor, not by key; the first match wins.
  for (const auto& [slot, row] : UserDataManager::instance().skin_manager().dic_skin_slot()) {
    if (row != nullptr && row->target_actor == ref_id) return row->skin_id;
  }
  return kBasicSkin;
}

std::optional<HeroSkinLook> HeroSkinLooks::GetCurrentSkinInfo(int32_t ref_id) {
  return GetSkinInfo(ref_id, CurrentSkinId(ref_id));
}

HeroSkinLooks::CatalogueHooks& HeroSkinLooks::catalogue_hooks() {
  static CatalogueHooks hooks;
  return hooks;
}

bool HeroSkinLooks::CheckDiscountActorID(int32_t ref_id, float& rate) {
  const auto& ask = catalogue_hooks().discount_rate;
  rate = ask ? ask(ref_id) : 0.0f;
  // A rate of zero or below is reported as exactly 0, so callers can use rate without testing the
  // result.
  if (rate > 0.0f) return true;
  rate = 0.0f;
  return false;
}

bool HeroSkinLooks::CheckHeroNoti(int32_t ref_id) {
  const auto& ask = catalogue_hooks().hero_noti;
  return ask && ask(ref_id);
}
