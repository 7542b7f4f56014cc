#pragma once
// The rules state of a logged player in a replay: set up from the member's
// logged record, it receives the logged events at their frames through the
// same dispatcher a live match uses, so the rules refuse whatever they would
// refuse live. What it applies is recorded into a fresh record; the played
// record stays as it was read.

#include <cstdint>

#include "match/team/MatchBrain_Team3v3.h"
#include "match/log/MatchLog_Player.h"
#include "replay/ChallengeReplayWaves.h"

// In a team match log it applies the team member's rules (it is one); in
// every other log the plain member's.
class MatchBrain_Replay : public MatchBrain_Team3v3 {
 public:
  bool is_replay_player() const override { return true; }

  // No guild badge and no hero report: the replay is no match of the
  // viewer's. The rest as a live member.
  void SetPlayer(int32_t member_id, int32_t client_id, const BattleUserData& user_data,
                 const std::vector<BattleCardItem>& deck_list, const BattleGuildData& guild_data) override;
  // The starting mana was recorded when the match was played.
  void recordInitialManaGain() override {}

  // The member's record as the log holds it (the result screens read its
  // statistics), or null.
  const MatchLog_Player* player_log() const { return _player_log; }
  void set_player_log(const MatchLog_Player* record) { _player_log = record; }

  // ---- team match logs: the team rules, else the plain ones ----
  // A pooled brain's deck of the other kind is made anew.
  void setupDeck(const std::vector<BattleCardItem>& deck_list) override;
  std::unique_ptr<MatchCardDeck> createCardDeck() override;
  IntFloat GetRefillAmount(int32_t type, int32_t boost_level) const override;
  bool showTeamMarker() const override;
  BaseActor* getReturnTargetTownHall(const BaseActor& actor) const override;
  int32_t canAddDeck(int32_t card_index, int32_t slot_index) const override;
  BaseActor* getTownHallToSpawnBuilder() const override;
  BaseActor* getAttackMoveTargetTownHall() const override;
  void TrySendEmotion(int32_t e_type, int32_t emotion_sub_id) override;
  void ProcessSync_Event_Emotion(const PlayEvent& e) override;
  // ---- end of team match logs ----

  // ---- challenge replays ----
  // The member plays a challenge match with the mode's card deck, made
  // anew from its deck list; `is_opponent` for the computer's side, whose
  // deck the challenge mode rebuilds from reference data.
  virtual void SetChallengeCardDeck(bool is_opponent);
  void set_deck_list(std::vector<BattleCardItem> deck_list) { _deck_list = std::move(deck_list); }
  bool is_challenge_mode() const { return _is_challenge_mode; }
  bool is_opponent() const { return _is_opponent; }
  // The challenge's start as live (the log holds no card placements): the
  // opponent without income of its own and its whole deck unlocked, the
  // player with the challenge's mana and its six starting cards; a 3v3
  // member with the 3v3 mana.
  void StartGame() override;
  // The opponent's waves give it their mana.
  void doStep() override;
  void ResetNextSpawnTime(int32_t delay_time);
  int32_t next_wave_frame() const { return _waves.next_wave_frame(); }
  // A challenge card placement: free, unrecorded, only on the player's side.
  void ProcessSync_Event_AddDeckItem(const PlayEvent& e) override;
  // ---- end of challenge replays ----

 private:
  const MatchLog_Player* _player_log = nullptr;
  ChallengeReplayWaves _waves;
  bool _is_challenge_mode = false;
  bool _is_opponent = false;
};
