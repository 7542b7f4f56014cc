/*
 * Flattens each pushed report into three lists and rebuilds it on demand. push_back appends a
 * report record, its members and the pairs of each member's counters, linking the levels by runs
 * of first index and count; at follows those runs back down. Both directions go through kCounters,
 * so its order decides which map a run belongs to. The constructor and destructor swap the lists
 * with a thread-local spare, so their storage outlives a history.
 */
#include "match/server/OfflineSummaryHistory.h"

#include <stdexcept>

namespace {

// A member's counters, in the order their runs are kept.
constexpr IntMap SummeryData_Member::*kCounters[6] = {
    &SummeryData_Member::unit_build_count,    &SummeryData_Member::building_construct_count,
    &SummeryData_Member::mana_gain_timeline,  &SummeryData_Member::mana_spent_timeline,
    &SummeryData_Member::mana_spent_type,     &SummeryData_Member::mana_gain_type,
};

template <class T>
uint32_t NextIndex(const std::vector<T>& list) {
  return static_cast<uint32_t>(list.size());
}

}  // namespace

void OfflineSummaryHistory::Lists::clear() {
  reports.clear();
  members.clear();
  entries.clear();
}

OfflineSummaryHistory::Lists& OfflineSummaryHistory::Kept() {
  thread_local Lists kept;
  return kept;
}

// Takes the storage the last history on this thread left.
OfflineSummaryHistory::OfflineSummaryHistory() { std::swap(lists_, Kept()); }

// Leaves the storage, emptied, to the next history, unless a history that
// ended meanwhile left more.
OfflineSummaryHistory::~OfflineSummaryHistory() {
  Lists& kept = Kept();
  // Capacities are compared because the spare is always empty. With room for 108 here against 48
  // in the spare, the lists change places and the smaller ones are freed with this object.
  if (lists_.entries.capacity() + lists_.members.capacity() >= kept.entries.capacity() + kept.members.capacity()) {
    lists_.clear();
    std::swap(lists_, kept);
  }
}

void OfflineSummaryHistory::clear() { lists_.clear(); }

void OfflineSummaryHistory::push_back(const SummeryData& report) {
  lists_.reports.push_back(
      {report.member_id, report.frame, {NextIndex(lists_.members), static_cast<uint32_t>(report.members.size())}});
  for (const SummeryData_Member& m : report.members) {
    // This reference stays valid through the loop body, since only the entries list grows below.
    Member& kept = lists_.members.emplace_back();
    kept.member_id = m.member_id;
    kept.data_mask = m.data_mask;
    kept.tier = m.tier;
    kept.mana_gain = m.mana_gain;
    kept.mana_spent = m.mana_spent;
    kept.tier2_upgrade_frame = m.tier2_upgrade_frame;
    kept.tier3_upgrade_frame = m.tier3_upgrade_frame;
    for (size_t c = 0; c < kept.counters.size(); ++c) {
      const IntMap& counter = m.*kCounters[c];
      // The run must be recorded before its entries are appended: with 10 entries kept, a counter
      // of 3 gets {10, 3}, and an empty one {10, 0}.
      kept.counters[c] = {NextIndex(lists_.entries), static_cast<uint32_t>(counter.size())};
      for (const auto& [key, value] : counter) lists_.entries.emplace_back(key, value);
    }
  }
}

SummeryData OfflineSummaryHistory::at(size_t index) const {
  // On an empty history back() asks for size() - 1, which wraps to the largest size_t and throws
  // here too.
  if (index >= lists_.reports.size()) throw std::out_of_range("OfflineSummaryHistory::at");
  const Report& r = lists_.reports[index];
  SummeryData report;
  report.member_id = r.member_id;
  report.frame = r.frame;
  report.members.reserve(r.members.count);
  for (uint32_t i = r.members.first; i < r.members.first + r.members.count; ++i) {
    const Member& kept = lists_.members[i];
    SummeryData_Member& m = report.members.emplace_back(kept.member_id, kept.data_mask);
    m.tier = kept.tier;
    m.mana_gain = kept.mana_gain;
    m.mana_spent = kept.mana_spent;
    m.tier2_upgrade_frame = kept.tier2_upgrade_frame;
    m.tier3_upgrade_frame = kept.tier3_upgrade_frame;
    for (size_t c = 0; c < kept.counters.size(); ++c) {
      const Run& run = kept.counters[c];
      IntMap& counter = m.*kCounters[c];
      for (uint32_t e = run.first; e < run.first + run.count; ++e) counter.insert(lists_.entries[e]);
    }
  }
  return report;
}
