/*
 * Sets up a sample store that sells the products of the purchase table and lets a payment be
 * decided by a fixed value or by a dialog. Headless, the confirm callback answers at once. In a
 * window it only parks the purchase in a shared slot, and a later AskInWindow call shows the
 * dialog and passes the choice on.
 */
#include "tools/client/ClientStore.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/draw/Window.h"
#include "engine/log/Log.h"
#include "net/client/HttpClient.h"
#include "platform/SampleStorefront.h"
#include "platform/StoreSignature.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "userdata/managers/purchases/SaleWindows.h"

namespace ClientStore {
namespace {

struct Waiting {
  platform::StoreProduct product;
  std::function<void(bool)> answer;
};
// Empty means that there is nothing to ask.
std::optional<Waiting> g_waiting;

std::vector<platform::StoreProduct> SampleCatalogue() {
  std::vector<platform::StoreProduct> products;
  RefRows::ForEach<RefPurchaseInfo>([&](const RefPurchaseInfo& row) {
    // Rows for other platforms are skipped, so their keys do not enter the catalogue.
    if (row.platform != "google") return;
    platform::StoreProduct product;
    product.storeId = row.purchase_key;
    product.metadata.localizedPriceString = SalePrice::Currency(row.price);
    product.metadata.localizedPrice = fmt::format("{:.2f}", row.price);
    product.metadata.isoCurrencyCode = "USD";
    product.metadata.localizedTitle = row.name;
    // Only the title changes: "gem_pack" reads "gem pack", while the store id keeps its key as
    // written.
    std::replace(product.metadata.localizedTitle.begin(), product.metadata.localizedTitle.end(), '_', ' ');
    products.push_back(std::move(product));
  });
  return products;
}

}  // namespace

bool Install(const std::filesystem::path& key_file, const std::filesystem::path& device_folder, bool in_window,
             bool pay_headless, std::string& error) {
  std::ifstream in(key_file, std::ios::binary);
  if (!in) {
    error = "cannot read the store key " + key_file.string();
    return false;
  }
  std::stringstream key;
  key << in.rdbuf();
  try {
    // A trial signature whose result is dropped: a key that cannot sign is reported here, with its
    // file name, before any store is installed.
    platform::StoreSignature::Sign(key.str(), "check");
  } catch (const std::exception& e) {
    error = key_file.string() + ": " + e.what();
    return false;
  }
  platform::SampleStorefrontSetup setup;
  setup.signing_key_pem = key.str();
  // The function itself is handed over, not its result, so the rows are read when the store asks
  // for them.
  setup.catalogue = SampleCatalogue;
  setup.account = [] { return std::to_string(HttpClient::instance().ClientID()); };
  if (in_window) {
    setup.confirm = [](const platform::StoreProduct& product, std::function<void(bool)> answer) {
      g_waiting = Waiting{product, std::move(answer)};
    };
  } else {
    setup.confirm = [pay_headless](const platform::StoreProduct&, std::function<void(bool)> answer) {
      answer(pay_headless);
    };
  }
  setup.open_file = device_folder / "sample_store_open.json";
  platform::SampleStorefront::Install(std::move(setup));
  return true;
}

void AskInWindow(engine::Window& window) {
  if (!g_waiting) return;
  Waiting waiting = std::move(*g_waiting);
  // The slot is emptied before the answer is called, so a purchase started from within that answer
  // can park itself without being wiped.
  g_waiting.reset();
  const std::string text = fmt::format("Buy {} for {}?", waiting.product.metadata.localizedTitle,
                                       waiting.product.metadata.localizedPriceString);
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Pay"},
  };
  const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, window.window(), "Sample store", text.c_str(),
                                  SDL_arraysize(buttons), buttons, nullptr};
  int pressed = 0;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    // No dialog, no payment.
    engine::LogError("sample store: its dialog cannot show ({0}); the purchase is cancelled", SDL_GetError());
    pressed = 0;
  }
  // Only the Pay button's id, 1, accepts; Cancel gives 0.
  waiting.answer(pressed == 1);
}

}  // namespace ClientStore
