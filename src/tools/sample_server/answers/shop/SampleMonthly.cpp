/*
 * Runs the monthly packages of the shop: reward boards that advance step by step, and buffs that
 * last for a period. The constructor reads the rules from the reference tables, and Grant turns a
 * purchase into boards, buffs and amounts due at once. Advance moves due boards on and queues
 * their rewards in waiting_, which TakeDueDays hands out. The caller supplies the time in
 * milliseconds to each call that needs it, so all of them must use the same clock.
 */
#include "tools/sample_server/answers/shop/SampleMonthly.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::Read;
using SampleTables::Whole;

constexpr int32_t kGold = 10, kRubies = 30, kBoard = 110, kBuff = 140;
constexpr int64_t kMinuteMs = 60'000;

int32_t Int(const json& row, const json& table, const char* column) {
  return static_cast<int32_t>(Whole(row.at(Col(table, column))));
}

// The order must match the cells of the board row pushed in AddToSync.
const json kBoardColumns = {"attend_id", "attend_step", "attend_cnt", "status", "seed",
                            "max_step",  "next_attend_remain_tick", "is_updated"};

}  // namespace

SampleMonthly::SampleMonthly(const std::filesystem::path& data_folder) {
  const json shop = Read(data_folder / "refdata" / "RefShop.json");
  for (const json& row : shop.at("r")) {
    const int32_t parent = Int(row, shop, "parent_id");
    // Rows with parent 0 are no part of a package, so only the contents are gathered under their
    // parent's id.
    if (parent == 0) continue;
    items_[parent].push_back(Item{Int(row, shop, "type"), Int(row, shop, "ref_id"), Whole(row.at(Col(shop, "amount")))});
  }
  // Only packages with a board or a buff are monthly ones; the crown's
  // steps are rows under a parent too.
  std::erase_if(items_, [](const auto& entry) {
    return std::none_of(entry.second.begin(), entry.second.end(),
                        [](const Item& item) { return item.type == kBoard || item.type == kBuff; });
  });
  const json boards = Read(data_folder / "refdata" / "RefAttendance.json");
  for (const json& row : boards.at("r")) {
    boards_rules_[Int(row, boards, "id")] = BoardRule{Int(row, boards, "max_step"), Int(row, boards, "mail_type")};
  }
  const json rewards = Read(data_folder / "refdata" / "RefAttendanceRewards.json");
  for (const json& row : rewards.at("r")) {
    step_rewards_[{Int(row, rewards, "id"), Int(row, rewards, "step")}] =
        Item{Int(row, rewards, "reward_type"), Int(row, rewards, "reward_id"), Whole(row.at(Col(rewards, "reward_amount")))};
  }
  const json buffs = Read(data_folder / "refdata" / "RefBuff.json");
  for (const json& row : buffs.at("r")) {
    // Kept in 64 bits: 43,200 minutes are already 2,592,000,000 ms, more than an int32_t holds.
    buff_period_ms_[Int(row, buffs, "id")] = Whole(row.at(Col(buffs, "role_period_duration_time_minutes"))) * kMinuteMs;
  }
}

// Rubies and gold are only added up for the caller to pay, while boards and buffs are kept here. A
// shop id that is no monthly package grants nothing and moves no board.
SampleMonthly::AtOnce SampleMonthly::Grant(int32_t shop_id, int64_t now_ms) {
  AtOnce now;
  auto items = items_.find(shop_id);
  if (items == items_.end()) return now;
  for (const Item& item : items->second) {
    if (item.type == kRubies) now.rubies += item.amount;
    if (item.type == kGold) now.gold += item.amount;
    if (item.type == kBoard) {
      auto rule = boards_rules_.find(item.ref_id);
      if (rule == boards_rules_.end()) continue;
      // An amount below 1 counts as one: a 28-step board gives 28 days for amount 0 and 56 for
      // amount 2.
      const int32_t days = rule->second.days * static_cast<int32_t>(std::max<int64_t>(item.amount, 1));
      auto board = boards_.find(item.ref_id);
      // A board still running takes the days on; a new or finished one
      // starts over, its first step due at once.
      if (board != boards_.end() && board->second.step < board->second.max_step) {
        // The step and the next due time stay: step 10 of 28 becomes step 10 of 56.
        board->second.max_step += days;
      } else {
        boards_[item.ref_id] = Board{0, days, now_ms};
      }
    }
    if (item.type == kBuff) {
      auto period = buff_period_ms_.find(item.ref_id);
      if (period == buff_period_ms_.end()) continue;
      int64_t& ends = buffs_[item.ref_id];
      // A new entry starts at 0, so the period runs from now; a buff with 5 days left that gains
      // 30 ends in 35.
      ends = std::max(ends, now_ms) + period->second * item.amount;
    }
  }
  // The purchase's own day is the board's first.
  Advance(now_ms);
  return now;
}

void SampleMonthly::AddToSync(json& user, int64_t now_ms) const {
  if (!boards_.empty()) {
    json& table = user["/attendance"][""];
    // Boards already in the node are kept and these are added after them; a table is made only
    // when there is none.
    if (!table.is_object() || !table.contains("r")) table = {{"c", kBoardColumns}, {"r", json::array()}};
    for (const auto& [id, board] : boards_) {
      const bool running = board.step < board.max_step;
      // Status is 0 while the board runs and 1 once finished, when the remaining time is 0 too.
      table["r"].push_back({id, board.step, board.step, running ? 0 : 1, 0, board.max_step,
                            running ? std::max<int64_t>(board.next_ms - now_ms, 0) : 0, false});
    }
  }
  if (!buffs_.empty()) {
    json rows = json::array();
    for (const auto& [id, ends] : buffs_) rows.push_back({id, id, std::max<int64_t>(ends - now_ms, 0)});
    user["/buff"][""] = {{"c", {"slot_id", "buff_id", "expire_remain_time_tick"}}, {"r", rows}};
  }
}

// Each queued day is handed out once, so the caller has to deliver what it takes.
std::vector<SampleMonthly::Day> SampleMonthly::TakeDueDays(int64_t now_ms) {
  Advance(now_ms);
  std::vector<Day> due = std::move(waiting_);
  waiting_.clear();
  return due;
}

void SampleMonthly::Advance(int64_t now_ms) {
  for (auto& [id, board] : boards_) {
    // A call moves a board by one step at most, and the next wait counts from this call: a player
    // three days away gets one step, not three.
    if (board.step >= board.max_step || board.next_ms > now_ms) continue;
    ++board.step;
    board.next_ms = now_ms + kDayMs;
    const int32_t mail_type = boards_rules_.contains(id) ? boards_rules_.at(id).mail_type : 0;
    // The steps past the board's table (a board bought twice) repeat its last reward.
    const int32_t table_step = std::min(board.step, boards_rules_.contains(id) ? boards_rules_.at(id).days : board.step);
    auto reward = step_rewards_.find({id, table_step});
    // A step with no reward row still queues its day, with an empty item.
    const Item item = reward != step_rewards_.end() ? reward->second : Item{};
    waiting_.push_back(Day{id, board.step, board.max_step, mail_type, item.type, item.ref_id, item.amount});
  }
}

// Rows are stored by position, so their order here must match the indexes Restore reads.
json SampleMonthly::State() const {
  json boards = json::array();
  for (const auto& [id, b] : boards_) boards.push_back({id, b.step, b.max_step, b.next_ms});
  json buffs = json::array();
  for (const auto& [id, ends] : buffs_) buffs.push_back({id, ends});
  json waiting = json::array();
  for (const Day& d : waiting_) {
    waiting.push_back({d.attend_id, d.step, d.max_step, d.mail_type, d.reward_type, d.reward_id, d.reward_amount});
  }
  return {{"boards", boards}, {"buffs", buffs}, {"waiting", waiting}};
}

void SampleMonthly::Restore(const json& state) {
  std::map<int32_t, Board> boards;
  for (const json& row : state.at("boards")) {
    const Board b{row.at(1).get<int32_t>(), row.at(2).get<int32_t>(), row.at(3).get<int64_t>()};
    // A step equal to the maximum is accepted, since that is a finished board.
    if (b.step < 0 || b.step > b.max_step) throw std::runtime_error("sample server: a monthly board's step is out of range");
    boards[row.at(0).get<int32_t>()] = b;
  }
  std::map<int32_t, int64_t> buffs;
  for (const json& row : state.at("buffs")) buffs[row.at(0).get<int32_t>()] = row.at(1).get<int64_t>();
  std::vector<Day> waiting;
  // Unlike the boards and buffs, this part may be absent and then counts as empty.
  for (const json& row : state.value("waiting", json::array())) {
    waiting.push_back(Day{row.at(0).get<int32_t>(), row.at(1).get<int32_t>(), row.at(2).get<int32_t>(),
                          row.at(3).get<int32_t>(), row.at(4).get<int32_t>(), row.at(5).get<int32_t>(),
                          row.at(6).get<int64_t>()});
  }
  // The members are replaced only after all three parts were read, so a throw above leaves them as
  // they were.
  boards_ = std::move(boards);
  buffs_ = std::move(buffs);
  waiting_ = std::move(waiting);
}

std::vector<int32_t> SampleMonthly::RunningBuffs(int64_t now_ms) const {
  std::vector<int32_t> running;
  for (const auto& [id, ends] : buffs_) {
    // A buff that ends exactly now no longer runs, in line with the 0 time left that AddToSync
    // reports for it.
    if (ends > now_ms) running.push_back(id);
  }
  return running;
}
