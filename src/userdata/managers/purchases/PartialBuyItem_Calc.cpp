/*
 * Prices gold through an exchange rate in gold per ruby. The shop's gold rows are filtered, sorted
 * by amount and given to RateFor, and the needed amount is divided by the rate it returns.
 */
#include "userdata/managers/purchases/PartialBuyItem_Calc.h"

#include <algorithm>
#include <cmath>

#include "refdata/RefRows.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/shop/RefShop.h"

namespace PartialBuyItem_Calc {
namespace {

double Rate(const RefShop& row) { return static_cast<double>(row.amount) / static_cast<double>(row.price); }

// Needs rows that are not empty and ascend by amount. With 100 gold for 10 rubies and 300 for 20,
// the rates are 10 and 15; a need of 200 lies halfway, giving a rate of 12.5 and a price of 16.
double RateFor(const std::vector<const RefShop*>& rows, double need) {
  if (need < rows.front()->amount) return Rate(*rows.front());
  if (need > rows.back()->amount) return Rate(*rows.back());
  double rate = Rate(*rows.front());
  for (size_t i = 0; i < rows.size(); ++i) {
    const RefShop& row = *rows[i];
    rate = Rate(row);
    if (need == row.amount || i + 1 == rows.size()) break;
    const RefShop& next = *rows[i + 1];
    // The strict lower bound keeps the divisor above zero even when two products give the same
    // amount.
    if (row.amount < need && need <= next.amount) {
      return rate + (Rate(next) - rate) * (need - row.amount) / static_cast<double>(next.amount - row.amount);
    }
  }
  return rate;
}

}  // namespace

std::vector<const RefShop*> getShopItem_from_type(int32_t type) {
  std::vector<const RefShop*> rows;
  RefRows::ForEach<RefShop>([&](const RefShop& row) {
    if (row.type == type) rows.push_back(&row);
  });
  return rows;
}

int32_t CalcPriceRuby_Buy_Gold(int64_t need_gold) {
  std::vector<const RefShop*> rows = getShopItem_from_type(Const::ShopItemType_Gold);
  // A product without gold or price has no rate: it would give gold away.
  std::erase_if(rows, [](const RefShop* row) { return row->amount <= 0 || row->price <= 0.0f; });
  if (rows.empty()) return -1;
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->amount < b->amount; });
  const double need = static_cast<double>(need_gold);
  return static_cast<int32_t>(std::ceil(need / RateFor(rows, need)));
}

}  // namespace PartialBuyItem_Calc
