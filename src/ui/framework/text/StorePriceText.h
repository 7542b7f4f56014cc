#pragma once
// What a price label shows for a product the store sells for money: the
// store's own price text, or, while no store answers or the store does not
// offer the product (its text "-null-"), a plain "Not available" (the
// strings' "SHOP_PRICE_NOT_AVAILABLE").

#include <string>

namespace StorePriceText {

inline constexpr const char* kStoreUnknown = "-null-";

std::string Shown(const std::string& store_price);

}  // namespace StorePriceText
