#pragma once
// Loads the actors the player will soon see, one after the other: their
// heroes in their skins, the actors their open quests are about, the
// standard buildings and, on devices with full-size atlases, the basic
// units and the tutorial's first actors. An actor is loaded once per ref id
// and skin; the first that cannot be loaded under either name fails it.

#include <memory>
#include <vector>

#include "ui/screens/startup/processors/StartupProcessor.h"
#include "userdata/match/BattleCardItem.h"

class StartupProcessor_PrecacheActor : public StartupProcessor {
 public:
  static std::unique_ptr<StartupProcessor_PrecacheActor> create(float begin, float end, ProgressCallback progress,
                                                                ResultCallback result);

  engine::Routine process() override;

  void gatherActorList();
  void gatherForTutorial();
  void addActorList(int32_t ref_id) { addActorList(ref_id, 0); }
  void addActorList(int32_t ref_id, int32_t skin_id);
  void addActorList(const BattleCardItem& item);
  engine::Routine loadActors();
  engine::Routine loadActor(BattleCardItem item, std::shared_ptr<bool> loaded);

  const std::vector<BattleCardItem>& target_actor_list() const { return _target_actor_list; }

 private:
  std::vector<BattleCardItem> _target_actor_list;
};
