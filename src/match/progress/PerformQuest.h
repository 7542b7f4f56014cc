#pragma once
// The quest progress queue: happenings are posted as events and, at most
// every half second of real time, a pass weighs every event against every
// quest in progress by the quest's type. A progress change marks the quest
// dirty; the player data pushes it on its next one-second push. A match's
// end makes the next frame run a pass. Events posted while a pass runs wait
// for the next one.
//
// Events are pooled records reset whole on reuse; posting from the
// simulation step allocates only while the pool grows. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "match/progress/PerformQuestRecord.h"

class RefQuest;
struct PerformQuestEvent;
struct UserQuest;

class PerformQuest : public engine::Component {
 public:
  static constexpr int32_t PlayEvent = 1;
  static constexpr int32_t CompleteQuest = 2;
  static constexpr int32_t MatchEnd = 3;
  static constexpr int32_t ConstructBuilding = 4;
  static constexpr int32_t DestroyBuilding = 5;
  static constexpr int32_t UnitBuild = 6;
  static constexpr int32_t WatchReplay = 7;
  static constexpr int32_t LevelUpCard = 8;
  static constexpr int32_t BuyCard_RoadShop = 9;
  static constexpr int32_t BuildingActivated = 10;
  static constexpr int32_t MatchEnd_Training = 11;
  static constexpr int32_t UpgradeTownHall = 12;
  static constexpr int32_t MatchEnd_SingleMode = 13;
  static constexpr int32_t UpdateSingleMode = 14;
  static constexpr float kPassInterval = 0.5f;

  // Made on a scene object "PerformQuest" on first use (none without an engine).
  static PerformQuest* instance();
  static void DestroyInstance();
  ~PerformQuest() override;

  // A happening of the match (its end included: the facts are read now).
  void AddEvent(const PerformQuestEvent& e);
  // A happening outside the match: its type and parameter.
  void AddEvent(int32_t type, int32_t param_i);
  void AddEvent(const RefQuest& completed_quest);

  void Update() override;
  void ProcessEvents();

  size_t waiting_count() const { return _event_list.size(); }
  size_t pool_size() const { return pool_.size(); }
  // The quests a pass looks at; the player data's quest list when unset.
  static inline std::vector<UserQuest*> (*quest_source)() = nullptr;

 private:
  PerformQuestRecord* Pop();
  void Append(PerformQuestRecord* record);
  void Perform(UserQuest& quest);

  std::vector<PerformQuestRecord*> _event_list;
  std::vector<PerformQuestRecord*> _event_list_in_perform;
  std::vector<PerformQuestRecord*> pool_;
  // Shared, so the component stays copyable as every component is.
  std::vector<std::shared_ptr<PerformQuestRecord>> owned_;
  double _next_process_time = 0.0;
  bool _process_event = false;
};
