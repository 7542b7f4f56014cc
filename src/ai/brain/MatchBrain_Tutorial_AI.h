#pragma once
// The tutorial opponent: no thinking, a fixed script per tutorial step.
// Most script entries wait for a release: an entry runs once the spawn
// frame is set and reached, and most clear it again, so the tutorial
// director paces the opponent through ResetNextSpawnTime. Its battle spawns
// go through the ordinary input path (mana topped up when short); its
// opening buildings, hero size and hero health go straight to the field.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"
#include "match/brain/MatchBrain.h"

class AIInput;
class DominationData;
class MatchManager_Tutorial;

class MatchBrain_Tutorial_AI : public MatchBrain {
 public:
  // The radius, in cells, of the search for a free cell.
  static constexpr int32_t snap_to_safe_size = 10;

  struct UnitSet {
    int32_t ref_id = 0;
    int32_t count = 0;
  };

  MatchBrain_Tutorial_AI();
  ~MatchBrain_Tutorial_AI() override;

  bool is_ai() const override { return true; }
  // Every script field back to its first value: a brain from the pool
  // plays its next battle as a new one would.
  void Reset(int32_t team_type) override;
  void SetPlayer(int32_t member_id, int32_t client_id, const BattleUserData& user_data,
                 const std::vector<BattleCardItem>& deck_list, const BattleGuildData& guild_data) override;
  void StartGame() override;
  void doStep() override;
  bool TrySpawnCard(MatchCard& card, IntVector2 cell_pos, int32_t try_spawn_count, RVO::Vector2 field_pos,
                    RVO::Vector2 drop_ship_start_pos) override;
  void SpawnBuilder(Building* target_building) override;
  // The opponent never upgrades its town hall on its own.
  void Check_n_Upgrade_TownHall() override {}
  virtual bool CanSpawn(int32_t domination_type, int32_t x, int32_t y, bool is_air_unit);

  // The opening, once the town halls stand.
  bool has_scripted_opening() const override { return true; }
  void StartSpawnBuilding() override;
  void VisitModeState(MatchStateVisitor& v) const override;

  // The opponent of the running tutorial, when it is this class.
  static MatchBrain_Tutorial_AI* Of(const MatchManager_Tutorial& session);

  // ---- the director's hooks ----
  void ResetNextSpawnTime(float delay_time);
  void ResetNextBuildingSpawnTime(float delay_time);
  void UseSkill(float delay_time);
  void RemoveActorBuff();
  void UseHeroSkill_Return_TutorialAI();
  // ---- end of the director's hooks ----

  // The scripted spawn: the card from the deck, a safe cell, mana topped up
  // when short, then the ordinary input path.
  void Tutorial_SpawnCard(int32_t ref_id, int32_t count, RVO::Vector2 field_pos);
  // `count` spawns of the card, the first now, then one every `term` s.
  void SpawnIntervalActorOneType(int32_t ref_id, RVO::Vector2 field_pos, int32_t count, float term);
  bool SnapToSafeDomination(int32_t domination_type, bool is_air_unit, IntVector2& cell, RVO::Vector2& field_pos);

  int32_t tutorial_step() const { return tutorial_step_; }
  int32_t next_spawn_frame() const { return next_spawn_frame_; }
  int32_t next_spawn_building() const { return next_spawn_building_; }
  int32_t building_index() const { return building_index_; }
  int32_t spawn_unit_index() const { return spawn_unit_index_; }
  int32_t sub_index() const { return sub_index_; }
  bool init_building() const { return init_building_; }
  const std::vector<UnitSet>& list_unit_set() const { return list_unit_set_; }

 private:
  void InitBuildingPos_Step0();
  void InitBuildingPos_Step1();
  void InitBuilding_QuestStep2();
  void InitBuilding_QuestStep1();
  void doStep_Tutorial_Step0();
  void doStep_Tutorial_Step1();
  void SpanUnit();
  void SpawnBuilding();
  void doStep_TutorialQuest_Step2();
  void doStep_TutorialQuest_Step1();
  bool Released() const;
  // The opening's direct placement of a card at a cell.
  BaseActor* SpawnOpeningCard(int32_t ref_id, int32_t x, int32_t y);
  void RaiseCampsWithMana();
  RVO::Vector2 CellPos(int32_t x, int32_t y) const;
  int32_t FramesFromNow(float seconds) const;
  void SetScaleHeroActor();
  engine::Routine _SpawnIntervalActor(std::vector<RVO::Vector2> positions, std::vector<int32_t> ids, float term);
  engine::Routine _UseSkill(float delay_time);
  engine::Routine _SetScaleHeroActor();

  DominationData* domination_ = nullptr;
  std::unique_ptr<AIInput> cells_;
  int32_t tutorial_step_ = 0;
  int32_t next_spawn_frame_ = 0;
  int32_t next_spawn_building_ = 0;
  int32_t building_index_ = -1;
  bool init_building_ = false;
  std::vector<RVO::Vector2> pos_building1_;
  std::vector<UnitSet> list_unit_set_;
  std::array<std::array<int32_t, 2>, 2> arr_unit_set_{};
  int32_t sub_index_ = 0;
  int32_t spawn_unit_index_ = -1;
};
