#pragma once
// The monthly VIP popup: what a VIP package or piece gives now, each day
// and in total, and the buffs it grants. Opened from a banner it buys the
// package through the store; opened from a mail it claims the piece; as a
// preview its button only closes it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "ui/framework/UISingleton.h"
#include "ui/screens/shop/popups/VIPRewardInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MsgPackMessage;
class QButton;
class RefPurchaseInfo;
class RefShop;
class UIBlurredBackground;
class UICashShop_Item;
class UICashShop_Vip_Banner;
class UISaleItem;
struct RewardDataSetForClient;

class UIMonthlyAmount : public UISingleton<UIMonthlyAmount> {
 public:
  // ---- set in the scene ----
  UIBlurredBackground* background = nullptr;
  engine::GameObject* tr_buff_match_bonus = nullptr;
  engine::GameObject* tr_buff_prevent_league_degrade = nullptr;
  engine::GameObject* tr_direct_root = nullptr;
  engine::GameObject* tr_add = nullptr;
  engine::GameObject* tr_img_ruby_ore = nullptr;
  engine::Image* icon_direct_reward = nullptr;  // reward icons by type and id
  engine::Image* icon_daily_reward = nullptr;
  engine::Image* icon_total_reward = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_direct_give_amount = nullptr;
  engine::Text* txt_daily_give_amount = nullptr;
  engine::Text* txt_total_give_amont = nullptr;
  engine::Text* txt_package_desc = nullptr;
  engine::Text* txt_buy_price = nullptr;
  engine::Text* txt_buff_match_bonus_title = nullptr;
  engine::Text* txt_buff_match_bonus_desc = nullptr;
  engine::Text* txt_buff_league_degrade_title = nullptr;
  engine::Text* txt_buff_league_degrade_desc = nullptr;
  engine::Text* txt_buy_desc = nullptr;
  QButton* btn_buy = nullptr;
  QButton* btn_close = nullptr;
  UICashShop_Item* shop_item = nullptr;
  UISaleItem* sale_badge = nullptr;

  void InitSingleton() override;
  using UIBase::Show;
  // From a banner: buys its package; false (closed) without a store product.
  bool Show(UICashShop_Vip_Banner* banner);
  // A piece claimed from the mail in `mail_slot` (0: a preview); false for an unknown piece.
  bool Show(int32_t piece_id, int32_t mail_slot);
  void OnBtnBuy();
  void OnBtnClose();
  void GetReward(std::shared_ptr<RewardDataSetForClient> result);
  void CompleteBuyCallback();
  void BtnEnable(bool enable);
  void EnableEffect(bool enable);
  const RefPurchaseInfo* ref_purchase_info() const { return _ref_purchase_info; }
  // The package's shop row, set up on the carrier item when it has none yet;
  // none without a store product.
  const RefShop* ref_shop_data();
  // The reply of the mail claim of a piece.
  void UsePieceItem(const std::shared_ptr<MsgPackMessage>& reply);

  // ---- read by tests ----
  const VIPRewardInfo& reward_info() const { return _reward_info; }
  const VIPRewardInfo::Reward& direct_reward() const { return _direct; }
  bool buttons_enabled() const;
  // The reward that flies: the immediate one, or the rubies of a skin the
  // player owns (then the account bar is frozen to count them in).
  struct MoveReward {
    VIPRewardInfo::Reward reward;
    bool frozen = false;
  };
  static MoveReward FlyingReward(const VIPRewardInfo::Reward& direct);

 private:
  void SetupRewardInfo();
  void SetupBuffDesc();
  void StartPurchase();
  void OnPreCheck(const std::shared_ptr<MsgPackMessage>& reply);

  VIPRewardInfo _reward_info;
  VIPRewardInfo::Reward _direct;
  int32_t _vip_piece_id = -1;
  const RefPurchaseInfo* _ref_purchase_info = nullptr;
  engine::Ref<UICashShop_Vip_Banner> _vip_banner_item;
  int32_t _mail_slot = 0;
  std::shared_ptr<RefShop> _carrier_row;  // the carrier's row when the package has none
};
