#pragma once
// The popup through which a player gets copies of one card without opening
// packs. In card mode (from the collection) it shows the card, the mystic
// essence of its rarity and the crafting buttons: craft turns essence into
// copies, scrap turns spare copies into essence. In daily-offer mode (from a
// portrait of the shop's daily offers) it shows the offered card, its amount
// and price and a buy control. The server decides every result: the popup
// sends one request, merges the reply's sync and animates what changed.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class MsgPackMessage;
class RefActorRarity;
class SelectCardBuy_MakingButton;
class UIBlurredBackground;
class UIDeck_SlotRow_Item;
struct UserShopDailyCardSlot;

class UISelectCardBuy : public UISingleton<UISelectCardBuy> {
 public:
  // Effect indices of a rarity's set.
  enum Effect : int32_t { decomp = 0, powder = 1, powder_charge = 2, powder_arrive = 3, powder_make = 4, card_make = 5, essence_effect = 6 };
  enum Making : int32_t { craft = 0, scrap = 1 };
  static constexpr int32_t animator_card_count = 0;
  static constexpr int32_t animator_powder_count = 1;
  static constexpr int32_t kMaxCraftIcons = 15;
  static constexpr int32_t kMaxScrapIcons = 20;
  static constexpr const char* kCardCharge = "Card_Charge";
  static constexpr const char* kPowderCharged = "Powder_Charged";

  struct CardPowderEffect {
    std::vector<engine::GameObject*> effect_particles;
  };

  // Set in the scene.
  UIBlurredBackground* background = nullptr;
  engine::Image* img_base = nullptr;
  engine::Text* txt_popup_title = nullptr;
  UIDeck_SlotRow_Item* item_card = nullptr;
  engine::GameObject* tr_buy_root = nullptr;
  std::vector<engine::GameObject*> tr_btn_buy;
  std::vector<engine::Text*> txt_btn_title;
  std::vector<engine::Text*> txt_buy_price;
  std::vector<engine::Image*> icon_payment;
  engine::GameObject* tr_making_root = nullptr;
  std::vector<SelectCardBuy_MakingButton*> making_btns;
  engine::Image* icon_poweder = nullptr;
  engine::Text* txt_piece_count = nullptr;
  engine::Text* txt_piece_title = nullptr;
  std::array<engine::Animator*, 2> animator_obtain{};
  UIMoveToObj::MovetoParam move_param;
  std::vector<CardPowderEffect> rarity_effect_particles;
  engine::GameObject* tr_effect_parent = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  using UIBase::Show;
  void Show(int32_t ref_id);
  void Show(std::shared_ptr<const UserShopDailyCardSlot> daliy_slot);
  void OnBtnClose();
  void OnBtnBuy(int32_t index);
  void OnBtnMaking(int32_t index);
  void OnMoveCraftComplete();
  void OnMoveScrapComplete();
  void RefreshCardPiece();
  int32_t current_rarity() const;
  engine::GameObject* GetEssenceEffect(int32_t rarity_index, int32_t effect_index) const;

  // Read by tests and the lobby.
  int32_t buy_card_ref_id() const { return buy_card_ref_id_; }
  bool special_offers() const { return special_offers_; }
  int32_t buy_price() const { return buy_price_; }
  int32_t payment_type() const { return payment_type_; }
  int32_t all_buy_max() const { return all_buy_max_; }
  int32_t all_buy_min() const { return all_buy_min_; }
  bool new_card() const { return new_card_; }
  int32_t card_piece() const { return card_piece_; }
  bool overlap_prevention() const { return overlap_prevention_; }
  bool move_end() const { return move_end_; }
  static bool popup_confirm() { return popup_confirm_; }
  static void ResetConfirmForTests() { popup_confirm_ = false; }
  int32_t effect_making_count() const { return effect_making_count_; }
  int32_t once_move_count() const { return once_move_count_; }
  bool is_once_move_count() const { return is_once_move_count_; }
  int32_t after_making_card_count() const { return after_making_card_count_; }
  const std::vector<engine::GameObject*>& list_current_effect() const { return list_current_effect_; }
  // The batch size that covers `copies`: the fewest packs, at most the
  // batch maximum, 0 below the batch minimum.
  int32_t BatchSize(int32_t copies) const;

 private:
  void ScaleEffectsForNarrowScreen();
  friend struct SelectCardBuyRoutines;
  void Setup();
  void SetupSpecialOffers();
  void SetupBasicOffers();
  void Update_Button();
  void RebuildEffects(int32_t rarity);
  void HideEffects();
  void PlayEffect(int32_t index);
  void AllButtonsLook(bool active);
  void SendSingleBuy();
  void SendBatchBuy();
  void CardBuyResult(const std::shared_ptr<MsgPackMessage>& reply);
  void CardCraft(SelectCardBuy_MakingButton& button);
  void CardScrap(SelectCardBuy_MakingButton& button);
  void Confirm(const std::string& text, std::function<void()> send);
  void CardMakingResult(const std::shared_ptr<MsgPackMessage>& reply);
  void LaunchIcons(int32_t n, engine::Transform* target, const char* message);
  void WriteCardCount(int32_t shown);
  int32_t EssenceCount() const;
  SelectCardBuy_MakingButton* CurrentButton() const;
  engine::Component* Host();

  std::shared_ptr<const UserShopDailyCardSlot> user_daily_slot_;
  int32_t buy_card_ref_id_ = 0;
  const RefActorRarity* ref_rarity_ = nullptr;
  int32_t effects_rarity_ = 0;
  bool special_offers_ = false;
  int32_t buy_price_ = 0;
  int32_t payment_type_ = 0;
  float discount_rate_ = 1.0f;
  int32_t card_buy_count_ = 0;
  int32_t basic_card_buy_current_size_ = 3;
  int32_t all_buy_max_ = 5;
  int32_t all_buy_min_ = 2;
  int32_t all_buy_price_ = 0;
  bool new_card_ = false;
  int32_t card_piece_ = -1;
  int32_t making_type_ = -1;
  int32_t cur_btn_index_ = 0;
  int32_t effect_making_count_ = 0;
  int32_t once_move_count_ = 0;
  bool is_once_move_count_ = false;
  int32_t powder_arrive_count_ = 0;
  int32_t after_making_card_count_ = 0;
  int32_t shown_card_count_ = 0;
  int32_t shown_piece_count_ = 0;
  bool overlap_prevention_ = false;
  bool move_end_ = true;
  static inline bool popup_confirm_ = false;
  std::vector<engine::GameObject*> list_current_effect_;
  engine::Image* img_move_effect_powder_ = nullptr;
};
