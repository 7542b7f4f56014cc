#pragma once
// The single mode's opponent: two archer towers at frame 1, each wave row
// of the stage level at its time (300 mana and the row's units round cell
// (12, 36)), and a surrender one frame after its last wave is beaten (three
// actors or fewer left: the hall and its towers). It acts only through the
// member's ordinary input operations; the offsets of its units come from the
// shared random source on the input side and travel in the events.

#include <cstdint>
#include <vector>

#include "match/modes/ModeOpponentBrain.h"

class RefSingleModeWave;

class MatchBrain_SingleMode_AI : public ModeOpponentBrain {
 public:
  static constexpr int32_t kWaveMana = 300;

  void Reset(int32_t team_type) override;
  std::unique_ptr<MatchCardDeck> createCardDeck() override;
  void StartGame() override;
  void doStep() override;
  void SingleMode_SpawnCard(int32_t ref_id, int32_t count, RVO::Vector2 pos);
  void SpawnWaveUnit(int32_t ref_id, int32_t count, RVO::Vector2 field_pos);
  void InitBuildingPos();
  void UnlockCardNow_Array();
  // next_wave_frame = the frame that many seconds ahead, 1 for 0 (nothing
  // calls it).
  void ResetNextSpawnTime(int32_t delay_time);

  int32_t TotalWave() const { return static_cast<int32_t>(_ref_wave_list.size()); }
  int32_t TotalMainWave() const { return _total_wave; }
  int32_t next_wave_frame() const { return _next_wave_frame; }
  int32_t end_game_frame() const { return _end_game_frame; }
  const std::vector<const RefSingleModeWave*>& ref_wave_list() const { return _ref_wave_list; }

 private:
  void SpawnWave(int32_t frame);
  void TestEnd(int32_t frame);

  int32_t _next_wave_frame = 0;
  int32_t _end_game_frame = 0;
  std::vector<const RefSingleModeWave*> _ref_wave_list;
  RVO::Vector2 _pos_building[2];
  int32_t _total_wave = 0;
};
