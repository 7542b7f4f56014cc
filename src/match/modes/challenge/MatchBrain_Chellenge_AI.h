#pragma once
// The challenge opponent: no income of its own; each wave gives it the
// wave's mana, all of which it spends on one unit type picked at random
// from its deck (the shared random source, input side), plus the boss on
// boss waves, round cell (12, 36). A type picked for a wave sits out the
// next `prev_unit_count` picks. It acts only through the member's ordinary
// input operations.

#include <cstdint>
#include <vector>

#include "match/modes/ModeOpponentBrain.h"
#include "match/modes/challenge/ChallengeWaves.h"


class MatchBrain_Chellenge_AI : public ModeOpponentBrain {
 public:
  struct PrevCount {
    int32_t actor_ref_id = 0;
    int32_t prev_count = 0;
  };

  void Reset(int32_t team_type) override;
  std::unique_ptr<MatchCardDeck> createCardDeck() override;
  void StartGame() override;
  void doStep() override;
  // The unit type for wave `wave_sequence`, or none when no type may be
  // picked (the wave then sends no units).
  const BattleCardItem* _SelectSpawnUnit(int32_t wave_sequence);
  void Chellenge_SpawnCard(int32_t ref_id, int32_t count, RVO::Vector2 pos);
  // next_wave_frame = the frame that many seconds ahead (nothing calls it).
  void ResetNextSpawnTime(int32_t delay_time);

  const BattleCardItem* NextSpawnActor() const { return _next_spawn_actor; }
  const BattleCardItem* current_spawn_actor() const { return _current_spawn_actor; }
  int32_t next_wave_frame() const { return _waves.next_wave_frame(); }
  const std::vector<PrevCount>& dic_prev_unit() const { return _dic_prev_unit; }

 private:
  void SpawnWave(int32_t frame);
  void ShowNextWave(int32_t wave_id) const;

  ChallengeWaves _waves;
  std::vector<const BattleCardItem*> _list_filtered;
  const BattleCardItem* _current_spawn_actor = nullptr;
  const BattleCardItem* _next_spawn_actor = nullptr;
  // In the order the types were picked.
  std::vector<PrevCount> _dic_prev_unit;
};
