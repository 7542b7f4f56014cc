#pragma once
// Records the match log of every match: installed as the match-log service,
// it starts a new log when a match sets its first member up and gives each
// member's rules their record. The log stays the running match's until the
// next match starts one of its own; whoever keeps it past that holds the
// shared pointer.

#include <cstdint>
#include <memory>
#include <vector>

#include "match/log/MatchLog.h"
#include "match/log/MatchLogService.h"
#include "match/log/MatchLog_RecordMember.h"

class MatchManager;

class MatchLogRecorder : public MatchLogService {
 public:
  // The process's recorder, installed as the service; Uninstall restores
  // the service that records nothing.
  static MatchLogRecorder* Install();
  static void Uninstall();
  static MatchLogRecorder* instance();

  // A log with the match's header and no members yet: version 4, the
  // reference data's replay revision, the frame interval, the session's
  // match, server, current frame and training option.
  static std::shared_ptr<MatchLog> CreateLog(const MatchManager* session);

  // A whole log from its bytes (a stored replay, a saved file); throws on
  // any fault, bytes left over included. Installed as the stored replays'
  // reader by Install.
  static std::shared_ptr<MatchLog> ReadLog(const std::vector<uint8_t>& bytes);

  MatchPlayerLog* CreatePlayerLog(MatchBrain& brain) override;
  MatchLog* match_log() override { return log_.get(); }
  std::shared_ptr<MatchLog> match_log_shared() override { return log_; }

 private:
  std::shared_ptr<MatchLog> log_;
  std::vector<std::unique_ptr<MatchLog_RecordMember>> members_;
};
