#pragma once
// The facts of a match that the client judges for two kinds of missions
// the game server cannot see from the result alone: the player-icon
// missions whose names begin with "Client" and the hero story missions.
// The battle reports facts through the AddInfo operations (only through
// sinks: the simulation never reads them back); after a match the checks
// read them, send their updates and reset the collector with `Init`.
//
// One collector for the whole run. Its storage is kept across resets, so a
// match reports without allocating once its keys were seen. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "userdata/managers/progress/FlatIntMap.h"
#include "userdata/managers/progress/InfoCollecterRecords.h"
#include "userdata/managers/progress/ProgressHooks.h"

class RefHonorStoryMission;
struct UserHonorPlayerIconMission;
struct UserHonorStoryMission;

class InfoCollecterClient {
 public:
  struct UpdateInfo {
    int32_t mission_id = 0;
    int32_t process_count = 0;
  };
  // The card every member holds unlocked in the last slot.
  static constexpr int32_t kFixedSlotCard = 407;
  static constexpr int32_t kFixedSlotIndex = 7;
  // The player-icon missions the client judges.
  static constexpr std::array<int32_t, 7> kClientMissions = {12, 22, 24, 25, 26, 29, 32};
  static constexpr int32_t kMissionViewReplay = 29;
  static constexpr int32_t kEndReasonTownHallDestroyed = 2;
  static constexpr int32_t kEndReasonSurrender = 6;
  // The story re-checks one reply chain may run (see `CheckConfirmStoryReward`).
  static constexpr int32_t kMaxStoryRechecks = 8;

  static InfoCollecterClient& instance();
  static void SetServer(HonorMissionServer* server) { server_ = server; }
  static void SetMatchView(CollectorMatchView view) { match_view_ = std::move(view); }

  InfoCollecterClient();

  // ---- reset ----
  void Init();

  // ---- facts ----
  void AddInfo_RegistSlot(int32_t index, int32_t ref_id, bool random_card, int32_t team_type);
  void AddInfo_DeployUnit(int32_t ref_id, int32_t team_type);
  void AddInfo_BattleResult(int32_t end_reason, bool win);
  void AddInfo_CampInfo(int32_t state);
  void AddInfo_MineInfo(int32_t state);
  void AddInfo_UpgradeCount() { ++_castle_upgrade_count; }
  void AddInfo_SuddenDeathMode() { _sudden_death_mode = true; }
  void AddInfo_Kill_ChallengeBoss() { ++_kill_challenge_mode_boss; }
  void AddInfo_SetHeroID(int32_t team_type, int32_t ref_id);
  void AddInfo_Emotion(int32_t team_type, int32_t emotion_id);
  void AddInfo_Hero_Deploy(int32_t team_type);
  void AddInfo_Hero_Attack(int32_t team_type);
  void AddInfo_Hero_AttackHero(int32_t team_type);
  void AddInfo_Hero_UseSkill(int32_t team_type, const std::vector<int32_t>* arr_target_id);
  void AddInfo_Hero_Return(int32_t team_type);
  void AddInfo_Killed_Unit(int32_t dead_unit_id, bool is_hero_attack);

  // ---- player-icon missions ----
  bool CheckConfirmHonorIcon();
  void UpdateConfirmHonor(int32_t mission_id);
  void SendCompleteMission();
  void SendCompleteMission(const std::vector<std::shared_ptr<UserHonorPlayerIconMission>>& icon_mission_array);
  void ShowIconMissionNoti(const std::vector<int32_t>& clear_list);

  // ---- hero story missions ----
  bool CheckConfirmStoryReward(int32_t story_type, int32_t param1, int32_t param2);
  void CheckStroyComplete();
  // The progress one story row gets in this context (0: none).
  int32_t StoryProgress(const RefHonorStoryMission& mission, int32_t story_type, int32_t param1, int32_t param2) const;

  // ---- the facts, read by the checks and tests ----
  std::vector<BattleDeckSlotInfo> _list_player;
  std::vector<BattleDeckSlotInfo> _list_opponent;
  FlatIntMap _killed_units;
  int32_t _end_reason = -1;
  bool _is_win = false;
  bool _sudden_death_mode = false;
  int32_t _castle_upgrade_count = 0;
  int32_t _destroy_opponent_camp_count = 0;
  int32_t _build_camp_count = 0;
  int32_t _destroy_opponent_mine_count = 0;
  int32_t _build_mine_count = 0;
  int32_t _kill_challenge_mode_boss = 0;
  int32_t _match_type = 0;
  int32_t _map_id = 0;
  int32_t _cur_league_id = 0;
  std::vector<UpdateInfo> _list_update;
  std::vector<std::shared_ptr<UserHonorPlayerIconMission>> _check_list;
  std::vector<int32_t> _complete_list;
  std::array<UseEmotionInfo, 2> _use_emotion_info;
  std::array<HeroActionInfo, 2> _hero_action_info;
  std::array<int32_t, 2> hero_ref_id{};

 private:
  struct StoryCheck;
  static bool TeamOk(int32_t team_type) { return team_type == 0 || team_type == 1; }
  int32_t MyTeam() const;
  int32_t OpponentTeam() const;
  void JudgeIconMission(int32_t mission_id);
  void SendIconUpdate(std::shared_ptr<MsgPackMessage> dynm_params);
  void OnIconUpdateReply(const MsgPackMessage& reply);
  engine::Routine _ShowNoti(std::vector<int32_t> complete_list);
  void ShowNotiNow(const std::vector<int32_t>& complete_list);
  bool CheckStory(int32_t story_type, int32_t param1, int32_t param2, int32_t depth);
  void OnStoryReply(const MsgPackMessage& reply, const std::shared_ptr<StoryCheck>& check,
                    const RefHonorStoryMission& mission, int32_t count_before, int32_t progress);

  static inline HonorMissionServer* server_ = nullptr;
  static inline CollectorMatchView match_view_{};
};
