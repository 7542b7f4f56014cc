// Event triggers: their periods fixed at login, then followed on the clock.

#include <gtest/gtest.h>

#include "userdata/managers/progress/EventTriggerManager_Client.h"
#include "userdata/managers/FakeUtcClock.h"

namespace {

// Builds trigger records by hand and follows them through EventTriggerManager_Client while a fake
// clock moves. SetupTrigger fixes the periods against the clock, so the clock is replaced before
// it runs; isActive then compares with the current time at each call.
std::shared_ptr<ClientEventTrigger> Trigger(int32_t id, int64_t begin, int64_t end) {
  auto row = std::make_shared<ClientEventTrigger>();
  row->id = id;
  row->begin_time_tick = begin;
  row->end_time_tick = end;
  return row;
}

TEST(EventTriggerManager, ActiveFromItsBeginUntilItsEnd) {
  progresstest::FakeUtcClock clock;
  Catalogue<ClientEventTrigger> records;
  // The times are milliseconds counted from the setup: trigger 1 runs from 0 to 60,000 and trigger
  // 2 from 30,000 to 90,000.
  records.emplace(1, Trigger(1, 0, 60'000));
  records.emplace(2, Trigger(2, 30'000, 90'000));
  EventTriggerManager_Client manager;
  manager.SetupTrigger(records);
  auto now_on = manager.GetEventTrigger(1);
  auto later = manager.GetEventTrigger(2);
  ASSERT_TRUE(now_on && later);
  EXPECT_TRUE(now_on->isActive());
  EXPECT_FALSE(later->isActive());
  clock.Advance(30'000);
  EXPECT_TRUE(later->isActive());
  // 30,000 + 29,999 = 59,999, the last millisecond of trigger 1.
  clock.Advance(29'999);
  EXPECT_TRUE(now_on->isActive());
  clock.Advance(1);  // the end exactly reached
  EXPECT_FALSE(now_on->isActive());
  EXPECT_TRUE(later->isActive());
  ASSERT_TRUE(manager.list_event_trigger());
  EXPECT_EQ(manager.list_event_trigger()->size(), 2u);
}

TEST(EventTriggerManager, NoTriggersAndCountsBeyondTheCalendar) {
  progresstest::FakeUtcClock clock;
  EventTriggerManager_Client manager;
  manager.SetupTrigger({});
  // Without records the list is null, not an empty list.
  EXPECT_FALSE(manager.list_event_trigger());
  EXPECT_EQ(manager.GetEventTrigger(1), nullptr);
  // A count past the year 9999 pins the date rather than failing the login.
  Catalogue<ClientEventTrigger> records;
  // A begin of -1 already lies in the past, so only the end has to be pinned.
  records.emplace(1, Trigger(1, -1, INT64_MAX));
  manager.SetupTrigger(records);
  ASSERT_NE(manager.GetEventTrigger(1), nullptr);
  EXPECT_TRUE(manager.GetEventTrigger(1)->isActive());
}

}  // namespace
