#pragma once
// The challenge session, match type 8: a survival match against an opponent
// behind the orc town hall, which takes no damage and sends waves that
// never stop. Before the players are set up it rewrites both decks of the
// start record (the opponent's from the challenge actor rows, built once per
// session; the player's from the draft); both halls stand at tier 3; the
// match clock never runs down, so the match ends when the player's hall
// falls or the player surrenders. It runs offline.
//
// The collection's early-access list is copied at Init: what the opponent
// may field is fixed for the match.

#include <cstdint>
#include <vector>

#include "userdata/match/BattleCardItem.h"
#include "match/session/MatchManager.h"

class MatchManager_Chellenge : public MatchManager {
 public:
  // This mode's running session, null unless one runs (Session<M>()).
  static MatchManager_Chellenge* mode_instance() { return _chellenge_instance; }
  static MatchManager_Chellenge* InitSingleton_Chellenge();

  void Init() override;
  void DestroySingleton() override;
  // The map: "chellenge.battle.map" (the record's own is not used).
  void SetupChellengeMap();
  // Rewrites the decks of the start record; false (logged, the record left
  // as it was) when the record would be misread: not two members, no
  // player deck, no drafted hero. Nothing is set up then.
  static bool SetupChellengeMatch(TcpMapPacket& ack);
  void AddPerformQuest_MatchEndAck() override {}

  int32_t wave_sequence() const { return _wave_sequence; }
  void set_wave_sequence(int32_t v);
  const std::vector<BattleCardItem>& deck_list() const { return _deck_list; }
  int32_t chellenge_card_level() const { return _chellenge_card_level; }
  // Seconds since the start, rounded up.
  int32_t match_chellenge_time() const;
  bool IsEarlyAccess(int32_t ref_id) const;

  void VisitModeState(MatchStateVisitor& visitor) const override;

 protected:
  MatchBrain* CreatePlayerBrain(const MatchStartMember& member) override;
  void SpawnTownHalls() override;
  void doStep() override;

 private:
  static inline MatchManager_Chellenge* _chellenge_instance = nullptr;

  int32_t _wave_sequence = 0;
  std::vector<BattleCardItem> _deck_list;
  int32_t _chellenge_card_level = 1;
  std::vector<int32_t> _early_access;
};
