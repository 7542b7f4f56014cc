// The live preview of the selected skin: the skinned hero made from its
// template as a drawing only (team 0, id 0, outside any match), enlarged,
// facing down, stepping through stand, walk with the ground scrolling, and
// stand with an attack, a step every `next_ani_delay_time` seconds.

#include <chrono>
#include <string>

#include "actors/BaseActor.h"
#include "actors/units/Hero.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "match/cards/MatchCard.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "actors/templates/ActorData.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefRows.h"

namespace {

// Values for the animator's velocity parameter only; the ground's speed comes from
// _hero_move_speed.
constexpr float kStand = 1.0f;
constexpr float kWalk = 20.0f;

// Tries the name under "Actor/" first, then the bare name. Null means an empty name, no running
// engine, no template, or a template without ActorData.
ActorData* FindModel(const std::string& asset) {
  if (asset.empty()) return nullptr;
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return nullptr;
  engine::GameObject* t = engine->templates().Find("Actor/" + asset);
  if (t == nullptr) t = engine->templates().Find(asset);
  return t != nullptr ? t->GetComponent<ActorData>() : nullptr;
}

}  // namespace

// Any earlier preview is removed first, so at most one actor and one card exist. _hero_skin is set
// only once a Hero has been made; the failure paths after the card is created release it again.
void UIHeroSkin_Select::CreatePreview(SkinInfo& skin) {
  RemovePreview();
  ActorData* model = FindModel(skin.actordata());
  // Records that the lookup was made. Together with load_actor_failed it lets SetupSkinInfo skip
  // this call the next time the skin is selected.
  skin.check_asset_bundle = true;
  if (model == nullptr) {
    // Cancels the reveal that SetupSkinInfo scheduled just before, so the preview root stays
    // hidden.
    _ingame_root_show_time = 0.0f;
    skin.load_actor_failed = true;
    return;
  }
  if (tr_ingame_skin_root == nullptr) return;
  // The actor is given a raw pointer to this card, so the card is kept in a member for as long as
  // the actor lives.
  _preview_card = std::make_unique<MatchCard>(nullptr, -1, _current_hero, 1);
  BaseActor* actor = BaseActor::CreateActor(model, _preview_card.get(), &tr_ingame_skin_root->transform(), 0, 0);
  if (actor == nullptr) {
    _preview_card.reset();
    return;
  }
  if (dynamic_cast<Hero*>(actor) == nullptr) {
    BaseActor::DestroyActor(actor);
    _preview_card.reset();
    return;
  }
  _hero_skin = actor;
  actor->SetupPreview();
  engine::Transform& t = actor->gameObject()->transform();
  t.SetLocalPosition({0, 0, 0});
  // The template's scale is kept for RemovePreview. With a scale of 1.5 and in_game_hero_scale of
  // 2, the hero is drawn at 3.
  _ori_scale = t.localScale();
  t.SetLocalScale({_ori_scale.x * in_game_hero_scale, _ori_scale.y * in_game_hero_scale, _ori_scale.z * in_game_hero_scale});
  if (engine::Animator* animator = actor->main_animator()) {
    animator->SetFloat(Const::Param_DirectionX, 0.0f);
    animator->SetFloat(Const::Param_DirectionY, -1.0f);
  }
  _next_ani_index = 0;
  // Zero makes the first step due as soon as Update finds the preview root active.
  _next_update_time = 0.0f;
  _sorting.MoveToUI(*actor->gameObject());
  _move_map = false;
  const RefActor* row = RefRows::Probe<RefActor>(_current_hero);
  // Without a table row the speed is 0, and the ground stands still during the walk step.
  _hero_move_speed = row != nullptr ? static_cast<float>(row->move_speed) : 0.0f;
}

// Undoes CreatePreview: the scale and sorting are put back while the actor still exists, then the
// actor goes before the card it points to. Does nothing when there is no preview.
void UIHeroSkin_Select::RemovePreview() {
  if (_hero_skin == nullptr) return;
  _hero_skin->gameObject()->transform().SetLocalScale(_ori_scale);
  _sorting.Restore();
  BaseActor::DestroyActor(_hero_skin);
  _hero_skin = nullptr;
  _preview_card.reset();
  _move_map = false;
}

// Plays one step and selects the next, in the order 0, 1, 2, 0. With a delay of 3 seconds, a stand
// at second 10 is followed by the walk at 13, the attack at 16 and the stand again at 19. The
// index advances even without an animator.
void UIHeroSkin_Select::PreviewStep() {
  engine::Animator* animator = _hero_skin != nullptr ? _hero_skin->main_animator() : nullptr;
  // Cleared on every step, so the ground scrolls only while the walk step lasts.
  _move_map = false;
  if (animator != nullptr) {
    animator->SetFloat(Const::Param_DirectionX, 0.0f);
    animator->SetFloat(Const::Param_DirectionY, -1.0f);
  }
  switch (_next_ani_index) {
    case 0:
      if (animator != nullptr) animator->SetFloat(Const::Param_Velocity, kStand);
      _next_ani_index = 1;
      break;
    case 1:
      if (animator != nullptr) animator->SetFloat(Const::Param_Velocity, kWalk);
      _move_map = true;
      _next_ani_index = 2;
      break;
    default:
      if (animator != nullptr) {
        animator->SetFloat(Const::Param_Velocity, kStand);
        animator->SetTrigger(Const::Trigger_Attack);
      }
      _next_ani_index = 0;
  }
}

void UIHeroSkin_Select::ActiveMap(bool active) {
  if (tr_move_map_root != nullptr) tr_move_map_root->SetActive(active);
}

void UIHeroSkin_Select::ScrollGround(float dt) {
  if (!_move_map || tr_move_map_root == nullptr) return;
  // At 0.02 seconds a frame, a move speed of 50 and a factor of 0.5, the ground moves 0.5 per
  // frame.
  const float step = dt * _hero_move_speed * move_map_speed;
  // Interface ground moves by its anchored position, a scene one locally.
  if (auto* rect = tr_move_map_root->GetComponent<engine::RectTransform>()) {
    Vector2f at = rect->anchoredPosition();
    at.y += step;
    // Reaching the lower limit restarts at the top value exactly; the overshoot is dropped. With
    // limits of 100 and -100, 99.8 plus 0.5 gives -100.
    if (at.y >= _map_bottom_max) at.y = _map_top_max;
    rect->SetAnchoredPosition(at);
    return;
  }
  engine::Transform& ground = tr_move_map_root->transform();
  Vector3f at = ground.localPosition();
  at.y += step;
  if (at.y >= _map_bottom_max) at.y = _map_top_max;
  ground.SetLocalPosition(at);
}

void UIHeroSkin_Select::Update() {
  const float now = Now();
  // Zero means no reveal is pending, so the root is activated once per schedule.
  if (_ingame_root_show_time != 0.0f && now >= _ingame_root_show_time) {
    _ingame_root_show_time = 0.0f;
    if (tr_ingame_root != nullptr) tr_ingame_root->SetActive(true);
  }
  if (tr_ingame_root != nullptr && tr_ingame_root->activeSelf()) {
    if (_hero_skin != nullptr && now >= _next_update_time) {
      // Counted from now rather than from the missed due time, so a long frame causes one step and
      // not a burst.
      _next_update_time = now + next_ani_delay_time;
      PreviewStep();
    }
    engine::Engine* engine = engine::Engine::Current();
    ScrollGround(engine != nullptr ? engine->time().deltaTime() : 0.0f);
  }
  if (now < _next_update_discount_time) return;
  if (txt_discount_remain_time != nullptr && txt_discount_remain_time->gameObject()->activeSelf()) {
    if (UserDataManager::is_instance_created()) {
      const auto left = UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kSkin);
      // The cast drops fractions: 59.9 seconds left is shown as 59.
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
      txt_discount_remain_time->set_text(StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds)));
    }
    _next_update_discount_time += 1.0f;
  }
  CheckSaleTime();
}
