// Buff windows made absolute, the window that is current, the buff the
// lobby shows and the local notification times.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/managers/FakeUtcClock.h"
#include "userdata/managers/skills/UserBuffManager_Client.h"

namespace {

// Window times go in as millisecond offsets from the fixture's fake clock, and the tests read back
// which window is current, which buff is shown and when notifications fall due. Records reach the
// manager through a BuffManager store and a refresh call, while the window tests build
// UserBuffInfo directly. Nothing moves by itself: after the clock advances, a refresh has to run
// before the current index changes.
constexpr int64_t kHour = 3'600'000;

// The two arrays are read in pairs: begins[i] and ends[i] make one window. Negative values lie in
// the past.
std::shared_ptr<ClientBuffCardPack> Pack(int32_t id, std::vector<int64_t> begins, std::vector<int64_t> ends) {
  auto row = std::make_shared<ClientBuffCardPack>();
  row->id = id;
  row->schedule_begin_time_ticks = std::move(begins);
  row->schedule_end_time_ticks = std::move(ends);
  row->card_packs = {23, 24};
  return row;
}

class UserBuffs : public ::testing::Test {
 protected:
  // Starts from an empty store, so a second Load in one test carries no records over from the
  // first; the manager stays the same.
  void Load(const std::vector<std::shared_ptr<ClientBuffCardPack>>& packs) {
    store = UserData::BuffManager();
    store.Update(packs);
    manager.RefreshBuff_CardPack(store);
  }
  // Declared first, so it is constructed before the store and the manager and outlives both.
  progresstest::FakeUtcClock clock;
  UserData::BuffManager store;
  UserBuffManager_Client manager;
};

TEST_F(UserBuffs, TheCurrentWindowIsTheFirstNotEnded) {
  // The first window ended an hour ago, the second runs from -1 h to +1 h and the third is still
  // ahead, so index 1 is current and open.
  UserBuffInfo info(Pack(1, {-2 * kHour, -kHour, kHour}, {-kHour, kHour, 2 * kHour}), nullptr);
  EXPECT_EQ(info.current_index, 1);
  EXPECT_TRUE(info.is_active);
  EXPECT_TRUE(info.CheckEventCardPack(24));
  EXPECT_FALSE(info.CheckEventCardPack(25));

  UserBuffInfo waiting(Pack(2, {kHour, 3 * kHour}, {2 * kHour, 4 * kHour}), nullptr);
  EXPECT_EQ(waiting.current_index, 0);
  EXPECT_FALSE(waiting.is_active);
  clock.Advance(kHour + 1);
  EXPECT_FALSE(waiting.is_active);  // dates are fixed; the index moves on a refresh
  waiting.RefreshCurrentIndex();
  EXPECT_TRUE(waiting.is_active);

  // With every window over, the index is -1 and the accessors answer with an empty list or their
  // kNo values instead of indexing the arrays.
  UserBuffInfo ended(Pack(3, {-2 * kHour}, {-kHour}), nullptr);
  EXPECT_EQ(ended.current_index, -1);
  EXPECT_FALSE(ended.is_set_index());
  EXPECT_FALSE(ended.is_active);
  EXPECT_FALSE(ended.CheckEventCardPack(23));
  EXPECT_TRUE(ended.EventBuffCardPack().empty());
  EXPECT_EQ(ended.current_begin_time(), UserBuffInfo::kNoDate);
  EXPECT_EQ(ended.current_remain_end_time(), UserBuffInfo::kNoRemain);
}

TEST_F(UserBuffs, UnequalWindowArraysUseThePairsThatExist) {
  engine::LogCapture log;
  // Three begins but one end leave a single pair, -1 h to +1 h, which is open now.
  UserBuffInfo info(Pack(4, {-kHour, kHour, 3 * kHour}, {kHour}), nullptr);
  EXPECT_EQ(info.schedule_begin_time.size(), 1u);
  EXPECT_TRUE(info.is_active);
  EXPECT_FALSE(log.texts(engine::LogLevel::kWarning).empty());
}

TEST_F(UserBuffs, TheShownCardPackBuff) {
  Load({Pack(7, {-kHour}, {2 * kHour}), Pack(5, {-kHour}, {kHour})});
  ASSERT_NE(manager.current_buff_cardpack_info(), nullptr);
  EXPECT_EQ(manager.current_buff_cardpack_info()->buff_id(), 5);  // ends first
  EXPECT_EQ(manager.dic_buf_cardpack().begin()->second->buff_id(), 5);  // inserted in the general order

  UserData::BuffManager ties;
  // Both windows are identical; 8, the lower id, is shown although it is listed second.
  ties.Update({Pack(9, {-kHour}, {kHour}), Pack(8, {-kHour}, {kHour})});
  manager.RefreshBuff_CardPack(ties);
  EXPECT_EQ(manager.current_buff_cardpack_info()->buff_id(), 8);

  UserData::BuffManager waiting;
  // None is open: 3 has ended, 1 begins in 3 h and 2 in 1 h. The earlier begin wins, even though 2
  // ends later than 1.
  waiting.Update({Pack(1, {3 * kHour}, {4 * kHour}), Pack(2, {kHour}, {5 * kHour}), Pack(3, {-2 * kHour}, {-kHour})});
  manager.RefreshBuff_CardPack(waiting);
  EXPECT_EQ(manager.current_buff_cardpack_info()->buff_id(), 2);
  EXPECT_EQ(manager.GetActiveInfo(1), nullptr);
  EXPECT_EQ(manager.current_buff_key_info(), nullptr);
}

TEST_F(UserBuffs, KeyBuffsFirstOneWithAWindow) {
  auto ended = std::make_shared<ClientBuffUnpackKey>();
  ended->id = 1;
  ended->schedule_begin_time_ticks = {-2 * kHour};
  ended->schedule_end_time_ticks = {-kHour};
  auto waiting = std::make_shared<ClientBuffUnpackKey>();
  waiting->id = 2;
  waiting->schedule_begin_time_ticks = {kHour, 2 * kHour};
  waiting->schedule_end_time_ticks = {90 * 60'000, 3 * kHour};
  store.Update({ended, waiting});
  manager.RefreshBuff_Key(store);
  ASSERT_NE(manager.current_buff_key_info(), nullptr);
  EXPECT_EQ(manager.current_buff_key_info()->buff_id(), 2);
  EXPECT_EQ(manager.current_buff_key_info()->GetKey(), 3 + 2 * 100);
  // Begins at 1 h and 2 h give 3600 and 7200 seconds; the ends, at 5400 and 10800, are not listed.
  EXPECT_EQ(manager.GetLocalPushTimeList(3, true), (std::vector<int64_t>{3600, 7200}));  // key buffs: begins
}

TEST_F(UserBuffs, PushTimesAreWholeSecondsAhead) {
  // Card pack buffs list their ends: 90'700 ms is cut to 90 seconds, and the end 5 seconds ago is
  // left out.
  Load({Pack(1, {-kHour, -kHour}, {90'700, -5'000})});
  EXPECT_EQ(manager.GetLocalPushTimeList(4, true), (std::vector<int64_t>{90}));
  // An end 400 ms ahead still counts as ahead, so it is listed as 0 and not dropped.
  Load({Pack(2, {-kHour}, {400})});
  EXPECT_EQ(manager.GetLocalPushTimeList(4, true), (std::vector<int64_t>{0}));
  EXPECT_TRUE(manager.GetLocalPushTimeList(4, false).empty());
  EXPECT_TRUE(manager.GetLocalPushTimeList(2, true).empty());
}

TEST_F(UserBuffs, APersonalBuffOpensWithinTheSecond) {
  // The clock stands 250 ms into a second. That remainder is the begin expected below, while the
  // end is the buff's remaining time unchanged.
  clock.Set(1'800'000'000'250);
  UserData::UserBuff buff;
  buff.buff_id = 12;
  buff.expire_remain_time_tick = kHour;
  auto record = UserBuffManager_Client::MakeCardPackBuff(buff);
  EXPECT_EQ(record->id, 12);
  EXPECT_EQ(record->schedule_begin_time_ticks, (std::vector<int64_t>{250}));
  EXPECT_EQ(record->schedule_end_time_ticks, (std::vector<int64_t>{kHour}));
  EXPECT_EQ(record->card_packs, (std::vector<int32_t>{23, 24, 25}));
}

}  // namespace
