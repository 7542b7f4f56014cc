#pragma once
// Makes the members' log parts when a match is set up. The default makes
// none; the match-log code installs the real one.

#include <memory>

#include "match/log/MatchPlayerLog.h"

class MatchLog;

class MatchBrain;

class MatchLogService {
 public:
  virtual ~MatchLogService() = default;

  static MatchLogService& current() { return installed_ != nullptr ? *installed_ : default_service(); }
  static void Install(MatchLogService* service) { installed_ = service; }

  // The log part of the brain's member, owned by the service until the
  // next match, or null for none.
  virtual MatchPlayerLog* CreatePlayerLog(MatchBrain& brain) {
    (void)brain;
    return nullptr;
  }
  // The running match's log, or null when the match keeps none. The end of
  // the match stores its length and the server's two answers in it.
  virtual MatchLog* match_log() { return nullptr; }
  // The same log, shared: a battle-log entry holds it past the next match.
  virtual std::shared_ptr<MatchLog> match_log_shared() { return nullptr; }

 private:
  static MatchLogService& default_service() {
    static MatchLogService service;
    return service;
  }
  static inline MatchLogService* installed_ = nullptr;
};
