/*
 * Takes two optional fields out of a reply by key and hands them on, treating an absent field as a
 * normal case.
 */
#include "ui/screens/lobby/LobbyReply.h"

#include <exception>

#include "engine/log/Log.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/SyncData.h"

namespace LobbyReply {

void ApplySyncData(const MsgPackMessage& reply, std::string_view context) {
  if (!UserDataManager::is_instance_created()) return;
  const MsgPackValue* data = reply.get(NetConst::Message_SyncData);
  if (data == nullptr) return;
  // The try covers both the conversion and the player data's own update, so a std::exception from
  // either ends in the log.
  try {
    UserDataManager::instance().SyncData(data->AsRecord<::SyncData>().get());
  } catch (const std::exception& e) {
    engine::LogError("{0} sync_data unreadable : {1}", context, e.what());
  }
}

std::optional<int64_t> RemainTime(const MsgPackMessage& reply, std::string_view context) {
  const MsgPackValue* value = reply.get("remain_time");
  if (value != nullptr) {
    if (const int64_t* number = value->Get<int64_t>()) return *number;
    // The number may be held in either width, so both are tried; the 32-bit one widens on return.
    if (const int32_t* number = value->Get<int32_t>()) return *number;
  }
  engine::LogWarning("{0} remain_time {1}, the end time kept", context,
                     value == nullptr ? std::string("missing") : "of kind " + value->KindName());
  return std::nullopt;
}

}  // namespace LobbyReply
