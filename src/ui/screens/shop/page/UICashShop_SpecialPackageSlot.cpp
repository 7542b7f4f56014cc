/*
 * Turns a player's package offer into a slot the shop page can show and sell. Each Setup overload
 * reduces its offer to a product type, a key and a title and passes them to Show. Show records
 * them, finds the google purchase row for the pair and activates the object last, once it is
 * filled.
 */
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

constexpr int kLeaguePackage = 2;
constexpr int kScheduledPackage = 3;
constexpr int kCommonShopPackage = 6;
constexpr int kBeginnerPackage = 18;

}  // namespace

void UICashShop_SpecialPackageSlot::Awake() {
  UICashShop_Item::Awake();
  // Needed for pooled copies: the base class does not know this text, and a copy still points at
  // its template's.
  txt_package = PartLink::Own(txt_package, *gameObject());
}

void UICashShop_SpecialPackageSlot::Show(int product_type, int32_t key, const std::string& title) {
  UICashShop_Item::Setup(nullptr, product_type);
  package_key = key;
  package_ref_id = key;
  const RefPurchaseInfo* info = StorePurchaseInfo(product_type, key);
  // Without a google row the key becomes empty, so a reused slot does not keep the key of its
  // former offer.
  purchase_key = info != nullptr ? info->purchase_key : std::string();
  if (txt_package != nullptr) txt_package->set_text(title);
  gameObject()->SetActive(true);
}

void UICashShop_SpecialPackageSlot::Setup(const UserLeaguePackage& package) {
  Show(kLeaguePackage, package.league_ref_id, StringManager::GetPacakgeName(package.league_ref_id));
}

void UICashShop_SpecialPackageSlot::Setup(const UserScheduledPackageGroup& group) {
  Show(kScheduledPackage, group.package_group_ref_id, StringManager::GetScheduledPackageName(group.package_group_ref_id));
}

void UICashShop_SpecialPackageSlot::Setup(const UserCircularShop& shop) {
  Show(kCommonShopPackage, shop.circular_id, StringManager::GetCommonShopProductName(shop.circular_id));
}

void UICashShop_SpecialPackageSlot::Setup(const UserShopBeginnerPackage& package) {
  (void)package;
  // The id comes from the google row of this type, not from the player's offer; without a row it
  // is 0.
  const RefPurchaseInfo* info = RefPurchaseInfo::GetPurchaseInfo_CheckType(kBeginnerPackage, "google");
  const int32_t id = info != nullptr ? info->product_ref_id : 0;
  Show(kBeginnerPackage, id, StringManager::GetPacakgeName(id));
}

void UICashShop_SpecialPackageSlot::SetupDummy(int32_t product_ref_id) {
  Show(kLeaguePackage, product_ref_id, StringManager::GetPacakgeName(product_ref_id));
}
