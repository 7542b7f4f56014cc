/*
 * Gives callers a result and an error text they can read without handling exceptions, and passes
 * the sync tree a reply carries on to the player data. ApplySync builds on SyncNode; the other
 * functions stand alone.
 */
#include "userdata/managers/progress/ProgressReplies.h"

#include <exception>

#include "engine/log/Log.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/sync/SyncHandler.h"
#include "userdata/UserDataManager.h"

namespace ProgressReplies {

bool Succeeded(const MsgPackMessage& reply) {
  try {
    return reply.succeeded();
  } catch (const std::exception& e) {
    engine::LogError("mission reply without a result : {0}", e.what());
    return false;
  }
}

// A reply with no error text and one whose text cannot be read both give an empty string, so the
// caller cannot tell them apart.
std::string ErrorText(const MsgPackMessage& reply) {
  try {
    return reply.error_message().value_or("");
  } catch (const std::exception&) {
    return "";  // a message that is not text
  }
}

const SyncData* SyncNode(const MsgPackMessage& reply) {
  const MsgPackValue* value = reply.get(NetConst::Message_SyncData);
  return value != nullptr ? AsSyncNode(*value) : nullptr;
}

void ApplySync(const MsgPackMessage& reply) {
  const SyncData* node = SyncNode(reply);
  if (node == nullptr) {
    engine::LogWarning("mission reply without sync_data");
    return;
  }
  if (UserDataManager::is_instance_created()) UserDataManager::instance().SyncData(node);
}

}  // namespace ProgressReplies
