// Match history kept on storage from earlier matches: a pooled brain's
// reserved frames and the offline server's report list read exactly as on
// fresh storage, whether the match is longer than the last one, shorter, or
// empty, and a match no longer than an earlier one reuses what that one left.
// The offline server's summary list is kept the same way, and a summary
// whose sent change records come back reports what a fresh one reports; a
// match-log record starts with the room earlier records took, and nothing
// else of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/log/MatchLog_RecordMember.h"
#include "match/log/MatchLog_Summery.h"
#include "match/server/OfflineReportHistory.h"
#include "match/server/OfflineSummaryHistory.h"
#include "match/brain/PlayEvent.h"

namespace match_test {
namespace {

// One match's input: the frames with input and how many events each has.
struct FrameInput {
  int32_t frame;
  int32_t events;
  friend bool operator==(const FrameInput&, const FrameInput&) = default;
};
using MatchInput = std::vector<FrameInput>;

struct HistoryCase {
  const char* name;
  std::vector<MatchInput> matches;
};

const MatchInput kShort = {{3, 1}, {10, 2}};
const MatchInput kLong = {{1, 2}, {2, 1}, {10, 3}, {11, 1}, {25, 2}, {40, 1}};
const MatchInput kEmpty = {};

const HistoryCase kCases[] = {
    {"longer after shorter", {kShort, kLong}},
    {"shorter after longer", {kLong, kShort}},
    {"empty between", {kLong, kEmpty, kLong}},
    {"same match twice", {kLong, kLong}},
};

PlayEvent Event(int32_t frame, int32_t k) { return MakePlayEvent(SyncConst::Event_BuildCard, {IntVector2(frame, k)}); }

// Files a match's input the way the offline match does: queued events under
// their frame, reported every tenth frame; every second frame with input
// comes in as a grant instead, as after a reconnect.
void PlayInput(MatchBrain& brain, const MatchInput& input) {
  SyncFrameMember report;
  bool grant = false;
  for (const FrameInput& f : input) {
    if (grant) {
      SyncFrame granted{f.frame, {}};
      for (int32_t k = 0; k < f.events; ++k) granted.event_list.push_back(Event(f.frame, k));
      brain.reserveSync({brain.member_id(), {granted}});
    } else {
      for (int32_t k = 0; k < f.events; ++k) brain.Add_PlayEvent(SyncConst::Event_BuildCard, {IntVector2(f.frame, k)});
      brain.fillReq_SinglePlay(f.frame, false, report);
    }
    grant = !grant;
  }
}

// The frames' nodes, and their event lists' buffers.
struct Storage {
  std::set<const void*> nodes, buffers;
  explicit Storage(const MatchBrain& brain) {
    for (const auto& [frame, f] : brain.reserved_sync_frames()) {
      nodes.insert(&f);
      if (f.event_list.capacity() > 0) buffers.insert(f.event_list.data());
    }
  }
};

bool AllIn(const std::set<const void*>& part, const std::set<const void*>& whole) {
  return std::all_of(part.begin(), part.end(), [&](const void* p) { return whole.contains(p); });
}

TEST(KeptHistoryTest, APooledBrainFilesTheSameFramesAsAFreshOneAndReusesItsNodes) {
  for (const HistoryCase& c : kCases) {
    MatchBrain kept;
    std::set<const void*> earlier_nodes, earlier_buffers;
    std::vector<MatchInput> played;
    size_t longest = 0;
    for (const MatchInput& input : c.matches) {
      kept.Reset(0);
      PlayInput(kept, input);
      MatchBrain fresh;
      fresh.Reset(0);
      PlayInput(fresh, input);
      EXPECT_EQ(kept.reserved_sync_frames(), fresh.reserved_sync_frames()) << c.name;
      // Earlier storage is never freed, so a live address seen before is
      // storage taken back, not new storage. A match no longer than an
      // earlier one takes back nodes only; a repeat of an earlier match
      // also every event buffer.
      const Storage now(kept);
      if (input.size() <= longest) {
        EXPECT_TRUE(AllIn(now.nodes, earlier_nodes)) << c.name;
      }
      if (std::find(played.begin(), played.end(), input) != played.end()) {
        EXPECT_TRUE(AllIn(now.buffers, earlier_buffers)) << c.name;
      }
      earlier_nodes.insert(now.nodes.begin(), now.nodes.end());
      earlier_buffers.insert(now.buffers.begin(), now.buffers.end());
      played.push_back(input);
      longest = std::max(longest, input.size());
    }
  }
}

// Online every frame comes granted, most of them without events. A brain
// pooled into the other member's place meets its events on other frames
// than its nodes held them: the frames without events must not use up the
// nodes with event storage before the frames with events come.
void GrantEveryFrame(MatchBrain& brain, int32_t frames, const MatchInput& input) {
  size_t next = 0;
  for (int32_t frame = 1; frame <= frames; ++frame) {
    SyncFrame granted{frame, {}};
    if (next < input.size() && input[next].frame == frame) {
      for (int32_t k = 0; k < input[next].events; ++k) granted.event_list.push_back(Event(frame, k));
      ++next;
    }
    brain.reserveSync({brain.member_id(), {granted}});
  }
}

TEST(KeptHistoryTest, EveryFrameGrantedTakesBackTheEventStorageForTheFramesWithEvents) {
  const MatchInput early = {{1, 1}, {2, 2}, {4, 1}, {5, 1}};
  const MatchInput late = {{36, 1}, {37, 1}, {39, 2}, {40, 1}};
  const struct {
    const char* name;
    MatchInput first, second;
  } cases[] = {{"late after early", early, late}, {"early after late", late, early}};
  for (const auto& c : cases) {
    MatchBrain kept;
    kept.Reset(0);
    GrantEveryFrame(kept, 40, c.first);
    const Storage before(kept);
    kept.Reset(0);
    GrantEveryFrame(kept, 40, c.second);
    MatchBrain fresh;
    fresh.Reset(0);
    GrantEveryFrame(fresh, 40, c.second);
    EXPECT_EQ(kept.reserved_sync_frames(), fresh.reserved_sync_frames()) << c.name;
    const Storage now(kept);
    EXPECT_TRUE(AllIn(now.nodes, before.nodes)) << c.name;
    EXPECT_TRUE(AllIn(now.buffers, before.buffers)) << c.name;
  }
}

// The reports a match of `input` sends: one per tenth frame, holding the
// frames since the last one, from both members (the second with one event
// less per frame, so members differ in size).
std::vector<SyncReq_SinglePlay> Reports(const MatchInput& input) {
  std::vector<SyncReq_SinglePlay> reports;
  size_t next = 0;
  for (int32_t at = 10; next < input.size(); at += 10) {
    SyncReq_SinglePlay r;
    r.frame = at;
    for (int32_t member = 0; member < 2; ++member) {
      SyncFrameMember m(member);
      for (size_t i = next; i < input.size() && input[i].frame <= at; ++i) {
        SyncFrame f{input[i].frame, {}};
        for (int32_t k = member; k < input[i].events; ++k) f.event_list.push_back(Event(input[i].frame, k));
        m.frame_list.push_back(f);
      }
      if (!m.frame_list.empty()) r.members.push_back(m);
    }
    while (next < input.size() && input[next].frame <= at) ++next;
    reports.push_back(r);
  }
  return reports;
}

size_t EventCount(const std::vector<SyncReq_SinglePlay>& reports) {
  size_t events = 0;
  for (const SyncReq_SinglePlay& r : reports) {
    for (const SyncFrameMember& m : r.members) {
      for (const SyncFrame& f : m.frame_list) events += f.event_list.size();
    }
  }
  return events;
}

TEST(KeptHistoryTest, TheReportListReadsAsSentAndAShorterMatchGrowsNoStorage) {
  for (const HistoryCase& c : kCases) {
    size_t most_reports = 0, most_events = 0;
    for (const MatchInput& input : c.matches) {
      const std::vector<SyncReq_SinglePlay> sent = Reports(input);
      OfflineReportHistory history;
      EXPECT_TRUE(history.empty()) << c.name;  // storage comes over, reports never
      const size_t report_room = history.report_capacity(), event_room = history.event_capacity();
      EXPECT_GE(report_room, most_reports) << c.name;
      EXPECT_GE(event_room, most_events) << c.name;
      for (const SyncReq_SinglePlay& r : sent) history.push_back(r);
      ASSERT_EQ(history.size(), sent.size()) << c.name;
      size_t i = 0;
      for (const SyncReq_SinglePlay& r : history) {
        EXPECT_EQ(r.frame, sent[i].frame) << c.name << " report " << i;
        EXPECT_EQ(r.members, sent[i].members) << c.name << " report " << i;
        ++i;
      }
      const size_t events = EventCount(sent);
      if (sent.size() <= most_reports && events <= most_events) {
        EXPECT_EQ(history.report_capacity(), report_room) << c.name;
        EXPECT_EQ(history.event_capacity(), event_room) << c.name;
      }
      most_reports = std::max(most_reports, sent.size());
      most_events = std::max(most_events, events);
    }
  }
}

// A summary report per frame with input: the player's member with counters
// in the order they changed (a later key first) and the computer's with
// none, so counters and members differ in size.
std::vector<SummeryData> Summaries(const MatchInput& input) {
  std::vector<SummeryData> sent;
  for (const FrameInput& f : input) {
    SummeryData d;
    d.member_id = 0;
    d.frame = f.frame;
    SummeryData_Member& player = d.members.emplace_back(0, 0x3f);
    player.tier = 1 + f.events % 3;
    player.mana_gain = 2.5f * static_cast<float>(f.frame);
    player.tier2_upgrade_frame = f.frame;
    for (int32_t k = f.events; k > 0; --k) player.unit_build_count.insert({100 + k, k});
    player.mana_gain_timeline.insert({f.frame / 10, f.frame});
    if (f.events > 1) player.mana_spent_type.insert({f.events, -f.frame});
    d.members.emplace_back(1, 0);
    sent.push_back(d);
  }
  return sent;
}

TEST(KeptHistoryTest, TheSummaryListReadsAsSentAndAShorterMatchGrowsNoStorage) {
  for (const HistoryCase& c : kCases) {
    size_t most_reports = 0, most_entries = 0;
    for (const MatchInput& input : c.matches) {
      const std::vector<SummeryData> sent = Summaries(input);
      size_t entries = 0;
      for (const SummeryData& d : sent) {
        for (const SummeryData_Member& m : d.members) {
          entries += m.unit_build_count.size() + m.mana_gain_timeline.size() + m.mana_spent_type.size();
        }
      }
      OfflineSummaryHistory history;
      EXPECT_TRUE(history.empty()) << c.name;
      const size_t report_room = history.report_capacity(), entry_room = history.entry_capacity();
      for (const SummeryData& d : sent) history.push_back(d);
      ASSERT_EQ(history.size(), sent.size()) << c.name;
      size_t i = 0;
      for (const SummeryData& d : history) {
        EXPECT_EQ(d.member_id, sent[i].member_id) << c.name << " summary " << i;
        EXPECT_EQ(d.frame, sent[i].frame) << c.name << " summary " << i;
        EXPECT_EQ(d.members, sent[i].members) << c.name << " summary " << i;
        ++i;
      }
      if (sent.size() <= most_reports && entries <= most_entries) {
        EXPECT_EQ(history.report_capacity(), report_room) << c.name;
        EXPECT_EQ(history.entry_capacity(), entry_room) << c.name;
      }
      most_reports = std::max(most_reports, sent.size());
      most_entries = std::max(most_entries, entries);
    }
  }
}

// Records a match's input into a summary, a report every tenth frame: each
// frame's events as unit builds and mana spent, a mana gain every frame, a
// tier every 30th. Returns every change record the reports carried.
std::vector<SummeryData_Member> RecordSummary(MatchLog_Summery& s, const MatchInput& input, bool recycle) {
  std::vector<SummeryData_Member> reported, sent;
  size_t next = 0;
  const int32_t last = input.empty() ? 0 : input.back().frame;
  for (int32_t frame = 1; frame <= last + 10; ++frame) {
    s.Record_ManaGain(frame, 0.5f, frame % 3);
    for (; next < input.size() && input[next].frame == frame; ++next) {
      for (int32_t k = 0; k < input[next].events; ++k) {
        s.Record_UnitBuild(100 + (frame + k) % 4);
        s.Record_ManaSpent(frame, k % 2, 3.0f);
      }
    }
    if (frame % 30 == 0) s.Record_Tier(1 + frame / 30);
    if (frame % 10 != 0) continue;
    s.flushDiffData(0, sent);
    reported.insert(reported.end(), sent.begin(), sent.end());
    if (recycle) {
      for (SummeryData_Member& m : sent) s.recycleDiffData(m);
    }
    sent.clear();
  }
  return reported;
}

TEST(KeptHistoryTest, ASummaryGivenItsSentRecordsBackReportsTheSameChanges) {
  FrameTime::interval = 0.1f;
  for (const HistoryCase& c : kCases) {
    for (const MatchInput& input : c.matches) {
      MatchLog_Summery recycled = MatchLog_Summery::Create(), fresh = MatchLog_Summery::Create();
      EXPECT_EQ(RecordSummary(recycled, input, true), RecordSummary(fresh, input, false)) << c.name;
      EXPECT_EQ(recycled.diff_data, fresh.diff_data) << c.name;
      EXPECT_TRUE(recycled.StoredEquals(fresh)) << c.name;
    }
  }
}

// Room the record's lists hold.
std::vector<size_t> RoomOf(const MatchLog_Player& p) {
  const MatchLog_Summery& s = p.summery;
  return {s.unit_build_count.values_container().capacity(), s.mana_gain_timeline.values_container().capacity(),
          s.mana_spent_type.values_container().capacity(), s.diff_data.unit_build_count.values_container().capacity(),
          p.event_list.capacity()};
}

void RecordEvents(MatchLog_Player& p, const MatchInput& input) {
  for (const FrameInput& f : input) {
    for (int32_t k = 0; k < f.events; ++k) p.RecordPlayEvent(Event(f.frame, k), f.frame);
  }
}

TEST(KeptHistoryTest, ALogRecordStartsWithTheRoomOfEarlierRecordsAndRecordsTheSame) {
  FrameTime::interval = 0.1f;
  MatchBrain brain;
  brain.Reset(0);
  for (const HistoryCase& c : kCases) {
    std::vector<MatchInput> played;
    for (const MatchInput& input : c.matches) {
      MatchLog_RecordMember kept(brain);
      MatchLog_Player& record = kept.record();
      MatchLog_Player plain;
      plain.client_id = record.client_id;
      plain.user_data = record.user_data;
      plain.deck_list = record.deck_list;
      EXPECT_TRUE(record.StoredEquals(plain)) << c.name;
      EXPECT_EQ(record.summery.diff_data, plain.summery.diff_data) << c.name;
      const std::vector<size_t> room = RoomOf(record);
      EXPECT_EQ(RecordSummary(record.summery, input, true), RecordSummary(plain.summery, input, true)) << c.name;
      RecordEvents(record, input);
      RecordEvents(plain, input);
      EXPECT_TRUE(record.StoredEquals(plain)) << c.name;
      // A repeat of an earlier match finds all the room it needs.
      if (std::find(played.begin(), played.end(), input) != played.end()) {
        EXPECT_EQ(RoomOf(record), room) << c.name;
      }
      played.push_back(input);
    }
  }
}

TEST(KeptHistoryTest, TwoLiveReportListsShareNothingAndAReadPastTheEndThrows) {
  OfflineReportHistory first;
  first.push_back(Reports(kShort).front());
  OfflineReportHistory second;
  EXPECT_TRUE(second.empty());
  second.push_back(Reports(kLong).back());
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].members, Reports(kShort).front().members);
  EXPECT_EQ(second.back().frame, Reports(kLong).back().frame);
  EXPECT_THROW(second.at(1), std::out_of_range);
  OfflineSummaryHistory summaries;
  EXPECT_THROW(summaries.at(0), std::out_of_range);
}

}  // namespace
}  // namespace match_test
