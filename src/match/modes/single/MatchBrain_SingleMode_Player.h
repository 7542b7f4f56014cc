#pragma once
// The single mode's player: the stage's start mana and a fixed refill that
// never grows, every stage card in its slot and unlocked from the start,
// the wave rows' mana gifts at their frames, and the tips of league 1's
// first levels.

#include <cstdint>
#include <vector>

#include "match/brain/MatchBrain.h"

class RefSingleModeScript;
class RefSingleModeWave;

class MatchBrain_SingleMode_Player : public MatchBrain {
 public:
  void Reset(int32_t team_type) override;
  std::unique_ptr<MatchCardDeck> createCardDeck() override;
  void StartGame() override;
  void doStep() override;
  void Check_n_Upgrade_TownHall() override {}
  // The base upgrade test (nothing calls it).
  void Check_N_UpgradeTownHall() { MatchBrain::Check_n_Upgrade_TownHall(); }
  // Nothing calls these.
  void ResetNextScriptTime(int32_t delay_time);
  void ResetNextWaveTime(int32_t delay_time);
  // The stage cards, after hero, mine, camp and (when the deck has one) the
  // town hall, into slots 0, 1, 2, ... unlocked at once.
  void UnlockCardNow_SelectedCard();

  int32_t next_wave_frame() const { return _next_wave_frame; }
  int32_t next_script_frame() const { return _next_script_frame; }
  int32_t next_script_index() const { return _next_script_index; }

 private:
  void ShowDueTip(int32_t frame);
  void GiveDueMana(int32_t frame);

  std::vector<const RefSingleModeScript*> _ref_script_list;
  const RefSingleModeScript* _next_script = nullptr;
  int32_t _next_script_index = 0;
  int32_t _next_script_frame = 0;
  int32_t _next_wave_frame = 0;
  std::vector<const RefSingleModeWave*> _ref_wave_list;
};
