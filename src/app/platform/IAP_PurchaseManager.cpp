/*
 * Carries a purchase from the shop button through the store and the game server back to the store.
 * InitPurchaseInfo must run first, and OnInitialized must have arrived before PurchaseItemReq
 * starts anything. The store then calls ProcessPurchase, which records the purchase in open_ and
 * sends it to the server; the reply comes back through OnShopPurchaseReply and, if granted, ends
 * in ConfirmPendingPurchase. The transaction id links these steps, so replies may arrive in any
 * order. m_PurchaseInProgress blocks a new purchase in the meantime.
 */
#include "app/platform/IAP_PurchaseManager.h"

#include <algorithm>
#include <cstdlib>

#include "app/platform/Call.h"
#include "app/platform/PlatformSettings.h"
#include "app/platform/PlatformUi.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "net/client/HttpClient.h"
#include "platform/Attribution.h"
#include "platform/Offerwall.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "userdata/LocalPref.h"

namespace {

constexpr const char* kPlatform = "google";

// The name the repay popup gives the product, by its product type.
std::string ProductName(const RefPurchaseInfo& row) {
  switch (row.product_type) {
    case 1: return StringManager::FindUIString("SHOP_CASHSHOP_TAB_RUBY");
    case 2:
    case 18: return StringManager::GetPacakgeName(row.product_ref_id);
    case 3: return StringManager::GetScheduledPackageName(row.product_ref_id);
    case 6: return StringManager::GetCommonShopProductName(row.product_ref_id);
    case 7:
    case 20: return StringManager::FindUIString("SHOP_MONTH_VIP1");
    // The reference id names a shop row here, so the package name needs a second lookup; a shop
    // row that does not exist gives an empty name.
    case 8: {
      const RefShop* shop = RefRows::Probe<RefShop>(row.product_ref_id);
      return shop ? StringManager::GetPacakgeName(shop->id) : std::string();
    }
    // Season packages are looked up by the row's own id, while the other looked-up names start
    // from product_ref_id.
    case 9: return StringManager::GetSeasonPackageName(row.id);
    case 12:
    case 13: return StringManager::GetSkinName(row.product_ref_id);
    case 16:
    case 17: return StringManager::FindUIString("SKIN_EMOTICON_TITLE");
    default: return {};
  }
}

double PriceAsDouble(const std::string& decimal_text) {
  // Micros are millionths of the currency unit: 4990000 becomes 4.99. A text that cannot be read
  // gives 0.0, so the revenue report still goes out.
  std::optional<int64_t> micros = DecimalToMicros(decimal_text);
  return micros ? static_cast<double>(*micros) / 1e6 : 0.0;
}

}  // namespace

IAP_PurchaseManager* IAP_PurchaseManager::InitSingleton(engine::GameObject& target) {
  IAP_PurchaseManager* manager = target.AddComponent<IAP_PurchaseManager>();
  _instance = manager;
  return manager;
}

void IAP_PurchaseManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void IAP_PurchaseManager::InitPurchaseInfo() {
  // The product list and the listener are handed to the store once. A later call only reads the
  // preference again, where a nonzero item id means that a purchase was being processed and a
  // granted one should show the repay popup.
  if (!_init) {
    m_IsGooglePlayStoreSelected = platform::Store::currentStore() == platform::Store::kGooglePlay;
    std::vector<std::string> products;
    RefRows::ForEach<RefPurchaseInfo>([&](const RefPurchaseInfo& row) {
      if (row.platform == kPlatform) products.push_back(row.purchase_key);
    });
    platform::Store::Initialize(products, this);
    _init = true;
  }
  _processing_purchase_item = LocalPref::getInt(Const::PrefID_PurchaseItem, 0) != 0;
}

void IAP_PurchaseManager::OnInitialized() {
  m_Controller = true;
  CallHook(PlatformUi::current().reset_data_load);
}

void IAP_PurchaseManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
  engine::Log("Billing failed to initialize!");
  switch (reason) {
    case platform::InitializationFailureReason::PurchasingUnavailable: engine::Log("Billing disabled!"); break;
    case platform::InitializationFailureReason::NoProductsAvailable:
      engine::Log("No products available for purchase!");
      break;
    case platform::InitializationFailureReason::AppNotKnown:
      engine::LogError("Is your App correctly uploaded on the relevant publisher console?");
      break;
  }
}

void IAP_PurchaseManager::OnDeferred(const platform::StoreProduct& product) {
  engine::Log("Purchase deferred: {0}", product.storeId);
}

uint8_t IAP_PurchaseManager::PurchaseItemReq(const std::string& code_name, int item_slot) {
  // This check comes first, so the answer is 1 even when the store is not initialised either.
  if (m_PurchaseInProgress) {
    engine::Log("Please wait, purchasing ...");
    return 1;
  }
  if (!m_Controller) {
    engine::LogError("-- m_Controller is Null !!! ...");
    return 2;
  }
  CallHook(PlatformUi::current().show_lock);
  // The flag and the slot are set before the store is called. If the store reported a failure from
  // inside that call, setting the flag afterwards would undo the reset in OnPurchaseFailed and
  // block later purchases.
  m_PurchaseInProgress = true;
  _selected_item = item_slot;
  platform::Store::InitiatePurchase(code_name);
  return 0;
}

platform::PurchaseProcessingResult IAP_PurchaseManager::ProcessPurchase(const platform::StoreProduct& purchase) {
  OpenPurchase open{purchase, {}, {}, {}};
  // For another store the receipt is not parsed, and the receipt, payload and sku records stay
  // empty. The raw receipt text goes to the server in both cases.
  if (m_IsGooglePlayStoreSelected) {
    std::optional<GoogleReceipt> parsed = ParseGoogleReceipt(purchase.receipt);
    if (!parsed) {
      // The store keeps it open and offers it again after the next start.
      engine::LogError("purchase receipt of {0} cannot be read; left open in the store", purchase.storeId);
      CallHook(PlatformUi::current().hide_lock);
      m_PurchaseInProgress = false;
      return platform::PurchaseProcessingResult::Pending;
    }
    open.receipt = parsed->receipt;
    open.payload = parsed->payload;
    const platform::StoreProductMetadata& meta = purchase.metadata;
    open.sku.productId = purchase.storeId;
    open.sku.type = "inapp";
    open.sku.price = meta.localizedPriceString;
    // An unreadable price is logged and recorded as 0 micros; it does not hold up the purchase,
    // because the server decides the grant.
    std::optional<int64_t> micros = DecimalToMicros(meta.localizedPrice);
    if (!micros) engine::LogWarning("price of {0} is not a decimal number", purchase.storeId);
    open.sku.price_amount_micros = micros.value_or(0);
    open.sku.price_currency_code = meta.isoCurrencyCode;
    open.sku.title = meta.localizedTitle;
    open.sku.description = meta.localizedDescription;
  }
  // The reply callback keeps this copy, since it may run after the store's purchase reference has
  // ended.
  std::string transaction_id = purchase.transactionID;
  // A transaction the store offers again replaces its earlier record.
  open_.erase(std::remove_if(open_.begin(), open_.end(),
                             [&](const OpenPurchase& o) { return o.product.transactionID == transaction_id; }),
              open_.end());
  // The record must be in open_ before the purchase is sent: a reply that came at once would
  // otherwise find nothing to confirm.
  open_.push_back(std::move(open));
  const PlatformUi& ui = PlatformUi::current();
  if (ui.send_shop_purchase) {
    // _selected_item is the slot of the last PurchaseItemReq in this run, or -1 if there was none,
    // as when the store hands over a purchase left open by an earlier run.
    ui.send_shop_purchase(kPlatform, purchase.storeId, purchase.receipt, _selected_item,
                          [transaction_id](bool granted) {
                            // The manager is looked up when the reply arrives instead of being
                            // captured, so a reply that outlives it is dropped.
                            if (IAP_PurchaseManager* manager = instance()) {
                              manager->OnShopPurchaseReply(transaction_id, granted);
                            }
                          });
  }
  // Pending leaves the purchase open in the store until ConfirmPendingPurchase closes it there, so
  // one whose reply never comes is not lost.
  return platform::PurchaseProcessingResult::Pending;
}

void IAP_PurchaseManager::OnShopPurchaseReply(const std::string& transaction_id, bool granted) {
  if (granted) {
    ConfirmPendingPurchase(transaction_id);
    return;
  }
  // This sets the in-progress flag to true, so PurchaseItemReq keeps answering 1 while the refused
  // purchase is open. It has to come before the force-complete branch, whose confirmation clears
  // the flag again.
  SetPurchaseFail();
  HttpClient* client = HttpClient::instance_if_any();
  if (client != nullptr && client->purchase_force_complete() != 0) {
    // The purchase is closed without a grant, so no revenue is reported and no repay popup
    // appears. The mark is cleared afterwards to keep it from closing a later refused purchase.
    // The error popup below is shown either way.
    ConfirmPendingPurchase(transaction_id, false);
    client->ClearPurchaseForceComplete();
  }
  const PlatformUi& ui = PlatformUi::current();
  CallHook(ui.hide_lock);
  CallHook(ui.ok_popup_button, StringManager::FindUIString("ERROR_PURCHASE_CANNOT_COMPLETE_ALL_STEP_TITLE"),
           StringManager::FindUIString("ERROR_PURCHASE_CANNOT_COMPLETE_ALL_STEP_DESC"),
           StringManager::FindUIString("ERROR_PURCHASE_CANNOT_COMPLETE_ALL_STEP_BUTTON"), ui.open_billing_help);
}

IAP_PurchaseManager::OpenPurchase* IAP_PurchaseManager::FindOpen(const std::string& transaction_id) {
  for (OpenPurchase& open : open_) {
    if (open.product.transactionID == transaction_id) return &open;
  }
  return nullptr;
}

void IAP_PurchaseManager::ConfirmPendingPurchase(const std::string& transaction_id, bool granted) {
  OpenPurchase* open = FindOpen(transaction_id);
  // A second reply for the same transaction ends here, so its revenue is not reported twice.
  if (open == nullptr) {
    engine::LogWarning("no open purchase to confirm");
    return;
  }
  // `open` points into open_ and the erase invalidates it, so the record is moved out first; the
  // store call and the revenue report use the moved one. The pointer difference is the index: for
  // the third record it is 2.
  OpenPurchase closed = std::move(*open);
  open_.erase(open_.begin() + (open - open_.data()));
  platform::Store::ConfirmPendingPurchase(closed.product);
  m_PurchaseInProgress = false;
  if (granted) {
    ReportRevenue(closed);
    // The popup reads the item id from the preference, so it has to run before the reset to 0
    // below.
    if (_processing_purchase_item) ShowRepayPopup();
  }
  _processing_purchase_item = false;
  LocalPref::setInt(Const::PrefID_PurchaseItem, 0);
}

void IAP_PurchaseManager::ReportRevenue(const OpenPurchase& purchase) const {
  platform::Offerwall::TrackPurchaseInGooglePlayStore(purchase.sku.ToJson(), purchase.payload.json,
                                                      purchase.payload.signature, "");
  const platform::StoreProductMetadata& meta = purchase.product.metadata;
  double price = PriceAsDouble(meta.localizedPrice);
  platform::Attribution::TrackRevenue(PlatformSettings::current().revenue_event_token, price,
                                      purchase.sku.price_currency_code, purchase.product.transactionID);
  // The Facebook event needs a logged-in user, while the offerwall and attribution reports above
  // go out regardless.
  if (platform::Facebook::isLoggedIn()) {
    platform::Facebook::LogPurchase(static_cast<float>(price), meta.isoCurrencyCode,
                                    {{"Ordovane_Purchase", meta.localizedTitle}});
  }
}

void IAP_PurchaseManager::ShowRepayPopup() const {
  int32_t id = LocalPref::getInt(Const::PrefID_PurchaseItem, 0);
  const RefPurchaseInfo* row = RefRows::Probe<RefPurchaseInfo>(id);
  // An item id that has no row in the reference data shows no popup.
  if (row == nullptr) return;
  std::string text = StringManager::Format(StringManager::FindUIString("POPUP_REPAY_DESC"), {ProductName(*row)});
  CallHook(PlatformUi::current().ok_popup, StringManager::FindUIString("POPUP_REPAY_TITLE"), text,
           PlatformUi::Action{});
}

void IAP_PurchaseManager::OnPurchaseFailed(const platform::StoreProduct& product,
                                           platform::PurchaseFailureReason reason) {
  engine::Log("Purchase failed: {0}, {1}", product.storeId, platform::PurchaseFailureReasonName(reason));
  const PlatformUi& ui = PlatformUi::current();
  CallHook(ui.hide_lock);
  CallHook(ui.multipack_cancel_purchase);
  CallHook(ui.monthly_enable);
  // Clearing the flag lets the player try again. open_ is left alone, since records enter it only
  // through ProcessPurchase.
  m_PurchaseInProgress = false;
  // The person is told: a purchase they cancelled, or one the store could not make.
  const bool cancelled = reason == platform::PurchaseFailureReason::UserCancelled;
  CallHook(ui.ok_popup, StringManager::FindUIString("POPUP_COMMON_TITLE"),
           cancelled ? StringManager::FindUIString("SHOP_PURCHASE_CANCELLED")
                     : StringManager::Format(StringManager::FindUIString("SHOP_PURCHASE_STORE_FAILED"),
                                             {platform::PurchaseFailureReasonName(reason)}),
           PlatformUi::Action{});
}

std::string IAP_PurchaseManager::GetLocalizedPriceString(const std::string& product_id) const {
  // The same placeholder text stands for a store that is not ready and for a product it does not
  // offer.
  if (!m_Controller) return "-null-";
  const platform::StoreProduct* product = platform::Store::FindAvailable(product_id);
  return product != nullptr ? product->metadata.localizedPriceString : std::string("-null-");
}

void IAP_PurchaseManager::RestorePurchases() {
  if (!m_Controller) {
    engine::Log("RestorePurchases FAIL. Not initialized.");
    return;
  }
  // Restoring is an Apple-store operation; this client sells on Google Play.
  engine::Log("RestorePurchases FAIL. Not supported on this platform. Current = {0}", "Android");
}

IAP_PurchaseManager::~IAP_PurchaseManager() {
  if (_instance == this) _instance = nullptr;
}
