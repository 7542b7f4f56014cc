// The reset, the sync tree routed to the owners, and the push of local
// changes back to the game server.
#include "userdata/UserDataManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "net/constants/NetConst.h"
#include "net/http/ServerConfig.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "userdata/PlayerProgression.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

constexpr float kPushInterval = 1.0f;
constexpr float kLongestPushWait = 60.0f;

// Both ends count, and the test relies on the codes between them all being call failures. The
// split matters because a lost answer is sent again, while other errors are not.
bool IsLostAnswer(int32_t result) {
  return result >= NetConst::ErrorCode::HTTP_CALL_FAIL_STATUS && result <= NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_ETC;
}

}  // namespace

// Clears the rows first, then runs the registered resets, then starts the push afresh. Changes not
// yet sent are dropped with `dirty_item_list_`, since they belong to the login that ends here.
void UserDataManager::Reset() {
  tutorial_.reset();
  user_system_.reset();
  friendship_match_.reset();
  dirty_item_list_.clear();
  item_list_.clear();
  item_map_.clear();
  notify_map_.clear();
  for (const auto& reset : resets_) {
    if (reset) reset();
  }
  // Another server's (or an earlier login's) exclusions must not linger.
  list_exception_actors_id_.clear();
  new_card_revision_ = 0;
  refresh_interval_.reset();
  is_gm_ = false;
  seasons_ = {};
  next_update_time_ = game_clock_ + kPushInterval;
  // A wait grown to 60 s under the earlier login does not carry over.
  push_wait_ = kPushInterval;
  // Pushes still waiting for an answer hold the old count, so OnPushAnswer ignores them and cannot
  // queue old records again.
  ++login_count_;
  PlayerProgression::current().SetMatchLogServerID(Util::MakeHashCode(ServerConfig::current().server_url));
}

void UserDataManager::SyncData(const ::SyncData* root) {
  if (root == nullptr) {
    engine::LogWarning("sync_data is null!!");
    return;
  }
  for (const auto& [key, value] : root->map_data) {
    if (key != "/user" && key != "/guild") {
      engine::LogWarning("unknown sync element!! : {0}", key);
      continue;
    }
    const ::SyncData* node = AsSyncNode(value);
    if (node == nullptr) {
      engine::LogError("invalid sync_data type!! - element[{0}], type[{1}] ", key, value.KindName());
      continue;
    }
    if (key == "/user") {
      SyncDataUser(key, *node);
    } else if (guild_step_) {
      try {
        guild_step_(key, *node);
      } catch (const std::exception& e) {
        engine::LogError("sync_data not applied : {0} : {1}", key, e.what());
      }
    }
  }
}

void UserDataManager::SyncDataUser(const std::string& base_path, const ::SyncData& node) {
  for (const auto& [key, value] : node.map_data) {
    if (key.empty()) continue;  // "/user" itself carries no table
    auto it = user_steps_.find(key);
    if (it == user_steps_.end()) {
      engine::LogWarning("unknown user sync element!! : {0}", key);
      continue;
    }
    const ::SyncData* child = AsSyncNode(value);
    if (child == nullptr) {
      engine::LogError("invalid sync_data type!! - element[{0}], type[{1}] ", key, value.KindName());
      continue;
    }
    // The step is found by the short key but gets the long path: "/user" and "/league" make
    // "/user/league".
    std::string path = base_path + key;
    try {
      it->second(path, *child);
    } catch (const std::exception& e) {
      engine::LogError("sync_data not applied : {0} : {1}", path, e.what());
    }
  }
}

void UserDataManager::ApplyNotify(const ::SyncData& node) {
  auto table = single_row_detail::NodeTable(node);
  if (!table) {
    engine::LogWarning("can't get data!!");
    return;
  }
  // Built aside first: a table that fails leaves the held rows as they were.
  tsl::ordered_map<int32_t, std::shared_ptr<UserNotify>> rows;
  MultiRowDataBase::UpdateDictionary(rows, *table);
  // The table replaces the held rows: with 1 and 2 held and a table of 2 and 3, 1 is gone. If
  // building throws, this line is not reached and SyncDataUser logs it.
  notify_map_.swap(rows);
}

// ---- local changes and the push ----

void UserDataManager::SetDirty(UserDataBase& record) {
  record.setDirty();
  // Needs a record already owned by a `shared_ptr`; otherwise this throws. The list shares
  // ownership, so a record stays alive until sent even if its holder drops it. Records are
  // compared by pointer, so ten changes to one quest before a push send it once, with its last
  // progress.
  auto held = record.shared_from_this();
  if (std::find(dirty_item_list_.begin(), dirty_item_list_.end(), held) == dirty_item_list_.end()) {
    dirty_item_list_.push_back(std::move(held));
  }
}

void UserDataManager::ChangeHero(int32_t hero) {
  if (!game_data_ || game_data_->hero == hero) return;
  game_data_->hero = hero;
  game_data_->UpdateRevision();
  SetDirty(*game_data_);
}

void UserDataManager::OnFrame(float game_clock) {
  // Stored even when nothing is due, because Reset and OnPushAnswer count their waits from it.
  game_clock_ = game_clock;
  if (game_clock < next_update_time_) return;
  // Set before the push, so that a lost answer arriving during the call can still move it.
  next_update_time_ = game_clock + push_wait_;
  ApplyDirtyDataToServer();
}

void UserDataManager::ApplyDirtyDataToServer() {
  if (dirty_item_list_.empty()) return;
  std::vector<std::shared_ptr<UserDataBase>> records;
  // Emptied before sending, so a change or a lost answer that comes in during the loop goes into a
  // fresh list. Without a server the records leave the queue all the same.
  records.swap(dirty_item_list_);
  std::vector<std::shared_ptr<UserDataBase>> quests;
  std::vector<int32_t> slots;
  std::vector<int32_t> progress;
  uint32_t login = login_count_;
  for (const auto& record : records) {
    if (auto* game = dynamic_cast<UserGameData*>(record.get())) {
      if (server_ == nullptr) continue;
      server_->ChangeHero(game->hero, [this, record, login](int32_t result) {
        if (result != NetConst::Result_OK && !IsLostAnswer(result)) engine::LogError("ChangeHero fail");
        OnPushAnswer(result, {record}, login);
      });
    } else if (auto* quest = dynamic_cast<UserQuest*>(record.get())) {
      // The three lists grow together: the same index means the same quest, and all go out in one
      // call.
      quests.push_back(record);
      slots.push_back(quest->slot_id);
      progress.push_back(quest->progress);
    } else {
      engine::LogWarning("unknown user data dirty : {0}", record->record_type().name);
    }
  }
  if (quests.empty() || server_ == nullptr) return;
  server_->Quest_UpdateMulti(slots, progress, [this, quests, login](int32_t result) {
    if (result != NetConst::Result_OK && !IsLostAnswer(result)) engine::LogError("update quest multi fali");
    OnPushAnswer(result, quests, login);
  });
}

void UserDataManager::OnPushAnswer(int32_t result, const std::vector<std::shared_ptr<UserDataBase>>& records,
                                   uint32_t login) {
  if (login != login_count_) return;  // the records belong to a login that is gone
  if (result == NetConst::Result_OK) {
    push_wait_ = kPushInterval;
    for (const auto& record : records) {
      // A record changed again since it was sent still waits.
      if (std::find(dirty_item_list_.begin(), dirty_item_list_.end(), record) == dirty_item_list_.end()) {
        record->clearDirty();
      }
    }
    return;
  }
  if (!IsLostAnswer(result)) return;  // refused: the server keeps its view
  engine::LogWarning("user data push lost ({0}); sent again in {1} s", result, push_wait_);
  for (const auto& record : records) SetDirty(*record);
  // Uses the wait before it is doubled: losses in a row wait 1, 2, 4, 8, 16, 32 and then 60 s, as
  // 64 is cut to the limit.
  next_update_time_ = game_clock_ + push_wait_;
  push_wait_ = std::min(push_wait_ * 2.0f, kLongestPushWait);
}

void UserDataManager::UpdateMatchSchedule() {
  // The remaining time must be stored first, since RenewMatchSchedule computes the due time from
  // it.
  SetMatchScheduleRemainTick(match_schedule_manager_.UpdateSchedule(shared_data_manager_));
  RenewMatchSchedule();
}

void UserDataManager::UpdateCardSummery() {
  card_summery_.Update(card_manager_.card_list(), game_data_ ? game_data_->gold : 0);
}

std::vector<std::shared_ptr<UserQuest>> UserDataManager::quest_list() const {
  std::vector<std::shared_ptr<UserQuest>> list;
  for (const auto& [slot, quest] : quest_manager_.dic_quest()) list.push_back(quest);
  return list;
}

Util::Ticks UserDataManager::RemainNextSeasonTimeHour(SeasonKind kind) const {
  Util::Ticks span = RemainNextSeasonTime(kind);
  // The cast to days cuts toward zero: 2 days 5 hours leaves 5 hours, and a season over for 1 day
  // 3 hours gives minus 3 hours.
  return span - std::chrono::duration_cast<Util::Ticks>(std::chrono::duration_cast<std::chrono::days>(span));
}

std::shared_ptr<Item> UserDataManager::FindItemByID(int32_t id) const {
  auto it = item_map_.find(id);
  if (it == item_map_.end()) {
    engine::LogWarning("can't fin item by id : {0}", id);
    return nullptr;
  }
  return it->second;
}

bool UserDataManager::can_use_roadshop() const {
  // Reaching the level exactly is enough. Without game data the level counts as 0.
  return static_cast<float>(castle_level()) >= RefCommonConfig::GetValue(GameConst::ConfigKey::roadhop_openlevel);
}
