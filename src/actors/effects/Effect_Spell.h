#pragma once
// The area effect of a spell: drawn for the template's "original_range" and
// scaled to the spell's range, its hit particles retimed from the
// template's "original_hit_time" to the spell's hit time, its emission
// stopped and the effect returned when the spell ends.

#include <string_view>

#include "actors/templates/ActorData.h"
#include "actors/effects/EffectClassTable.h"
#include "actors/effects/Effect_Single.h"
#include "engine/NameHash.h"

class Effect_Spell : public Effect_Single {
 public:
  static constexpr int32_t id_hit_root = engine::NameHash("hit_root");
  static constexpr int32_t id_stop_root = engine::NameHash("stop_root");
  static constexpr int32_t id_ring_root = engine::NameHash("ring_root");

  void SetRange(float range);
  // A template without "hit_root" retimes nothing.
  void SetHitDelay(float seconds);
  // After `seconds`, stops the particles under "stop_root" (if any) and hides the ring.
  void SetHitStopEmit(float seconds);
  // Returns the effect after the template's "delete_delay" plus `seconds`.
  void SetupDeleteDelayed(float seconds);
  void init() override;

  // An effect that is a child of the actor's own object (a range ring),
  // found by its link name, got or added as a T and set up at the origin
  // without a cause; none without the link or when its class is no T.
  template <class T>
  static T* PrepareLink(ActorData* actor_data, std::string_view link_name) {
    ActorData* linked = actor_data != nullptr ? actor_data->FindLinkActorData(link_name) : nullptr;
    if (linked == nullptr) return nullptr;
    auto* effect = dynamic_cast<T*>(EffectClassTable::Prepare(linked->actor_class(), *linked->gameObject()));
    if (effect != nullptr) effect->Setup(linked, Vector2f{0.0f, 0.0f}, nullptr);
    return effect;
  }

  engine::Transform* ring_root() const { return _ring_root; }
  void StopEmitNow();

 private:
  engine::Transform* _ring_root = nullptr;
  bool _ring_searched = false;
};
