/*
 * Keeps the `SkillData` views built from the skill tables and the player's records, and answers
 * level, value and rate questions from them. `RefreshSkillMaxLevel` has to run before
 * `RefreshSkillData`, because each view copies its maximum level when it is built. Upgrade and
 * reset share one path: a local check, the server request, the sync of the reply into the player
 * data, a rebuild of the views, and last the callback. Points come from `standing_source` when it
 * is set, otherwise from the player data.
 */
#include "userdata/managers/skills/SkillManager_Client.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefRows.h"
#include "refdata/research/RefSkill.h"
#include "refdata/research/RefSkillLevel.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/events/EventData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/purchases/PartialBuyItemManager_Client.h"
#include "userdata/managers/progress/ProgressReplies.h"
#include "userdata/managers/skills/SkillExtensionClass.h"

namespace {

// Ids below this are found by index.
constexpr int32_t kIndexedIds = 64;

// League and coin data are tested separately, so one missing part leaves only its own numbers at
// 0.
SkillStanding FromPlayerData() {
  SkillStanding s;
  if (!UserDataManager::is_instance_created()) return s;
  UserDataManager& data = UserDataManager::instance();
  if (const auto& league = data.league()) {
    s.cur_point = league->cur_point;
    s.best_point = league->total_season_max_point;
  }
  if (const auto& coin = data.coin_manager().coin()) s.skill_point = coin->skill_point;
  return s;
}

// Reading the code may throw on a malformed reply. Catching it here lets the failure still be
// logged and the caller's callback still run.
int32_t ErrorCode(const MsgPackMessage& reply) {
  try {
    return reply.error_code();
  } catch (const std::exception&) {
    return -1;  // no readable result
  }
}

}  // namespace

SkillManager_Client& SkillManager_Client::instance() {
  static SkillManager_Client manager;
  return manager;
}

SkillStanding SkillManager_Client::standing() const { return standing_source ? standing_source() : FromPlayerData(); }

void SkillManager_Client::Init() {
  RefreshSkillMaxLevel();
  RefreshSkillData();
}

void SkillManager_Client::RefreshSkillMaxLevel() {
  max_levels_.clear();
  RefRows::ForEach<RefSkillLevel>([this](const RefSkillLevel& row) {
    // `emplace` keeps an existing entry, so the first row of a skill sets the level and later rows
    // can only raise it: levels 1, 3, 2 end at 3.
    auto [it, added] = max_levels_.emplace(row.id, row.level);
    if (!added) it->second = std::max(it->second, row.level);
  });
}

// Drops all views and builds new ones, which also empties their rate caches. A pointer from `Find`
// must not be kept across this call; a shared pointer handed out earlier stays valid but shows the
// old rows.
void SkillManager_Client::RefreshSkillData() {
  skills_.clear();
  order_.clear();
  RefRows::ForEach<RefSkill>([this](const RefSkill& skill) {
    const int32_t max_level = GetSkillMaxLevel(skill.id);
    auto learned = SkillExtensionClass::GetUserSkill(skill.id);
    auto data = learned != nullptr ? SkillData::Make(learned, max_level) : SkillData::Make(skill.id, max_level);
    // A skill whose needed level row is missing gets no view, and a repeated id keeps its first
    // one. The id joins `order_` only after the insert, so both containers hold the same ids.
    if (data == nullptr || !skills_.emplace(data->skill_id, data).second) return;
    order_.push_back(data->skill_id);
  });
  // Rebuilt after `skills_` is complete, since it holds plain pointers to views that `skills_`
  // owns.
  by_id_.clear();
  for (const auto& [id, data] : skills_) {
    if (id < 0 || id >= kIndexedIds) continue;
    // Grows only to the highest small id: ids 3 and 12 give 13 slots, and the slots without a
    // skill stay null, which `Find` returns as no view.
    if (static_cast<size_t>(id) >= by_id_.size()) by_id_.resize(static_cast<size_t>(id) + 1, nullptr);
    by_id_[static_cast<size_t>(id)] = data.get();
  }
}

int32_t SkillManager_Client::GetSkillMaxLevel(int32_t id) const {
  auto it = max_levels_.find(id);
  return it != max_levels_.end() ? it->second : -1;
}

std::vector<std::shared_ptr<SkillData>> SkillManager_Client::list_skill_data() const {
  std::vector<std::shared_ptr<SkillData>> list;
  list.reserve(order_.size());
  // `at` cannot miss here, because `order_` and `skills_` are filled together.
  for (int32_t id : order_) list.push_back(skills_.at(id));
  return list;
}

std::shared_ptr<SkillData> SkillManager_Client::GetSkillData(int32_t skill_id) const {
  auto it = skills_.find(skill_id);
  return it != skills_.end() ? it->second : nullptr;
}

const SkillData* SkillManager_Client::FindUnindexed(int32_t skill_id) const {
  auto it = skills_.find(skill_id);
  return it != skills_.end() ? it->second.get() : nullptr;
}

bool SkillManager_Client::CheckLearnedSkill() const {
  return std::any_of(skills_.begin(), skills_.end(), [](const auto& entry) { return entry.second->LearnedSkill(); });
}

bool SkillManager_Client::CheckPossibleUpgrade(int32_t id) const {
  const SkillData* data = Find(id);
  return data != nullptr && standing().skill_point >= data->need_skill_point();
}

// Gives the level in force during a penalty, otherwise the learned one; 0 for an unknown or
// unlearned skill.
int32_t SkillManager_Client::GetCurrent_SKillLevel(int32_t id) const {
  const SkillData* data = Find(id);
  if (data == nullptr) return 0;
  const SkillStanding s = standing();
  return data->isPenalty(s) ? data->penalty_level(s) : data->current_level();
}

float SkillManager_Client::getCurrentSkillLevel_OriValue(int32_t id, bool check_penalty) const {
  const SkillData* data = Find(id);
  if (data == nullptr) return 0.0f;
  const SkillStanding s = standing();
  // Without `check_penalty` the learned level's value is returned even while a penalty applies.
  return check_penalty && data->isPenalty(s) ? data->current_apply_level_ori_value(s) : data->current_level_ori_value();
}

int32_t SkillManager_Client::getCurrentSkillLevel_Value(int32_t id, bool check_penalty) const {
  const SkillData* data = Find(id);
  if (data == nullptr) return 0;
  const SkillStanding s = standing();
  return check_penalty && data->isPenalty(s) ? data->current_apply_level_value(s) : data->current_level_value();
}

// The kept answer is out of date (or the points come from elsewhere).
float SkillManager_Client::WorkOutValueRate(int32_t id, bool check_penalty) const {
  const SkillData* data = Find(id);
  // With no view the rate is that of a zero value: 1 for a multiplier skill, 0 for an additive
  // one.
  if (data == nullptr) return SkillExtensionClass::getValueRate(id, 0.0f);
  // The inline read in the header skips the cache when `standing_source` is set, so the source is
  // asked here on each call.
  const int32_t point = standing_source ? standing_source().cur_point : PlayerLeaguePoint();
  SkillData::RateCache& cache = data->rate_cache;
  // A new cache has level -1, which differs from the 0 of an unlearned skill, so the first
  // question works the rate out. Only one answer is kept per skill: switching `check_penalty` back
  // and forth works it out again each time.
  if (cache.level != LearnedLevel(*data) || cache.point != point || cache.check_penalty != check_penalty) {
    cache = {point, LearnedLevel(*data), check_penalty,
             SkillExtensionClass::getValueRate(id, getCurrentSkillLevel_OriValue(id, check_penalty))};
  }
  return cache.rate;
}

void SkillManager_Client::CallProtocol_Update(int32_t id, std::function<void(int32_t)> callback) {
  if (!CheckPossibleUpgrade(id)) {
    if (callback) callback(call_result_failed_need_point);
    return;
  }
  if (server_ == nullptr) {  // nothing to ask: a failed call, never a success
    engine::LogError("upgrade call without a server");
    if (callback) callback(call_result_failed_call);
    return;
  }
  // The reply handler captures `this`, so the manager must still exist when the reply comes. An
  // empty callback is allowed on each path.
  server_->Upgrade_Skill(id, [this, callback = std::move(callback)](const MsgPackMessage& reply) {
    if (!ProgressReplies::Succeeded(reply)) {
      engine::LogError("upgrade call failed code : {0}, msg : {1}", ErrorCode(reply),
                       ProgressReplies::ErrorText(reply));
      if (callback) callback(call_result_failed_call);
      return;
    }
    // The sync must come before the rebuild, because the views take their learned records from the
    // player data. The callback runs last, so it already sees the new level.
    if (ProgressReplies::SyncNode(reply) != nullptr) ProgressReplies::ApplySync(reply);
    RefreshSkillData();
    if (callback) callback(call_result_succeeded);
  });
}

void SkillManager_Client::CallProtocol_Reset(std::function<void(bool)> callback) {
  // The price is checked before the request, so a reset that cannot be paid is never sent.
  if (!PartialBuyItemManager_Client::instance().CheckPurchasePossible(SkillExtensionClass::reset_need_payment_type(),
                                                                      SkillExtensionClass::reset_need_payment_amount(),
                                                                      nullptr, nullptr)) {
    if (callback) callback(false);
    return;
  }
  if (server_ == nullptr) {
    engine::LogError("reset call without a server");
    if (callback) callback(false);
    return;
  }
  server_->Reset_Skill([this, callback = std::move(callback)](const MsgPackMessage& reply) {
    if (!ProgressReplies::Succeeded(reply)) {
      engine::LogError("reset call failed code : {0}, msg : {1}", ErrorCode(reply), ProgressReplies::ErrorText(reply));
      if (callback) callback(false);
      return;
    }
    if (ProgressReplies::SyncNode(reply) != nullptr) ProgressReplies::ApplySync(reply);
    // A skill whose learned record is gone after the sync gets the unlearned view here, with its
    // level-1 row as the next level.
    RefreshSkillData();
    if (callback) callback(true);
  });
}
