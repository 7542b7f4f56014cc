#pragma once
// What the match reads of the player's own data and reports to progression:
// the league group, a private preference, the hero statistics. The player
// data store installs its own; the default knows only the preferences.

#include <cstdint>
#include <string_view>

class MatchEndSecondAckMember;
class MsgPackValue;
class SyncData;

class MatchPlayerData {
 public:
  virtual ~MatchPlayerData() = default;

  static MatchPlayerData& current() { return installed_ != nullptr ? *installed_ : default_data(); }
  static void Install(MatchPlayerData* d) { installed_ = d; }

  virtual int32_t cur_league_group_id() const { return 0; }
  // The player's private device preference of that name; the default
  // while there is no preference store.
  virtual bool getBoolPrivate(std::string_view key, bool default_value) const;
  // The player blocked the other side's emotions for this match (the one
  // device preference the emotion board sets; false without a store).
  virtual bool emotions_blocked() const;
  // A match starts: the statistics collector forgets the facts of any
  // match before (they were judged at its end, or never will be).
  virtual void AddInfo_MatchStart() {}
  // A card put into a deck slot of a member of that team (ranked matches).
  virtual void AddInfo_RegistSlot(int32_t index, int32_t ref_id, bool random_card, int32_t team_type) {
    (void)index, (void)ref_id, (void)random_card, (void)team_type;
  }
  // The in-match statistics collector learns each team's hero.
  virtual void AddInfo_SetHeroID(int32_t team_type, int32_t hero_ref_id) { (void)team_type, (void)hero_ref_id; }
  // A hero-control event returned that team's hero.
  virtual void AddInfo_Hero_Return(int32_t team_type) { (void)team_type; }
  // The collector counts a shown emotion (unit emoticons as emotion 10).
  virtual void AddInfo_Emotion(int32_t team_type, int32_t emotion_id) { (void)team_type, (void)emotion_id; }
  // ---- match end ----
  virtual void AddInfo_BattleResult(int32_t end_reason, bool is_win) { (void)end_reason, (void)is_win; }
  virtual void AddInfo_SuddenDeathMode() {}
  virtual void AddInfo_UpgradeCount() {}
  virtual void CheckConfirmHonorIcon() {}
  virtual void CheckConfirmStoryReward() {}
  // The match reward's key gauge: its remaining charge-time ratio.
  virtual float match_reward_RemainChargeTimeRatio() const { return 0.0f; }
  virtual int64_t unpack_key() const { return 0; }
  virtual int32_t total_season_max_point() const { return 0; }
  // Replaces the card-pack buffs.
  virtual void BuffManager_Update(const MsgPackValue& card_pack_buff_data) { (void)card_pack_buff_data; }
  virtual void SyncData(const ::SyncData& sync_data) { (void)sync_data; }
  virtual void IncrementGameDataRevision() {}
  virtual void ApplyMatchEndAckMember(const MatchEndSecondAckMember& member) { (void)member; }
  virtual void UpdateLeagueID() {}
  // Clears the challenge score info with the season's highest hero score.
  virtual void ClearChallengeScoreInfo(int32_t highest_score) { (void)highest_score; }
  // ---- end of match end ----

 private:
  static MatchPlayerData& default_data() {
    static MatchPlayerData d;
    return d;
  }
  static inline MatchPlayerData* installed_ = nullptr;
};
