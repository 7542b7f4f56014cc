#pragma once
// One cell of an emoticon list: the emoticon in its holder and, in the
// equip screen, the button that follows the player's ownership: the price
// (in-game, the store's or free) to buy it, "equip" for an owned one, a
// check mark for an equipped one; a discounted one shows its sale badge and
// the time left in the sale. The chat picker's cells show the emoticon only.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class EmoticonInfo;
class UIEmotion_Item;
class UISaleItem;

class UIEmotion_Select_Item : public engine::Component {
 public:
  static constexpr int32_t kNotOwned = 0;
  static constexpr int32_t kOwned = 1;
  static constexpr int32_t kEquipped = 2;
  // Button frames: the usual one and the free emoticon's.
  static constexpr int kFrameNormal = 9;
  static constexpr int kFrameFree = 11;
  // Seconds the purchase effect may play before the lock is released anyway.
  static constexpr float kBuyEffectTimeout = 3.0f;

  // Set in the scene.
  engine::Text* txt_price = nullptr;
  engine::Text* txt_use = nullptr;
  engine::Text* txt_remain_sale_time = nullptr;
  engine::Image* icon_payment = nullptr;
  // [0] the in-game price look, [1] the caption look.
  engine::GameObject* tr_btn_root[2] = {nullptr, nullptr};
  engine::GameObject* tr_check = nullptr;
  engine::GameObject* tr_buy_effect = nullptr;  // optional
  engine::Button* btn_use = nullptr;
  engine::Image* img_btn = nullptr;
  UIEmotion_Item* item_emotion = nullptr;
  UISaleItem* sale_item = nullptr;

  static void RegisterMessages();
  // A copy reaches its own parts and presses as itself.
  void Awake() override;
  void Update() override;

  // No info hides the cell; so does a template that fails to load.
  void Setup(EmoticonInfo* emo_info, bool set_info);
  void SetupInfo();
  void OnBtnUse();
  void OnBtnPlayAni();
  // A purchase of `emoticon_id` went through: the active cell showing it
  // plays the effect; with none, the screen takes it at once.
  static void CompletePurchase(int32_t emoticon_id);
  void BuyComplete();
  // The purchase effect's event 0 (or its time-out): input back, the screen
  // told of the bought emoticon.
  void OnAnimationProcess(int index);
  bool buy_pending() const { return _buy_pending; }
  int32_t buy_serial() const { return _buy_serial; }

  EmoticonInfo* emoticon_info() const { return _emoticon_info; }
  int32_t current_state() const { return _current_state; }

 private:
  void SetupPrice();
  void RefreshSaleTime();
  void CheckSaleTime();
  static float Now();

  EmoticonInfo* _emoticon_info = nullptr;
  int32_t _current_state = kNotOwned;
  float _next_update_time = 0.0f;
  bool _set_info = false;
  bool _buy_pending = false;
  int32_t _buy_serial = 0;
  int32_t _buy_emoticon_id = 0;
};
