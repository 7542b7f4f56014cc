#pragma once
// What a match reports to the progression managers: quest events, the
// card-pack buff display and the reactivation milestones. The managers
// install their own; the default does nothing.

#include <cstdint>

class MatchLog;
class TcpMapPacket;

// A quest event of the match's end: the match log and both end answers.
// Type 3 for a match end, 11 in training, 13 in single mode.
struct PerformQuestEvent {
  static constexpr int32_t MatchEnd = 3;
  static constexpr int32_t MatchEnd_Training = 11;
  static constexpr int32_t MatchEnd_SingleMode = 13;

  int32_t type = MatchEnd;
  const MatchLog* match_log = nullptr;
  const TcpMapPacket* first_ack = nullptr;
  const TcpMapPacket* second_ack = nullptr;
};

class MatchProgression {
 public:
  virtual ~MatchProgression() = default;

  static MatchProgression& current() { return installed_ != nullptr ? *installed_ : default_progression(); }
  static void Install(MatchProgression* p) { installed_ = p; }

  // The quest performer queues the event.
  virtual void PerformQuest_AddEvent(const PerformQuestEvent& e) { (void)e; }
  virtual void RefreshBuff_CardPack() {}
  virtual void InitCanGetReactivationMilestone() {}

 private:
  static MatchProgression& default_progression() {
    static MatchProgression p;
    return p;
  }
  static inline MatchProgression* installed_ = nullptr;
};
