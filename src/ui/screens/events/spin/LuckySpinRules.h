#pragma once
// The lucky spin's rules without the screen: which state the player's
// record puts the wheel in, which slot widget a reply names, the check of
// the server's slot against what the sync data grants, the arrow's motion
// (spin, slow-down after stop, creep to the slot, return to rest), the
// gauge text and what flies for a prize. The screen applies them frame by
// frame; tests call them directly.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RefRoulette;
struct UserRoulette;

namespace LuckySpinRules {

// "N0": digit grouping with commas, no decimals.
std::string N0(int64_t value);

// ---- the record's state (each false without the record or its row) ----
bool FreeRoulette(const UserRoulette* record, const RefRoulette* row);
bool UseMax(const UserRoulette* record, const RefRoulette* row);
bool UseDelay(const UserRoulette* record, const RefRoulette* row);

// One slot widget's prize; `has_slot` false for a widget left without one.
struct Prize {
  bool has_slot = false;
  int32_t slot_id = 0;
  int32_t type = 0;
  int32_t ref_id = 0;
  int32_t amount = 0;
};

// The first widget holding the slot, or -1.
int SlotIndex(const std::vector<Prize>& widgets, int32_t slot_id);

// What the reply's sync data grants, read before it is applied.
struct Granted {
  bool has_sync = false;
  // The first card row: its ref id and new count, and the count owned
  // before (none when not owned).
  std::optional<int32_t> card_ref_id;
  int32_t card_count = 0;
  std::optional<int32_t> owned_count;
  // The game data row's gold and ruby totals, when it came.
  std::optional<int64_t> gold;
  std::optional<int64_t> cash;
};
struct Before {
  int64_t gold = 0;
  int64_t cash = 0;
  bool bonus = false;  // the spin granted a bonus
  int32_t bonus_type = 0;
  int64_t bonus_amount = 0;
};
// The widget the prize stands on: `target` unless the granted card, gold or
// ruby names another widget's prize; `card_ref_id` is set when a card
// retargets.
struct Checked {
  int target = 0;
  std::optional<int32_t> card_ref_id;
};
Checked CheckReward(int target, const std::vector<Prize>& widgets, const Granted& granted, const Before& before);

// The arrow angle read back in [0, 360).
float NormalAngle(float degrees);
// Within the stop window of a slot: a plain difference, no wrap at 360.
bool AtSlot(float angle, float last_angle);

// The arrow from the start of a spin to its stop.
struct Wheel {
  float limited_speed = 200.0f;
  float turn_speed = 0.0f;     // current speed, degrees per second
  float spin_count = 0.0f;     // seconds of slow-down left
  float deceleration = 10.0f;  // degrees per second squared
  double next_update = 0.0;
  bool turn_arrow = false;
  bool get_confirm = false;

  void Start(float speed, float slow_seconds, float limited, double now);
  void Confirm(double now);
  // One step of `dt` seconds at game time `now`: the angle to turn by (the
  // arrow turns by minus the speed), or none once the arrow is on the slot.
  std::optional<float> Step(double now, float dt, float angle, float last_angle);
};
// The return to rest: the new angle, and whether it is over (then 0).
struct Rest {
  float angle = 0.0f;
  bool done = false;
};
Rest ReturnStep(float angle, float limited_speed, float dt);

// The gauge text after a spin: "SHOP_WHEEL_FULL" (resolved by the caller)
// when the count reached the interval, else "count / interval".
bool GaugeFull(float count, int32_t interval);
std::string GaugeText(float count, int32_t interval);
// The gauge fill of a count.
float GaugeFill(float count, int32_t interval);

// What one prize flies and counts up.
enum class Flight { Gold, Ruby, Key, Essence, VipPiece, Card, OwnIcon };
struct Plan {
  Flight flight = Flight::OwnIcon;
  int icons = 0;
  int menu_icons = 0;  // told to the bottom menu (0: not told)
  std::vector<int32_t> gold_steps, ruby_steps;
  std::vector<int64_t> gold_totals, ruby_totals;
};
// `gold` and `cash` are the totals with the reply applied.
Plan PlanObtain(int32_t type, int32_t amount, const Before& bonus, int64_t gold, int64_t cash);

}  // namespace LuckySpinRules
