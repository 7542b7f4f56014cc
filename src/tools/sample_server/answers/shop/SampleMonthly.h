#pragma once
// The monthly VIP packages the sample shop sells (RefShop rows with items
// under them): the items given at once (rubies, gold), a daily reward for
// a number of days (an attendance board, RefAttendance and its rewards)
// and buffs that last a number of their periods (RefBuff). A purchase
// starts the board, or adds its days to one still running, and starts or
// lengthens each buff. The day of the purchase and each day the player
// comes after, the board's next step is due: its reward waits for the
// mailbox as the board's mail kind, and the board is done once its last
// step has gone.

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

class SampleMonthly {
 public:
  explicit SampleMonthly(const std::filesystem::path& data_folder);

  // Whether shop row `shop_id` is a package with items of its own.
  bool Sells(int32_t shop_id) const { return items_.contains(shop_id); }
  // What package `shop_id` gives at once; its board and buffs start at `now_ms`.
  struct AtOnce {
    int64_t rubies = 0;
    int64_t gold = 0;
  };
  AtOnce Grant(int32_t shop_id, int64_t now_ms);
  // The running boards ("/attendance") and the buffs ("/buff") into a
  // sync's "/user" node, as they stand at `now_ms`; rows of a board table
  // already there are kept.
  void AddToSync(nlohmann::ordered_json& user, int64_t now_ms) const;
  // The buffs running at `now_ms`.
  std::vector<int32_t> RunningBuffs(int64_t now_ms) const;
  // One day's step of a board, due for the mailbox.
  struct Day {
    int32_t attend_id = 0;
    int32_t step = 0;
    int32_t max_step = 0;
    int32_t mail_type = 0;
    int32_t reward_type = 0;
    int32_t reward_id = 0;
    int64_t reward_amount = 0;
  };
  // The steps due by `now_ms`, at most one a board a day, taken for the
  // mailbox: the next is due a day later.
  std::vector<Day> TakeDueDays(int64_t now_ms);

  // The boards and buffs as a stored state, and back; a malformed state
  // throws and changes nothing.
  nlohmann::ordered_json State() const;
  void Restore(const nlohmann::ordered_json& state);

  static constexpr int64_t kDayMs = 86'400'000;

 private:
  struct Item {
    int32_t type = 0;
    int32_t ref_id = 0;
    int64_t amount = 0;
  };
  struct Board {
    int32_t step = 0;      // steps mailed so far
    int32_t max_step = 0;  // steps bought
    int64_t next_ms = 0;   // when the next step is due
  };
  struct BoardRule {
    int32_t days = 0;
    int32_t mail_type = 0;
  };
  std::map<int32_t, std::vector<Item>> items_;        // shop row -> its items
  std::map<int32_t, BoardRule> boards_rules_;         // board -> days, mail kind
  std::map<std::pair<int32_t, int32_t>, Item> step_rewards_;  // (board, step) -> reward
  std::map<int32_t, int64_t> buff_period_ms_;         // buff -> one period
  std::map<int32_t, Board> boards_;                   // the player's boards
  std::map<int32_t, int64_t> buffs_;                  // the player's buffs -> when they end
  std::vector<Day> waiting_;                          // steps due, not yet in the mailbox
  // Moves the steps due at `now_ms` to `waiting_`.
  void Advance(int64_t now_ms);
};
