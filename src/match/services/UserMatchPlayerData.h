#pragma once
// The match's view of the player data store: the league group, the reward
// key gauge, the unpack keys and season points the result screens show, and
// the match end's sync data and league refresh. Nothing here feeds the
// simulation: the match reads it for views and at the end.
//
// Until the store exists every read gives the default's answer.

#include "match/services/MatchPlayerData.h"

class UserMatchPlayerData : public MatchPlayerData {
 public:
  // The one instance, installed as the match's player data.
  static void Install();

  int32_t cur_league_group_id() const override;
  float match_reward_RemainChargeTimeRatio() const override;
  int64_t unpack_key() const override;
  int32_t total_season_max_point() const override;
  void SyncData(const ::SyncData& sync_data) override;
  void IncrementGameDataRevision() override;
  void UpdateLeagueID() override;

  // The statistics of the client-judged missions go to the run's
  // collector (none during a replay); the checks run after a match.
  void AddInfo_MatchStart() override;
  void AddInfo_RegistSlot(int32_t index, int32_t ref_id, bool random_card, int32_t team_type) override;
  void AddInfo_SetHeroID(int32_t team_type, int32_t hero_ref_id) override;
  void AddInfo_Emotion(int32_t team_type, int32_t emotion_id) override;
  void AddInfo_Hero_Return(int32_t team_type) override;
  void AddInfo_BattleResult(int32_t end_reason, bool is_win) override;
  void AddInfo_SuddenDeathMode() override;
  void AddInfo_UpgradeCount() override;
  void CheckConfirmHonorIcon() override;
  void CheckConfirmStoryReward() override;

  // The rows are a buff table's text.
  void BuffManager_Update(const MsgPackValue& card_pack_buff_data) override;
  void ClearChallengeScoreInfo(int32_t highest_score) override;
  // The store applies it; the MVP and rematch values go to the screens.
  void ApplyMatchEndAckMember(const MatchEndSecondAckMember& member) override;

 private:
  // The tree the match end applied last: the member that carries it is not
  // applied twice (a second pass would, among others, take the card-pack
  // points the match-over screen counts from as the new ones).
  const ::SyncData* last_synced_ = nullptr;
};
