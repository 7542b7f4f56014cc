/*
 * Replaces the backdrop clone when the id changes: the old one is deleted through the object
 * cache, then the new one is cloned, parented, sorted and passed to a handler. That handler is one
 * static shared by the whole class, so it has to be installed before a swap to receive that swap's
 * backdrop.
 */
#include "ui/castle/CastleBackground.h"

#include <string_view>

#include "engine/scene/GameObjectCache.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "field/FieldAssetSource.h"

namespace {

constexpr int kCacheTypeNormal = 1;

CastleBackground::FlagRootHandler& FlagRoot() {
  static CastleBackground::FlagRootHandler handler;
  return handler;
}

const char* BackdropName(int id) {
  switch (id) {
    case 0:
      return "Castle_Normal";
    case 1:
      return "Castle_Xmas";
    default:
      return nullptr;
  }
}

}  // namespace

void CastleBackground::SetFlagRootHandler(FlagRootHandler handler) { FlagRoot() = std::move(handler); }

void CastleBackground::SetBackGround(int id) {
  // A repeated unknown id stops here too, since the id is recorded before its name is looked up.
  if (id == _current_id) return;
  _current_id = id;
  const char* name = BackdropName(id);
  if (name == nullptr) return;
  if (engine::GameObject* old = _current_background.get()) GameObjectCache::Delete(&old->transform());
  // Cleared before the load, so a null source leaves no reference to the deleted clone.
  _current_background = nullptr;
  engine::GameObject* source = FieldAssetSource::Current().LoadCastle(name);
  if (source == nullptr) return;
  engine::Transform* clone = GameObjectCache::Make(source->transform(), kCacheTypeNormal);
  clone->SetParent(&transform(), false);
  _current_background = clone->gameObject();
  // The backdrop is drawn behind the castle's UI layer.
  for (auto* renderer : clone->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    renderer->set_sortingLayerName("UI");
    renderer->set_sortingOrder(-1);
  }
  if (FlagRoot()) FlagRoot()(*clone);
}
