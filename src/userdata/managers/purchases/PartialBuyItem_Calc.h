#pragma once
// The rubies that buy a given amount of gold: the exchange rate of the shop's
// gold products, interpolated between the two products around the amount
// (the smallest's or the largest's rate outside them), the price rounded up.

#include <cstdint>
#include <vector>

class RefShop;

namespace PartialBuyItem_Calc {

// -1 when the shop has no gold products.
int32_t CalcPriceRuby_Buy_Gold(int64_t need_gold);
// The shop rows of `type`, in table order.
std::vector<const RefShop*> getShopItem_from_type(int32_t type);

}  // namespace PartialBuyItem_Calc
