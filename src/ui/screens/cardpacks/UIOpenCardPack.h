#pragma once
// The card-pack screen: page 0 sells one gacha of the shop (picture, name,
// contents, price, single and multi buy), page 1 reveals every pack of the
// server's answer pack by pack and page by page. The game server draws the
// packs; the client sends one purchase and shows what comes back, shuffling
// only where the items lie. Packs won elsewhere (match rewards, mail,
// quests) open here too, once their flying icon or keys have landed.
//
// Purchase page: UIOpenCardPack.Purchase.cpp; the request and its reply:
// UIOpenCardPack.Buy.cpp; the reveal: UIOpenCardPack.Reveal.cpp.

#include <array>
#include <initializer_list>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class MsgPackMessage;
class RefCardPackGacha;
class RefCardPackResult;
class OpenCardPackEventSlot;
class UICardPack_Item;
class UIOpenCardPack_Item;
class UISaleItem;
struct CardItem;
struct RewardCardItemInfo;
struct RewardDataSetForClient;
struct RewardGoldItemInfo;
struct RewardItemInfo;

class UIOpenCardPack : public UISingleton<UIOpenCardPack> {
 public:
  // A layout of n slots for a page of n items.
  struct PosSet {
    engine::GameObject* tr_pos_root = nullptr;
    std::vector<engine::Transform*> tr_pos;
  };
  // One extra-card chance row of the fixed-count board.
  struct ChanceRow {
    engine::GameObject* row = nullptr;
    engine::Text* txt_chance = nullptr;
    engine::Text* txt_name = nullptr;
    engine::Image* icon = nullptr;
  };
  // One row of the fixed-count board.
  struct ContentRow {
    engine::GameObject* row = nullptr;
    engine::Image* icon_item = nullptr;
    engine::Text* txt_amount = nullptr;
    engine::Text* txt_rarity = nullptr;
  };

  static constexpr int kFixedRows = 5;
  static constexpr float kRequestTimeout = 60.0f;

  // ---- set in the scene: both pages ----
  std::array<engine::GameObject*, 2> tr_page{};
  engine::Image* img_package = nullptr;
  engine::Animator* animator_open_cardpack = nullptr;
  // ---- the purchase page ----
  engine::Text* txt_package = nullptr;
  engine::Text* txt_league = nullptr;
  // The page's own price by the pack name (the scene's; Show leaves it as it is).
  engine::Text* txt_price = nullptr;
  engine::Text* txt_one_buy_price = nullptr;
  engine::Text* txt_multi_pack_price = nullptr;
  engine::Text* txt_one_pack_buy = nullptr;
  engine::Text* txt_multi_pack_buy = nullptr;
  engine::Text* txt_card_pack_desc = nullptr;
  engine::Text* txt_cardpack_desc = nullptr;
  engine::Text* txt_normalCardAmount = nullptr;
  engine::Image* icon_cost = nullptr;
  engine::Image* icon_cost2 = nullptr;
  engine::Image* icon_cost_multi = nullptr;
  engine::Button* btn_buy = nullptr;
  engine::Button* btn_buy_multi = nullptr;
  std::array<engine::Image*, 2> iamge_buttons{};
  std::array<engine::GameObject*, 2> tr_btn1_root{};  // [0] lucky, [1] fixed-count
  std::array<engine::GameObject*, 2> tr_info_board{};  // [0] fixed-count, [1] lucky
  engine::GameObject* tr_desc2 = nullptr;
  std::array<ContentRow, kFixedRows> content_rows{};
  std::array<ChanceRow, 4> cardpack_info{};
  UIOpenCardPack_Item* package_item_source = nullptr;
  // The sale badge, shown while a card-pack sale runs.
  UISaleItem* event_badge = nullptr;
  engine::Transform* tr_item_content_root = nullptr;
  // Where the lucky board's rows sit: the first row's height, then one step down each.
  float lucky_row_top = 0.0f;
  float lucky_row_step = 50.0f;
  // ---- the reveal page ----
  engine::Image* img_fade = nullptr;
  engine::Transform* tr_middle_root = nullptr;
  std::vector<PosSet> pos_set;
  UICardPack_Item* card_pack_item_source = nullptr;
  engine::Text* txt_touch = nullptr;
  engine::Button* btn_screen = nullptr;
  engine::Button* btn_allopen = nullptr;
  engine::GameObject* tr_event_coin = nullptr;
  engine::Image* icon_event_coin = nullptr;
  engine::Text* txt_event_coin_count = nullptr;
  engine::Text* txt_event_coin_desc = nullptr;
  OpenCardPackEventSlot* event_shop_shortcuts_btn = nullptr;
  // Six pack glows, four pack-burst templates (made from the pool under
  // img_fade) and the effects behind turned items (index 6 for event coins).
  std::array<engine::GameObject*, 6> eff_card_pack{};
  std::array<engine::GameObject*, 4> eff_open{};
  std::vector<engine::GameObject*> eff_rarity;
  // The purchase page's caption groups, the button frame and its glow.
  std::array<engine::GameObject*, 2> tr_btn_text{};
  engine::Image* img_btn_frame = nullptr;
  engine::GameObject* tr_btn_effect = nullptr;

  float open_fade_time = 1.0f;
  float all_open_speed = 0.5f;
  UIMoveToObj::MovetoParam move_param;

  // ---- state ----
  int remain_open_count = 0;
  int pack_count = 0;
  int page_count = 0;
  int event_page_count = 0;
  int gacha_id = -1;
  const RefCardPackGacha* card_pack_gacha = nullptr;
  std::vector<int32_t> list_user_card;
  bool ready_open_effect = false;
  bool tutorial_lock = false;
  bool backbtn_lock = false;
  std::shared_ptr<RewardDataSetForClient> extern_reward_info;
  float can_hide_time = 0.0f;
  int32_t event_coin_ref_id = 0;
  int card_pack_price = 0;
  int multi_pack_price = 0;
  bool is_button_disable = false;
  std::string button_disable_cause;
  bool getcount_end = false;
  // The burst of the current pack (a pooled copy of an eff_open template).
  engine::Transform* open_effect() const { return tr_open_effect_.get(); }
  int need_payment_value = 0;

  // ---- the screen ----
  static void RegisterMessages();
  void InitSingleton() override;
  using UIBase::Show;
  void Show() override;
  void Hide() override;
  void OnDisable() override;
  bool shown() const;

  // ---- the purchase page (UIOpenCardPack.Purchase.cpp) ----
  // Opened from a shop tile with its gacha and the price it showed.
  void Show(const RefCardPackGacha& gacha, int price, int32_t payment_type, int32_t payment_ref_id,
            const std::string& pack_icon);
  void SetupBasicPack(const RefCardPackGacha& g);
  void SetupBonuscard(const RefCardPackResult& r);
  void SetupLuckyPack(const RefCardPackGacha& g);
  void SetDisable_Button();
  // The shop's card-pack banner: a sale runs (the badge shows) or not.
  void SetupEventBadge(bool active);
  int32_t PlayerLeague() const;

  // ---- buying (UIOpenCardPack.Buy.cpp) ----
  void OnBtnOk(bool multi_pack);
  void OnClose();
  void SetTutorialLock(bool b) { tutorial_lock = b; }
  void OnBuyReply(const std::shared_ptr<MsgPackMessage>& reply, int serial);

  // ---- cards new to the player ----
  void PrepareCardState();
  bool IsNewCard(const CardItem& card) const;
  void ConfirmNewCard(int32_t ref_id);

  // ---- packs won elsewhere ----
  void ShowQuestReward(std::shared_ptr<RewardDataSetForClient> reward_info, const std::string& sprite_cardpack);
  void OnMoveIconComplete();
  void OnMoveIconComplete_Key();

  // ---- the reveal (UIOpenCardPack.Reveal.cpp) ----
  void StartReveal(std::shared_ptr<RewardDataSetForClient> reward, bool purchase);
  void OnClickScreen();
  void OnBackBtnTouch();
  void OnBtnAll();
  void OnAnimationProcess(int index);
  void ShowEventCoinInfo(bool show, int32_t coin_ref_id, int64_t count);
  void RemoveAllCardItem();
  const std::vector<UICardPack_Item*>& ListCardPack() const { return list_card_item; }
  int RefOpenCount() const { return remain_open_count; }
  float CanHideTime() const { return can_hide_time; }
  bool revealing() const { return reveal_running_; }
  // The slot order of a page: identity, then twenty swaps.
  static void ShuffleSlots(int total, std::vector<int>& out);

 private:
  // Pack glows and bursts (UIOpenCardPack.Effects.cpp).
  void SetGlows(std::initializer_list<int> on);
  void SetupBasicEffects(int32_t id);
  void SetupLuckyEffects(int32_t id);
  void MakeOpenEffect(int index);
  void ReleaseOpenEffect();
  void GlowTrigger();
  void ScaleGlowsOnNarrowScreens();
  void ShowOpenEffect(const Vector3f& at);
  void HideOpenEffect();
  engine::Routine HideBurstLater(engine::Ref<engine::Component> self);
  void Trigger(const char* name);
  void ShowPage(int page);
  // The cross-fade into the reveal page, and its undoing.
  void FadeToRevealPage(bool purchase);
  void StopPageFades();
  void ShowFixedRow(int index, const std::string& sprite, const std::string& amount, const std::string& rarity);
  void SetButtonsInteractable(bool on);
  void FailPurchase(const std::string& why);
  engine::Routine PurchaseTimeout(engine::Ref<engine::Component> self, int serial);
  engine::Routine Reveal(engine::Ref<engine::Component> self, std::shared_ptr<RewardDataSetForClient> reward,
                         bool purchase);
  engine::Routine Layout(engine::Ref<engine::Component> self, const RewardDataSetForClient* page, bool first,
                         bool own_cards);
  engine::Routine EventCoinPage(engine::Ref<engine::Component> self, int32_t coin_id, int64_t count, bool last);
  engine::Routine OpenAll(engine::Ref<engine::Component> self);
  engine::Routine WaitForSecondsOrGone(engine::Ref<engine::Component> self, float seconds);
  UICardPack_Item* MakeItem(int slot_layout, int slot);
  void FlyAway();
  void AfterLastPage();
  void CheckReview();
  void CloseAfterReveal();

  engine::Ref<engine::Transform> tr_open_effect_;
  std::vector<UICardPack_Item*> list_card_item;
  std::vector<UIOpenCardPack_Item*> lucky_rows_;
  std::vector<int> slots_;
  bool reveal_running_ = false;
  // The reveal backdrop's alpha as the scene made it: where its fade ends.
  float img_fade_alpha_ = 1.0f;
  engine::RoutineHandle reveal_;
  int request_serial_ = 0;
  bool request_pending_ = false;
  // The price row the purchase in flight was checked against (gacha 0: none).
  struct Paid {
    int32_t gacha_id = 0;
    int32_t payment_type = 0;
    int32_t payment_value = 0;
  };
  Paid paid_;
  void LogSpending() const;
};
