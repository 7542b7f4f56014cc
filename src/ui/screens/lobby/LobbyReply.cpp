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
  try {
    UserDataManager::instance().SyncData(data->AsRecord<::SyncData>().get());
  } catch (const std::exception& e) {
    engine::LogError("{0} sync_data unreadable : {1}", context, e.what());
  }
}

}  // namespace LobbyReply
