/*
 * Turns the player's stored global buff records into UserBuffInfo objects and answers from them
 * which buff to show and when windows open or close. A refresh empties one of the two
 * insertion-ordered maps and fills it again, so an info handed out earlier lives on through its
 * shared pointer but is no longer the one that later queries see. The queries go by the index and
 * active flag of the infos, and RefreshAllIndex has every info redo its index without rebuilding
 * the maps.
 */
#include "userdata/managers/skills/UserBuffManager_Client.h"

#include <algorithm>

#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/sync/DueTime.h"
#include "userdata/UserDataManager.h"

namespace {

// Needs only operator<, so the same helper orders dates, remaining times and ids: Order(3, 5) is
// -1, Order(5, 3) is 1 and Order(4, 4) is 0.
template <class T>
int Order(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// An info without an index is neither waiting nor, by this test, worth showing later.
bool Waiting(const UserBuffInfo& info) { return info.is_set_index() && !info.is_active; }

// Stable, so infos that compare equal keep the order in which they were gathered.
void SortBy(std::vector<std::shared_ptr<UserBuffInfo>>& infos, int (*compare)(const UserBuffInfo&, const UserBuffInfo&)) {
  std::stable_sort(infos.begin(), infos.end(), [compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
}

// Seconds to the date, truncated; none when it is not ahead.
void AddIfAhead(Util::DateTime date, std::vector<int64_t>& out) {
  // A date 1.9 seconds ahead gives 1. One 0.4 seconds ahead still passes the test and is added as
  // 0.
  const Util::Ticks remain = DueTime::Remain(date);
  if (remain > Util::Ticks::zero()) out.push_back(std::chrono::duration_cast<std::chrono::seconds>(remain).count());
}

}  // namespace

UserBuffManager_Client& UserBuffManager_Client::instance() {
  static UserBuffManager_Client manager;
  return manager;
}

void UserBuffManager_Client::Init() {
  RefreshBuff_Key();
  RefreshBuff_CardPack();
}

void UserBuffManager_Client::RefreshBuff_Key() {
  if (UserDataManager::is_instance_created()) {
    RefreshBuff_Key(UserDataManager::instance().buff_manager());
  } else {
    // Without player data the old infos must go too, or queries would still answer from them.
    _dic_user_buff_info_key.clear();
  }
}

void UserBuffManager_Client::RefreshBuff_CardPack() {
  if (UserDataManager::is_instance_created()) {
    RefreshBuff_CardPack(UserDataManager::instance().buff_manager());
  } else {
    _dic_user_buff_info_cardpack.clear();
  }
}

void UserBuffManager_Client::RefreshBuff_Key(const UserData::BuffManager& buffs) {
  _dic_user_buff_info_key.clear();
  for (const auto& [id, record] : buffs.dic_global_buff_unpack_key()) {
    auto info = UserBuffInfo::MakeBuffInfo(std::shared_ptr<const ClientBuffUnpackKey>(record));
    if (info != nullptr) _dic_user_buff_info_key.emplace(info->GetKey(), info);  // the first one wins
  }
}

void UserBuffManager_Client::RefreshBuff_CardPack(const UserData::BuffManager& buffs) {
  _dic_user_buff_info_cardpack.clear();
  std::vector<std::shared_ptr<UserBuffInfo>> infos;
  for (const auto& [id, record] : buffs.dic_global_buff_card_pack()) {
    // A record that yields no info is left out, so the maps hold no null pointers and the loops
    // below dereference freely.
    if (auto info = UserBuffInfo::MakeBuffInfo(std::shared_ptr<const ClientBuffCardPack>(record), &buffs)) {
      infos.push_back(std::move(info));
    }
  }
  // The map iterates in insertion order and emplace keeps the first info of a key, so sorting
  // first decides both: of two infos with one key, a running one stays and a waiting one is
  // dropped.
  SortBy(infos, &CompareCardPackBuff);
  for (const auto& info : infos) _dic_user_buff_info_cardpack.emplace(info->GetKey(), info);
}

std::shared_ptr<UserBuffInfo> UserBuffManager_Client::GetActiveInfo(int32_t type) const {
  if (type == UserBuffInfo::kTypeUnpackKey) {
    for (const auto& [key, info] : _dic_user_buff_info_key) {
      // For keys a set index is enough; is_active is not asked, and map order decides between
      // several.
      if (info->is_set_index()) return info;
    }
    return nullptr;
  }
  if (type != UserBuffInfo::kTypeCardPack) return nullptr;
  // The map's order dates from the last refresh, and states may have changed since, so the
  // candidates are gathered and sorted anew on each call.
  std::vector<std::shared_ptr<UserBuffInfo>> running;
  std::vector<std::shared_ptr<UserBuffInfo>> waiting;
  for (const auto& [key, info] : _dic_user_buff_info_cardpack) {
    if (info->is_active) running.push_back(info);
    else if (Waiting(*info)) waiting.push_back(info);
  }
  if (!running.empty()) {
    SortBy(running, &CompareCardPackBuff_Active);
    return running.front();
  }
  if (!waiting.empty()) {
    SortBy(waiting, &CompareCardPackBuff_Waiting);
    return waiting.front();
  }
  return nullptr;
}

void UserBuffManager_Client::RefreshAllIndex() {
  for (const auto& [key, info] : _dic_user_buff_info_key) info->RefreshCurrentIndex();
  for (const auto& [key, info] : _dic_user_buff_info_cardpack) info->RefreshCurrentIndex();
}

std::vector<int64_t> UserBuffManager_Client::GetLocalPushTimeList(int32_t type, bool end_time) const {
  std::vector<int64_t> out;
  if (type == UserBuffInfo::kTypeCardPack) {
    for (const auto& [key, info] : _dic_user_buff_info_cardpack) {
      for (Util::DateTime date : end_time ? info->schedule_end_time : info->schedule_begin_time) AddIfAhead(date, out);
    }
  } else if (type == UserBuffInfo::kTypeUnpackKey) {
    for (const auto& [key, info] : _dic_user_buff_info_key) {
      for (Util::DateTime date : info->schedule_begin_time) AddIfAhead(date, out);
    }
  }
  // The times were added info by info, so they are ordered only now; equal times stay in the list
  // as duplicates.
  std::sort(out.begin(), out.end());
  return out;
}

std::shared_ptr<ClientBuffCardPack> UserBuffManager_Client::MakeCardPackBuff(const UserData::UserBuff& buff) {
  auto record = std::make_shared<ClientBuffCardPack>();
  record->id = buff.buff_id;
  const int64_t now_ms = Util::UnixTimestampFromDateTime(Util::UtcNow());
  // Keeps just the millisecond part of the present time: 1700000000123 gives 123. Adding 1000
  // before the second remainder keeps it in 0 to 999 for times before 1970 as well, so -1 gives
  // 999.
  record->schedule_begin_time_ticks = {((now_ms % 1000) + 1000) % 1000};
  record->schedule_end_time_ticks = {buff.expire_remain_time_tick};
  record->card_packs = {23, 24, 25};
  return record;
}

// Ranks running infos first, by least time left, then waiting ones by earliest begin, then the
// rest, which tie and so keep the store's order.
int UserBuffManager_Client::CompareCardPackBuff(const UserBuffInfo& a, const UserBuffInfo& b) {
  if (a.is_active != b.is_active) return a.is_active ? -1 : 1;
  if (a.is_active) return Order(a.current_remain_end_time(), b.current_remain_end_time());
  if (Waiting(a) != Waiting(b)) return Waiting(a) ? -1 : 1;
  if (Waiting(a)) return Order(a.current_begin_time(), b.current_begin_time());
  return 0;
}

int UserBuffManager_Client::CompareCardPackBuff_Active(const UserBuffInfo& a, const UserBuffInfo& b) {
  // Ties on the end fall to the earlier begin and then the lower id, so the choice does not depend
  // on map order unless all three are equal.
  if (int c = Order(a.current_end_time(), b.current_end_time())) return c;
  if (int c = Order(a.current_begin_time(), b.current_begin_time())) return c;
  return Order(a.buff_id(), b.buff_id());
}

int UserBuffManager_Client::CompareCardPackBuff_Waiting(const UserBuffInfo& a, const UserBuffInfo& b) {
  if (int c = Order(a.current_begin_time(), b.current_begin_time())) return c;
  if (int c = Order(a.current_end_time(), b.current_end_time())) return c;
  return Order(a.buff_id(), b.buff_id());
}
