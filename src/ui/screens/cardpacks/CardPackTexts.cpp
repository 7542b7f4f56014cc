/*
 * Pure helpers that turn a pack row's float counts and prices into whole numbers and short texts,
 * keeping no state. Counts are cut to their whole part, prices rounded up through CeilOfPrinted.
 */
#include "ui/screens/cardpacks/CardPackTexts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "foundation/util/NumberFormat.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/shop/RefCardPackResult.h"

namespace CardPackTexts {

int32_t TopTier(const RefCardPackResult& r) {
  if (static_cast<int>(r.hero_count) >= 1) return 5;
  if (static_cast<int>(r.legend_count) >= 1) return 4;
  if (static_cast<int>(r.unique_count) >= 1) return 3;
  if (static_cast<int>(r.rare_count) >= 1) return 2;
  return 1;
}

int TotalcountCalculation(const RefCardPackResult& r) {
  // Each count is cut before adding: 2.5 normal and 1.5 rare give 3, not 4.
  return static_cast<int>(r.normal_count) + static_cast<int>(r.rare_count) + static_cast<int>(r.unique_count) +
         static_cast<int>(r.legend_count) + static_cast<int>(r.hero_count);
}

std::string ChanceText(float count) {
  // 3.25 leaves 0.25, a 25% chance of one more; 3.0 leaves nothing and gives an empty text.
  const float p = count - std::trunc(count);
  if (!(p > 0.0f)) return {};
  return p >= 0.01f ? NumberFormat::Format(p, "#%") : std::string("~1%");
}

std::string RangeText(int32_t reward_type, int min, int max) {
  const bool gold = reward_type == GameConst::RewardType::gold;
  const char* prefix = gold ? "" : "x";
  if (!gold && min == max) return fmt::format("x{0}", min);
  // Only max picks this form, so 500 to 1500 takes two lines.
  if (max > 1000) return fmt::format(" {0}{1} \n      ~{2}", prefix, min, max);
  return fmt::format("{0}{1}~{2}", prefix, min, max);
}

namespace {
int CeilOfPrinted(float price) {
  // A float prints with 7 significant digits; that decimal is what is rounded up.
  char text[32];
  // A product held as 270.00003 prints as 270 and stays 270, where a direct ceil would charge 271.
  std::snprintf(text, sizeof(text), "%.7g", static_cast<double>(price));
  return static_cast<int>(std::ceil(std::strtod(text, nullptr)));
}
}  // namespace

int MultiPrice(float param1, int payment_value, float discount_rate, float research_rate) {
  // One unit fewer than param1 is charged: 5 at 100 with rates 0.9 and 1 costs 360.
  return CeilOfPrinted((param1 - 1.0f) * static_cast<float>(payment_value) * discount_rate * research_rate);
}

int TilePrice(int payment_value, float discount_rate, float research_rate) {
  return CeilOfPrinted(static_cast<float>(payment_value) * discount_rate * research_rate);
}

}  // namespace CardPackTexts
