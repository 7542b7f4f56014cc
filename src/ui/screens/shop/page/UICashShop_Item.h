#pragma once
// One product row of the cash shop: a ruby product (sold for real money
// through the store) or a gold product (sold for rubies), with its name,
// amount, first-time bonus ribbon, bonus label, price and icon. It is also
// the carrier of every real-money purchase from its start to its
// completion: other screens store a shop row and a product type in one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class QButton;
class RefShop;
class RefPurchaseInfo;
class UIPopup;
struct RewardDataSetForClient;

class UICashShop_Item : public engine::Component {
 public:
  static constexpr float aspect_ratio_limit = 0.5f;

  engine::Text* txt_name = nullptr;
  engine::Text* txt_amount = nullptr;
  engine::Text* txt_amount_before = nullptr;  // optional
  engine::Text* txt_amount_x2 = nullptr;      // optional
  engine::Transform* tr_ruby_icon = nullptr;  // optional
  engine::Text* txt_price = nullptr;
  engine::Text* txt_bonus_percent = nullptr;  // optional; its parent shows with it
  engine::Image* img_icon = nullptr;
  engine::Image* img_ref_rubygold = nullptr;
  int obtain_count = 0;
  engine::Image* img_ribbon = nullptr;
  engine::Text* txt_first_bonus = nullptr;
  QButton* btn_buy = nullptr;

  // A pooled copy takes its own parts (a copy keeps its template's pointers)
  // and its buy button calls it.
  void Awake() override;

  void Setup(const RefShop* shop_data);
  void Setup(const RefShop* shop_data, int product_type);
  const RefShop* ShopData() const { return shop_data_; }
  int ProductType() const { return product_type_; }

  void OnBtnBuy();
  void OnBtnBuyGold();
  void SendBuyShopItemReq();
  virtual engine::Routine ShowPackageItemObtainEffect(UIPopup* ui_popup,
                                                      std::shared_ptr<RewardDataSetForClient> reward_info);
  engine::Routine ShowObtainEffect(UIPopup* ui_popup);
  // The bought product slides out of the package list, which then closes
  // the gap (UICashShop_Item.PackageMove.cpp).
  void PackageBuyMove();

  // "+25%" → 0.25; none when the label is not a sign, a decimal number and
  // a last character (read without the device's culture).
  static std::optional<float> ConvertBonusValue(const std::string& value);
  // The amount before the bonus, a multiple of 80; none for an unreadable label.
  static std::optional<int> CalcRubyBasicAmount(int amount, const std::string& value);
  // The first google row selling this product, in table order (the price
  // and the purchase both use it).
  static const RefPurchaseInfo* StorePurchaseInfo(int product_type, int product_ref_id);

  // Icons launched by the last obtain effect (for tests and the effect's wait).
  int launched_icons() const { return launched_icons_; }

 protected:
  // The server's pre-purchase check, then the store hand-off with this row
  // as the carrier (package slots share them).
  void PreCheck(const RefPurchaseInfo& info, std::function<void()> answered = {});
  void HandOffToStore(const RefPurchaseInfo& info);

 private:
  void SetupRuby(const RefShop& row);
  void SetupPrice(const RefShop& row);
  void StartRubyPurchase();
  void AskAndStartStore(const RefPurchaseInfo& info, const std::string& question);
  void StartGoldPurchase();
  void OnShopBuyReply(const std::shared_ptr<class MsgPackMessage>& reply);

  const RefShop* shop_data_ = nullptr;
  int product_type_ = -1;
  int launched_icons_ = 0;
};
