#pragma once
// One reward of a package product: a picture with its frame or currency
// icon, a name line and a count. Product cells make these from three
// templates (item, pack, card); a reward cell greys out with its product
// cell when a scheduled package is sold out.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class RefScheduledPackageProduct;
class RefShop;
struct CommonShopItemInfo;

class UICashShop_Reward : public engine::Component {
 public:
  // 0 the main picture (or card frame), 1 the currency icon or card ribbon,
  // 2 the card icon, 3 the card's unit-type icon.
  std::vector<engine::Image*> image_reward;
  // 0 the name or amount, 1 the count, 2 (when there are three) the skin name.
  std::vector<engine::Text*> txt_reward;
  engine::Text* txt_card_count = nullptr;  // optional
  engine::Text* txt_skin_title = nullptr;  // optional
  engine::Text* txt_skin_name = nullptr;   // optional

  int32_t reward_type = -1;
  // The package's product_ref_id, the reward's reference id, or the shop row's ref_id.
  int32_t product_id = -1;

  void Awake() override;

  void SetUp(const RefScheduledPackageProduct& package_product);
  void SetUp(const CommonShopItemInfo& package_product, int sub_index);
  void SetUp(const RefShop& ref_shop);
  // Fills the cell; false when the reward has no row to draw (the cell then hides).
  bool SetupReward(int32_t type, int32_t amount, int32_t ref_id, const std::string& icon);
  void ResetItem();
  void SetGrayscaleMaterial();
  void RemoveMaterial();

  // The card total of a random card pack for the player's league; 0 without a row.
  static int32_t RandomPackTotal(int32_t pack_id);

 private:
  engine::Image* Picture(size_t i) const { return i < image_reward.size() ? image_reward[i] : nullptr; }
  engine::Text* Line(size_t i) const { return i < txt_reward.size() ? txt_reward[i] : nullptr; }
  engine::Text* SkinLine() const { return txt_reward.size() == 3 ? txt_reward[2] : nullptr; }
  bool ShowCard(int32_t amount, int32_t ref_id);
  bool ShowPack(int32_t amount, int32_t ref_id);
  bool ShowSkin(int32_t ref_id, int32_t& placement);
  void Place(int32_t placement);
};
