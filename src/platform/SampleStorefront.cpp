/*
 * Takes a purchase from the dialog to a signed receipt handed to Store, and keeps it on a list of
 * open purchases until it is reported closed. A yes in the dialog adds an entry, saves the list
 * and then delivers; a no fails the purchase. KeptOpen and Closed read the file on first use, and
 * Closed writes it again when an entry goes. All of this works on one shared state that Install
 * replaces as a whole.
 */
#include "platform/SampleStorefront.h"

#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "platform/StoreSignature.h"

namespace platform {
namespace {

using json = nlohmann::json;

// Bounds a kept file: more open purchases than anyone makes.
constexpr size_t kMaxOpen = 256;
// 1 MiB, compared with the size on disk before anything is read into memory.
constexpr std::uintmax_t kMaxOpenFileBytes = 1 << 20;

struct State {
  std::optional<SampleStorefrontSetup> setup;
  std::vector<SampleStorefront::Open> open;
  bool loaded = false;
};

State& TheState() {
  static State state;
  return state;
}

// Twelve random bytes become 24 hex digits, high half first, so the byte 0x3F adds "3f" and an id
// is 31 characters with its prefix.
std::string NewTransactionId() {
  unsigned char bytes[12];
  if (RAND_bytes(bytes, sizeof(bytes)) != 1) throw std::runtime_error("sample store: no random bytes for a transaction");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id = "SAMPLE.";
  for (unsigned char byte : bytes) {
    id += kHex[byte >> 4];
    id += kHex[byte & 15];
  }
  return id;
}

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Writes the whole list anew, so a closed purchase leaves the file by no longer being in the list.
// A failed write is logged and goes no further; the caller carries on with the list in memory.
void Save() {
  State& state = TheState();
  if (!state.setup || state.setup->open_file.empty()) return;
  json list = json::array();
  for (const SampleStorefront::Open& open : state.open) {
    list.push_back({{"store_id", open.store_id}, {"transaction_id", open.transaction_id},
                    {"account", open.account}, {"time_ms", open.time_ms}});
  }
  std::string error;
  if (!engine::WriteFileAtomically(state.setup->open_file, list.dump(), &error, true)) {
    engine::LogError("sample store: cannot keep the open purchases in {0}: {1}", state.setup->open_file.string(), error);
  }
}

void Load() {
  State& state = TheState();
  if (state.loaded) return;
  // Set before the file is looked at, so a missing or refused file is not tried again until the
  // next Install.
  state.loaded = true;
  const std::filesystem::path& file = state.setup->open_file;
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return;
  // When the size cannot be read, this overload returns the largest value instead of throwing, so
  // such a file is refused here too.
  if (std::filesystem::file_size(file, ec) > kMaxOpenFileBytes) {
    engine::LogError("sample store: {0} is too large to be the open purchases; none kept", file.string());
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  state.open = SampleStorefront::ParseOpen(text.str());
}

void Answered(const StoreProduct& product, bool pay) {
  State& state = TheState();
  // The dialog may answer after Uninstall; that answer is ignored.
  if (!state.setup) return;
  if (!pay) {
    Store::FailPurchase(product.storeId, PurchaseFailureReason::UserCancelled);
    return;
  }
  // The account is asked for when the person pays, not when the dialog opens.
  SampleStorefront::Open open{product.storeId, NewTransactionId(),
                              state.setup->account ? state.setup->account() : std::string(), NowMs()};
  // Kept before it is delivered: paid is never lost.
  state.open.push_back(open);
  Save();
  Store::DeliverRawReceipt(open.store_id, open.transaction_id, SampleStorefront::Receipt(open));
}

}  // namespace

void SampleStorefront::Install(SampleStorefrontSetup setup) {
  // Starting from a fresh state also clears the loaded flag, so the new setup reads its own file.
  TheState() = State{};
  TheState().setup = std::move(setup);
}

void SampleStorefront::Uninstall() { TheState() = State{}; }

bool SampleStorefront::installed() { return TheState().setup.has_value(); }

std::vector<StoreProduct> SampleStorefront::Catalogue() {
  const State& state = TheState();
  return state.setup && state.setup->catalogue ? state.setup->catalogue() : std::vector<StoreProduct>{};
}

void SampleStorefront::Purchase(const StoreProduct& product) {
  State& state = TheState();
  if (!state.setup) return;
  // With no dialog nobody can agree to pay, so the purchase ends as cancelled.
  if (!state.setup->confirm) {
    Answered(product, false);
    return;
  }
  // The product is captured by value because the answer may come after the caller's reference is
  // gone.
  state.setup->confirm(product, [product](bool pay) { Answered(product, pay); });
}

std::vector<SampleStorefront::Open> SampleStorefront::KeptOpen() {
  if (!installed()) return {};
  Load();
  return TheState().open;
}

void SampleStorefront::Closed(const std::string& transaction_id) {
  State& state = TheState();
  if (!state.setup) return;
  Load();
  // An unknown or already closed id removes nothing, and the file is then left alone.
  const size_t before = state.open.size();
  std::erase_if(state.open, [&](const Open& open) { return open.transaction_id == transaction_id; });
  if (state.open.size() != before) Save();
}

std::string SampleStorefront::Receipt(const std::string& private_pem, const Open& purchase) {
  // The purchase data is signed as the exact text that travels.
  const std::string data = json{{"orderId", purchase.transaction_id},
                                {"productId", purchase.store_id},
                                {"purchaseTime", purchase.time_ms},
                                {"purchaseState", 0},
                                {"obfuscatedAccountId", purchase.account}}
                               .dump();
  // The payload is JSON text held as a string, with the data a string inside it. A reader parses
  // the envelope, then Payload, then json, and the signature covers that innermost text.
  const json payload = {{"json", data}, {"signature", StoreSignature::Sign(private_pem, data)}};
  return json{{"Store", Store::kGooglePlay}, {"TransactionID", purchase.transaction_id}, {"Payload", payload.dump()}}
      .dump();
}

std::string SampleStorefront::Receipt(const Open& purchase) {
  const State& state = TheState();
  return Receipt(state.setup ? state.setup->signing_key_pem : std::string(), purchase);
}

std::vector<SampleStorefront::Open> SampleStorefront::ParseOpen(std::string_view text) {
  std::vector<Open> open;
  // With exceptions turned off, broken text gives a discarded value, which is not an array and
  // takes the same path as any other non-list.
  const json list = json::parse(text, nullptr, false);
  if (!list.is_array()) {
    if (!text.empty()) engine::LogError("sample store: the open purchases are not a list; none kept");
    return open;
  }
  for (const json& entry : list) {
    // Counts accepted entries only, so malformed ones use up no room; past the limit the later
    // entries are dropped.
    if (open.size() == kMaxOpen) break;
    if (!entry.is_object()) continue;
    // Gives a pointer into the parsed list, valid while the list lives, or null when the key is
    // missing or not a string.
    auto text_of = [&](const char* key) -> const std::string* {
      auto it = entry.find(key);
      return it != entry.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
    };
    const std::string* store_id = text_of("store_id");
    const std::string* transaction = text_of("transaction_id");
    const std::string* account = text_of("account");
    auto time = entry.find("time_ms");
    // An empty account is accepted, since a setup without an account callback stores one. An empty
    // product or transaction id is not, and a time such as 1.5 fails the integer check.
    if (store_id == nullptr || transaction == nullptr || account == nullptr || store_id->empty() ||
        transaction->empty() || time == entry.end() || !time->is_number_integer()) {
      continue;
    }
    open.push_back({*store_id, *transaction, *account, time->get<int64_t>()});
  }
  return open;
}

}  // namespace platform
