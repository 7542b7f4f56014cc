// The hero change screen's presentation: the pop-ins locked while the
// screen is set aside, the choice's background cross-fade, particles and
// voice, and the new hero's effect and speech bubble.
#include <algorithm>
#include <string>

#include "actors/templates/ActorData.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/panels/UITooltipText.h"
#include "ui/screens/collection/heroes/UIChangeHero.h"
#include "ui/screens/collection/heroes/UIChangeHero_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

// Changes the alpha alone and keeps the image's colour.
void SetAlpha(engine::Image* image, float alpha) {
  if (image == nullptr) return;
  engine::Color c = image->color();
  c.a = alpha;
  image->set_color(c);
}

// The back background fades out and the front one in, in real time (a
// slowed or sped-up game does not change it).
engine::Routine CrossFade(engine::Ref<engine::Component> screen, int serial, float seconds) {
  float passed = 0.0f;
  while (true) {
    // Resolved anew on each pass, because the screen may be destroyed while the routine waits for
    // the next frame.
    auto* self = dynamic_cast<UIChangeHero*>(screen.get());
    engine::Engine* engine = engine::Engine::Current();
    if (self == nullptr || engine == nullptr) co_return;
    if (self->fade_serial() != serial) co_return;  // a newer choice took over
    // A time of 0 or less finishes on the first pass. With 0.5 seconds and 0.1 passed, t is 0.2
    // and the alphas are 0.8 and 0.2; the minimum stops a long frame from going past 1.
    const float t = seconds > 0.0f ? std::min(passed / seconds, 1.0f) : 1.0f;
    SetAlpha(self->img_hero_bg, 1.0f - t);
    SetAlpha(self->img_hero_bg_front, t);
    if (t >= 1.0f) co_return;
    co_await engine::NextFrame{};
    passed += engine->time().unscaledDeltaTime();
  }
}

const ActorData* HeroModel(const RefActor& hero) {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr || hero.actor_data.empty()) return nullptr;
  // The name is tried below "Actor/" first and then as it stands. Null comes back when neither is
  // found or the template has no ActorData.
  engine::GameObject* t = engine->templates().Find("Actor/" + hero.actor_data);
  if (t == nullptr) t = engine->templates().Find(hero.actor_data);
  return t != nullptr ? t->GetComponent<ActorData>() : nullptr;
}

// The announcement: once the screen shows, the effect plays on the new
// hero's icon; its event 4 (OnAnimationProcess) brings the speech bubble.
engine::Routine NewHeroRoutine(engine::Ref<engine::Component> screen, engine::Ref<engine::Component> icon) {
  while (true) {
    auto* self = dynamic_cast<UIChangeHero*>(screen.get());
    if (self == nullptr) co_return;
    if (self->gameObject()->activeInHierarchy()) break;
    co_await engine::NextFrame{};
  }
  // Both are resolved again after the wait. If the icon is gone but the screen still exists, the
  // end is reported anyway, since otherwise _product_new_hero would stay true.
  auto* self = dynamic_cast<UIChangeHero*>(screen.get());
  auto* item = dynamic_cast<UIChangeHero_Item*>(icon.get());
  if (self == nullptr || item == nullptr || self->tr_new_hero == nullptr) {
    if (self != nullptr) self->OnAnimationProcess(UIChangeHero::kNewHeroEffectEnd);
    co_return;
  }
  const std::string sprite = item->icon != nullptr ? item->icon->sprite() : std::string();
  for (engine::Image* image : {self->img_new_hero_effect, self->img_new_hero_effect_gray}) {
    if (image != nullptr) image->set_sprite(sprite);
  }
  self->tr_new_hero->transform().SetPosition(item->transform().position());
  self->tr_new_hero->SetActive(true);
  // An effect without an animation has nothing that would report its end.
  if (self->tr_new_hero->GetComponent<engine::Animator>() == nullptr && self->GetComponent<engine::Animator>() == nullptr) {
    self->OnAnimationProcess(UIChangeHero::kNewHeroEffectEnd);
  }
}

}  // namespace

int UIChangeHero::fade_serial() const { return _fade_serial; }

void UIChangeHero::PushTurnOn() {
  // Locked before the base class puts the screen aside, so its icons do not pop in or out because
  // of that.
  LockPopupAni(true);
  UIBase::PushTurnOn();
}

void UIChangeHero::LockPopupAni(bool lock_ani) {
  for (UIChangeHero_Item* item : _list_hero_item) {
    if (item->popup_ani != nullptr) {
      item->popup_ani->auto_open_n_close = !lock_ani;
      // An icon caught in the middle of its pop-in would otherwise stay small or half transparent.
      // This runs when unlocking too.
      item->popup_ani->ResetScale();
    }
    if (auto* group = item->gameObject()->GetComponent<engine::CanvasGroup>()) group->set_alpha(1.0f);
  }
  if (_select_effect_ani != nullptr) _select_effect_ani->auto_open_n_close = !lock_ani;
}

void UIChangeHero::PlaySelectEffect(const UIChangeHero_Item& item) {
  // Sets the starting point of the fade: the old background opaque, the front one clear.
  SetAlpha(img_hero_bg, 1.0f);
  SetAlpha(img_hero_bg_front, 0.0f);
  if (ps_change_effect != nullptr) {
    ps_change_effect->transform().SetPosition(item.transform().position());
    ps_change_effect->gameObject()->SetActive(true);
    ps_change_effect->Play();
  }
  PlayHeroSound(Const::ACtorSound_Hero_Select);
  // Raising the serial makes any fade still running stop at its next check: after this call turns
  // 3 into 4, the fade started with 3 leaves the alphas alone.
  StartCoroutine(CrossFade(engine::Ref<engine::Component>(this), ++_fade_serial, replace_fade_time));
}

// A hero's voice: only for a hero the player owns, and not on the
// tutorial's first stage.
void UIChangeHero::PlayHeroSound(int32_t sound_id) {
  if (_select_item == nullptr || _select_item->ref_id() == kRandom) return;
  if (!UserDataManager::is_instance_created() || UserDataManager::instance().FindCard(_select_item->ref_id()) == nullptr) {
    return;
  }
  // When the hook is not set, the voice is not held back.
  if (hooks().tutorial_stage_index && hooks().tutorial_stage_index() == 0) return;
  // Row, model and clip may each be missing; any gap ends in silence.
  const RefActor* hero = RefRows::Probe<RefActor>(_select_item->ref_id());
  const ActorData* model = hero != nullptr ? HeroModel(*hero) : nullptr;
  const engine::AudioClip* clip = model != nullptr ? model->PickAudioClip(sound_id) : nullptr;
  if (clip == nullptr) return;
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(clip, 1);
}

void UIChangeHero::StartNewHero(UIChangeHero_Item* item) {
  // Stays true until OnAnimationProcess receives kNewHeroEffectEnd, so every way out of the
  // routine with a live screen has to lead there.
  _product_new_hero = true;
  _last_new_hero = item;
  if (new_hero_tooltip != nullptr) {
    const std::string text = StringManager::FindString(5, item->ref_id());
    new_hero_tooltip->Setup("", text.empty() ? "Here comes a new Hero." : text);
  }
  // On the application's root: it waits for this screen to show.
  engine::Ref<engine::Component> self(this), icon(item);
  // The routine does not belong to this screen and may outlive it, which is why it gets Refs and
  // not plain pointers.
  engine::MainControl::instance().StartCoroutine(NewHeroRoutine(self, icon));
}

// Reached from the animation's event and directly from NewHeroRoutine when there is nothing to
// play. Other event numbers are ignored.
void UIChangeHero::OnAnimationProcess(int index) {
  if (index != kNewHeroEffectEnd) return;
  if (tr_new_hero != nullptr) tr_new_hero->SetActive(false);
  if (new_hero_tooltip != nullptr && _last_new_hero != nullptr) new_hero_tooltip->gameObject()->SetActive(true);
  _product_new_hero = false;
}

// The bubble stays over the announced hero's icon.
void UIChangeHero::Update() {
  // Runs each frame, so the bubble keeps up if the icon moves; a hidden bubble is not moved.
  if (new_hero_tooltip == nullptr || _last_new_hero == nullptr || !new_hero_tooltip->gameObject()->activeSelf()) return;
  new_hero_tooltip->transform().SetPosition(_last_new_hero->transform().position());
}

void UIChangeHero::OnDisable() {
  // Takes the hero's model out when the screen is disabled.
  if (hero_skin != nullptr) hero_skin->RemoveSkinItem();
}

void UIChangeHero::RefreshSkinNoti() {
  if (tr_new_noti != nullptr) tr_new_noti->SetActive(SkinManager_Client::instance().CheckAllNoti());
}

void UIChangeHero::OnBtnDownSkillTooltip() {
  const Hooks& h = hooks();
  // A second tap closes the tooltip. This comes before the checks on the selection, so an open
  // tooltip can be closed even when the random entry is chosen.
  if (h.actor_tooltip_shown && h.actor_tooltip_shown()) {
    if (h.actor_tooltip_hide) h.actor_tooltip_hide();
    return;
  }
  if (_select_item == nullptr || _select_item->ref_id() == kRandom || icon_skill == nullptr) return;
  if (h.actor_tooltip_skill) h.actor_tooltip_skill(_select_item->ref_id(), *icon_skill);
}
