/*
 * Collects helpers that tolerate absent parts, so popup code can call them without null checks of
 * its own: a missing object is ignored and missing data gives a fallback value.
 */
#include "ui/screens/collection/crafting/CraftingKit.h"

#include "engine/log/Log.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/Const.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/SyncHandler.h"

namespace CraftingKit {

// The object's own flag is compared first, so a refresh that changes nothing makes no SetActive
// call.
void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}

void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) SetShown(c->gameObject(), shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr && text->text() != value) text->set_text(value);
}

std::string MaterialName(const std::shared_ptr<engine::Material>& material, const char* fallback) {
  return material != nullptr ? material->shader_name() : std::string(fallback);
}

// Rarity is 1-based, so rarity 1 reads entry 0. The -1 that a making button uses for a card
// without an actor row falls to white.
engine::Color RarityColor(int32_t rarity) {
  if (rarity < 1 || rarity > static_cast<int32_t>(Const::RarityColors.size())) return {1, 1, 1, 1};
  return Const::RarityColors[static_cast<size_t>(rarity - 1)];
}

void UISound(int32_t id, int limit) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, limit);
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

void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}

// A comma goes in wherever the number of digits left is a multiple of three: 1234567 has seven
// digits, so commas fall before index 1 and index 4, giving 1,234,567. The sign is added
// afterwards and is not counted as a digit.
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

}  // namespace CraftingKit
