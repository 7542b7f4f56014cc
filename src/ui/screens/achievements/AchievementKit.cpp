/*
 * Wraps the lookups the achievements code would otherwise repeat: a missing widget, singleton or
 * hook turns the call into a no-op or a fallback value. The setters compare before they write, so
 * a refresh that changes nothing leaves the scene untouched.
 */
#include "ui/screens/achievements/AchievementKit.h"

#include "engine/log/Log.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/IconData.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/achievements/AchievementHooks.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/SyncHandler.h"

namespace AchievementKit {

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}

void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) SetShown(c->gameObject(), shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr && text->text() != value) text->set_text(value);
}

std::string SpriteName(const std::shared_ptr<const IconSprite>& sprite) { return sprite != nullptr ? sprite->name : std::string(); }

std::string MaterialName(const std::shared_ptr<engine::Material>& material, const char* fallback) {
  return material != nullptr ? material->shader_name() : std::string(fallback);
}

void UISound(int32_t id, int limit) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, limit);
}

// False covers a user data manager not created yet, a reply without sync data, and a node of the
// wrong kind, of which only the last is logged. True means the node was handed to the manager.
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

void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}

void Spinner(bool shown) {
  if (UINetworkLoading* spin = UINetworkLoading::instance()) shown ? spin->Show() : spin->Hide();
}

engine::Component* Host(engine::Component* fallback) {
  // The hook may be unset or may answer null; both end in the caller's fallback, which is returned
  // unchecked and may itself be null.
  const auto& host = AchievementHooks::Get().routine_host;
  engine::Component* c = host ? host() : nullptr;
  return c != nullptr ? c : fallback;
}

}  // namespace AchievementKit
