#pragma once
// What a match reports to the progression managers: quest events, the
// card-pack buff display and the reactivation milestones. The managers
// install their own; the default does nothing.

#include <cstdint>

#include "foundation/maths/IntVector2.h"

class BaseActor;
class MatchLog;
class TcpMapPacket;

// A quest event: of the match's end (type 3, 11 in training, 13 in single
// mode: the match log and both end answers), or of the local player's play
// (an applied event, a construction, a unit, a building activated or
// destroyed, a tier upgrade: a value such as the reference id, and for a
// construction the cell and the actor).
struct PerformQuestEvent {
  static constexpr int32_t MatchEnd = 3;
  static constexpr int32_t MatchEnd_Training = 11;
  static constexpr int32_t MatchEnd_SingleMode = 13;
  static constexpr int32_t PlayEvent = 1;
  static constexpr int32_t ConstructBuilding = 4;
  static constexpr int32_t DestroyBuilding = 5;
  static constexpr int32_t UnitBuild = 6;
  static constexpr int32_t BuildingActivated = 10;
  static constexpr int32_t UpgradeTownHall = 12;

  int32_t type = MatchEnd;
  const MatchLog* match_log = nullptr;
  const TcpMapPacket* first_ack = nullptr;
  const TcpMapPacket* second_ack = nullptr;
  int32_t value = 0;
  IntVector2 cell;
  const BaseActor* actor = nullptr;
  // The tutorial battle of a match-end event; -1 for every other match.
  int32_t tutorial_step = -1;
  // An applied input (type 1): `value` is its type, this its parameter.
  int32_t play_param_i = 0;
};

class MatchProgression {
 public:
  virtual ~MatchProgression() = default;

  static MatchProgression& current() { return installed_ != nullptr ? *installed_ : default_progression(); }
  static void Install(MatchProgression* p) { installed_ = p; }

  // The quest performer queues the event.
  virtual void PerformQuest_AddEvent(const PerformQuestEvent& e) { (void)e; }
  virtual void RefreshBuff_CardPack() {}
  // A replay has started: its viewing counts for quests and missions (the
  // replay's own happenings report nothing).
  virtual void OnReplayStart() {}
  virtual void InitCanGetReactivationMilestone() {}

 private:
  static MatchProgression& default_progression() {
    static MatchProgression p;
    return p;
  }
  static inline MatchProgression* installed_ = nullptr;
};
