#pragma once
// The sample's own store behind `Store`, for the client against the sample
// game server: it sells the products its catalogue lists at the prices given
// there, asks the person in its own dialog, and on a yes completes the
// purchase with a receipt it signs (StoreSignature) naming the transaction,
// the product and the account the purchase was made for; on a no the
// purchase fails as cancelled. A completed purchase stays open until the
// game confirms it, and is kept in a file until then: a client stopped
// between the store's completion and the game server's grant gets it
// delivered again at its next start, its receipt signed by that run's key.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Store.h"

namespace platform {

struct SampleStorefrontSetup {
  // The store's private key (PEM) its receipts are signed with.
  std::string signing_key_pem;
  // The products the store sells, asked for at each initialisation.
  std::function<std::vector<StoreProduct>()> catalogue;
  // The account a purchase is made for (the game's player id).
  std::function<std::string()> account;
  // The store's dialog: shows the product and its price, and answers true
  // to pay, false to cancel (at once or later).
  std::function<void(const StoreProduct& product, std::function<void(bool)> answer)> confirm;
  // Where open purchases are kept between runs; none: in memory only.
  std::filesystem::path open_file;
};

class SampleStorefront {
 public:
  // One purchase the store completed and the game has not confirmed.
  struct Open {
    std::string store_id;
    std::string transaction_id;
    std::string account;
    int64_t time_ms = 0;
  };

  static void Install(SampleStorefrontSetup setup);
  static void Uninstall();
  static bool installed();

  // ---- what `Store` asks of it ----
  static std::vector<StoreProduct> Catalogue();
  // The dialog, then the delivery or the cancellation.
  static void Purchase(const StoreProduct& product);
  // The open purchases kept from earlier runs, oldest first.
  static std::vector<Open> KeptOpen();
  static void Closed(const std::string& transaction_id);

  // The receipt text of a purchase, signed with `private_pem`: the store's
  // envelope naming the transaction, holding the purchase data and its
  // signature. Throws std::runtime_error for a key that is not one.
  static std::string Receipt(const std::string& private_pem, const Open& purchase);
  // The receipt of `purchase` signed with the installed key.
  static std::string Receipt(const Open& purchase);
  // The open purchases a kept file holds; malformed entries are skipped, a
  // file that is no list gives none.
  static std::vector<Open> ParseOpen(std::string_view text);
};

}  // namespace platform
