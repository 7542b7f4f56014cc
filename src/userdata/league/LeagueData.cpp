/*
 * The code sends server sync data to the player's league, match reward, hero log, milestone and
 * schedule state, and answers simple lookups on it. The three SyncHandler managers register one
 * handler per path in Reset, and each handler writes its table into a held row or map. Before a
 * handler overwrites a rank, a key counter or a season, it saves the old value, so a later read
 * can tell what changed. Milestones come in through PlainSyncWalk instead, and the match schedule
 * is taken from SharedDataManager.
 */
#include "userdata/league/LeagueData.h"

#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/RefDataManager.h"
#include "refdata/league/RefLeague.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/UserDataManager.h"

// Every record the header declares with an EXTERN macro is instantiated here. A new record needs
// both lines, and the single-row or multi-row form must agree between them.
SYNC_RECORD_INSTANTIATE(UserLeague);
SYNC_RECORD_INSTANTIATE(UserLeagueRank);
SYNC_RECORD_INSTANTIATE(UserLeagueRecord);
SYNC_RECORD_INSTANTIATE(UserLeaguePenaltyGuard);
SYNC_RECORD_INSTANTIATE(UserMatchReward);
SYNC_RECORD_INSTANTIATE(UserMatchRewardKey);
MULTI_ROW_RECORD_INSTANTIATE(UserMatchRewardSlot);
MULTI_ROW_RECORD_INSTANTIATE(UserMatchLogHero);
MULTI_ROW_RECORD_INSTANTIATE(UserMilestoneByLeague);

// ---- league ----

void UserLeague::UpdateLeagueID() {
  // Neither maximum can fall here: with maxima of 1000, a cur_point of 900 leaves them alone and
  // 1100 lifts both to 1100.
  cur_season_max_point = std::max(cur_season_max_point, cur_point);
  total_season_max_point = std::max(total_season_max_point, cur_point);
  // The revision moves on each call, even when neither maximum rose.
  UpdateRevision();
}

const RefLeague* UserLeague::cur_ref_league() const {
  // The check comes before the fetch, so an id that has no reference row gives null here and
  // callers need just one null test.
  if (!RefDataManager::ContainsRefData<RefLeague>(cur_league_ref_id)) return nullptr;
  return RefDataManager::GetRefData<RefLeague>(cur_league_ref_id);
}

std::string UserLeague::name() const {
  const RefLeague* row = cur_ref_league();
  return row != nullptr ? row->name() : std::string();
}

std::shared_ptr<const IconSprite> UserLeague::icon_sprite() const {
  const RefLeague* row = cur_ref_league();
  return row != nullptr ? row->icon_sprite() : nullptr;
}

int32_t UserLeague::cur_league_id() const {
  const RefLeague* row = cur_ref_league();
  return row != nullptr ? row->id : 0;
}

// Takes the group from the reference row, not from the synced cur_league_group_id.
int32_t UserLeague::cur_ref_league_group_id() const {
  const RefLeague* row = cur_ref_league();
  return row != nullptr ? row->group_id : 0;
}

void LeagueDataManager::Reset() {
  // The constructor adds no handlers, so Reset must run before sync data can reach this manager.
  // The handlers capture this, so the object has to stay at its address while they are registered.
  SyncHandler::Reset();
  // Dropping the rank row also drops its previous rank, so the next row starts again with
  // prev_rank 0.
  league_rank_.reset();
  AddHandler("/user/league", [this](SyncParam& p) { ApplyLeague(p); });
  AddHandler("/user/league/rank", [this](SyncParam& p) {
    // The old rank has to be saved before the sync writes the new one. Going from 40 to 32 leaves
    // prev_rank at 40 and rank at 32.
    if (league_rank_) league_rank_->UpdatePrevRank();
    SyncDataUser_SingleRowFromTable(league_rank_, p.json_value_data);
    engine::Log("update user_league_rank - {0}", league_rank_->rank);
  });
  AddHandler("/user/league/package", [this](SyncParam& p) {
    // Package data belongs to the package manager, which gets the path and the node. StopChild
    // then keeps this walk from going into the same subtree.
    packages_.Update(p.cur_path, p.sync_data);
    p.StopChild();
  });
  AddHandler("/user/league/record",
             [this](SyncParam& p) { SyncDataUser_SingleRowFromTable(user_league_record_, p.json_value_data); });
  AddHandler("/user/league/penaltyguard",
             [this](SyncParam& p) { SyncDataUser_SingleRowFromTable(user_league_penalty_guard_, p.json_value_data); });
}

void LeagueDataManager::ApplyLeague(SyncParam& param) {
  // Year and seq are copied before the sync replaces them. Year 0 stands for no earlier season.
  int32_t year = league_base_ ? league_base_->cur_season_year : 0;
  int32_t seq = league_base_ ? league_base_->cur_season_seq : 0;
  SyncDataUser_SingleRowFromTable(league_base_, param.json_value_data);
  engine::Log("update user_league");
  // A change of either number counts, so seq 3 to 4 within one year raises the flag. The first row
  // ever received does not, because there is no season to compare it with. The flag is only raised
  // here, never lowered.
  if (year != 0 && (year != league_base_->cur_season_year || seq != league_base_->cur_season_seq)) {
    UserDataManager::instance().SetChangeSeason(UserDataManager::kLeague, true);
    engine::Log("-- Season Change !! -- BattleResult ");
  }
}

// ---- match reward and hero logs ----

float UserMatchReward::RemainChargeTimeRatio() const {
  float minutes = RefCommonConfig::GetValue(Util::MakeHashCode("key_refill_min"));
  double seconds = std::chrono::duration<double>(RemainChargeTime()).count();
  // This returns before the division when the wait is over or the configured period is not
  // positive.
  if (seconds <= 0.0 || minutes <= 0.0f) return 0.0f;
  // With a period of 240 minutes and 3600 seconds left, the result is 3600 / 14400 = 0.25. It is
  // not capped, so a wait longer than the period gives more than 1.
  return static_cast<float>(seconds) / (minutes * 60.0f);
}

void MatchLogManager::Reset() {
  SyncHandler::Reset();
  map_.clear();
  AddHandler("/user/match/log/hero",
             [this](SyncParam& p) { MultiRowDataBase::UpdateDictionary(map_, p.json_value_data); });
}

int32_t MatchLogManager::GetHeroWinCount(int32_t hero_id) const {
  auto log = GetHeroMatchLog(hero_id);
  return log ? log->wins : 0;
}

std::shared_ptr<UserMatchLogHero> MatchLogManager::GetHeroMatchLog(int32_t hero_id) const {
  // The key must be built as GetSlotId builds it, since the map is filled under slot ids. Hero 12
  // with type 1 is looked up as 12001.
  auto it = map_.find(UserMatchLogHero::makeSlotId(hero_id, 1));
  return it == map_.end() ? nullptr : it->second;
}

void MatchRewardManager::Reset() {
  SyncHandler::Reset();
  // The hero logs behind logs_ are not cleared here; MatchLogManager::Reset does that.
  user_match_reward_.reset();
  match_reward_key_.reset();
  slot_map_.clear();
  AddHandler("/user/match/reward",
             [this](SyncParam& p) { SyncDataUser_SingleRowFromTable(user_match_reward_, p.json_value_data); });
  AddHandler("/user/match/reward/key", [this](SyncParam& p) {
    bool held = match_reward_key_ != nullptr;
    // The old counter is saved before the new row lands, so reward_charged_tick gives the
    // difference: 300 followed by 500 reads 200.
    if (held) match_reward_key_->UpdatePrevValue();
    SyncDataUser_SingleRowFromTable(match_reward_key_, p.json_value_data);
    // The first row shows nothing charged.
    if (!held) match_reward_key_->UpdatePrevValue();
  });
  AddHandler("/user/match/reward/slot",
             [this](SyncParam& p) { MultiRowDataBase::UpdateDictionary(slot_map_, p.json_value_data); });
  AddHandler("/user/match/log/hero", [this](SyncParam& p) {
    // Hero logs that arrive through this manager are passed on, so their rows live in
    // MatchLogManager alone.
    logs_.Update(p.cur_path, p.sync_data);
    p.StopChild();
  });
}

// ---- milestones ----

void MilestoneManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown milestone sync_data element!! : ", "can't find milestone sync_data!! : "};
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        // Any other path is refused with false.
        if (path != "/user/milestone/league") return false;
        MultiRowDataBase::UpdateDictionary(dic_user_milestone_by_league_, table);
        // The completion map is derived from the rows, so it must be rebuilt after they are
        // updated.
        UpdateCompletedMilestone();
        return true;
      },
      revision_);
}

void MilestoneManager::UpdateCompletedMilestone() {
  // Starting from an empty map lets points that no longer have a row drop out.
  dic_complete_milestone_.clear();
  for (const auto& [slot, milestone] : dic_user_milestone_by_league_) {
    if (!milestone->isEmpty()) dic_complete_milestone_[milestone->league_point] = milestone->complete;
  }
}

bool MilestoneManager::GetCompleteMilestone(int32_t league_point) const {
  auto it = dic_complete_milestone_.find(league_point);
  // A point without a milestone reads the same as one not yet completed: false.
  return it != dic_complete_milestone_.end() && it->second;
}

// ---- match schedule ----

std::shared_ptr<ClientMatchSchedule> MatchScheduleManager::GetScheduleInfo(const SharedDataManager& shared,
                                                                           int32_t match_type) {
  auto it = shared.dic_client_match_schedule.find(match_type);
  return it == shared.dic_client_match_schedule.end() ? nullptr : it->second;
}

int64_t MatchScheduleManager::UpdateSchedule(const SharedDataManager& shared) {
  // The schedule must be set first, because both following calls read it. A missing schedule
  // stores null, which empties the list and returns -1.
  match_schedule_3v3_ = GetScheduleInfo(shared, kTeamMatchType);
  RefreshMatchRemainTime();
  return GetRemainingTimeTicks();
}

int64_t MatchScheduleManager::GetRemainingTimeTicks() const {
  return match_schedule_3v3_ ? match_schedule_3v3_->next_refresh_remian_time_tick : -1;
}

void MatchScheduleManager::RefreshMatchRemainTime() {
  list_match_remain_time_.clear();
  if (!match_schedule_3v3_) return;
  for (int64_t tick : match_schedule_3v3_->array_next_schedule_remain_time_tick) {
    list_match_remain_time_.push_back(DueTime::FromNow(tick));
  }
}

std::vector<Util::Ticks> MatchScheduleManager::GetMatchScheduleRemainTime() const {
  // One reading of the clock serves the whole list, so the gaps between entries stay exact. Times
  // already passed are not filtered out.
  Util::DateTime now = Util::UtcNow();
  std::vector<Util::Ticks> remain;
  remain.reserve(list_match_remain_time_.size());
  for (Util::DateTime time : list_match_remain_time_) remain.push_back(time - now);
  return remain;
}
