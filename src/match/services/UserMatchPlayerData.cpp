/*
 * Connects the match's player-data interface to the user data store, the fact collector and the
 * result screens. Collected facts pass through MatchFactSinks::Collector and are dropped during a
 * replay; reads and updates of user data pass through Store and fall back to 0 or do nothing
 * without one. At a match end, SyncData remembers which tree it applied so that
 * ApplyMatchEndAckMember can recognise it, and UpdateLeagueID comes last and forgets it.
 */
#include "match/services/UserMatchPlayerData.h"

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "match/services/MatchFactSinks.h"
#include "match/services/MatchResultScreens.h"
#include "net/tables/UpdateInfo.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/managers/progress/InfoCollecterClient.h"
#include "userdata/UserDataManager.h"

namespace {

// Tests for existence first, so that instance() is not reached before the store has been created.
UserDataManager* Store() { return UserDataManager::is_instance_created() ? &UserDataManager::instance() : nullptr; }

}  // namespace

void UserMatchPlayerData::Install() {
  // Static because the base class keeps only a raw pointer to it; a repeated Install reuses the
  // same object, last_synced_ included.
  static UserMatchPlayerData data;
  MatchPlayerData::Install(&data);
  MatchFactSinks::InstallMatchView();
}

void UserMatchPlayerData::AddInfo_MatchStart() {
  // In a replay Init is skipped, so the collector is not reset by watching one.
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->Init();
}

void UserMatchPlayerData::AddInfo_RegistSlot(int32_t index, int32_t ref_id, bool random_card, int32_t team_type) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_RegistSlot(index, ref_id, random_card, team_type);
}

void UserMatchPlayerData::AddInfo_SetHeroID(int32_t team_type, int32_t hero_ref_id) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_SetHeroID(team_type, hero_ref_id);
}

void UserMatchPlayerData::AddInfo_Emotion(int32_t team_type, int32_t emotion_id) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_Emotion(team_type, emotion_id);
}

void UserMatchPlayerData::AddInfo_Hero_Return(int32_t team_type) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_Hero_Return(team_type);
}

void UserMatchPlayerData::AddInfo_BattleResult(int32_t end_reason, bool is_win) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_BattleResult(end_reason, is_win);
}

void UserMatchPlayerData::AddInfo_SuddenDeathMode() {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_SuddenDeathMode();
}

void UserMatchPlayerData::AddInfo_UpgradeCount() {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_UpgradeCount();
}

void UserMatchPlayerData::CheckConfirmHonorIcon() {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->CheckConfirmHonorIcon();
}

void UserMatchPlayerData::CheckConfirmStoryReward() {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->CheckConfirmStoryReward(0, 0, 0);
}

int32_t UserMatchPlayerData::cur_league_group_id() const {
  UserDataManager* store = Store();
  // A store without league data reads the same as no store: 0, the base class's own default.
  return store != nullptr && store->league() ? store->league()->cur_ref_league_group_id() : 0;
}

float UserMatchPlayerData::match_reward_RemainChargeTimeRatio() const {
  UserDataManager* store = Store();
  if (store == nullptr || !store->match_reward_manager().match_reward()) return 0.0f;
  return store->match_reward_manager().match_reward()->RemainChargeTimeRatio();
}

int64_t UserMatchPlayerData::unpack_key() const {
  UserDataManager* store = Store();
  return store != nullptr && store->game_data() ? store->game_data()->unpack_key : 0;
}

int32_t UserMatchPlayerData::total_season_max_point() const {
  UserDataManager* store = Store();
  return store != nullptr && store->league() ? store->league()->total_season_max_point : 0;
}

void UserMatchPlayerData::SyncData(const ::SyncData& sync_data) {
  // Kept only as an address to compare with later; it is never read through in this class. It is
  // set even without a store, which is harmless as ApplyMatchEndAckMember then returns early.
  last_synced_ = &sync_data;
  if (UserDataManager* store = Store()) store->SyncData(&sync_data);
}

void UserMatchPlayerData::IncrementGameDataRevision() {
  UserDataManager* store = Store();
  if (store != nullptr && store->game_data()) store->game_data()->UpdateRevision();
}

void UserMatchPlayerData::UpdateLeagueID() {
  // The last step of a match end: the tree it applied is no longer the
  // current one (a later answer may reuse its address).
  last_synced_ = nullptr;
  UserDataManager* store = Store();
  if (store != nullptr && store->league()) store->league()->UpdateLeagueID();
}

void UserMatchPlayerData::BuffManager_Update(const MsgPackValue& card_pack_buff_data) {
  UserDataManager* store = Store();
  const std::string* text = card_pack_buff_data.Get<std::string>();
  // A value that holds no string leaves the current buffs untouched.
  if (store == nullptr || text == nullptr) return;
  try {
    // The text is parsed before Update is entered, so a TableFormatError from parsing is logged
    // and the buffs held stay as they were.
    store->buff_manager().Update(ClientSyncData::GetSyncDataMulti<ClientBuffCardPack>(*text));
  } catch (const TableFormatError& e) {
    engine::LogError("client_buff_card_pack not read : {0}", e.what());
  }
}

void UserMatchPlayerData::ClearChallengeScoreInfo(int32_t highest_score) {
  if (UserDataManager* store = Store()) store->challenge_mode_data_manager().match_end_score_info.Clear(highest_score);
}

void UserMatchPlayerData::ApplyMatchEndAckMember(const MatchEndSecondAckMember& member) {
  UserDataManager* store = Store();
  if (store == nullptr) return;
  // Compares addresses, not contents. If SyncData was just given this member's own tree, applied
  // is true and the store receives false; a member with another tree, an equal copy or none gives
  // true.
  const bool applied = member.sync_data && &*member.sync_data == last_synced_;
  // Cleared once used, so one SyncData call can match at most one member.
  last_synced_ = nullptr;
  MatchEndResults results = store->ApplyMatchEndAckMember(member, !applied);
  MatchResultScreens& screens = MatchResultScreens::current();
  for (int32_t team : {0, 1}) {
    auto t = static_cast<size_t>(team);
    // Either value alone is enough to report the team, the other going along unset; a team with
    // neither causes no call, so the screen is not told of it.
    if (results.mvp_type[t] || results.mvp_member_id[t]) screens.SetMvp(team, results.mvp_type[t], results.mvp_member_id[t]);
  }
  // Any one of the three values makes an offer, and they are passed on together as they stand.
  if (results.rematch_code || results.rematch_end_time_tick || results.rematch_remain_time_tick) {
    screens.SetRematch(results.rematch_code, results.rematch_end_time_tick, results.rematch_remain_time_tick);
  }
}
