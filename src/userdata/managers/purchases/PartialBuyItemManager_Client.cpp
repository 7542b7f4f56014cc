/*
 * Compares a price with the wallet and, when the wallet falls short, hands over to a popup. For
 * gold, the interrupted purchase waits in _buy_result_callback while the player confirms, the
 * server sells the gold and the reply is applied. There is one such slot, so a newer gold shortage
 * replaces the purchase already waiting.
 */
#include "userdata/managers/purchases/PartialBuyItemManager_Client.h"

#include "engine/log/Log.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/shop/RefShop.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/managers/purchases/PartialBuyItem_Calc.h"
#include "userdata/managers/progress/ProgressReplies.h"

PartialBuyItemManager_Client& PartialBuyItemManager_Client::instance() {
  static PartialBuyItemManager_Client manager;
  return manager;
}

PartialBuyHooks& PartialBuyItemManager_Client::hooks_() {
  static PartialBuyHooks hooks;
  return hooks;
}

PartialBuyItemManager_Client::Wallet PartialBuyItemManager_Client::wallet() const {
  if (wallet_source) return wallet_source();
  if (!UserDataManager::is_instance_created()) return {};
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? Wallet{game->gold, game->Cash()} : Wallet{};
}

bool PartialBuyItemManager_Client::CheckPurchasePossible(int32_t payment_type, int32_t payment_cost,
                                                         BuyResultCallback result_callback,
                                                         BuyResultCallback other_callback) {
  const Wallet w = wallet();
  // A balance equal to the price is enough. With a price of 500 and 380 gold, 120 gold is offered.
  // Payment types other than gold and cash pass unchecked.
  if (payment_type == kPaymentGold && w.gold < payment_cost) {
    _buy_result_callback = std::move(result_callback);
    OfferGold(payment_cost - w.gold, std::move(other_callback));
    return false;
  }
  if (payment_type == kPaymentCash && w.rubies < payment_cost) {
    if (hooks_().spawn_not_enough_ruby) hooks_().spawn_not_enough_ruby(std::move(other_callback));
    return false;
  }
  return true;
}

void PartialBuyItemManager_Client::OfferGold(int64_t need_gold, BuyResultCallback other_callback) {
  const int32_t price = PartialBuyItem_Calc::CalcPriceRuby_Buy_Gold(need_gold);
  if (price < 0) {
    // No gold products to price the gold by: nothing can be bought.
    _buy_result_callback = nullptr;
    if (hooks_().spawn_unavailable) hooks_().spawn_unavailable(std::move(other_callback));
    return;
  }
  if (!hooks_().spawn_partial_buy) return;
  auto confirm = [this, need_gold, price, other_callback] {
    // Rubies are read again because the balance can change while the popup is open. The null
    // result callback is not stored: the ruby branch leaves the waiting gold purchase untouched.
    if (!CheckPurchasePossible(kPaymentCash, price, nullptr, [other_callback] {
          if (other_callback) other_callback();
        })) {
      return;
    }
    const auto rows = PartialBuyItem_Calc::getShopItem_from_type(Const::ShopItemType_Patial_of_Gold);
    if (rows.empty()) {
      engine::LogError("CheckPurchasePossible buy gold shop == null");
      return;
    }
    // The value fits the cast while the gold balance is not negative, as the shortfall is then at
    // most the int32 price.
    BuyPartialItem(rows.front()->id, static_cast<int32_t>(need_gold));
  };
  hooks_().spawn_partial_buy(need_gold, price, std::move(confirm), std::move(other_callback));
}

void PartialBuyItemManager_Client::BuyPartialItem(int32_t shop_item_id, int32_t product_count) {
  if (!hooks_().shop_buy_count) {
    engine::LogError("partial purchase without a server");
    _buy_result_callback = nullptr;
    return;
  }
  hooks_().shop_buy_count(kProductTypePartialOf, shop_item_id, product_count, [this](const MsgPackMessage& reply) {
    // Moved out before it runs, so the resumed purchase can store a new callback of its own
    // without this reply wiping it.
    BuyResultCallback pending = std::move(_buy_result_callback);
    _buy_result_callback = nullptr;  // a failure drops it too: no later success runs a stale purchase
    if (!ProgressReplies::Succeeded(reply)) return;
    // The reply is processed before the purchase resumes, so a repeated wallet check can see the
    // bought gold.
    if (UserDataManager::is_instance_created()) UserDataManager::instance().PostProcess_Shop_Buy(reply);
    if (pending) pending();
  });
}
