/*
 * Passes a real store price through unchanged; an empty text or the unknown marker becomes a
 * localized notice with an English fallback.
 */
#include "ui/framework/text/StorePriceText.h"

#include "refdata/strings/StringManager.h"

namespace StorePriceText {

std::string Shown(const std::string& store_price) {
  if (!store_price.empty() && store_price != kStoreUnknown) return store_price;
  std::string text = StringManager::FindUIString("SHOP_PRICE_NOT_AVAILABLE");
  return text.empty() ? std::string("Not available") : text;
}

}  // namespace StorePriceText
