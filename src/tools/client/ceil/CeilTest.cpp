/*
 * Computes, for each pair from two typed ranges, the ceiling of the average in two ways and lists
 * the results as text rows. OnBtnCalcAverage does the work: it parses the four bounds, limits the
 * number of pairs, fills list_values and then shows one row per value. Rows are copies of
 * result_source, kept and reused between calculations.
 */
#include "tools/client/ceil/CeilTest.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/framework/anim/UIBlurredBackground.h"

// total and count take in every value, while `values` keeps at most two; getAverage works from the
// former, getAverage2 from the latter.
void Value_C::AddValue(int32_t value) {
  total += value;
  count += 1;
  values[values[0] == kEmpty ? 0 : 1] = value;
}

// The division is done in float because a whole-number one would drop the fraction before ceil
// sees it: 3 and 4 give 3.5, so 4; -3 and -4 give -3.5, so -3.
int32_t Value_C::getAverage() const {
  if (count == 0) return 0;
  return static_cast<int32_t>(std::ceil(static_cast<float>(total) / static_cast<float>(count)));
}

// Differs from getAverage when -10 is itself a value: -10 and 4 give -3 there, but 4 here, as only
// the 4 counts.
int32_t Value_C::getAverage2() const {
  int64_t sum = 0;
  int32_t n = 0;
  for (const int32_t v : values) {
    if (v == kEmpty) continue;
    sum += v;
    ++n;
  }
  if (n == 0) return 1;
  return static_cast<int32_t>(std::ceil(static_cast<float>(sum) / static_cast<float>(n)));
}

std::string Value_C::ToString() const {
  return fmt::format("total : {0}, count : {1}, result : {2}, r_2 : {3}", total, count, getAverage(), getAverage2());
}

namespace {

// A decimal whole number, spaces around it allowed.
bool ParseWhole(const engine::InputField* field, int32_t& out) {
  if (field == nullptr) return false;
  std::string_view text = field->text();
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars takes a minus sign but no plus, so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up, so "12a" fails, as does a number outside the 32-bit range.
  return error == std::errc() && end == text.data() + text.size();
}

// Both ends count: 3 to 3 is 1, and a reversed range is 0. The widening comes before the
// subtraction, since the full int range holds 4294967296 numbers.
int64_t Span(int32_t low, int32_t high) { return high < low ? 0 : static_cast<int64_t>(high) - low + 1; }

}  // namespace

void CeilTest::InitSingleton() {
  UISingleton<CeilTest>::InitSingleton();
  gameObject()->SetActive(false);
  // The source row is only a template for copies, so it stays hidden.
  if (result_source != nullptr) result_source->gameObject()->SetActive(false);
}

void CeilTest::Show() {
  if (background != nullptr) background->SnapScreen();
  UISingleton<CeilTest>::Show();
}

void CeilTest::Close() { Hide(); }

void CeilTest::Refuse(const std::string& message) {
  engine::LogWarning("ceiling test: {0}", message);
  if (txt_message != nullptr) txt_message->set_text(message);
}

void CeilTest::OnBtnCalcAverage() {
  // Emptied before the checks, so values() is empty after a refusal.
  list_values.clear();
  if (!ParseWhole(if_min_a, min_1) || !ParseWhole(if_max_a, max_1) || !ParseWhole(if_min_b, min_2) ||
      !ParseWhole(if_max_b, max_2)) {
    Refuse("every bound must be a whole number");
    return;
  }
  // The ranges are typed freely: a table of billions of rows is refused.
  const int64_t pairs_a = Span(min_1, max_1);
  const int64_t pairs_b = Span(min_2, max_2);
  // Dividing first keeps the product below from overflowing 64 bits. The + 1 makes this a rough
  // test: 3 by 3334 passes here, and its 10002 pairs are refused by the exact one. An empty range
  // skips the division by zero.
  if (pairs_a > 0 && pairs_b > kMaxPairs / pairs_a + 1) {
    Refuse(fmt::format("more than {0} pairs", kMaxPairs));
    return;
  }
  if (pairs_a * pairs_b > kMaxPairs) {
    Refuse(fmt::format("more than {0} pairs", kMaxPairs));
    return;
  }
  if (txt_message != nullptr) txt_message->set_text("");
  list_values.reserve(static_cast<size_t>(pairs_a * pairs_b));
  // 64-bit counters, because a 32-bit one could not step past a bound of 2147483647 to end the
  // loop.
  for (int64_t i = min_1; i <= max_1; ++i) {
    for (int64_t j = min_2; j <= max_2; ++j) {
      Value_C& value = list_values.emplace_back();
      value.AddValue(static_cast<int32_t>(i));
      value.AddValue(static_cast<int32_t>(j));
    }
  }
  // All rows are hidden first, so a shorter table leaves none of a longer one showing.
  for (engine::Text* row : list_txt_result) row->gameObject()->SetActive(false);
  if (result_source == nullptr || tr_source_parent == nullptr) return;
  constexpr float kRowHeight = 44.0f;
  for (size_t k = 0; k < list_values.size(); ++k) {
    // Rows are made only when the kept ones run out. Row k keeps its place for good, so its
    // position is set once: row 3 lies at -132.
    if (k == list_txt_result.size()) {
      engine::GameObject* copy = engine::GameObject::Instantiate(*result_source->gameObject(), tr_source_parent);
      auto* rect = copy->GetComponent<engine::RectTransform>();
      if (rect != nullptr) rect->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(k)});
      list_txt_result.push_back(copy->GetComponent<engine::Text>());
    }
    list_txt_result[k]->set_text(list_values[k].ToString());
    list_txt_result[k]->gameObject()->SetActive(true);
  }
}
