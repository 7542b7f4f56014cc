/*
 * Draws a burning beam and runs its loop sound for the burners. Place does the main work each time
 * the beam is shown: it lays the line between two points, feeds the burn level to the animator and
 * returns which level effect the caller should show. The other functions look up, hide and pick
 * those effects, and start or stop the sound. No state is held here; the caller owns it all.
 */
#include "actors/units/BurnBeam.h"

#include <cmath>

#include "actors/templates/ActorData.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace burn_beam {
namespace {

constexpr int32_t id_beam_ratio = engine::NameHash("beam_ratio");

}  // namespace

Effects LinkedEffects(const ActorData& data, const std::array<int32_t, 4>& ids) {
  Effects out{};
  for (size_t i = 0; i < ids.size(); ++i) {
    out[i] = ids[i] != 0 ? data.FindLink<engine::GameObject>(ids[i]) : nullptr;
  }
  return out;
}

void HideAll(const Effects& effects) {
  for (engine::GameObject* o : effects) {
    if (o != nullptr) o->SetActive(false);
  }
}

engine::GameObject* At(const Effects& effects, int level) {
  return level >= 0 && level < 4 ? effects[static_cast<size_t>(level)] : nullptr;
}

int Place(engine::Transform& line, engine::Animator* animator, Vector3f from, Vector3f to, int level, bool mine) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  // Placed at the midpoint because the line is stretched about its centre; z stays that of the
  // start.
  line.SetPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, from.z});
  line.SetRotationZ(std::atan2(dy, dx) * 57.29578f + 90.0f);
  const engine::Transform* parent = line.parent();
  const float parent_y = parent != nullptr ? parent->lossyScale().y : 1.0f;
  Vector3f scale = line.localScale();
  // The parent's world scale is divided out so the length holds in world space: a distance of 10
  // under a parent scale of 2 gives 10 x 0.5 x 1.8 / 2 = 4.5. A parent scale of zero collapses the
  // line instead of dividing by zero.
  scale.y = parent_y != 0.0f ? std::sqrt(dx * dx + dy * dy) * 0.5f * 1.8f / parent_y : 0.0f;
  line.SetLocalScale(scale);
  const float ratio = static_cast<float>(level) * 0.2f;
  // Level 2 gives 0.4 for the own side and 0.901 for the other, so the two sides use separate
  // halves of the ratio's range.
  if (animator != nullptr) animator->SetFloat(id_beam_ratio, mine ? ratio : ratio + 0.501f);
  // Level 0 shows effect 1, level 1 shows effect 2, and level 2 or more shows effect 3.
  return ratio < 0.2f ? 1 : (ratio < 0.4f ? 2 : 3);
}

void StartSound(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
  if (source == nullptr || clip == nullptr) return;
  source->set_clip(clip);
  source->set_loop(true);
  source->PlayClip();
}

void StopSound(engine::AudioSource* source) {
  if (source == nullptr) return;
  source->Stop();
  source->set_clip(nullptr);
}

}  // namespace burn_beam
