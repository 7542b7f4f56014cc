/*
 * Runs a one-unit reveal from an actor id to the closing event of its clip. SetupActorData chooses
 * between a flat picture and a hero model, has SetPivot place it, then shows the screen and starts
 * the animation. From there the clip drives the flow by sending messages to the two handlers
 * registered in InitSingleton, so that must have run before a reveal can make a sound or close.
 * The id stored in _cur_ref_id links the two halves: setup writes it and the sound event reads it.
 */
#include "ui/screens/collection/heroes/UINewUnitAppear.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/sound/SoundControl.h"

namespace {

// Ids up to and including this one are drawn as a picture; 1000 and above go through the hero
// model.
constexpr int32_t kLastUnitId = 999;

// The sound entry of a unit, or -1 for none.
int SoundIndex(int32_t ref_id) {
  // The result indexes the five-entry sounds array, which 0 to 4 fill completely, so a sixth sound
  // needs a larger array as well as a new case.
  switch (ref_id) {
    case Const::ActorID_Dragon:
      return 0;
    case Const::ActorID_Hero_Zovoru:
      return 1;
    case Const::ActorID_Minotaur:
      return 2;
    case Const::ActorID_Hero_Dereze:
      return 3;
    case Const::ActorID_Hero_Zoro:
      return 4;
    default:
      return -1;
  }
}

}  // namespace

UINewUnitAppear::Hooks& UINewUnitAppear::hooks() {
  static Hooks hooks;
  return hooks;
}

void UINewUnitAppear::InitSingleton() {
  UISingleton<UINewUnitAppear>::InitSingleton();
  gameObject()->SetActive(false);
  // The reveal's clip plays its sound and ends the screen by events.
  static const bool registered = [] {
    // The static's initialiser runs once per process, so a later InitSingleton does not register
    // again. The strings are the names the messages arrive under and must stay equal to those in
    // the clip.
    engine::MessageRegistry::Instance().Register<UINewUnitAppear, int>("OnAnimationProcess",
                                                                       &UINewUnitAppear::OnAnimationProcess);
    engine::MessageRegistry::Instance().Register<UINewUnitAppear>("OnAnimationPlaySound",
                                                                  &UINewUnitAppear::OnAnimationPlaySound);
    return true;
  }();
  (void)registered;
}

// An id without an actor row returns before anything changes, leaving the previous reveal's id and
// widgets as they were.
void UINewUnitAppear::SetupActorData(int32_t ref_id) {
  const RefActor* row = RefRows::Probe<RefActor>(ref_id);
  if (row == nullptr) return;
  _cur_ref_id = row->id;
  engine::Transform* target = nullptr;
  if (row->id > kLastUnitId) {
    const int32_t skin = row->id == Const::ActorID_Hero_Zoro ? kZoroRevealSkin : 0;
    // A missing pivot or a failed Setup leaves before Show, so no screen opens without a model.
    if (hero_skin_pivot == nullptr || !hero_skin_pivot->Setup(row->id, skin, HeroSkin_Pivot::kUITypeBasic)) return;
    if (img_unit != nullptr) img_unit->gameObject()->SetActive(false);
    hero_skin_pivot->gameObject()->SetActive(true);
    if (tr_hero_parent != nullptr) target = &tr_hero_parent->transform();
  } else {
    if (img_unit != nullptr) {
      // When the lookup finds no sprite, the row's own image name is used in its place.
      const auto sprite = IconData::GetSprite(row->image);
      img_unit->set_sprite(sprite != nullptr ? sprite->name : row->image);
      img_unit->gameObject()->SetActive(true);
      target = &img_unit->gameObject()->transform();
    }
    if (hero_skin_pivot != nullptr) hero_skin_pivot->gameObject()->SetActive(false);
  }
  // The target stays null when the layout lacks the widget; the ribbon is then not moved either,
  // since SetPivot handles both.
  if (target != nullptr) SetPivot(row->id, *target);
  UIBase::Show();
  if (txt_unit_name != nullptr) txt_unit_name->set_text(StringManager::GetName(ref_id));
  // Comes last because the clip's sound event relies on _cur_ref_id being set.
  if (aniamtor != nullptr) aniamtor->Play("NewUnitAppear");
}

// The first placement of the unit wins; without one the last stays.
void UINewUnitAppear::SetPivot(int32_t ref_id, engine::Transform& tr_target) {
  for (const UnitPivot& pivot : array_unit_pivot) {
    if (pivot.ref_id != ref_id) continue;
    if (tr_ribon != nullptr) tr_ribon->transform().SetLocalPosition(pivot.ribon_pos);
    tr_target.SetLocalPosition(pivot.position);
    tr_target.SetLocalScale(pivot.scale);
    return;
  }
}

void UINewUnitAppear::OnAnimationPlaySound() {
  const int index = SoundIndex(_cur_ref_id);
  // The sign test must precede the cast: -1 as size_t would be an enormous index.
  if (index < 0 || sounds[static_cast<size_t>(index)] == nullptr) return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(sounds[static_cast<size_t>(index)].get(), 1);
}

void UINewUnitAppear::OnAnimationProcess(int index) {
  if (index != kEndEvent) return;
  const Hooks& h = hooks();
  if (h.slide_end) h.slide_end();
  UIBase::Hide();
  // Runs after Hide, so a tutorial step that at once opens another reveal is not closed again by
  // this one.
  if (h.tutorial_next_sub_step) h.tutorial_next_sub_step();
}
