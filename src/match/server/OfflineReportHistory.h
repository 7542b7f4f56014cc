#pragma once
// The offline reports a client sent, in order, as the offline match server
// keeps them: every report of the match, read back whole by whoever checks
// what was sent.
//
// A report is a tree of lists (members, their frames, each frame's events);
// copying it as such would allocate every list again for every report.
// Here the tree is stored flat, one list per level, each entry naming its
// run of entries on the next level, and a report is built again only when it
// is read. The lists keep their storage when a history ends: the next
// history on the same thread takes it over (storage only, never a report),
// so a match no longer than an earlier one keeps its reports without
// allocating.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/containers/ReadByIndexIterator.h"
#include "net/wire/LockstepMessages.h"
#include "net/wire/PlayEvent.h"

class OfflineReportHistory {
 public:
  OfflineReportHistory();
  ~OfflineReportHistory();
  OfflineReportHistory(const OfflineReportHistory&) = delete;
  OfflineReportHistory& operator=(const OfflineReportHistory&) = delete;

  // Keeps a copy of `report` after the earlier ones.
  void push_back(const SyncReq_SinglePlay& report);
  void clear();

  size_t size() const { return lists_.reports.size(); }
  bool empty() const { return lists_.reports.empty(); }
  // The report at `index` (checked), as it was sent.
  SyncReq_SinglePlay at(size_t index) const;
  SyncReq_SinglePlay operator[](size_t index) const { return at(index); }
  SyncReq_SinglePlay back() const { return at(size() - 1); }

  // Walks the reports in order; each is built when it is read.
  using const_iterator = ReadByIndexIterator<OfflineReportHistory, SyncReq_SinglePlay>;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Entries the lists hold room for: what a later history can fill without
  // allocating.
  size_t report_capacity() const { return lists_.reports.capacity(); }
  size_t event_capacity() const { return lists_.events.capacity(); }

 private:
  // A run of entries on the next level down.
  struct Run {
    uint32_t first = 0;
    uint32_t count = 0;
  };
  struct Report {
    int32_t frame = 0;
    Run members;
  };
  struct Member {
    int32_t member_id = 0;
    Run frames;
  };
  struct Frame {
    int32_t frame = 0;
    Run events;
  };

  struct Lists {
    std::vector<Report> reports;
    std::vector<Member> members;
    std::vector<Frame> frames;
    std::vector<PlayEvent> events;
    void clear();
  };
  // The emptied lists of the last history that ended on this thread.
  static Lists& Kept();

  Lists lists_;
};
