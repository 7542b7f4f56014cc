#include "ui/screens/shop/page/areas/ShopAreaWidgets.h"

#include "engine/ui/text/Text.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"

void UICashShop_Vip_Banner::Awake() { txt_title = PartLink::Own(txt_title, *gameObject()); }

// The banner's own look comes with the VIP screens; it names its product
// (by the package name of its row, else by its store key) so the page shows
// which banner is which.
void UICashShop_Vip_Banner::Setup(const RefPurchaseInfo& info) {
  info_ = &info;
  if (txt_title == nullptr) return;
  const std::string name = StringManager::GetPacakgeName(info.product_ref_id);
  txt_title->set_text(name.empty() ? info.purchase_key : name);
}
