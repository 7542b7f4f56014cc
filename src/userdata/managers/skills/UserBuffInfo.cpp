/*
 * Turns a buff record's relative window times into fixed dates and tracks which window is current.
 * Both constructors feed `SetupEventTime`, which pairs the begin and end arrays and then lets
 * `RefreshCurrentIndex` choose. The other reads depend on `current_index`, and without a current
 * window they give the "no date" and "no remaining time" values or an empty result. A current
 * window may still be waiting to begin, so `is_active` is what tells that it is running.
 */
#include "userdata/managers/skills/UserBuffInfo.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/sync/DueTime.h"

// A null record leaves the info without windows and with index -1; `MakeBuffInfo` returns null
// instead of such an info.
UserBuffInfo::UserBuffInfo(std::shared_ptr<const ClientBuffUnpackKey> record)
    : buff_type(kTypeUnpackKey), user_buff_key(std::move(record)) {
  if (user_buff_key != nullptr) SetupEventTime(user_buff_key->schedule_begin_time_ticks, user_buff_key->schedule_end_time_ticks);
}

UserBuffInfo::UserBuffInfo(std::shared_ptr<const ClientBuffCardPack> record, const UserData::BuffManager* buffs)
    : buff_type(kTypeCardPack), user_buff_cardpack(std::move(record)) {
  if (user_buff_cardpack == nullptr) return;
  // Set before the windows and independent of them: it only records whether the buff manager knows
  // the id.
  type_user_buff = buffs != nullptr && buffs->getUserBuff(user_buff_cardpack->id) != nullptr;
  SetupEventTime(user_buff_cardpack->schedule_begin_time_ticks, user_buff_cardpack->schedule_end_time_ticks);
}

std::shared_ptr<UserBuffInfo> UserBuffInfo::MakeBuffInfo(std::shared_ptr<const ClientBuffUnpackKey> record) {
  return record == nullptr ? nullptr : std::make_shared<UserBuffInfo>(std::move(record));
}

std::shared_ptr<UserBuffInfo> UserBuffInfo::MakeBuffInfo(std::shared_ptr<const ClientBuffCardPack> record,
                                                         const UserData::BuffManager* buffs) {
  return record == nullptr ? nullptr : std::make_shared<UserBuffInfo>(std::move(record), buffs);
}

void UserBuffInfo::SetupEventTime(const std::vector<int64_t>& begin_ticks, const std::vector<int64_t>& end_ticks) {
  if (begin_ticks.size() != end_ticks.size()) {
    engine::LogWarning("buff {0}: {1} window begins and {2} ends, the pairs that exist are used", buff_id(),
                       begin_ticks.size(), end_ticks.size());
  }
  const size_t n = std::min(begin_ticks.size(), end_ticks.size());
  // Cleared first, so a repeated setup replaces the windows instead of adding to them.
  schedule_begin_time.clear();
  schedule_end_time.clear();
  for (size_t i = 0; i < n; ++i) {
    // A begin of 5000 and an end of 65000 make a window that opens in 5 seconds and runs for 60; a
    // negative begin means it has already opened.
    schedule_begin_time.push_back(DueTime::FromNow(begin_ticks[i]));
    schedule_end_time.push_back(DueTime::FromNow(end_ticks[i]));
  }
  RefreshCurrentIndex();
}

// Windows are tried in array order, without sorting. With windows from -10 to -5, -1 to 20 and 60
// to 90 seconds, index 1 is current and active; a refresh after 30 seconds gives index 2, not
// active, and one after 90 gives -1.
void UserBuffInfo::RefreshCurrentIndex() {
  is_active = false;
  current_index = -1;
  for (size_t i = 0; i < schedule_begin_time.size(); ++i) {
    // A remainder of exactly zero counts as begun, and below as ended, so a refresh at the very
    // moment a countdown reaches zero already moves on.
    if (DueTime::Remain(schedule_begin_time[i]) > Util::Ticks::zero()) {
      current_index = static_cast<int32_t>(i);
      return;
    }
    if (DueTime::Remain(schedule_end_time[i]) > Util::Ticks::zero()) {
      current_index = static_cast<int32_t>(i);
      is_active = true;
      return;
    }
  }
}

bool UserBuffInfo::is_set_index() const { return InRange(current_index); }

// The id is read only from the record that matches `buff_type`.
int32_t UserBuffInfo::buff_id() const {
  if (buff_type == kTypeUnpackKey && user_buff_key != nullptr) return user_buff_key->id;
  if (buff_type == kTypeCardPack && user_buff_cardpack != nullptr) return user_buff_cardpack->id;
  return -1;
}

Util::DateTime UserBuffInfo::current_begin_time() const {
  return is_set_index() ? schedule_begin_time[static_cast<size_t>(current_index)] : kNoDate;
}

Util::DateTime UserBuffInfo::current_end_time() const {
  return is_set_index() ? schedule_end_time[static_cast<size_t>(current_index)] : kNoDate;
}

Util::Ticks UserBuffInfo::current_remain_begin_time() const { return GetRemainBeginTime(current_index); }

Util::Ticks UserBuffInfo::current_remain_end_time() const { return GetRemainEndTime(current_index); }

// Negative once the moment has passed. `kNoRemain` is below zero too, so check the index to tell a
// missing window from a past one.
Util::Ticks UserBuffInfo::GetRemainBeginTime(int32_t index) const {
  return InRange(index) ? DueTime::Remain(schedule_begin_time[static_cast<size_t>(index)]) : kNoRemain;
}

Util::Ticks UserBuffInfo::GetRemainEndTime(int32_t index) const {
  return InRange(index) ? DueTime::Remain(schedule_end_time[static_cast<size_t>(index)]) : kNoRemain;
}

// Also true for a window still waiting to begin; a caller that needs the buff in effect must check
// `is_active` as well.
bool UserBuffInfo::CheckEventCardPack(int32_t cardpack_id) const {
  if (!is_set_index() || buff_type != kTypeCardPack || user_buff_cardpack == nullptr) return false;
  const auto& packs = user_buff_cardpack->card_packs;
  return std::find(packs.begin(), packs.end(), cardpack_id) != packs.end();
}

// Returns a copy of the record's list, so the caller may change it freely.
std::vector<int32_t> UserBuffInfo::EventBuffCardPack() const {
  if (!is_set_index() || buff_type != kTypeCardPack || user_buff_cardpack == nullptr) return {};
  return user_buff_cardpack->card_packs;
}
