/*
 * Small null-tolerant helpers for the quest and attendance screens. The visibility and text
 * setters compare before they write, and the reply helpers answer false or null when "sync_data"
 * or "common_output" holds nothing usable. Sound, lock and spinner calls go through singletons and
 * do nothing while those are absent. Only ApplySync changes the player data.
 */
#include "ui/screens/quests/QuestKit.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/IconData.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace QuestKit {

void SetShown(engine::GameObject* o, bool shown) {
  // Compared first, so a refresh that repeats the current state makes no SetActive call.
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}

void SetShown(engine::Component* c, bool shown) {
  // The component's whole object is switched, its children with it.
  if (c != nullptr) SetShown(c->gameObject(), shown);
}

void SetText(engine::Text* text, std::string value) {
  if (text != nullptr && text->text() != value) text->set_text(std::move(value));
}

std::string SpriteName(const std::shared_ptr<const IconSprite>& sprite) { return sprite != nullptr ? sprite->name : std::string(); }

void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  if (image != nullptr) image->set_sprite(SpriteName(sprite));
}

bool HasSync(const MsgPackMessage& reply) {
  const MsgPackValue* sync = reply.get(NetConst::Message_SyncData);
  return sync != nullptr && AsSyncNode(*sync) != nullptr;
}

std::shared_ptr<RewardDataSetForClient> CommonOutputSet(const MsgPackMessage& reply) {
  try {
    // An exception is logged and answered as null, so a claim whose sync was already applied can
    // still finish its presentation.
    if (auto exchange = ClientSyncData::GetSyncDataSingle<ExchangeResult>("common_output", reply)) return exchange->reward_data_set;
  } catch (const std::exception& e) {
    engine::LogError("common_output unreadable : {0}", e.what());
  }
  return nullptr;
}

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

bool HasInt(const MsgPackMessage& reply, std::string_view key) {
  const MsgPackValue* v = reply.get(key);
  return v != nullptr && (v->Get<int32_t>() != nullptr || v->Get<int64_t>() != nullptr || v->Get<uint32_t>() != nullptr);
}

// A comma goes before digit i when a multiple of three digits is left: 1234567 has n = 7, so at i
// = 1 (6 left) and i = 4 (3 left). The sign is put on last, so it never counts as a digit.
std::string N0(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return value < 0 ? "-" + out : out;
}

void UISound(int32_t id, int limit) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, limit);
}

// From a day up the key drops to whole hours (90061 gives 90000), from an hour up to whole minutes
// (3725 gives 3720); below that each second is its own key.
int64_t TimeSpanKey(int64_t seconds) {
  if (seconds >= 86400) return seconds / 3600 * 3600;
  if (seconds >= 3600) return seconds / 60 * 60;
  return seconds;
}

void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}

void Spinner(bool shown) {
  if (UINetworkLoading* spin = UINetworkLoading::instance()) shown ? spin->Show() : spin->Hide();
}

}  // namespace QuestKit
