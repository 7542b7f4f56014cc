#pragma once
// The one adapter between the game and the store: it registers the
// real-money products of the reference data, starts a purchase for a shop
// slot, carries every purchase the store delivers to the game server,
// closes it in the store once the server has answered, reports granted
// purchases to the offerwall, attribution and Facebook, and answers the
// store's price texts. The server decides what a purchase grants.
//
// Several purchases may be open at once (the store hands over every one an
// earlier run left open after its initialisation): each keeps its own
// product, transaction and receipt records, and each server reply closes
// its own. Receipts are outside input and the player's: they are checked,
// and never written to the log.

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/StoreReceipt.h"
#include "engine/scene/Component.h"
#include "platform/Store.h"

namespace engine {
class GameObject;
}

class IAP_PurchaseManager : public engine::Component, public platform::StoreListener {
 public:
  static IAP_PurchaseManager* InitSingleton(engine::GameObject& target);
  static IAP_PurchaseManager* instance() { return _instance; }

  void InitPurchaseInfo();
  // 0 started, 1 a purchase is open, 2 the store is not initialised.
  uint8_t PurchaseItemReq(const std::string& code_name, int item_slot);
  // Closes one open purchase in the store; `granted` is false when the
  // server only asked to close it (force-complete), which reports nothing.
  void ConfirmPendingPurchase(const std::string& transaction_id, bool granted = true);
  void SetPurchaseFail() { m_PurchaseInProgress = true; }
  bool IsProgressPurchase() const { return m_PurchaseInProgress; }
  std::string GetLocalizedPriceString(const std::string& product_id) const;
  void RestorePurchases();
  // The server's answer to one purchase, as the cash shop hands it back.
  void OnShopPurchaseReply(const std::string& transaction_id, bool granted);

  // ---- the store's listener ----
  void OnInitialized() override;
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& purchase) override;
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override;
  void OnDeferred(const platform::StoreProduct& product);

  bool initialised() const { return m_Controller; }
  int selected_item() const { return _selected_item; }
  std::size_t open_purchase_count() const { return open_.size(); }

  // The engine may drop a component without its destroy callback (at its
  // own end): the static slots let go of it either way.
  ~IAP_PurchaseManager() override;
  void OnDestroy() override;

 private:
  // One purchase the store delivered and the server has not closed.
  struct OpenPurchase {
    platform::StoreProduct product;
    IAPReceipt receipt;
    IAPGooglePayload payload;
    IAPGoogleSKUDetail sku;
  };

  OpenPurchase* FindOpen(const std::string& transaction_id);
  void ReportRevenue(const OpenPurchase& purchase) const;
  void ShowRepayPopup() const;

  static inline IAP_PurchaseManager* _instance = nullptr;
  bool m_Controller = false;
  bool m_IsGooglePlayStoreSelected = false;
  bool m_PurchaseInProgress = false;
  int _selected_item = -1;
  bool _init = false;
  bool _processing_purchase_item = false;
  std::vector<OpenPurchase> open_;
};
