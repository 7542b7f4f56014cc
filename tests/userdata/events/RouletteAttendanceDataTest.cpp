// Lucky-spin and attendance rows: their due times and the maps a node
// updates.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "userdata/events/RouletteAttendanceData.h"
#include "userdata/SyncTestTree.h"

namespace {

using synctest::Add;
using synctest::Node;
using namespace std::chrono_literals;

// The second table carries row 1 alone, with its time cut from an hour to 500 ms. After the 60 ms
// pause, row 2 has at most 940 ms left. Had the update restarted every row from its stored tick,
// it would have nearly 1000 ms again and miss the 950 ms bound.
TEST(RouletteData, OnlyTheCarriedRowsGetNewDueTimes) {
  RouletteManager roulette;
  roulette.Update("/user/roulette", *Node(R"({"c":["slot_id","roulette_available_remain_time_tick"],)"
                                          R"("r":[[1,3600000],[2,1000]]})"));
  // Refers to the manager's own map, so the checks after the second update see the changed rows.
  const auto& rows = roulette.dic_roulette();
  EXPECT_GT(rows.at(1)->available_remain_time(), 3599s);
  EXPECT_LE(rows.at(1)->available_remain_time(), 3600s);
  std::this_thread::sleep_for(60ms);
  roulette.Update("/user/roulette", *Node(R"({"c":["slot_id","roulette_available_remain_time_tick"],"r":[[1,500]]})"));
  EXPECT_LE(rows.at(1)->available_remain_time(), 500ms);
  // Row 2 keeps the due time its own table gave it.
  EXPECT_LT(rows.at(2)->available_remain_time(), 950ms);
}

TEST(AttendanceData, NodeWithSlotsAndMarks) {
  AttendanceManager attendance;
  auto root = Node(R"({"c":["attend_id","next_attend_remain_tick"],"r":[[4,60000]]})");
  Add(*root, "slot", Node(R"({"c":["slot_id","attend_id"],"r":[[1,4],[2,0]]})"));
  Add(*root, "mark", Node(R"({"c":["slot_id","attend_id","mark"],"r":[[1,0,1]]})"));
  attendance.Update("/user/attendance", *root);
  // One revision each for the root's own rows, the slots and the marks.
  EXPECT_EQ(attendance.revision(), 3);
  // An attend_id of 0 makes a slot or a mark empty. The mark in slot 1 is empty although its mark
  // value is 1.
  EXPECT_FALSE(attendance.dic_attendance_slot().at(1)->isEmpty());
  EXPECT_TRUE(attendance.dic_attendance_slot().at(2)->isEmpty());
  EXPECT_TRUE(attendance.dic_attendance_mark().at(1)->isEmpty());
  const auto& row = attendance.dic_attendance().at(4);
  // The pause makes the comparison meaningful: a due time worked out from the current clock at
  // each call would have moved by 5 ms.
  Util::DateTime due = row->next_remain_time_date();
  std::this_thread::sleep_for(5ms);
  EXPECT_EQ(row->next_remain_time_date(), due);  // fixed until the next table
  EXPECT_GT(row->next_remain_time(), 59s);
}

}  // namespace
