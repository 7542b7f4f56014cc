#pragma once
// The numbers and short texts of a card pack's purchase page: the top tier
// a fixed-count pack promises, the chance line of a fractional count, the
// range of a lucky pack's row and the multi-buy price.

#include <cstdint>
#include <string>

class RefCardPackResult;

namespace CardPackTexts {

// The first of hero, legend, unique, rare with a whole count of at least
// one, else normal (1).
int32_t TopTier(const RefCardPackResult& result);
// The sum of the whole parts of the five counts.
int TotalcountCalculation(const RefCardPackResult& result);
// "25%" for 0.25 (the fraction, rounded half to even), "~1%" below 0.01;
// empty for no chance.
std::string ChanceText(float count);
// "x3", "x2~5", or the two-line form past 1000; gold never has the single form.
std::string RangeText(int32_t reward_type, int min, int max);
// Ceiling of the float price read as the 7-digit decimal it prints as.
int MultiPrice(float param1, int payment_value, float discount_rate, float research_rate);
// One pack's price on its shop tile, rounded up the same way.
int TilePrice(int payment_value, float discount_rate, float research_rate);

}  // namespace CardPackTexts
