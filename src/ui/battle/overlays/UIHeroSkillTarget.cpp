/*
 * Places and draws the aiming marker of a hero skill. Setup clears the previous state, then
 * chooses a preview actor, the ping mode or the range ring, positions the marker and tells the
 * hero that aiming has begun. UpdatePosition moves it afterwards and, in ping mode, picks the
 * image. Hide ends the aiming but leaves a preview actor in place until Reset, which the next
 * Setup also runs.
 */
#include "ui/battle/overlays/UIHeroSkillTarget.h"

#include "actors/units/Hero.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/session/MatchManager.h"
#include "match/territory/DominationData.h"
#include "refdata/actors/RefActor.h"

namespace {

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

}  // namespace

// The preview is stopped before it is destroyed, and the pointer is cleared so that a second call
// does nothing to it.
void UIHeroSkillTarget::Reset() {
  if (_preview_actor != nullptr) {
    _preview_actor->StopPreview();
    BaseActor::DestroyActor(_preview_actor);
    _preview_actor = nullptr;
  }
  SetShown(rt_ping[0], false);
  SetShown(rt_ping[1], false);
}

void UIHeroSkillTarget::AttachPreviewActor(Hero& hero) {
  const RefActor* row = hero.getActiveSkillPreviewActor();
  MatchBrain* owner = hero.owner_brain();
  MatchCard_Hero* card = owner != nullptr ? owner->hero() : nullptr;
  if (row == nullptr || owner == nullptr || card == nullptr) return;
  // A card of the marker's own, outside the deck: the match keeps no trace of it.
  preview_card_ = std::make_unique<MatchCard>(owner->card_deck(), -1, row->id, card->level());
  // The new actor is given a raw pointer to the card, so preview_card_ has to outlive it. Setup
  // calls Reset first, which destroys the old actor before its card is replaced.
  _preview_actor = BaseActor::CreateActor(owner->GetActorDataSource(*row), preview_card_.get(), &transform(), 0, 0);
  if (_preview_actor != nullptr) _preview_actor->SetupPreview();
}

void UIHeroSkillTarget::SetRange(float cells) {
  range_ = cells;
  const MatchManager* match = MatchManager::instance();
  if (range_effect == nullptr || match == nullptr) return;
  const float sx = static_cast<float>(match->domination().size_x());
  const float sy = static_cast<float>(match->domination().size_y());
  // The square is sized by the cell width and then squeezed to the cell's proportions. For 3.5
  // cells of 2 by 1 it is 14 by 14, scaled by 0.5 in height to 14 by 7. A zero width keeps the
  // scale at 1 rather than dividing by it.
  range_effect->SetSize({2.0f * cells * sx, 2.0f * cells * sx});
  range_effect->transform().SetLocalScale({1.0f, sx != 0.0f ? sy / sx : 1.0f, 1.0f});
  range_effect->gameObject()->SetActive(true);
}

void UIHeroSkillTarget::Setup(Hero* hero_actor, Vector2f pos, TargetType t) {
  Reset();
  _target_type = t;
  // A hero with a preview actor takes this branch even when the type is Ping.
  if (hero_actor != nullptr && hero_actor->has_skill_target_preview_actor()) {
    AttachPreviewActor(*hero_actor);
    SetShown(range_effect != nullptr ? range_effect->gameObject() : nullptr, false);
    _preview_actor_set_state = true;
  } else if (t == TargetType::Ping) {
    SetShown(range_effect != nullptr ? range_effect->gameObject() : nullptr, false);
    range_ = 0.0f;
  } else {
    SetRange(hero_actor != nullptr ? static_cast<float>(hero_actor->getActiveSkillRange()) : kDefaultRange);
  }
  // The 0 matches neither ping type, so both images stay hidden, as Reset left them, until a later
  // call names one.
  UpdatePosition(pos, 0);
  gameObject()->SetActive(true);
  if (hero_actor != nullptr) hero_actor->onStart_SelectActiveSkillTarget();
}

void UIHeroSkillTarget::UpdatePosition(Vector2f pos, int32_t extra_value) {
  const MatchManager* match = MatchManager::instance();
  // A mirrored match turns the field by half a circle for this player, so (3, -2) is drawn at (-3,
  // 2).
  if (match != nullptr && match->mirror()) pos = -pos;
  const Field* field = Field::instance();
  Vector3f world{pos.x, pos.y, 0.0f};
  // Going from field space through world space to the parent's space lets the marker hang under a
  // parent other than the field.
  if (field != nullptr) world = field->transform().TransformPoint(world);
  const engine::Transform* parent = transform().parent();
  transform().SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world);
  if (_target_type != TargetType::Ping) return;
  if (extra_value == Type_Active) {
    SetShown(rt_ping[0], true);
    SetShown(rt_ping[1], false);
  } else if (extra_value == Type_Gather) {
    SetShown(rt_ping[0], false);
    SetShown(rt_ping[1], true);
  }
}

void UIHeroSkillTarget::Hide() {
  gameObject()->SetActive(false);
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  // The hero comes from the current match, not from Setup, so nothing is notified if the player
  // has none by now.
  if (auto* hero = player != nullptr ? dynamic_cast<Hero*>(player->hero_actor()) : nullptr) {
    hero->onEnd_SelectActiveSkillTarget();
  }
}

// Applies the can-spawn state once, on the first Update after Setup that finds a preview actor.
void UIHeroSkillTarget::Update() {
  if (!_preview_actor_set_state || _preview_actor == nullptr) return;
  _preview_actor_set_state = false;
  _preview_actor->SetPreviewState_CanSpawn();
}

// Defined here, where MatchCard is a complete type; the header just declares it, and unique_ptr
// needs the full type to delete the card.
UIHeroSkillTarget::UIHeroSkillTarget() = default;
UIHeroSkillTarget::~UIHeroSkillTarget() = default;
