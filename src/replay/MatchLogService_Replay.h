#pragma once
// The match-log service while a replay sets its members up: every member
// gets a fresh record of its own, and no match log is started, so the log
// of the last match played stays as it is.

#include <memory>
#include <vector>

#include "match/log/MatchLogService.h"
#include "match/log/MatchLog_RecordMember.h"

class MatchLogService_Replay : public MatchLogService {
 public:
  MatchPlayerLog* CreatePlayerLog(MatchBrain& brain) override {
    records.push_back(std::make_unique<MatchLog_RecordMember>(brain));
    return records.back().get();
  }

  std::vector<std::unique_ptr<MatchLog_RecordMember>> records;
};
