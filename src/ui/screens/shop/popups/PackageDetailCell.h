#pragma once
// One product of the package detail popup: its name, amount and icon, and
// the reward it gives (type, reference id, value) that the obtain effect
// flies to its counter. The shop's own product cells take its place when
// the package offers give them this set-up.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class RefScheduledPackageProduct;
class RefShop;
struct CommonShopItemInfo;

class PackageDetailCell : public engine::Component {
 public:
  engine::Text* txt_name = nullptr;
  engine::Text* txt_amount = nullptr;
  engine::Image* icon_product = nullptr;
  engine::Image* icon_reward = nullptr;

  // A pooled copy takes its own parts.
  void Awake() override;
  void Setup(const RefScheduledPackageProduct& product);
  void Setup(const CommonShopItemInfo& item, size_t index);
  void Setup(const RefShop& sub_item);

  int32_t reward_type = 0;
  int32_t reward_ref_id = 0;
  int32_t reward_value = 0;

 private:
  void Show(const std::string& name);
};
