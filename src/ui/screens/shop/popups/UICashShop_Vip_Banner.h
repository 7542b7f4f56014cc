#pragma once
// A monthly VIP banner of the shop page, one per VIP store product. Before
// the player buys it, it advertises the package (immediate, daily and total
// rewards, extra buffs, price, bonus badge); while the package runs it
// shows the daily reward and the days or buff time left. Its button opens
// the monthly VIP popup, which hands back for the activation animation.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "ui/screens/shop/popups/VIPRewardInfo.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class RefPurchaseInfo;
class UISaleItem;
struct UserAttendance;

class UICashShop_Vip_Banner : public engine::Component {
 public:
  static constexpr int package_state_disabled = 0;
  static constexpr int package_state_buff_activated = 1;
  static constexpr int package_state_att_activated = 2;
  static constexpr int package_state_both_activated = 3;

  // ---- set in the scene ----
  engine::GameObject* tr_buy_complete = nullptr;
  engine::GameObject* tr_effect_monthly_buy1 = nullptr;
  engine::GameObject* tr_effect_monthly_buy2 = nullptr;
  engine::GameObject* tr_direct_reward_root = nullptr;
  engine::GameObject* tr_add = nullptr;
  engine::GameObject* tr_effect_buy = nullptr;
  engine::GameObject* arr_tr_monthly_amount_root[2] = {nullptr, nullptr};  // offer view, running view
  engine::Image* icon_direct_reward = nullptr;  // reward icons by type and id
  engine::Image* icon_daily_reward = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_remain_period = nullptr;
  engine::Text* txt_remain_days = nullptr;
  engine::Text* txt_direct_give_amount = nullptr;
  engine::Text* txt_daily_give_amount = nullptr;
  engine::Text* txt_total_give_amount = nullptr;
  engine::Text* txt_add_benefit = nullptr;
  engine::Text* txt_add_benefit_in_buyRoot = nullptr;
  engine::Text* txt_buy_daily_give_amount = nullptr;
  engine::Text* txt_buy_price = nullptr;
  engine::Text* txt_daily_reward_desc = nullptr;
  engine::Animator* animator_monthly = nullptr;
  UISaleItem* month_sale_item = nullptr;
  float monthly_product_delay = 1.0f;

  // A pooled copy takes its own parts.
  void Awake() override;
  void Update() override;

  void Setup(const RefPurchaseInfo& info);
  void RefreshState();
  void BuyProductMonthly();
  void OnBtnMonthlyAmount();
  void OnAnimationProcess(int index);

  const RefPurchaseInfo* purchase_info() const { return info_; }
  const RefPurchaseInfo* ref_purchase_info() const { return info_; }
  const VIPRewardInfo& reward_info() const { return reward_info_; }
  int package_state() const { return package_state_; }
  bool attendance_activated() const { return package_state_ > 0; }
  bool active_buy() const;
  bool is_product() const { return is_product_; }
  static std::shared_ptr<UserAttendance> getMonthlyAttendance(int32_t attendance_id);
  // "SHOP_MONTH_ADD_BUFF" with "x<count>" past one buff, else with nothing.
  static std::string ExtraBuffLine(int active_buffs);

  int state_refreshes = 0;
  int time_writes = 0;  // remaining-time texts written (they change once a second)

 private:
  void RefreshInfo();
  void RefreshBanner();
  void CheckActivePackage();
  void SetupInActiveState();
  void SetupActiveState();
  void RefreshMonthPackageTime();
  std::chrono::seconds getBuffRemainTime() const;

  const RefPurchaseInfo* info_ = nullptr;
  VIPRewardInfo reward_info_;
  std::shared_ptr<UserAttendance> user_monthly_amount_;
  mutable int32_t check_time_buff_id_ = -1;
  int package_state_ = -1;
  bool is_product_ = false;
  std::vector<int32_t> active_buff_ids_;  // the package's switched-on buffs
  float next_time_check_ = 0.0f;
  int64_t shown_seconds_ = -1;
  int32_t shown_days_ = -1;
};
