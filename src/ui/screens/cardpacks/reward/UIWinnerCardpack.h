#pragma once
// The screen of the card packs won in matches: three match-reward slots
// opened with unpack keys, the key row with the refill timer of the next
// key and its ruby price, a video that shortens the refill, the card-pack
// point gauge and the banner of the key buff during which packs open
// without keys. Opening a slot buys it, flies the spent keys into the
// card-pack reveal and lets that screen reveal the pack.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

class MsgPackMessage;
class UIBlurredBackground;
class UIMatchReward_Item;
class UIWinnerCardPack_KeyItem;
class UserBuffInfo;

class UIWinnerCardpack : public UISingleton<UIWinnerCardpack> {
 public:
  static constexpr int kSlots = 3;
  // The buff under which packs open without keys.
  static constexpr int32_t kKeyBuff = 3;

  // Scene-set.
  UIBlurredBackground* background = nullptr;
  engine::GameObject* tr_charge_key_info = nullptr;
  engine::GameObject* tr_charge_max = nullptr;
  engine::GameObject* tr_piece_tooltip = nullptr;
  engine::GameObject* tr_tooltip_btn = nullptr;
  engine::Transform* tr_key_root = nullptr;
  engine::Text* txt_key_over_count = nullptr;
  engine::Text* txt_next_charge_time = nullptr;
  engine::Text* txt_charge_ruby_count = nullptr;
  engine::Text* txt_piece_count = nullptr;
  engine::Text* txt_rank_piece_reward = nullptr;
  engine::Text* txt_casual_piece_reward = nullptr;
  engine::Text* txt_lose_piece_reward = nullptr;
  engine::Text* txt_info_desc = nullptr;
  engine::Image* guage_front = nullptr;
  engine::Image* image_btn_inactive = nullptr;
  engine::Button* btn_buy_key = nullptr;
  engine::Button* btn_cm = nullptr;
  engine::Button* btn_close = nullptr;
  engine::HorizontalLayoutGroup* hlg_key_root = nullptr;
  engine::Color clr_progress_key{0.55f, 0.75f, 1.0f, 1.0f};
  engine::GameObject* tr_event = nullptr;
  engine::Image* icon_event_key = nullptr;
  engine::Text* txt_remain_event_time = nullptr;
  std::array<UIMatchReward_Item*, kSlots> reward_slot{};
  UIWinnerCardPack_KeyItem* item_key_source = nullptr;
  UIMoveToObj::MovetoParam move_param;

  // Run-time.
  bool send_reduce_req = false;
  bool buy_key_req = false;
  bool update_lock = false;
  int min_spacing = -40;
  int pay_count = -1;
  int key_refill_max = 180;
  int64_t unpack_key = 0;
  UIMatchReward_Item* selected_slot = nullptr;
  float next_update_event_buff = 0;
  std::shared_ptr<UserBuffInfo> key_infinity_buff;
  bool touch_check = false;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  void Update() override;

  void RefreshInfo();
  void RefreshNextChargeTime();
  void ShowBuyKeyInfo(bool below_max);
  void RefreshTimeUnpackKey(int prev_key_index, int after_key_index);
  void SetUpdateLock(bool locked) { update_lock = locked; }
  void StartOpenCardPack(UIMatchReward_Item& reward_slot);
  int GetPayCount() const { return pay_count; }
  void StartFlyKey();
  void OnBtnTouchCardpack(UIMatchReward_Item& item);
  void CheckUnpackKeyBuff();
  void SendReduceKey();
  // The ruby price of the key refilling now.
  int32_t GetKeyRefillCost() const;

  void OnBtnClose();
  void OnBtnBackButton();
  void OnBtnCardpack();
  void OnBtnPieceTooltip();
  void OnBtnBuyKey();
  void OnBtnWatchVideo();

  const std::vector<UIWinnerCardPack_KeyItem*>& list_key_item() const { return list_key_item_; }
  // The key icon of an index, null past the row.
  UIWinnerCardPack_KeyItem* KeyItem(int index) const;
  // Source icons of the keys the last flight launched, in launch order.
  const std::vector<int>& flown_key_sources() const { return flown_key_sources_; }

 private:
  std::vector<UIWinnerCardPack_KeyItem*> list_key_item_;
  std::vector<int> flown_key_sources_;

  void RefreshKeyItem();
  void SetupCardPackPiece();
  void RefreshBuffTime();
  void SendBuyKey();
  void OnBuyKeyReply(const std::shared_ptr<MsgPackMessage>& reply);
  void OnReduceKeyReply(const std::shared_ptr<MsgPackMessage>& reply);
  engine::Routine FlyKeys();
  UIWinnerCardPack_KeyItem* KeyItemAt(size_t index);
};
