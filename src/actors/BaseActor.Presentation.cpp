// Presentation of every actor beyond its animator and drawing order: its
// sounds, its small linked effects, its team colour and the preview shown
// while a card is dragged. Floats, the engine clock and the engine's random
// source only; nothing here is read by the simulation.
#include "actors/templates/ActorData.h"
#include "actors/BaseActor.h"
#include "actors/ActorContext.h"
#include "actors/BattleServices.h"
#include "actors/presentation/TeamColorData.h"
#include "actors/effects/Effect_Single.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Object.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/Texture.h"
#include "foundation/random/PresentationRandom.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"

namespace {

constexpr int kEffectSoundLimit = 2;
constexpr float kAudioUpdateMin = 0.1f;
constexpr float kAudioUpdateMax = 0.35f;

// The one block every actor's team-colour set-up fills in turn (main thread,
// within one call).
engine::MaterialPropertyBlock& SharedBlock() {
  // Keeps the contents of its last use, so whoever borrows it has to clear it before filling it.
  static engine::MaterialPropertyBlock block;
  return block;
}

// The main camera, looked up at most once per engine frame: the look-up
// walks the scene, and every actor's audio update asks for it.
engine::Camera* MainCamera() {
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return nullptr;
  static const engine::Engine* engine_seen = nullptr;
  static int frame_seen = -1;
  static engine::Ref<engine::Camera> camera;
  // The engine is compared as well as the frame, since another engine could stand at the same
  // frame count. A failed look-up is kept too, so callers get null until the next frame.
  if (e != engine_seen || e->time().frameCount() != frame_seen) {
    engine_seen = e;
    frame_seen = e->time().frameCount();
    camera = engine::Camera::main(*e);
  }
  return camera.get();
}

}  // namespace

// --- Sound ---

void BaseActor::RegisterMessages() {
  // The static's initialiser runs on the first call only, so calling this again registers nothing
  // twice.
  static const bool registered = [] {
    auto& r = engine::MessageRegistry::Instance();
    // PlaySound also takes a volume, so a one-argument message needs its own handler.
    r.Register<BaseActor, const engine::AudioClip*>("PlaySound", &BaseActor::PlaySoundMessage);
    r.Register<BaseActor, const engine::AnimationEvent&>("PlaySoundRandom", &BaseActor::PlaySoundRandom);
    r.Register<BaseActor, const std::string&>("PlayAudio_Event", &BaseActor::PlayAudio_Event);
    r.Register<BaseActor, int>("OnProcessAnimation", &BaseActor::OnProcessAnimation);
    return true;
  }();
  (void)registered;
}

void BaseActor::UpdateAudioState() {
  if (_audio_source == nullptr) return;
  const float now = EngineClock();
  // Until the pause is over the blend stays as last set. With the clock at 10.0, the next update
  // falls between 10.1 and 10.35.
  if (now < _next_update_audio_state) return;
  // Spread over frames: each actor looks again after its own random pause.
  _next_update_audio_state =
      now + (_context != nullptr ? _context->PresentationRange(kAudioUpdateMin, kAudioUpdateMax)
                                 : PresentationRandom::Range(kAudioUpdateMin, kAudioUpdateMax));
  // The next update time is already set here, so an actor that finds no camera also waits out its
  // pause before asking again.
  engine::Camera* camera = MainCamera();
  if (camera == nullptr) return;
  const Vector2f shown = VisualPosition();
  const Vector3f viewport = camera->WorldToViewportPoint({shown.x, shown.y, 0.0f});
  BattleServices::instance().SetSpatialBlend(*_audio_source, {viewport.x, viewport.y});
}

// The null tests come first because the clip is dereferenced below. An actor hidden by fog is
// refused before the sound limit is even asked.
bool BaseActor::CanPlayEffectSound(const engine::AudioClip* clip) const {
  if (clip == nullptr || _audio_source == nullptr || !IsFogRevealed()) return false;
  return BattleServices::instance().CanPlayEffect(*clip, kEffectSoundLimit);
}

void BaseActor::PlaySound(const engine::AudioClip* clip, float volume) {
  // CanPlayEffectSound has already ruled out a null clip and a null source, which is what makes
  // both dereferences valid. The given volume scales the maximum effect volume.
  if (!CanPlayEffectSound(clip) || !_audio_source->enabled()) return;
  _audio_source->PlayOneShot(*clip, BattleServices::instance().GetMaxSfxVolume() * volume);
}

// Skips the fog, sound limit and enabled tests that PlaySound makes; only a missing clip or source
// stops it.
void BaseActor::PlaySoundForce(const engine::AudioClip* clip) {
  if (clip == nullptr || _audio_source == nullptr) return;
  _audio_source->PlayOneShot(*clip, BattleServices::instance().GetMaxSfxVolume());
}

void BaseActor::PlaySoundRandom(const engine::AnimationEvent& event) {
  // The event's float is the chance to play: with 0.3, a draw of 0.7 ends here and a draw of 0.2
  // goes on to the clip.
  if (PresentationRandom::Value() > event.floatParameter) return;
  if (event.objectReferenceParameter != nullptr) PlaySound(event.objectReferenceParameter);
}

void BaseActor::PlayLinkSound(int32_t id) {
  // An id without a clip needs no test here, because PlaySound ignores a null clip.
  if (_actor_data != nullptr) PlaySound(_actor_data->FindLink<engine::AudioClip>(id));
}

void BaseActor::PlayAudio(int32_t id, float volume) {
  if (_actor_data != nullptr) PlaySound(_actor_data->PickAudioClip(id), volume);
}

// The name is hashed into the id that PickAudioClip looks up, so it must match the hashed name in
// the actor data exactly.
void BaseActor::PlayAudio_Event(const std::string& name) { PlayAudio(engine::NameHash(name), 1.0f); }

void BaseActor::SetMute(bool mute) {
  if (_audio_source != nullptr) _audio_source->set_mute(mute);
}

// --- Linked effects ---

void BaseActor::SpawnLinkEffect(int32_t id, bool fog_out) {
  // Fog suppresses the effect only when the caller asks for it with fog_out; otherwise it spawns
  // even for a hidden actor.
  if (fog_out && !IsFogRevealed()) return;
  ActorData* tmpl = _actor_data != nullptr ? _actor_data->FindLinkActorData(id) : nullptr;
  if (tmpl != nullptr) Effect_Single::Spawn(tmpl, VisualPosition(), nullptr);
}

void BaseActor::SpawnDeadEffect() { SpawnLinkEffect(Const::LinkData_DeadEffect, false); }

void BaseActor::SpawnDeadEffectOnBody() {
  ActorData* tmpl = _actor_data != nullptr ? _actor_data->FindLinkActorData(Const::LinkData_DeadEffect) : nullptr;
  // Unlike SpawnDeadEffect, this passes the actor's own transform with a zero position instead of
  // the actor's visual position.
  if (tmpl != nullptr) Effect_Single::Spawn(tmpl, Vector2f{0.0f, 0.0f}, &transform(), nullptr);
}

// --- Team colour ---

void BaseActor::SetupTeamColor() {
  // Must come before the set-up: after a change of team the sprites are still the same, and the
  // cached entries would make setupTeamMask_n_Color skip every renderer and leave the old colour.
  clearTeamMask_n_Color();
  if (_team_type > 1) return;  // neutral actors carry no team colour
  setupTeamMask_n_Color();
  if (_team_marker != nullptr) {
    const bool show = _owner_brain != nullptr && _owner_brain->showTeamMarker() && IsFogRevealed();
    _team_marker->SetActive(show);
  }
  // The same split as the colour choice: 0 for the viewer's own team, 1 for the other.
  if (_animator != nullptr) _animator->SetFloat(Const::Param_TeamType, isMyTeam() ? 0.0f : 1.0f);
}

void BaseActor::FindSpriteRenderers() {
  // The flag is set only once there is a game object, so an early call can be repeated later.
  // After that the list is fixed, and renderers added afterwards are not picked up.
  if (_sprite_renderers_found || gameObject() == nullptr) return;
  _sprite_renderers_found = true;
  _sprite_renderers = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
  _sprite_orders.clear();
  // Filled in the same order as _sprite_renderers, so one index fits both lists.
  for (engine::SpriteRenderer* sr : _sprite_renderers) _sprite_orders.push_back(&sr->orderEntry());
}

void BaseActor::setupTeamMask_n_Color() {
  FindSpriteRenderers();
  // The three caches run parallel to the renderer list; entries added by the resize start as not
  // cached.
  _sprite_cache.resize(_sprite_renderers.size());
  _texture_cache.resize(_sprite_renderers.size());
  _sprite_cached.resize(_sprite_renderers.size(), false);
  engine::MaterialPropertyBlock& block = SharedBlock();
  const engine::Color color = Const::TeamColors[isMyTeam() ? 0 : 1];
  for (size_t i = 0; i < _sprite_renderers.size(); ++i) {
    engine::SpriteRenderer* sr = _sprite_renderers[i];
    // Only a renderer whose sprite, then mask, changed is written again.
    if (_sprite_cached[i] && _sprite_cache[i] == sr->sprite()) continue;
    // Recorded before the mask is compared, so a new sprite that shares the old mask is still
    // remembered and the next call stops at the first test.
    _sprite_cached[i] = true;
    _sprite_cache[i] = sr->sprite();
    const engine::Texture* mask = LoadTeamMaskTexture(sr->sprite());
    if (mask == _texture_cache[i]) continue;
    _texture_cache[i] = mask;
    block.Clear();
    // The renderer's current properties are read in first, so that writing the block back changes
    // the colour and mask without dropping the others.
    sr->GetPropertyBlock(block);
    block.SetColor(Const::Material_TeamColor, color);
    block.SetTexture(Const::Material_TeamMask, mask);
    sr->SetPropertyBlock(block);
  }
}

void BaseActor::clearTeamMask_n_Color() {
  // Keeps the lengths and resets the values. The cached sprite names may stay, since they are not
  // consulted while their flag is false.
  _sprite_cached.assign(_sprite_cached.size(), false);
  _texture_cache.assign(_texture_cache.size(), nullptr);
}

const engine::Texture* BaseActor::LoadTeamMaskTexture(const std::string& sprite) const {
  TeamColorData* data = _actor_data != nullptr ? _actor_data->team_color_data() : nullptr;
  // Without team colour data a black texture is returned rather than null, so it differs from a
  // cleared cache entry and does get written.
  if (data == nullptr) return engine::Texture::black();
  return data->GetMaskTexture(sprite);
}

// --- Preview ---

void BaseActor::SetupPreview() {
  transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  // Current and target values are set equal, so the preview has no leftover movement or scaling to
  // catch up on.
  visual_cur_pos = visual_target_pos = Vector2f{0.0f, 0.0f};
  visual_cur_scale = visual_target_scale = transform().localScale();
  MatchManager* match = MatchManager::instance();
  if ((is_character() || is_hero()) && match != nullptr && match->is_match_started()) LookOpponentTownHall();
}

void BaseActor::SetupWaitSpawn() {
  if (_animator != nullptr) {
    // Rebind goes before the trigger, because resetting the animator afterwards would discard it.
    _animator->Rebind();
    _animator->SetTrigger(Const::Trigger_WaitSpawn);
  }
  // Takes the local position as it stands, where SetupPreview moves the actor to the origin.
  const Vector3f local = transform().localPosition();
  visual_cur_pos = visual_target_pos = Vector2f{local.x, local.y};
  visual_cur_scale = visual_target_scale = transform().localScale();
}

void BaseActor::SetPreviewState_CanSpawn() {
  if (_animator == nullptr) return;
  // The opposite trigger is reset so that one still pending from an earlier drag position cannot
  // fire after this one.
  _animator->ResetTrigger(Const::Trigger_CannotSpawn);
  _animator->SetTrigger(Const::Trigger_CanSpawn);
}

void BaseActor::SetPreviewState_CannotSpawn() {
  if (_animator == nullptr) return;
  _animator->SetTrigger(Const::Trigger_CannotSpawn);
  _animator->ResetTrigger(Const::Trigger_CanSpawn);
}

void BaseActor::UpdatePreviewPosition(RVO::Vector2 pos, IntVector2 cell_pos) {
  // Moves the simulation position and the cell together; the visual position is not touched here.
  SetSimPosition(pos);
  _cell_position = cell_pos;
}

void BaseActor::StopPreview() {
  if (_animator != nullptr) _animator->Rebind();
}
