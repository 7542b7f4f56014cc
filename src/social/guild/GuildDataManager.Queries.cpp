// The store's lookups: linear scans in table order, the first match wins.
#include <algorithm>
#include <chrono>

#include "engine/log/Log.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/guild/GuildDataManager.h"

namespace {

// A missing table and a missing row both give null. The result shares ownership, so the row
// outlives its removal from the table. The predicate gets the row itself, so tables must hold no
// null rows.
template <class Map, class Pred>
auto FirstOf(const Map* map, Pred pred) -> typename Map::mapped_type {
  if (map == nullptr) return nullptr;
  auto it = std::find_if(map->begin(), map->end(), [&](const auto& e) { return pred(*e.second); });
  return it == map->end() ? nullptr : it->second;
}

}  // namespace

// True once the UTC clock has reached make_time_; equality already counts as too old.
bool GuildDataManager::is_too_old() const { return make_time_ - Util::UtcNow() <= Util::Ticks::zero(); }

std::shared_ptr<GuildMember> GuildDataManager::GetGuildMember(int32_t user_id) const {
  return FirstOf(GetGuildMember(), [&](const GuildMember& m) { return m.user_id == user_id; });
}

std::shared_ptr<GuildMember> GuildDataManager::GetGuildMember_Representation() const {
  return FirstOf(GetGuildMember(),
                 [](const GuildMember& m) { return m.grade == GameConst::Guild::UserGrade::representation; });
}

std::shared_ptr<GuildMemberStatistics> GuildDataManager::GetMemberStatistics(int32_t user_id) const {
  return FirstOf(GetGuildMemberStatistics(), [&](const GuildMemberStatistics& s) { return s.user_id == user_id; });
}

// Matches on the combined slot key that MakeKey builds from the type and 1, not on separate
// fields.
std::shared_ptr<GuildStatistics> GuildDataManager::GetCurrentSequenceStatic(int32_t statistics_type) const {
  const int32_t key = GuildStatistics::MakeKey(statistics_type, 1);
  return FirstOf(GetGuildStatics(), [&](const GuildStatistics& s) { return s.GetSlotId() == key; });
}

// Both the requester and the sequence must match, so cards given to another request of the same
// player are not counted. No row gives 0, which a caller cannot tell from a row with amount 0.
int32_t GuildDataManager::Response_Count(int32_t user_id, int32_t request_sequence) const {
  auto row = FirstOf(&dic_user_guild_cardsupport_response, [&](const UserGuildCardSupportResponse& r) {
    return r.request_user_id == user_id && r.request_sequence == request_sequence;
  });
  return row ? row->response_card_amount : 0;
}

// Only a permanent entry answers true. A temporary one is logged and the scan goes on, because the
// same player may have a permanent row further down. Without guild data the answer is false.
bool GuildDataManager::CheckBlackList(int32_t user_id) const {
  const Table<GuildBlacklist>* rows = GetGuildBlacklist();
  if (rows == nullptr) return false;
  for (const auto& [slot, row] : *rows) {
    if (row->user_id != user_id) continue;
    if (row->type == GameConst::Guild::Blacklist::Type::pernament) return true;
    // A refused join request only keeps the player out for a while: the
    // server decides, the client notes when.
    if (row->type == GameConst::Guild::Blacklist::Type::temporary_join_req) {
      engine::Log("blacklist temporary_join_req registered_time : {0}",
                  Util::UnixTimestampFromDateTime(row->registered_time));
    }
  }
  return false;
}

// False as well while the request table has not been created.
bool GuildDataManager::CheckUserGuildMemberRequest(int32_t guild_id) const {
  return FirstOf(dic_user_guild_member_request.get(),
                 [&](const UserGuildMemberRequest& r) { return r.guild_id == guild_id; }) != nullptr;
}

bool GuildDataManager::CheckMemeberRequest(int32_t user_id, int32_t type) const {
  (void)type;  // every received request is the applicant's own
  return FirstOf(GetGuildMemberRequest(), [&](const GuildMemberRequest& r) { return r.user_id == user_id; }) !=
         nullptr;
}

// Scans every row and so does not rely on the list being sorted: rows at 12:05 and 12:01 give
// 12:01. The search starts from kMaxDateTime, which therefore doubles as the sign that nothing was
// found. A null or empty list is logged as an error and answered with kMinDateTime, so callers
// must be ready for that bound.
template <class T>
Util::DateTime GuildDataManager::MinTime(const Rows<T>* rows) {
  Util::DateTime min_time = SocialTime::kMaxDateTime;
  if (rows != nullptr) {
    for (const auto& row : *rows) min_time = std::min(min_time, row->event_time);
  }
  if (min_time == SocialTime::kMaxDateTime) {
    engine::LogError("min_time == DateTime.MaxValue");
    return SocialTime::kMinDateTime;
  }
  return min_time;
}

Util::DateTime GuildDataManager::GetMinChatTime() const { return MinTime(list_chatitem()); }

Util::DateTime GuildDataManager::GetMinBannerTime() const { return MinTime(list_banneritem()); }
