#pragma once
// A member's part of the match log, as the rules see it: applied events,
// mana gained and spent, and the summary changes reported every 10 frames.
// The match-log code provides the real one; a brain without one plays as a
// member without a log.

#include <cstdint>
#include <vector>

#include "match/MatchMessages.h"
#include "match/PlayEvent.h"

class MatchPlayerLog {
 public:
  virtual ~MatchPlayerLog() = default;

  // Whether this log keeps the applied events.
  virtual bool has_event_list() const { return true; }
  virtual void RecordPlayEvent(const PlayEvent& e, int32_t frame) { (void)e, (void)frame; }
  virtual void Record_ManaGain(int32_t frame, float amount, int32_t gain_type) {
    (void)frame, (void)amount, (void)gain_type;
  }
  virtual void Record_ManaSpent(int32_t frame, int32_t type, int32_t amount) {
    (void)frame, (void)type, (void)amount;
  }
  // Adds the changes since the last flush, when there are any, under that
  // member id.
  virtual void flushDiffData(int32_t member_id, std::vector<SummeryData_Member>& list) {
    (void)member_id, (void)list;
  }
};

// Mana gain kinds of the summary.
namespace ManaGainType {
inline constexpr int32_t Normal = 0;
inline constexpr int32_t UnitReturn = 1;
inline constexpr int32_t Unknown = 2;
inline constexpr int32_t Team_Escape = 3;
}  // namespace ManaGainType
