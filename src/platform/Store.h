#pragma once
// The store-purchasing package (Google Play here). The fake knows a
// catalogue a test (or the host) gives it, initialises a frame later with
// success or the reason it is told, hands purchases and failures to the
// listener, and keeps every purchase the listener left pending until it is
// confirmed; those are delivered again, all of them, after the next
// initialisation. With the sample store installed (SampleStorefront) it
// sells that store's catalogue, each purchase through its dialog; without
// it the host's store stays disabled (purchasing unavailable).

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct StoreProductMetadata {
  std::string localizedPriceString;
  // The price as the store's decimal text ("1.99"); never a binary float.
  std::string localizedPrice;
  std::string isoCurrencyCode;
  std::string localizedTitle;
  std::string localizedDescription;
};

struct StoreProduct {
  std::string storeId;
  bool availableToPurchase = true;
  StoreProductMetadata metadata;
  // Set on a delivered purchase.
  std::string receipt;
  std::string transactionID;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
  UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class Store {
 public:
  static constexpr const char* kGooglePlay = "GooglePlay";
  static std::string currentStore() { return kGooglePlay; }
  // Registers the consumables by store id and starts the initialisation.
  static void Initialize(const std::vector<std::string>& consumables, StoreListener* listener);
  static const std::vector<StoreProduct>& products();
  // The first product of `products()` with this id that is open to
  // purchase, or nullptr.
  static const StoreProduct* FindAvailable(const std::string& store_id);
  static void InitiatePurchase(const std::string& store_id);
  static void ConfirmPendingPurchase(const StoreProduct& product);

  // ---- the fake ----
  // What the store knows; only registered ids become products.
  static void SetCatalogue(std::vector<StoreProduct> catalogue);
  // None: initialisation succeeds.
  static void SetInitFailure(std::optional<InitializationFailureReason> reason);
  // A purchase with this receipt payload (purchase data and signature)
  // delivered a frame later.
  static void DeliverPurchase(const std::string& store_id, const std::string& transaction_id,
                              const std::string& purchase_json, const std::string& signature);
  // A purchase whose receipt text is exactly `receipt` (malformed ones).
  static void DeliverRawReceipt(const std::string& store_id, const std::string& transaction_id,
                                const std::string& receipt);
  static void FailPurchase(const std::string& store_id, PurchaseFailureReason reason);
  // "init 3", "purchase gem_1", "confirm T1".
  static std::vector<std::string>& calls();
  static std::vector<std::string> pendingTransactions();
  static void Reset();
};

}  // namespace platform
