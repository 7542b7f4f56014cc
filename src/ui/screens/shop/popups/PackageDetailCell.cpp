/*
 * Reduces three kinds of product record to the same type, reference id and value, then draws them
 * through Show. Each Setup stores the fields before that call, because Show prints the stored
 * value and takes only the name as a parameter.
 */
#include "ui/screens/shop/popups/PackageDetailCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/shop/RefScheduledPackageProduct.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "userdata/shop/PremiumShopData.h"

void PackageDetailCell::Awake() {
  engine::GameObject& self = *gameObject();
  txt_name = PartLink::Own(txt_name, self);
  txt_amount = PartLink::Own(txt_amount, self);
  icon_product = PartLink::Own(icon_product, self);
  icon_reward = PartLink::Own(icon_reward, self);
}

void PackageDetailCell::Show(const std::string& name) {
  if (txt_name != nullptr) txt_name->set_text(name);
  // The amount is grouped without decimals, so 1500 reads as x1,500.
  if (txt_amount != nullptr) txt_amount->set_text("x" + NumberFormat::Format(static_cast<double>(reward_value), "N0"));
}

void PackageDetailCell::Setup(const RefScheduledPackageProduct& product) {
  reward_type = product.reward_type;
  reward_ref_id = product.reward_ref_id;
  reward_value = product.reward_value;
  Show(StringManager::GetRewardString(reward_type, reward_ref_id));
}

void PackageDetailCell::Setup(const CommonShopItemInfo& item, size_t index) {
  // The item's reward lists are read in parallel and may differ in length. An index past the end
  // of one reads as 0: two types with one amount give index 1 its type and x0.
  auto at = [index](const std::vector<int32_t>& v) { return index < v.size() ? v[index] : 0; };
  reward_type = at(item.reward_type);
  reward_ref_id = at(item.reward_id);
  reward_value = at(item.reward_amount);
  Show(StringManager::GetRewardString(reward_type, reward_ref_id));
}

void PackageDetailCell::Setup(const RefShop& sub_item) {
  reward_type = sub_item.type;
  reward_ref_id = sub_item.ref_id;
  reward_value = sub_item.amount;
  Show(StringManager::GetRewardString(reward_type, reward_ref_id));
}
