/*
 * Gives the road's pages and panel null-tolerant shortcuts to shared services and unpacks server
 * replies. The display, lock and sound helpers do nothing when their object or singleton is
 * absent, so callers need no checks of their own. The two reply readers report failure through
 * false or null instead of throwing.
 */
#include "ui/screens/milestone/MilestoneKit.h"

#include <cmath>
#include <exception>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace MilestoneKit {

void SetShown(engine::GameObject* o, bool shown) {
  // Acts on a real change only, so repeated refreshes do not switch an object that is already in
  // the wanted state.
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) SetShown(c->gameObject(), shown);
}
// Tests the object's own flag; a parent may still be hiding it.
bool IsShown(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }

void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}

void Sound(int32_t id, int limit) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, limit);
}

// True means that the node was handed to the user data, not that any value changed.
bool ApplySync(const MsgPackMessage& reply) {
  if (!UserDataManager::is_instance_created()) return false;
  const MsgPackValue* sync = reply.get(NetConst::Message_SyncData);
  if (sync == nullptr) return false;
  const SyncData* node = AsSyncNode(*sync);
  if (node == nullptr) {
    engine::LogWarning("sync_data of the wrong kind: {0}", sync->KindName());
    return false;
  }
  UserDataManager::instance().SyncData(node);
  return true;
}

std::shared_ptr<RewardDataSetForClient> CommonOutput(const MsgPackMessage& reply) {
  // A malformed reply is logged and then treated like one without the entry, so callers test for
  // null alone.
  try {
    auto exchange = ClientSyncData::GetSyncDataSingle<ExchangeResult>("common_output", reply);
    return exchange != nullptr ? exchange->reward_data_set : nullptr;
  } catch (const std::exception& e) {
    engine::LogError("common_output unreadable : {0}", e.what());
    return nullptr;
  }
}

bool SameColor(engine::Color a, engine::Color b) {
  // Channels may differ by less than 0.0001, which absorbs float rounding: 0.5 equals 0.50005 but
  // not 0.501.
  return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f &&
         std::fabs(a.a - b.a) < 1e-4f;
}

}  // namespace MilestoneKit
