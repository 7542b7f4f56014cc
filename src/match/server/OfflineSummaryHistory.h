#pragma once
// The summary reports a client sent, in order, as the offline match server
// keeps them. Like the offline report list (OfflineReportHistory.h), each
// report is stored flat (reports, members, and every member's counter
// entries in one list, six runs per member) and built again only when read,
// and the lists pass, emptied, to the next history on the same thread: a
// match no longer than an earlier one keeps its summaries without
// allocating.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/containers/ReadByIndexIterator.h"
#include "net/wire/SummeryData.h"

class OfflineSummaryHistory {
 public:
  OfflineSummaryHistory();
  ~OfflineSummaryHistory();
  OfflineSummaryHistory(const OfflineSummaryHistory&) = delete;
  OfflineSummaryHistory& operator=(const OfflineSummaryHistory&) = delete;

  // Keeps a copy of `report` after the earlier ones.
  void push_back(const SummeryData& report);
  void clear();

  size_t size() const { return lists_.reports.size(); }
  bool empty() const { return lists_.reports.empty(); }
  // The report at `index` (checked), as it was sent.
  SummeryData at(size_t index) const;
  SummeryData operator[](size_t index) const { return at(index); }
  SummeryData back() const { return at(size() - 1); }

  // Walks the reports in order; each is built when it is read.
  using const_iterator = ReadByIndexIterator<OfflineSummaryHistory, SummeryData>;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Entries the lists hold room for: what a later history can fill without
  // allocating.
  size_t report_capacity() const { return lists_.reports.capacity(); }
  size_t entry_capacity() const { return lists_.entries.capacity(); }

 private:
  // A run of entries on the next level down.
  struct Run {
    uint32_t first = 0;
    uint32_t count = 0;
  };
  struct Report {
    int32_t member_id = 0;
    int32_t frame = 0;
    Run members;
  };
  // A member's fields, its six counters as runs of entries.
  struct Member {
    int32_t member_id = 0;
    int32_t data_mask = 0;
    int32_t tier = 1;
    float mana_gain = 0.0f;
    float mana_spent = 0.0f;
    int32_t tier2_upgrade_frame = 0;
    int32_t tier3_upgrade_frame = 0;
    std::array<Run, 6> counters;
  };
  struct Lists {
    std::vector<Report> reports;
    std::vector<Member> members;
    std::vector<std::pair<int32_t, int32_t>> entries;
    void clear();
  };
  // The emptied lists of the last history that ended on this thread.
  static Lists& Kept();

  Lists lists_;
};
