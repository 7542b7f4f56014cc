/*
 * Stores each report by appending its members, frames and events to four flat lists, and rebuilds
 * the nested form on reading by following the index runs. The lists only grow at their ends until
 * they are cleared together, which keeps stored runs valid. Their storage passes from one history
 * to the next through a slot per thread.
 */
#include "match/server/OfflineReportHistory.h"

#include <stdexcept>
#include <utility>

// Clearing a vector keeps its capacity, which is what makes the storage worth handing on.
void OfflineReportHistory::Lists::clear() {
  reports.clear();
  members.clear();
  frames.clear();
  events.clear();
}

OfflineReportHistory::Lists& OfflineReportHistory::Kept() {
  // One slot per thread, so the swaps need no lock; a history leaves its storage on the thread
  // that destroys it.
  thread_local Lists kept;
  return kept;
}

// Takes the storage the last history on this thread left.
OfflineReportHistory::OfflineReportHistory() { std::swap(lists_, Kept()); }

// Leaves the storage, emptied, to the next history, unless a history that
// ended meanwhile left more.
OfflineReportHistory::~OfflineReportHistory() {
  Lists& kept = Kept();
  // Events and frames alone decide: with room for 1000 entries in the slot and 200 here, the slot
  // stays and this storage is freed.
  if (lists_.events.capacity() + lists_.frames.capacity() >= kept.events.capacity() + kept.frames.capacity()) {
    lists_.clear();
    std::swap(lists_, kept);
  }
}

void OfflineReportHistory::clear() { lists_.clear(); }

namespace {

// The position where the next entry of `list` goes, as a run's first index.
template <class T>
uint32_t NextIndex(const std::vector<T>& list) {
  return static_cast<uint32_t>(list.size());
}

}  // namespace

void OfflineReportHistory::push_back(const SyncReq_SinglePlay& report) {
  // The run's start is taken before any member is appended. If two members are already stored, a
  // report with three gets first 2 and count 3.
  Report r{report.frame, {NextIndex(lists_.members), static_cast<uint32_t>(report.members.size())}};
  for (const SyncFrameMember& m : report.members) {
    lists_.members.push_back({m.member_id, {NextIndex(lists_.frames), static_cast<uint32_t>(m.frame_list.size())}});
    for (const SyncFrame& f : m.frame_list) {
      lists_.frames.push_back({f.frame, {NextIndex(lists_.events), static_cast<uint32_t>(f.event_list.size())}});
      lists_.events.insert(lists_.events.end(), f.event_list.begin(), f.event_list.end());
    }
  }
  // Appended last, so `size()` never counts a report whose lower levels were not fully stored
  // because an allocation threw.
  lists_.reports.push_back(r);
}

SyncReq_SinglePlay OfflineReportHistory::at(size_t index) const {
  // Also covers `back()` on an empty history, where `size() - 1` wraps to the largest size_t and
  // ends here.
  if (index >= lists_.reports.size()) throw std::out_of_range("OfflineReportHistory::at");
  const Report& r = lists_.reports[index];
  SyncReq_SinglePlay report;
  report.frame = r.frame;
  report.members.reserve(r.members.count);
  for (uint32_t i = r.members.first; i < r.members.first + r.members.count; ++i) {
    const Member& m = lists_.members[i];
    SyncFrameMember& member = report.members.emplace_back(m.member_id);
    member.frame_list.reserve(m.frames.count);
    for (uint32_t j = m.frames.first; j < m.frames.first + m.frames.count; ++j) {
      const Frame& f = lists_.frames[j];
      const auto first = lists_.events.begin() + f.events.first;
      member.frame_list.push_back({f.frame, std::vector<PlayEvent>(first, first + f.events.count)});
    }
  }
  return report;
}
