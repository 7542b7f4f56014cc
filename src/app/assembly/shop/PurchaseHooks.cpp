/*
 * Links the player data's price check, the popups and the game server in both directions. The
 * manager's hooks spawn the gold and ruby popups and send the partial purchase, while the popups
 * ask back for a ruby price and whether it can be paid. Callbacks are moved along the chain, so
 * each belongs to whoever received it last.
 */
#include "app/assembly/shop/PurchaseHooks.h"

#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "userdata/managers/purchases/PartialBuyItemManager_Client.h"
#include "userdata/managers/purchases/PartialBuyItem_Calc.h"

namespace PurchaseHooks {
namespace {

using Action = PartialBuyHooks::Action;

void OfferGold(int64_t need_gold, int32_t price, Action confirm, Action other) {
  (void)price;  // the popup prices the gold itself through the same calculator
  if (UIPopupRoot* popups = UIPopupRoot::instance()) {
    popups->SpawnPopupPartialBuy(PartialBuyItemManager_Client::kPaymentGold, static_cast<int32_t>(need_gold),
                                 std::move(confirm), std::move(other));
  }
}

// The callback is kept inside the popup's own one and runs when the popup calls that; an empty one
// is passed over. Without a popup root it is dropped uncalled.
void RubyShortage(Action other) {
  if (UIPopupRoot* popups = UIPopupRoot::instance()) {
    popups->SpawnNotEnoughRuby([other = std::move(other)](UIPopup&) {
      if (other) other();
    });
  }
}

void SendPartialBuy(int32_t product_type, int32_t shop_item_id, int32_t product_count,
                    std::function<void(const MsgPackMessage&)> done) {
  HttpClient* client = HttpClient::instance_if_any();
  if (client == nullptr) {
    // With no client the failure arrives inside this very call, so done must cope with running
    // before SendPartialBuy returns.
    done(*MsgPackMessage::createFail(-1, "offline"));
    return;
  }
  client->ShopBuyCount(product_type, shop_item_id, product_count,
                       [done = std::move(done)](std::shared_ptr<MsgPackMessage> reply) {
                         // A null reply becomes a failure message, so done can read its argument
                         // without a test. The message may be a temporary that ends with this
                         // statement: copy what is needed later.
                         done(reply != nullptr ? *reply : *MsgPackMessage::createFail(-1, "no reply"));
                       });
}

}  // namespace

void Install() {
  PartialBuyHooks hooks;
  hooks.spawn_partial_buy = OfferGold;
  hooks.spawn_not_enough_ruby = RubyShortage;
  hooks.shop_buy_count = SendPartialBuy;
  PartialBuyItemManager_Client::SetHooks(std::move(hooks));
  UIPopupRoot::hooks().ruby_price_of_gold = PartialBuyItem_Calc::CalcPriceRuby_Buy_Gold;
  UIPopupRoot::hooks().can_pay_ruby = [](int32_t ruby_price, std::function<void()> shortage) {
    return PartialBuyItemManager_Client::instance().CheckPurchasePossible(PartialBuyItemManager_Client::kPaymentCash,
                                                                          ruby_price, nullptr, std::move(shortage));
  };
}

void Uninstall() {
  PartialBuyItemManager_Client::SetHooks({});
  UIPopupRoot::hooks().ruby_price_of_gold = nullptr;
  UIPopupRoot::hooks().can_pay_ruby = nullptr;
}

}  // namespace PurchaseHooks
