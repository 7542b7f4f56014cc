#pragma once
// The code-built templates of the shop's popups, for tests and the sample
// client: the package list, the package detail popup and the monthly VIP
// popup, each a hidden layer over a blurred snapshot; and the parts of a
// monthly VIP banner.

namespace engine {
class GameObject;
}
class UICashShopMultipackBuy;
class UICashShop_Vip_Banner;
class UIMonthlyAmount;
class UIPackageList;

namespace ShopPopupSamples {

UIPackageList* BuildPackageList(engine::GameObject& ui_root);
UICashShopMultipackBuy* BuildPackageDetail(engine::GameObject& ui_root);
UIMonthlyAmount* BuildMonthlyAmount(engine::GameObject& ui_root);
// The banner's offer and running views under its object.
void BuildVipBannerParts(UICashShop_Vip_Banner& banner);

}  // namespace ShopPopupSamples
