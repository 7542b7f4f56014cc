/*
 * Does the arithmetic of a lucky spin on values passed in, with Wheel as the one piece of state
 * kept between calls. A spin runs Start, then Step on each tick, Confirm when the player stops it,
 * and further Steps until one returns none; ReturnStep later brings the arrow back to 0.
 * CheckReward compares the chosen widget's prize with what the totals gained, and PlanObtain turns
 * prize and bonus into icon counts and running totals.
 */
#include "ui/screens/events/spin/LuckySpinRules.h"

#include <algorithm>
#include <cmath>

#include "refdata/events/RefRoulette.h"
#include "userdata/events/RouletteAttendanceData.h"

namespace LuckySpinRules {

constexpr int kMaxIcons = 20;
constexpr float kStopWindow = 10.0f;
constexpr float kRestAngle = 10.0f;

std::string N0(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  const size_t n = digits.size();
  // Groups are counted from the right: 1234567 has seven digits, so commas go in before indexes 1
  // and 4. The sign is added last, so -123 gets no comma.
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return value < 0 ? "-" + out : out;
}

bool FreeRoulette(const UserRoulette* record, const RefRoulette* row) {
  return record != nullptr && row != nullptr && record->daily_free_roulette_count < row->daily_roulette_count_free;
}

bool UseMax(const UserRoulette* record, const RefRoulette* row) {
  return record != nullptr && row != nullptr && row->daily_roulette_count == record->daily_roulette_count;
}

bool UseDelay(const UserRoulette* record, const RefRoulette* row) {
  return record != nullptr && row != nullptr && row->times_roulette_count == record->times_roulette_count;
}

int SlotIndex(const std::vector<Prize>& widgets, int32_t slot_id) {
  for (size_t i = 0; i < widgets.size(); ++i) {
    // A widget without a prize keeps slot_id 0, so without has_slot it would answer for slot 0.
    if (widgets[i].has_slot && widgets[i].slot_id == slot_id) return static_cast<int>(i);
  }
  return -1;
}

namespace {

bool IsGold(int32_t t) { return t == 10 || t == 11; }
bool IsRuby(int32_t t) { return t == 30 || t == 31; }

template <class Is>
int FirstWithAmount(const std::vector<Prize>& widgets, Is is, int64_t amount, int fallback) {
  for (size_t i = 0; i < widgets.size(); ++i) {
    if (widgets[i].has_slot && is(widgets[i].type) && widgets[i].amount == amount) return static_cast<int>(i);
  }
  return fallback;
}

}  // namespace

Checked CheckReward(int target, const std::vector<Prize>& widgets, const Granted& granted, const Before& before) {
  Checked out{target, std::nullopt};
  // The range check must come before `at` is bound below; a bad target is handed back unchanged.
  if (!granted.has_sync || target < 0 || target >= static_cast<int>(widgets.size())) return out;
  const Prize& at = widgets[static_cast<size_t>(target)];
  if (granted.card_ref_id) {
    // With no owned count there is nothing to subtract, so the widget's own amount stands in and
    // the ref id alone decides.
    const int64_t delta = granted.owned_count ? granted.card_count - *granted.owned_count : at.amount;
    if (*granted.card_ref_id == at.ref_id && delta == at.amount) return out;
    // The search goes by type and ref id, not by amount; if no widget holds the card, the target
    // stays.
    for (size_t i = 0; i < widgets.size(); ++i) {
      if (widgets[i].has_slot && widgets[i].type == 90 && widgets[i].ref_id == *granted.card_ref_id) {
        out.target = static_cast<int>(i);
        out.card_ref_id = granted.card_ref_id;
        break;
      }
    }
    return out;
  }
  if (granted.gold && *granted.gold != before.gold) {
    int64_t delta = *granted.gold - before.gold;
    // The total already includes the bonus, so it is taken off to leave the prize: 1000 before,
    // 1600 now and a gold bonus of 100 leave 500, and the first gold widget of 500 is looked for.
    if (before.bonus && IsGold(before.bonus_type)) delta -= before.bonus_amount;
    if (IsGold(at.type) && at.amount == delta) return out;
    out.target = FirstWithAmount(widgets, IsGold, delta, target);
  } else if (granted.cash && *granted.cash != before.cash) {
    int64_t delta = *granted.cash - before.cash;
    if (before.bonus && IsRuby(before.bonus_type)) delta -= before.bonus_amount;
    if (IsRuby(at.type) && at.amount == delta) return out;
    out.target = FirstWithAmount(widgets, IsRuby, delta, target);
  }
  return out;
}

float NormalAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -30 becomes 330. A tiny negative plus 360 can round to exactly 360,
  // which the next line turns into 0.
  if (a < 0.0f) a += 360.0f;
  return a >= 360.0f ? 0.0f : a;
}

bool AtSlot(float angle, float last_angle) { return std::fabs(angle - last_angle) < kStopWindow; }

void Wheel::Start(float speed, float slow_seconds, float limited, double now) {
  turn_speed = speed;
  spin_count = slow_seconds;
  limited_speed = limited;
  // Speed 800, limit 200 and 3 seconds give 200 per second; with no slow-down time the whole
  // difference is used, which avoids a division by zero.
  deceleration = slow_seconds > 0.0f ? (turn_speed - limited_speed) / slow_seconds : turn_speed - limited_speed;
  next_update = now + 1.0;
  turn_arrow = true;
  get_confirm = false;
}

void Wheel::Confirm(double now) {
  get_confirm = true;
  next_update = now + 1.0;
}

std::optional<float> Wheel::Step(double now, float dt, float angle, float last_angle) {
  if (get_confirm) {
    // The slot is tested only from the step after turn_arrow drops, so the arrow cannot stop while
    // slow-down seconds remain.
    if (!turn_arrow) {
      if (AtSlot(NormalAngle(angle), last_angle)) return std::nullopt;
    } else if (spin_count <= 0.0f) {
      turn_arrow = false;
    }
    // Takes off at most one second per step. Confirmed at 10.0 with 3 seconds left, the count
    // falls just after 11, 12 and 13.
    if (now > next_update) {
      next_update = now + 1.0;
      spin_count -= 1.0f;
    }
    if (turn_speed > limited_speed) {
      turn_speed -= deceleration * dt;
    } else {
      turn_speed = limited_speed;
    }
  }
  return -(turn_speed * dt);
}

Rest ReturnStep(float angle, float limited_speed, float dt) {
  const float a = NormalAngle(angle);
  // Takes the shorter way round: 300 climbs through 360 and wraps to a small angle, 90 falls.
  // Either way the move ends once the new angle is within 0 to 10.
  const float next = NormalAngle(a > 180.0f ? a + limited_speed * dt : a - limited_speed * dt);
  if (next <= kRestAngle) return {0.0f, true};
  return {next, false};
}

// The cast drops the fraction: 4.9 of 5 is not full, 5.0 is.
bool GaugeFull(float count, int32_t interval) { return interval == static_cast<int32_t>(count); }

std::string GaugeText(float count, int32_t interval) {
  // The count in its shortest form: whole counts without a fraction.
  const float whole = std::floor(count);
  // to_string writes six decimals for a fraction, so 2.5 comes out as 2.500000 and loses its zeros
  // below.
  std::string c = whole == count ? std::to_string(static_cast<int64_t>(whole)) : std::to_string(count);
  if (c.find('.') != std::string::npos) {
    while (!c.empty() && c.back() == '0') c.pop_back();
  }
  return c + " / " + std::to_string(interval);
}

float GaugeFill(float count, int32_t interval) {
  if (count <= 0.0f || interval <= 0) return 0.0f;
  return std::clamp(count / static_cast<float>(interval), 0.0f, 1.0f);
}

Plan PlanObtain(int32_t type, int32_t amount, const Before& bonus, int64_t gold, int64_t cash) {
  Plan p;
  const int capped = std::clamp(amount, 0, kMaxIcons);
  int64_t gold_before = gold;
  int64_t cash_before = cash;
  if (bonus.bonus) {
    // Clearing the lowest bit folds 11 into 10 and 31 into 30.
    const int32_t t = bonus.bonus_type & ~1;
    const int32_t b_icons = static_cast<int32_t>(std::clamp<int64_t>(bonus.bonus_amount, 0, kMaxIcons));
    if (t == 10) {
      p.gold_steps.push_back(b_icons);
      p.gold_totals.push_back(gold);
      // The prize counts up first and must stop short of the bonus. Gold 1600 after a prize of 500
      // and a bonus of 100 gives totals 1500, 1600 and steps 20, 20.
      gold_before = gold - bonus.bonus_amount;
    } else if (t == 30) {
      p.ruby_steps.push_back(b_icons);
      p.ruby_totals.push_back(cash);
      cash_before = cash - bonus.bonus_amount;
    }
  }
  p.icons = capped;
  switch (type) {
    case 10:
    case 11:
      p.flight = Flight::Gold;
      // Inserted at the front because the bonus step may already be in the list.
      p.gold_steps.insert(p.gold_steps.begin(), capped);
      p.gold_totals.insert(p.gold_totals.begin(), gold_before);
      break;
    case 30:
    case 31:
      p.flight = Flight::Ruby;
      p.ruby_steps.insert(p.ruby_steps.begin(), capped);
      p.ruby_totals.insert(p.ruby_totals.begin(), cash_before);
      break;
    case 70:
      // Keys fly by their full amount.
      p.flight = Flight::Key;
      p.icons = std::max(amount, 0);
      p.menu_icons = p.icons;
      break;
    case 120:
    case 121:
      p.flight = Flight::Essence;
      p.menu_icons = p.icons;
      break;
    case 170:
    case 171:
      p.flight = Flight::VipPiece;
      p.menu_icons = 1;
      break;
    case 90:
    case 94:
      p.flight = Flight::Card;
      p.icons = 1;
      p.menu_icons = 1;
      break;
    default:
      // Packs, skins and the rest: one icon of their own to the castle tab.
      p.flight = Flight::OwnIcon;
      p.icons = 1;
      p.menu_icons = 1;
      break;
  }
  return p;
}

}  // namespace LuckySpinRules
