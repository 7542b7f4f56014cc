/*
 * Holds one process-wide state and runs the purchase exchange with a single listener over it.
 * Callbacks run from PlatformEvents, and the posted work looks up listener and products when it
 * runs, not when it was requested. Products stay empty until the posted half of Initialize
 * succeeds, so deliveries before that find nothing. A purchase passes through Deliver to
 * ProcessPurchase; a Pending answer parks it until ConfirmPendingPurchase removes it or the next
 * successful initialisation hands it over again.
 */
#include "platform/Store.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/PlatformEvents.h"
#include "platform/SampleStorefront.h"

namespace platform {
namespace {

// Reset assigns a default-constructed State, so a new field needs a default that means nothing has
// happened yet.
struct State {
  std::vector<StoreProduct> catalogue;
  // The registered part of the catalogue; positions in it are what available_by_id stores, so
  // change the two together.
  std::vector<StoreProduct> products;
  // The first product open to purchase under each store id, rebuilt with
  // the products: prices are asked for row by row as the shop fills.
  std::unordered_map<std::string, size_t> available_by_id;
  // Starts set, so initialisation fails until SetInitFailure clears it or the sample store is
  // installed.
  std::optional<InitializationFailureReason> init_failure = InitializationFailureReason::PurchasingUnavailable;
  // Not owned: it must stay valid until another Initialize or Reset replaces it, because posted
  // work calls through it.
  StoreListener* listener = nullptr;
  bool initialised = false;
  // Delivered and left pending by the listener, in delivery order.
  std::vector<StoreProduct> pending;
  std::vector<std::string> calls;
};

State& TheState() {
  static State state;
  return state;
}

// Returns a copy, so callers can fill in a receipt and transaction without marking the registered
// product. Unlike FindAvailable it ignores availableToPurchase.
std::optional<StoreProduct> Product(const std::string& store_id) {
  for (const StoreProduct& product : TheState().products) {
    if (product.storeId == store_id) return product;
  }
  return std::nullopt;
}

// With no listener the purchase is dropped, not parked. It joins pending only after
// ProcessPurchase has returned.
void Deliver(StoreProduct purchase) {
  State& state = TheState();
  if (state.listener == nullptr) return;
  if (state.listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Pending) {
    state.pending.push_back(std::move(purchase));
  }
}

}  // namespace

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

void Store::Initialize(const std::vector<std::string>& consumables, StoreListener* listener) {
  State& state = TheState();
  state.calls.push_back("init " + std::to_string(consumables.size()));
  state.listener = listener;
  // The ids are captured by copy, since the caller's vector may be gone when the event runs.
  PlatformEvents::Post([consumables] {
    State& state = TheState();
    if (state.listener == nullptr) return;
    // An installed sample store wins over both SetCatalogue and SetInitFailure.
    if (SampleStorefront::installed()) {
      state.catalogue = SampleStorefront::Catalogue();
      state.init_failure.reset();
    }
    // Leaving here keeps the products and pending purchases of an earlier initialisation
    // untouched.
    if (state.init_failure) {
      state.listener->OnInitializeFailed(*state.init_failure);
      return;
    }
    state.products.clear();
    // The catalogue sets the order and unknown ids vanish silently: a catalogue of gem_1, gem_2,
    // gem_3 with consumables gem_3, gem_1, x gives gem_1, gem_3.
    for (const StoreProduct& known : state.catalogue) {
      if (std::find(consumables.begin(), consumables.end(), known.storeId) != consumables.end()) {
        state.products.push_back(known);
      }
    }
    state.available_by_id.clear();
    for (size_t i = 0; i < state.products.size(); ++i) {
      // emplace keeps the first entry for an id: if gem_1 stands at 0 (unavailable), 1 and 2 (both
      // available), it maps to 1.
      if (state.products[i].availableToPurchase) state.available_by_id.emplace(state.products[i].storeId, i);
    }
    state.initialised = true;
    state.listener->OnInitialized();
    // Purchases left open are delivered again, all at once.
    std::vector<StoreProduct> open;
    // Emptied before delivering, because Deliver appends to pending whatever the listener leaves
    // open again.
    open.swap(state.pending);
    // The sample store's purchases of earlier runs, signed again now.
    for (const SampleStorefront::Open& kept : SampleStorefront::KeptOpen()) {
      // A kept purchase whose transaction is already in the list is skipped, so the listener
      // doesn't get it twice in this round.
      const bool known = std::any_of(open.begin(), open.end(), [&](const StoreProduct& purchase) {
        return purchase.transactionID == kept.transaction_id;
      });
      std::optional<StoreProduct> product = Product(kept.store_id);
      if (known || !product) continue;
      product->transactionID = kept.transaction_id;
      product->receipt = SampleStorefront::Receipt(kept);
      open.push_back(std::move(*product));
    }
    for (StoreProduct& purchase : open) Deliver(std::move(purchase));
  });
}

const std::vector<StoreProduct>& Store::products() { return TheState().products; }

// The pointer leads into the products and is invalid after the next successful initialisation or
// Reset.
const StoreProduct* Store::FindAvailable(const std::string& store_id) {
  const State& state = TheState();
  auto it = state.available_by_id.find(store_id);
  return it == state.available_by_id.end() ? nullptr : &state.products[it->second];
}

void Store::InitiatePurchase(const std::string& store_id) {
  TheState().calls.push_back("purchase " + store_id);
  // Without the sample store the request is only recorded; an answer has to come from
  // DeliverPurchase, DeliverRawReceipt or FailPurchase.
  if (!SampleStorefront::installed()) return;
  const StoreProduct* product = FindAvailable(store_id);
  if (product == nullptr) {
    FailPurchase(store_id, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  SampleStorefront::Purchase(*product);
}

// Matches on the transaction id alone. An id that is not pending erases nothing, but is still
// recorded and passed to the sample store.
void Store::ConfirmPendingPurchase(const StoreProduct& product) {
  State& state = TheState();
  state.calls.push_back("confirm " + product.transactionID);
  auto open = std::find_if(state.pending.begin(), state.pending.end(), [&](const StoreProduct& purchase) {
    return purchase.transactionID == product.transactionID;
  });
  if (open != state.pending.end()) state.pending.erase(open);
  SampleStorefront::Closed(product.transactionID);
}

void Store::SetCatalogue(std::vector<StoreProduct> catalogue) { TheState().catalogue = std::move(catalogue); }

void Store::SetInitFailure(std::optional<InitializationFailureReason> reason) { TheState().init_failure = reason; }

void Store::DeliverPurchase(const std::string& store_id, const std::string& transaction_id,
                            const std::string& purchase_json, const std::string& signature) {
  // The payload is dumped to text before it enters the envelope, so a reader must parse twice to
  // reach the purchase data, which is itself a string whose exact text the signature covers. dump
  // throws on text that is not valid UTF-8.
  nlohmann::json payload = {{"json", purchase_json}, {"signature", signature}};
  nlohmann::json envelope = {{"Store", kGooglePlay}, {"TransactionID", transaction_id}, {"Payload", payload.dump()}};
  DeliverRawReceipt(store_id, transaction_id, envelope.dump());
}

void Store::DeliverRawReceipt(const std::string& store_id, const std::string& transaction_id,
                              const std::string& receipt) {
  PlatformEvents::Post([store_id, transaction_id, receipt] {
    // Looked up when the event runs; an id that is not registered by then is dropped without a
    // callback.
    std::optional<StoreProduct> product = Product(store_id);
    if (!product) return;
    product->receipt = receipt;
    product->transactionID = transaction_id;
    Deliver(std::move(*product));
  });
}

void Store::FailPurchase(const std::string& store_id, PurchaseFailureReason reason) {
  PlatformEvents::Post([store_id, reason] {
    State& state = TheState();
    if (state.listener == nullptr) return;
    // For an unregistered id the listener still gets a product, carrying just the id.
    StoreProduct unknown;
    unknown.storeId = store_id;
    StoreProduct product = Product(store_id).value_or(unknown);
    state.listener->OnPurchaseFailed(product, reason);
  });
}

std::vector<std::string>& Store::calls() { return TheState().calls; }

std::vector<std::string> Store::pendingTransactions() {
  std::vector<std::string> ids;
  for (const StoreProduct& purchase : TheState().pending) ids.push_back(purchase.transactionID);
  return ids;
}

// Clearing the listener makes events still queued do nothing, unless a new Initialize comes before
// they run.
void Store::Reset() {
  TheState() = State{};
  SampleStorefront::Uninstall();
}

}  // namespace platform
