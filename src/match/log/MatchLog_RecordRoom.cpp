/*
 * Remembers the largest capacity each list and counter of ended records reached, and reserves as
 * much in new ones. The wrapper's destructor notes the room and CreateRecord reserves it, both
 * walking the same member-pointer tables. The memory is per thread, so it needs no lock, and a
 * record gains only from those that ended on its own thread.
 */
#include "match/log/MatchLog_RecordRoom.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "match/log/MatchLog_RecordMember.h"

namespace {

// A counter's position here is also its slot in RecordRoom, so an added entry is both noted and
// reserved. internal_mana_gain_type is handled apart because it holds floats and is no IntMap.
constexpr IntMap MatchLog_Summery::*kSummaryCounters[] = {
    &MatchLog_Summery::unit_build_count,   &MatchLog_Summery::unit_kill_count,
    &MatchLog_Summery::building_construct_count, &MatchLog_Summery::building_destroy_count,
    &MatchLog_Summery::mana_gain_timeline, &MatchLog_Summery::mana_spent_timeline,
    &MatchLog_Summery::mana_spent_type,    &MatchLog_Summery::mana_gain_type,
};
constexpr IntMap SummeryData_Member::*kChangeCounters[] = {
    &SummeryData_Member::unit_build_count,   &SummeryData_Member::building_construct_count,
    &SummeryData_Member::mana_gain_timeline, &SummeryData_Member::mana_spent_timeline,
    &SummeryData_Member::mana_spent_type,    &SummeryData_Member::mana_gain_type,
};
constexpr size_t kSummaryCount = std::size(kSummaryCounters);
constexpr size_t kChangeCount = std::size(kChangeCounters);

struct RecordRoom {
  std::array<size_t, kSummaryCount> summary{};
  // For both change records: the one being filled and the spare.
  std::array<size_t, kChangeCount> changes{};
  size_t gain_types = 0;
  size_t unlocks = 0;
  size_t events = 0;
};

RecordRoom& Room() {
  thread_local RecordRoom room;
  return room;
}

template <class Map>
size_t RoomOf(const Map& map) {
  // Capacity, not size: a change record emptied after a flush still counts the room it had grown
  // to.
  return map.values_container().capacity();
}

// Room never shrinks: 40 followed by 25 stays 40.
void Note(size_t& room, size_t taken) { room = std::max(room, taken); }

}  // namespace

void NoteRecordRoom(const MatchLog_Player& record) {
  RecordRoom& room = Room();
  const MatchLog_Summery& s = record.summery;
  for (size_t i = 0; i < kSummaryCount; ++i) Note(room.summary[i], RoomOf(s.*kSummaryCounters[i]));
  for (size_t i = 0; i < kChangeCount; ++i) {
    // A flush swaps the two change records, so either may have grown most; they share one maximum
    // and both get it.
    Note(room.changes[i], RoomOf(s.diff_data.*kChangeCounters[i]));
    Note(room.changes[i], RoomOf(s.spare_diff_data.*kChangeCounters[i]));
  }
  Note(room.gain_types, RoomOf(s.internal_mana_gain_type));
  Note(room.unlocks, s.unit_unlock.capacity());
  Note(room.events, record.event_list.capacity());
}

// A list no record has used yet stays without storage.
template <class List>
void Reserve(List& list, size_t room) {
  if (room > 0) list.reserve(room);
}

void ReserveRecordRoom(MatchLog_Player& record) {
  const RecordRoom& room = Room();
  MatchLog_Summery& s = record.summery;
  for (size_t i = 0; i < kSummaryCount; ++i) Reserve(s.*kSummaryCounters[i], room.summary[i]);
  for (size_t i = 0; i < kChangeCount; ++i) {
    Reserve(s.diff_data.*kChangeCounters[i], room.changes[i]);
    Reserve(s.spare_diff_data.*kChangeCounters[i], room.changes[i]);
  }
  Reserve(s.internal_mana_gain_type, room.gain_types);
  Reserve(s.unit_unlock, room.unlocks);
  Reserve(record.event_list, room.events);
}

// The body runs before log_ is released, so the record can still be read. An index beyond the
// log's members notes nothing.
MatchLog_RecordMember::~MatchLog_RecordMember() {
  if (log_ == nullptr) {
    NoteRecordRoom(own_);
  } else if (index_ < log_->members.size()) {
    NoteRecordRoom(log_->members[index_]);
  }
}
