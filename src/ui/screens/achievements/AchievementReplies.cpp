/*
 * Turns loosely typed replies into typed results, catching conversion errors here so that callers
 * see empty rows or a null list. The page start and the rows are read independently, so bad rows
 * still leave a usable start.
 */
#include "ui/screens/achievements/AchievementReplies.h"

#include <climits>
#include <exception>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "social/profiles/Profile.h"
#include "userdata/league/RankingRecords.h"
#include "userdata/sync/ClientSyncData.h"

namespace AchievementReplies {

RankingPage Ranking(const MsgPackMessage& reply, int32_t asked_start) {
  RankingPage page{asked_start, {}};
  if (const MsgPackValue* start = reply.get("start")) {
    if (const auto* i = start->Get<int32_t>()) {
      // A 64-bit start is narrowed only when it fits: 3000000000 lies above INT32_MAX
      // (2147483647), so the page would keep asked_start.
      page.start = *i;
    } else if (const auto* l = start->Get<int64_t>(); l != nullptr && *l >= INT32_MIN && *l <= INT32_MAX) {
      page.start = static_cast<int32_t>(*l);
    }
  }
  try {
    page.rows = ClientSyncData::GetSyncDataMulti<Ranker>("ranking", reply).value_or(std::vector<std::shared_ptr<Ranker>>{});
  } catch (const std::exception& e) {
    engine::LogError("trophy ranking rows unreadable : {0}", e.what());
    page.rows.clear();
  }
  return page;
}

std::shared_ptr<Profile_IconList> IconList(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get("profile_iconList");
  if (value == nullptr) return nullptr;
  try {
    return value->AsRecord<Profile_IconList>();
  } catch (const std::exception& e) {
    engine::LogError("profile_iconList unreadable : {0}", e.what());
    return nullptr;
  }
}

}  // namespace AchievementReplies
