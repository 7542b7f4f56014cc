/*
 * Answers the match's questions about the local player from UserDataManager and passes sync data
 * and refresh requests on to it. Each query and update looks the store up anew through Store();
 * when the store or the part it needs is absent, a query gives 0 and an update does nothing.
 */
#include "match/UserMatchPlayerData.h"

#include "userdata/UserDataManager.h"

namespace {

UserDataManager* Store() { return UserDataManager::is_instance_created() ? &UserDataManager::instance() : nullptr; }

}  // namespace

void UserMatchPlayerData::Install() {
  // Built on the first call and kept until the program ends, so the installed pointer stays valid;
  // a repeated Install hands over the same object.
  static UserMatchPlayerData data;
  MatchPlayerData::Install(&data);
}

int32_t UserMatchPlayerData::cur_league_group_id() const {
  UserDataManager* store = Store();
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
  if (UserDataManager* store = Store()) store->SyncData(&sync_data);
}

void UserMatchPlayerData::IncrementGameDataRevision() {
  UserDataManager* store = Store();
  if (store != nullptr && store->game_data()) store->game_data()->UpdateRevision();
}

void UserMatchPlayerData::UpdateLeagueID() {
  UserDataManager* store = Store();
  if (store != nullptr && store->league()) store->league()->UpdateLeagueID();
}
