#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObjectCache.h"

namespace {

// The clones at and under `tr`, in pre-order (parents before children);
// objects about to be destroyed are left to that.
template <class IsClone>
void CollectClones(engine::Transform& tr, const IsClone& is_clone, std::vector<engine::Ref<engine::Transform>>& out) {
  if (tr.gameObject()->isDestroying()) return;
  if (is_clone(*tr.gameObject())) out.emplace_back(&tr);
  for (int i = 0; i < tr.childCount(); ++i) CollectClones(*tr.GetChild(i), is_clone, out);
}

}  // namespace

int GameObjectCache::ReleaseAllInUse() {
  engine::Engine& engine = this->engine();
  const engine::GameObject* own = gameObject();
  auto is_clone = [this](const engine::GameObject& object) {
    return _cache_map_for_instances.contains(object.GetInstanceID());
  };
  // Found first, released after: a release moves the clone in the scene.
  std::vector<engine::Ref<engine::Transform>> in_use;
  for (int i = 0; i < engine.rootCount(); ++i) {
    engine::GameObject* root = engine.GetRoot(i);
    if (root != own) CollectClones(root->transform(), is_clone, in_use);  // own: the free clones
  }
  for (auto it = in_use.rbegin(); it != in_use.rend(); ++it) {
    if (*it) Delete(*it);  // else a release handler destroyed it
  }
  return static_cast<int>(in_use.size());
}
