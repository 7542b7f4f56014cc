#pragma once
// Makes the members' log parts when a match is set up. The default makes
// none; the match-log code installs the real one.

#include "match/MatchPlayerLog.h"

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

 private:
  static MatchLogService& default_service() {
    static MatchLogService service;
    return service;
  }
  static inline MatchLogService* installed_ = nullptr;
};
