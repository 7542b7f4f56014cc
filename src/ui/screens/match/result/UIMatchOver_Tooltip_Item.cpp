/*
 * Counts two values up as text and then reveals their gap. Setup stores the values and resets the
 * row, so it has to come before MoveValue, which starts the Count coroutine. Count steps the shown
 * numbers and ends in Finish, which writes the exact values. Count also polls _active_gap, which
 * cuts it short.
 */
#include "ui/screens/match/result/UIMatchOver_Tooltip_Item.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"

namespace {

// Counting stops early once both shown values are this close to their ends.
constexpr int32_t kCloseEnough = 19;

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// Clamping t keeps the result between the two ends, and the cast drops the fraction: 0 to 75 at
// 0.5 gives 37.
int32_t Lerp(int32_t from, int32_t to, float t) {
  return static_cast<int32_t>(static_cast<float>(from) + static_cast<float>(to - from) * std::clamp(t, 0.0f, 1.0f));
}

}  // namespace

// The sign stays on the minutes alone, hence the abs on the remainder: -125 splits into -2 and 5,
// written "-2m5s".
std::string UIMatchOver_Tooltip_Item::MakeInfo_TierUpString(int32_t s) {
  if (s == 0) return "-";
  if (std::abs(s) < 60) return std::to_string(s % 60) + "s";
  const int32_t minutes = s / 60;
  const int32_t seconds = std::abs(s % 60);
  if (seconds == 0) return std::to_string(minutes) + "m";
  return std::to_string(minutes) + "m" + std::to_string(seconds) + "s";
}

std::string UIMatchOver_Tooltip_Item::ValueText(int32_t v) const {
  return _view_type == kViewTime ? MakeInfo_TierUpString(v) : std::to_string(v);
}

void UIMatchOver_Tooltip_Item::Setup(int32_t my_value, int32_t opponent_value, int32_t view_type,
                                     const std::string& gap_text, engine::Color gap_color, bool active_effect) {
  SetActive(tr_slush, false);
  _my_value = my_value;
  _opponent_value = opponent_value;
  _view_type = view_type;
  if (txt_my_value != nullptr) txt_my_value->set_text(my_value != 0 ? "0" : "-");
  if (txt_opponent_value != nullptr) txt_opponent_value->set_text(opponent_value != 0 ? "0" : "-");
  if (txt_gap_value != nullptr) {
    txt_gap_value->set_color(gap_color);
    txt_gap_value->set_text(gap_text);
    txt_gap_value->gameObject()->SetActive(false);
  }
  SetActive(tr_effect, false);
  _active_gap = false;
  _active_effect = active_effect;
  _counting = false;
}

void UIMatchOver_Tooltip_Item::MoveValue() {
  SetActive(tr_slush, true);
  if (_my_value == 0 && _opponent_value == 0) {
    if (txt_gap_value != nullptr) txt_gap_value->gameObject()->SetActive(true);
    return;
  }
  // With any other view type the row keeps the start texts from Setup and the gap stays hidden.
  if (_view_type != kViewNumber && _view_type != kViewTime) return;
  // Set before the coroutine starts, because a count that ends in its first pass clears the flag
  // in Finish.
  _counting = true;
  StartCoroutine(Count());
}

void UIMatchOver_Tooltip_Item::Finish() {
  if (txt_my_value != nullptr) txt_my_value->set_text(ValueText(_my_value));
  if (txt_opponent_value != nullptr) txt_opponent_value->set_text(ValueText(_opponent_value));
  if (txt_gap_value != nullptr) txt_gap_value->gameObject()->SetActive(true);
  if (_active_effect) SetActive(tr_effect, true);
  _counting = false;
}

engine::Routine UIMatchOver_Tooltip_Item::Count() {
  int32_t shown_mine = 0;
  int32_t shown_theirs = 0;
  float elapsed = 0.0f;
  while (true) {
    // Each step starts from the number shown last, not from 0. For 200, a quarter of the duration
    // gives 50; at half, the next step gives 50 + 150 * 0.5 = 125.
    shown_mine = Lerp(shown_mine, _my_value, elapsed / duration);
    shown_theirs = Lerp(shown_theirs, _opponent_value, elapsed / duration);
    if (txt_my_value != nullptr) txt_my_value->set_text(ValueText(shown_mine));
    if (txt_opponent_value != nullptr) txt_opponent_value->set_text(ValueText(shown_theirs));
    engine::Engine* e = engine::Engine::Current();
    elapsed += e != nullptr ? e->time().deltaTime() : 0.0f;
    // Both sides must be within the limit to stop: 15 against 12 ends in the first pass, 15
    // against 300 goes on.
    const bool far = std::abs(_my_value - shown_mine) > kCloseEnough || std::abs(_opponent_value - shown_theirs) > kCloseEnough;
    if (_active_gap || elapsed >= duration || !far) break;
    engine::Log("current_duration : {0}, duration : {1}", elapsed, duration);
    co_await engine::WaitForSeconds(0.1f);
  }
  Finish();
}
