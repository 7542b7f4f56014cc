/*
 * Turns the links of a spell's template into what players see and hear. Resolve looks the links up
 * and keeps them, and SpawnHit, buff and ShowPreview work from the stored pointers. SpawnOn and
 * PlaySound are static and need no Resolve.
 */
#include "actors/spells/SpellLooks.h"

#include "actors/templates/ActorData.h"
#include "actors/presentation/ActorSounds.h"
#include "actors/BaseActor.h"
#include "actors/BattleServices.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Spell.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void SpellLooks::Resolve(BaseActor& spell, float range) {
  ActorData* data = spell.actor_data();
  // For the same template, or for none, the links found before stay in use and the ring keeps the
  // range it was first given. Only its visibility is reset.
  if (data == nullptr || data == _resolved_for) {
    ShowPreview(false);
    return;
  }
  _resolved_for = data;
  // Slot 0 is blue and slot 1 red, the order that SpawnHit and buff index by.
  _hit = {data->FindLinkActorData("hit_blue"), data->FindLinkActorData("hit_red")};
  _buff = {data->FindLinkActorData("buff_blue"), data->FindLinkActorData("buff_red")};
  // Only a ring on the spell's own object: a link to a shared template must
  // not be set up in place.
  ActorData* ring = data->FindLinkActorData("preview");
  const bool own = ring != nullptr && ring->gameObject()->transform().parent() == &spell.transform();
  _preview = own ? Effect_Spell::PrepareLink<Effect_Spell>(data, "preview") : nullptr;
  if (_preview != nullptr) _preview->SetRange(range);
  ShowPreview(false);
}

void SpellLooks::SpawnHit(const BaseActor& spell, float range, float hit_delay, float lasting) const {
  ActorData* tmpl = _hit[static_cast<size_t>(spell.getMyTeamEffectIndex() == 0 ? 0 : 1)];
  if (tmpl == nullptr) return;
  Effect_Single* effect =
      Effect_Single::Spawn(tmpl, spell.VisualPosition(), Effect_Param::Pop(const_cast<BaseActor*>(&spell), nullptr));
  auto* ring = dynamic_cast<Effect_Spell*>(effect);
  // Also covers a spawn that gave nothing. An effect of another class still plays, but takes no
  // range or timing.
  if (ring == nullptr) return;
  ring->SetRange(range);
  ring->SetHitDelay(hit_delay);
  if (lasting > 0.0f) ring->SetHitStopEmit(lasting);
  // A seer passes a delay of 0 and its duration as lasting; a summon passes its hit time and a
  // lasting of 0, which sets no emission stop.
  ring->SetupDeleteDelayed(lasting > 0.0f ? lasting : 0.0f);
}

ActorData* SpellLooks::buff(const BaseActor& spell) const {
  return _buff[static_cast<size_t>(spell.getMyTeamEffectIndex() == 0 ? 0 : 1)];
}

void SpellLooks::ShowPreview(bool shown) const {
  if (_preview != nullptr && _preview->gameObject() != nullptr) _preview->gameObject()->SetActive(shown);
}

void SpellLooks::SpawnOn(BaseActor& actor, ActorData* effect, float scale) {
  Effect_Single* spawned =
      Effect_Single::Spawn(effect, Vector2f{0.0f, 0.0f}, &actor.transform(), Effect_Param::Pop(&actor, nullptr));
  if (spawned == nullptr || scale == 1.0f) return;
  // Multiplies the template's own scale, so its proportions stay: (1, 0.5, 1) at a scale of 2
  // becomes (2, 1, 2).
  const Vector3f s = spawned->transform().localScale();
  spawned->transform().SetLocalScale({s.x * scale, s.y * scale, s.z * scale});
}

void SpellLooks::PlaySound(const BaseActor& spell, int32_t sound, float delay) {
  const ActorData* data = spell.actor_data();
  if (data == nullptr) return;
  if (std::shared_ptr<engine::AudioClip> clip = PickSharedClip(*data, sound)) {
    BattleServices::instance().PlayEffectSound_Delayed(clip, spell.VisualPosition(), delay > 0.0f ? delay : 0.0f);
  }
}
