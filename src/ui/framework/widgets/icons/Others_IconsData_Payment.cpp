// The payment and reward icons of `Others_IconsData_Manager`.

#include "engine/log/Log.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/actors/RefActor.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/RefDataManager.h"
#include "refdata/events/RefEventCoin.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/shop/RefVIPPackage.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

using Sprite = Others_IconsData_Manager::Sprite;

// Decides from the reward type, without looking up a table row. The bundle flag changes the answer
// only for 10, 11, 30, 31 and 70. An unlisted type gives null silently, whereas
// GetPaymentIcon_RefID warns and gives the logo.
Sprite Others_IconsData_Manager::GetPaymentIcon(int32_t reward_type, bool bundle_icon) const {
  switch (reward_type) {
    case 0: return GetOrdovaneLogo();
    case 10:
    case 11: return At(sprite_payment, bundle_icon ? 3 : 1);
    case 20:
    case 21: return IconData::GetSprite("icon_coin_snow");
    case 30:
    case 31: return bundle_icon ? IconData::GetSprite("icon_shop_ruby_04") : At(sprite_payment, 0);
    // This type has no bundle picture, so a caller asking for one must cope with null.
    case 70: return bundle_icon ? nullptr : At(sprite_payment, 2);
    case 120:
    case 121: return IconData::GetSprite("icon_essence_pack");
    case 170:
    case 171: return IconData::GetSprite("icon_premium_item");
    default: return nullptr;
  }
}

namespace {

// The row can be null for an unknown id, so each case below tests it and chooses its own
// substitute.
template <typename Row>
const Row* RowOf(int32_t id) {
  return RefDataManager::GetRefData<Row>(id);
}

}  // namespace

Sprite Others_IconsData_Manager::GetPaymentIcon_RefID(int32_t reward_type, int32_t reward_ref_id) const {
  // Rewards without a picture of their own end here, so the caller gets the logo and the log says
  // which case it was.
  auto logo_with = [this](const char* warning) {
    engine::LogWarning("{0}", warning);
    return GetOrdovaneLogo();
  };
  switch (reward_type) {
    case 0: return logo_with("reward_type none");
    case 10:
    case 11:
      if (reward_ref_id == 2) return IconData::GetSprite("icon_card_gold");
      // Id 1 takes the bundle picture, as bundle_icon does in GetPaymentIcon; ids other than 1 and
      // 2 take the plain one at position 1.
      return At(sprite_payment, reward_ref_id == 1 ? 3 : 1);
    case 20: {
      const RefEventCoin* row = RowOf<RefEventCoin>(reward_ref_id);
      return IconData::GetSprite(row != nullptr ? row->icon : "icon_coin_snow");
    }
    case 21: {
      std::string icon;
      const auto& ticket = hooks().event_ticket_icon;
      // The name is used only when the hook is set and returns true; otherwise the fixed coin icon
      // stands in.
      if (ticket && ticket(reward_ref_id, icon)) return IconData::GetSprite(icon);
      return IconData::GetSprite("event_coin_cn02_icon");
    }
    case 30:
    case 31:
      if (reward_ref_id == 2) return IconData::GetSprite("icon_shop_ruby_02");
      if (reward_ref_id == 1) return IconData::GetSprite("icon_shop_ruby_04");
      return At(sprite_payment, 0);
    case 50: return logo_with("reward_type item");
    case 70: return At(sprite_payment, 2);
    case 80: return logo_with("reward_type castle_exp");
    case 90:
    case 94: {
      const RefActor* row = RowOf<RefActor>(reward_ref_id);
      return IconData::GetSprite(row != nullptr ? row->icon : "icon_card_hero_random");
    }
    // A named constant among numeric cases: its value must differ from every other label here, or
    // the switch doesn't compile.
    case GameConst::RewardType::unpack_card_pack: {
      const RefCardPack* row = RowOf<RefCardPack>(reward_ref_id);
      // A missing pack row gives the logo without a warning, unlike the logo_with cases.
      return row != nullptr ? IconData::GetSprite(row->icon) : GetOrdovaneLogo();
    }
    case 100: {
      // The row caches its sprite: the table's rows are its own to update.
      auto* row = const_cast<RefHonorPlayerIcon*>(RowOf<RefHonorPlayerIcon>(reward_ref_id));
      return row != nullptr ? row->icon_sprite() : IconData::GetSprite("icon_profile_01");
    }
    case 120:
    // The reference id serves as the rarity here: 0 gives "icon_essence_pack", 5 gives
    // "icon_essence_hero", and an id outside 0 to 5 gives null.
    case 121: return GetCardPowderIcon(reward_ref_id);
    case 130: {
      Hooks::Skin skin;
      const auto& info = hooks().skin_info;
      // An unset hook and an unknown skin are treated alike, and skin is read only after the hook
      // has returned true.
      if (!info || !info(reward_ref_id, skin)) return IconData::GetSprite("icon_card_hero_random");
      // Castle skins are found by name with "3" appended: a castle_name of "abc" looks up "abc3".
      // The sprite must be in sprite_townhall under that full name, or the answer is null.
      if (skin.castle) return GetCastleSkin(skin.castle_name + "3");
      return IconData::GetSprite(skin.icon);
    }
    case 131: return logo_with("reward_type emoticon");
    case 140: return logo_with("reward_type buff");
    case 150: return GetIconResearch();
    case 170:
    case 171: {
      const RefVIPPackagePiece* row = RowOf<RefVIPPackagePiece>(reward_ref_id);
      return IconData::GetSprite(row != nullptr ? row->icon_image : "icon_premium_item");
    }
    default: return logo_with("reward_type default");
  }
}
