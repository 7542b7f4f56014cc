/*
 * Reads typed values out of server replies for the challenge screens and keeps decoding errors
 * away from the callers: a std::exception is caught and logged, and the result is empty. Functions
 * that need the reply's sync data get it through ReadSync, then apply it to the user data or take
 * rows from it; the others look up a field of the reply by name.
 */
#include "ui/screens/modes/challenge/ChallengeReplies.h"

#include <exception>

#include "engine/log/Log.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/RankingRecords.h"
#include "userdata/modes/ChallengeModeData.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/sync/SyncData.h"

namespace ChallengeReplies {
namespace {

// Null stands both for a reply without sync data, which is not logged, and for data that cannot be
// decoded, which is. Callers treat the two alike.
std::shared_ptr<::SyncData> ReadSync(const MsgPackMessage& reply, std::string_view context) {
  const MsgPackValue* data = reply.get(NetConst::Message_SyncData);
  if (data == nullptr) return nullptr;
  try {
    return data->AsRecord<::SyncData>();
  } catch (const std::exception& e) {
    engine::LogError("{0} sync_data unreadable : {1}", context, e.what());
    return nullptr;
  }
}

}  // namespace

void ApplySyncData(const MsgPackMessage& reply, std::string_view context) {
  // Without a user data manager there is nothing to apply the data to, so the reply is not even
  // decoded.
  if (!UserDataManager::is_instance_created()) return;
  const std::shared_ptr<::SyncData> data = ReadSync(reply, context);
  if (data == nullptr) return;
  try {
    UserDataManager::instance().SyncData(data.get());
  } catch (const std::exception& e) {
    engine::LogError("{0} sync_data not applied : {1}", context, e.what());
  }
}

// Accepts a signed 64-bit or 32-bit number. A missing or differently typed value gives nullopt and
// a warning, so callers can tell it from a genuine 0.
std::optional<int64_t> RemainTime(const MsgPackMessage& reply, std::string_view context) {
  const MsgPackValue* value = reply.get("remain_time");
  if (value != nullptr) {
    if (const int64_t* number = value->Get<int64_t>()) return *number;
    if (const int32_t* number = value->Get<int32_t>()) return *number;
  }
  engine::LogWarning("{0} remain_time {1}", context, value == nullptr ? std::string("missing") : "of kind " + value->KindName());
  return std::nullopt;
}

std::vector<std::shared_ptr<UserChallengeModeScore>> ScoreRows(const MsgPackMessage& reply) {
  const std::shared_ptr<::SyncData> data = ReadSync(reply, "ChallengeMode_ScoreList");
  if (data == nullptr) return {};
  try {
    std::vector<std::shared_ptr<UserChallengeModeScore>> rows =
        data->GetDataArray<UserChallengeModeScore>().value_or(std::vector<std::shared_ptr<UserChallengeModeScore>>{});
    // Null rows are dropped, so callers need not check the pointers.
    std::erase(rows, nullptr);
    return rows;
  } catch (const std::exception& e) {
    engine::LogError("challenge score rows unreadable : {0}", e.what());
    return {};
  }
}

std::shared_ptr<RewardDataSetForClient> ExchangeRewards(const MsgPackMessage& reply) {
  try {
    const auto exchange = ClientSyncData::GetSyncDataSingle<ExchangeResult>("common_output", reply);
    return exchange != nullptr ? exchange->reward_data_set : nullptr;
  } catch (const std::exception& e) {
    engine::LogError("common_output unreadable : {0}", e.what());
    return nullptr;
  }
}

std::optional<int32_t> FirstSyncCard(const MsgPackMessage& reply) {
  const std::shared_ptr<::SyncData> data = ReadSync(reply, "challenge reward");
  if (data == nullptr) return std::nullopt;
  try {
    const auto cards = data->GetDataArray<CardItem>();
    // Looks at the first row alone: if it is null, the answer is nullopt even when later rows hold
    // cards.
    if (!cards || cards->empty() || cards->front() == nullptr) return std::nullopt;
    return cards->front()->ref_id;
  } catch (const std::exception& e) {
    engine::LogError("challenge reward card rows unreadable : {0}", e.what());
    return std::nullopt;
  }
}

// Rows and rank are read independently: unreadable rows are left unset, and the rank is still
// read. An absent or non-integer rank keeps the page's default.
RankingPage Ranking(const MsgPackMessage& reply) {
  RankingPage page;
  try {
    page.rows = ClientSyncData::GetSyncDataMulti<Ranker>("ranking", reply);
    if (page.rows) std::erase(*page.rows, nullptr);
  } catch (const std::exception& e) {
    engine::LogError("challenge ranking rows unreadable : {0}", e.what());
    page.rows.reset();
  }
  if (const MsgPackValue* rank = reply.get("rank")) {
    if (const int64_t* number = rank->Get<int64_t>()) {
      page.rank = static_cast<int32_t>(*number);
    } else if (const int32_t* small = rank->Get<int32_t>()) {
      page.rank = *small;
    }
  }
  return page;
}

}  // namespace ChallengeReplies
