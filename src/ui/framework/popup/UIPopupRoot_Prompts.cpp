// The recurring shortage, card-pack and guild prompts of the popup factory.

#include <utility>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "net/client/HttpClient.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupReplaceQuest.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "userdata/UserDataManager.h"

namespace {

// Payment types are compared as plain numbers: a price of type 10 that falls short is offered in
// type 30 by SpawnPopupPartialBuy.
constexpr int32_t kPaymentGold = 10;
constexpr int32_t kPaymentCash = 30;
constexpr int kShopTab = 1;
constexpr int kSocialTab = 2;

void PlayTouch() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
}

// The tab hook runs before the scroll hook, and each is skipped when unset. The scroll value tells
// the two shortages apart: the ruby prompt passes 0.16, the gold prompt 0.0.
void GoToShop(float scroll) {
  const UIPopupRoot::Hooks& h = UIPopupRoot::hooks();
  if (h.bottom_menu_tab) h.bottom_menu_tab(kShopTab);
  if (h.cash_shop_scroll) h.cash_shop_scroll(scroll);
}

// A built-in text by language, for a string missing from the table.
std::string ByLanguage(const std::string& found, const char* zh_tw, const char* zh_cn, const char* ko,
                       const char* other) {
  if (!found.empty()) return found;
  switch (StringManager::cur_language_type()) {
    case StringManager::ZH_TW: return zh_tw;
    case StringManager::ZH_CN: return zh_cn;
    case StringManager::KO: return ko;
    default: return other;
  }
}

// An installed reward_slot hook answers alone; the player data is read only without one. On that
// second path ref_id and type are written only when the slot exists and holds a row, so a caller
// must not use them after a false result.
bool RewardSlot(int32_t slot_id, int32_t& ref_id, int32_t& type) {
  if (const auto& hook = UIPopupRoot::hooks().reward_slot) return hook(slot_id, ref_id, type);
  if (!UserDataManager::is_instance_created()) return false;
  const auto& slots = UserDataManager::instance().match_reward_manager().reward_slot();
  auto found = slots.find(slot_id);
  if (found == slots.end() || found->second == nullptr) return false;
  ref_id = found->second->reward_ref_id;
  type = found->second->reward_type;
  return true;
}

// Missing player or game data counts as 0 keys, which CheckFullWinnerCardPack takes as a reason to
// show nothing.
int64_t UnpackKeys() {
  if (const auto& hook = UIPopupRoot::hooks().unpack_key_count) return hook();
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& data = UserDataManager::instance().game_data();
  return data != nullptr ? data->unpack_key : 0;
}

}  // namespace

// The other callback moves into the popup's second choice, while the first one leads to the shop.
void UIPopupRoot::SpawnNotEnoughRuby(Callback other) {
  SpawnPopup(BuiltInType::YesNo, StringManager::FindUIString("POPUP_COMMON_TITLE"),
             StringManager::FindUIString("SHOP_CASHSHOP_NOT_ENOUGH_RUBY_WITH_BUY"),
             [](UIPopup&) { GoToShop(0.16f); }, std::move(other));
}

void UIPopupRoot::SpawnnotEnoughGold() {
  SpawnPopup(BuiltInType::YesNo, StringManager::FindUIString("POPUP_COMMON_TITLE"),
             StringManager::FindUIString("SHOP_CASHSHOP_NOT_ENOUGH_GOLD_WITH_BUY"),
             [](UIPopup&) { GoToShop(0.0f); }, nullptr);
}

// Offers to cover a shortage and returns the popup, or null when no price can be worked out. The
// price is fixed once, before the popup opens, so the number shown is also the one tested on
// confirmation. For example, payment_type 10 with amount 500 asks the calculator for the price of
// 500 gold and shows the result with the icon of type 30.
UIPopup* UIPopupRoot::SpawnPopupPartialBuy(int32_t payment_type, int32_t amount, std::function<void()> confirm,
                                           std::function<void()> other) {
  const bool gold = payment_type == kPaymentGold;
  const int32_t price_type = gold ? kPaymentCash : 0;
  const std::string title = gold ? StringManager::FindUIString("POPUP_COMMON_TITLE") : std::string();
  const std::string text = gold ? StringManager::FindUIString("SHOP_LACK_GOLD_BUY_RUBY") : std::string();
  const auto& calc = hooks().ruby_price_of_gold;
  // Without the price calculator a shortage would read as free and be
  // bought as such: nothing opens until the calculator is there.
  if (!calc) {
    engine::LogWarning("SpawnPopupPartialBuy: no ruby price for {0} gold; nothing offered", amount);
    return nullptr;
  }
  const int32_t price = calc(static_cast<int64_t>(amount));
  // The icon name stays empty when the icon manager or the sprite is missing; the popup still
  // opens, with its price.
  std::string icon;
  if (Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
    if (auto sprite = icons->GetPaymentIcon(price_type, false)) icon = sprite->name;
  }
  // The callbacks are captured by value because the buttons are pressed after this method has
  // returned. The other callback is copied, not moved, since both pay and no need it.
  auto pay = [gold, price, confirm, other](UIPopup&) {
    if (gold) {
      // The hook is looked up at the press, so one installed while the popup is open still counts.
      // When it answers false, confirm is not called; the hook holds shortage and can run the
      // other callback through it. Payment types other than 10 skip this test and go straight to
      // confirm.
      const auto& can_pay = hooks().can_pay_ruby;
      auto shortage = [other] {
        if (other) other();
      };
      // Without the partial-buy manager the purchase goes on; the server
      // refuses one the player cannot pay.
      if (can_pay && !can_pay(price, shortage)) return;
    }
    if (confirm) confirm();
  };
  auto no = [other](UIPopup&) {
    if (other) other();
  };
  return SpawnPopup(BuiltInType::ConfirmPayment, title, text, pay, no, price, 0, icon);
}

// Sends the purchase and returns at once; the result arrives in the reply callback. Without an
// HttpClient nothing is sent and the caller is not told. A failed reply is only logged, so the
// player data stays as it was.
void UIPopupRoot::BuyPartialItem(int32_t product_type, int32_t shop_item_id, int32_t product_count) {
  HttpClient* client = HttpClient::instance_if_any();
  if (client == nullptr) return;
  client->ShopBuyCount(product_type, shop_item_id, product_count, [](std::shared_ptr<MsgPackMessage> reply) {
    if (ReplyText::Succeeded(reply)) {
      // The bought gold and item are in the reply's sync only.
      if (UserDataManager::is_instance_created()) UserDataManager::instance().PostProcess_Shop_Buy(*reply);
      return;
    }
    engine::LogError("ShopBuyCount faile, code : {0}, msg : {1}", ReplyText::ErrorCode(reply),
                     ReplyText::ErrorMessage(reply));
  });
}

// Returns true when the warning was due, which lets a caller hold back what it was about to do. It
// is due when slots 1 to 3 all hold an unopened pack and the player has a key count other than 0.
// With packs in slots 1 and 3 only, packs ends at 2 and the result is false.
bool UIPopupRoot::CheckFullWinnerCardPack() {
  const Hooks& h = hooks();
  if (h.tutorial_running && h.tutorial_running()) return false;
  // Once the counter is above zero the check answers false, so the warning does not come back at
  // the next call.
  if (_check_full_winner_cardpack > 0) return false;
  int packs = 0;
  for (int32_t slot_id = 1; slot_id <= 3; ++slot_id) {
    int32_t ref_id = 0, type = 0;
    if (!RewardSlot(slot_id, ref_id, type)) continue;
    // Both tests are needed: a slot may exist with a ref id of 0, or hold a reward of another
    // type, and neither counts as a pack.
    if (ref_id != 0 && type == GameConst::RewardType::unpack_card_pack) ++packs;
  }
  if (packs < 3) return false;
  if (UnpackKeys() == 0) return false;
  // Counted before the popup is made, so the warning is used up, and true returned, even when
  // MakePopupCopy gives null.
  ++_check_full_winner_cardpack;

  const std::string title = ByLanguage(StringManager::FindUIString("POPUP_VICTORY_CARD_PACK_FULL_TITLE"),
                                       "卡片包欄位已滿！", "卡包已满！", "카드팩 슬롯이 가득 찼습니다!",
                                       "Card pack slots are full!");
  const std::string text = ByLanguage(
      StringManager::FindUIString("POPUP_VICTORY_CARD_PACK_FULL_DESC"),
      "卡包已滿的情況下進行戰鬥, 將無法獲得新的卡包", "卡包已满的情况下进行战斗, 将无法获得新的卡包",
      "승리 카드팩 슬롯이 가득 찬 상태에서 전투를 진행하면 카드팩 추가 획득이 불가능합니다.",
      "If you join the battle when the card pack slots are full, you can not receive new card pack.");
  UIPopup* popup = MakePopupCopy(0);
  if (popup == nullptr) return true;
  popup->ShowCloseButton(true);
  // The popup hides before the hook opens the pack view, so the warning does not stay in front of
  // it.
  popup->AddButton(StringManager::FindUIString("WIN_PACK_OPEN"), 2, [popup] {
    PlayTouch();
    popup->Hide();
    if (const auto& open = hooks().open_winner_card_pack) open();
  });
  // The back button only closes the warning; the hook that opens the packs is left alone.
  popup->SetBackButtonHandler([popup] {
    PlayTouch();
    popup->Hide();
  });
  popup->Show(title, text);
  return true;
}

void UIPopupRoot::SpawnTojoinGuild() {
  SpawnPopup(BuiltInType::InvitationTo_joinGuild, StringManager::FindUIString("POPUP_COMMON_TITLE"),
             StringManager::FindUIString("ERROR_NEED_TO_GUILD"),
             [](UIPopup&) {
               // The hooks are read at the press, not when the popup is spawned. The social tab is
               // chosen first, then the team match selection is closed; either step is left out
               // when its hook is unset.
               const Hooks& h = hooks();
               if (h.bottom_menu_tab) h.bottom_menu_tab(kSocialTab);
               if (h.close_team_match_selection) h.close_team_match_selection();
             },
             nullptr);
}

void UIPopupRoot::ShowReplaceQuestPopup(const std::shared_ptr<UserQuest>& user_quest) {
  if (popup_replace_quest != nullptr) popup_replace_quest->Show(user_quest);
}

void UIPopupRoot::SendQuestReplace() {
  if (popup_replace_quest != nullptr) popup_replace_quest->SendRenewMsg();
}

// Does nothing until a show_rankup hook is installed; the rank-up popup itself is not built by
// this class's code here.
void UIPopupRoot::ShowRankupPopup() {
  if (const auto& show = hooks().show_rankup) show();
}
