// Treasure events with their windows, boards and presentation, event coins,
// and the balances with the values they had before.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "userdata/events/EventData.h"
#include "userdata/SyncTestTree.h"

namespace {

using synctest::Add;
using synctest::Node;

// Builds a treasure table from ready-made JSON rows. The begin and end ticks are milliseconds from
// now, negative for the past.
std::string Treasures(const std::string& rows) {
  return R"({"c":["event_id","remain_begin_tick","remain_end_tick","ticket_count"],"r":[)" + rows + "]}";
}

TEST(EventData, KeysOfCellsAndGroups) {
  // Gives 30205. The last two parts stay apart only while the last one is below 100.
  EXPECT_EQ(UserEventTreasureMatrix::makeKey(3, 2, 5), 3 * 10000 + 2 * 100 + 5);
  EXPECT_EQ(UserEventTreasureGroup::makeKey(3, 7), 7 + 3 * 10000);
}

TEST(EventData, ValidEventIsTheFirstRunningOne) {
  struct Case {
    const char* what;
    std::string rows;
    int32_t expected;  // event id, 0 for none
  } cases[] = {
      {"begun, ends tomorrow", "[1,-1000,86400000,0]", 1},
      {"ended", "[1,-1000,-1,0]", 0},
      {"begins in a minute", "[1,60000,86400000,0]", 0},
      {"two running: the first added", "[5,-1000,86400000,0],[2,-1000,86400000,0]", 5},
  };
  for (const Case& c : cases) {
    // EventManager passes coin tables on to this object, so it is declared first and outlives the
    // manager. New managers for each case keep earlier events out of the search.
    EventCoinDataManager coins;
    EventManager events(coins);
    events.Update("/user/event/treasure", *Node(Treasures(c.rows)));
    auto valid = events.GetValidUserEventTreasure();
    // An event counts only when its begin has passed and its end has not. In the last case event 5
    // is sent before event 2 and wins, so the order of arrival decides and not the lower id.
    EXPECT_EQ(valid ? valid->event_id : 0, c.expected) << c.what;
  }
}

TEST(EventData, PresentationOutlivesRowsWithoutIt) {
  EventCoinDataManager coins;
  EventManager events(coins);
  // contains_client_data tells whether a row brings presentation values. When it does, they are
  // kept apart from the row under the event id. The second row has the flag off and replaces the
  // event row, whose title becomes empty, but it leaves the kept copy alone.
  events.Update("/user/event/treasure",
                *Node(R"({"c":["event_id","contains_client_data","col","row","title_icon"],"r":[[4,true,3,2,"t"]]})"));
  events.Update("/user/event/treasure", *Node(R"({"c":["event_id","contains_client_data"],"r":[[4,false]]})"));
  ASSERT_TRUE(events.GetClientData(4));
  EXPECT_EQ(events.GetClientData(4)->col, 3);
  EXPECT_EQ(events.GetClientData(4)->title_icon, "t");
  EXPECT_EQ(events.EventTreasure().at(4)->title_icon, "");
  EXPECT_FALSE(events.GetClientData(5));
}

TEST(EventData, TicketGainsCountFromThePreviousValue) {
  EventCoinDataManager coins;
  EventManager events(coins);
  events.Update("/user/event/treasure", *Node(Treasures("[1,-1,1000,3]")));
  // Makes the current count of 3 the starting point, so the table with 7 shows a gain of 4.
  events.RefreshUserEventTreasurePrev();  // the login's count
  events.Update("/user/event/treasure", *Node(Treasures("[1,-1,1000,7]")));
  const auto& row = events.EventTreasure().at(1);
  EXPECT_EQ(row->ticket_count - row->prev_ticket_count(), 4);
  auto direct = std::make_shared<UserEventTreasure>();
  direct->event_id = 1;
  direct->ticket_count = 9;
  // The reference taken above still shows the row after this call. Its previous value moves from 3
  // to 7, the count held until now, before 9 comes in.
  events.UpdateEventTreasure(direct);  // the held row's count becomes the start
  EXPECT_EQ(row->prev_ticket_count(), 7);
  EXPECT_EQ(row->ticket_count, 9);
}

TEST(EventData, EventNodeWithTreasureAndCoinChildren) {
  EventCoinDataManager coins;
  EventManager events(coins);
  auto root = Node();
  Add(*root, "treasure", Node(Treasures("[1,-1,1000,0]")));
  Add(*root, "coin",
      Node(R"({"c":["event_coin_ref_id","count","remain_begin_tick","remain_end_tick"],"r":[[8,20,-5,5000]]})"));
  events.Update("/user/event", *root);
  EXPECT_EQ(events.revision(), 3);
  // The coin table is counted by the coin manager, not only by the event manager that walked the
  // node.
  EXPECT_EQ(coins.revision(), 1);
  // The coin began 5 ms ago and ends in 5 s, so it is valid for as long as the test takes less
  // than that.
  ASSERT_TRUE(coins.GetValidUserEventCoin());
  EXPECT_EQ(coins.GetValidUserEventCoin()->count, 20);
}

TEST(CoinData, PreviousValuesAndRarities) {
  CoinManager coin;
  coin.Update("/user/coin", *Node(R"({"c":["card_pack_point","penalty_guard"],"r":[[25,2]]})"));
  EXPECT_EQ(coin.pre_card_pack_point(), 0);  // no row before the first table
  EXPECT_EQ(coin.pre_penalty_guard(), 0);
  // The values held before this table become the previous ones: 25 and 2.
  coin.Update("/user/coin", *Node(R"({"c":["card_pack_point","penalty_guard"],"r":[[40,1]]})"));
  EXPECT_EQ(coin.pre_card_pack_point(), 25);
  EXPECT_EQ(coin.pre_penalty_guard(), 2);
  // Sets the previous values to the current ones without a new table, so a difference taken now is
  // zero.
  coin.UpdatePreCoin();
  EXPECT_EQ(coin.pre_card_pack_point(), 40);

  engine::LogCapture log;
  // The update logs each rarity with its essence as a warning, so the capture has to exist before
  // this call.
  coin.Update("/user/coin/rarity", *Node(R"({"c":["rarity","mystic_essence"],"r":[[1,5],[2,0]]})"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "UserCoinRarity - \r\n1:5\r\n2:0"));
  EXPECT_EQ(coin.getUserCoinRarity_EssenceCount(1), 5);
  // Rarity 3 has no row, which reads as 0 and leaves a warning. Rarity 2 is held with a real 0.
  EXPECT_EQ(coin.getUserCoinRarity_EssenceCount(3), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "rarity contains false"));
}

}  // namespace
