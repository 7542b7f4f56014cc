#pragma once
// Whether the player can pay a price now. Short of gold, the missing gold is
// offered for rubies and, once bought, the interrupted purchase goes on by
// itself; short of rubies, the way to the ruby shop is offered.

#include <cstdint>
#include <functional>
#include <memory>

class MsgPackMessage;

// What the checks need from the layers above: the two popups and the
// purchase request; without them nothing opens and nothing is sent.
struct PartialBuyHooks {
  using Action = std::function<void()>;
  // The offer of `need_gold` gold for `price` rubies.
  std::function<void(int64_t need_gold, int32_t price, Action confirm, Action other)> spawn_partial_buy;
  // The shop has no gold to sell: the purchase cannot be made.
  std::function<void(Action other)> spawn_unavailable;
  std::function<void(Action other)> spawn_not_enough_ruby;
  std::function<void(int32_t product_type, int32_t shop_item_id, int32_t product_count,
                     std::function<void(const MsgPackMessage& reply)> done)>
      shop_buy_count;
};

class PartialBuyItemManager_Client {
 public:
  using BuyResultCallback = std::function<void()>;
  static constexpr int32_t kPaymentGold = 10;
  static constexpr int32_t kPaymentCash = 30;
  static constexpr int32_t kProductTypePartialOf = 19;

  struct Wallet {
    int64_t gold = 0;
    int64_t rubies = 0;
  };

  static PartialBuyItemManager_Client& instance();
  // The player's gold and rubies; by default read from the player data.
  std::function<Wallet()> wallet_source;
  static void SetHooks(PartialBuyHooks hooks) { hooks_() = std::move(hooks); }

  // True when the player can pay now; else a popup opened instead.
  bool CheckPurchasePossible(int32_t payment_type, int32_t payment_cost, BuyResultCallback result_callback,
                             BuyResultCallback other_callback);
  void BuyPartialItem(int32_t shop_item_id, int32_t product_count);

 private:
  Wallet wallet() const;
  void OfferGold(int64_t need_gold, BuyResultCallback other_callback);
  static PartialBuyHooks& hooks_();
  BuyResultCallback _buy_result_callback;
};
