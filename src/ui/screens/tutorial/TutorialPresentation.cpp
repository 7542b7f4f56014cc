/*
 * Turns one tutorial sub step into what the player sees: a text box, a line in the opponent's
 * emotion bubble, a highlight, the shrinking circle or a camera zoom. Boxes and effect objects are
 * picked from arrays by the numeric value of the step's enum, so array order and enum order must
 * agree. Showing a message first takes down the previous one, while SetUpEffect leaves earlier
 * effects on until ClearEffect is called. The target stored by SetCurrentEffect is what
 * UpdateEffect later follows.
 */
#include "ui/screens/tutorial/TutorialPresentation.h"

#include <string>

#include "actors/BaseActor.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "field/Field.h"
#include "match/modes/tutorial/MatchBrain_Tutorial_Player.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/emotion/UIEmotionBubble.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/framework/sound/SoundControl.h"

namespace {

constexpr float kOpponentLineSeconds = 2.0f;
constexpr int32_t kScriptedHeroLine = 1000;
constexpr float kActorZoom = 3.0f;
constexpr float kFieldActorZoom = 2.0f;
constexpr float kFieldActorZoomSeconds = 3.0f;

void SetShown(engine::Transform* t, bool shown) {
  if (t != nullptr) t->gameObject()->SetActive(shown);
}

void PlayUiSound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

}  // namespace

// ---- TutorialMessage ----

void TutorialMessage::SetUp(const TutorialSubStep& sub_step) {
  // TutorialStart (-1) is no string table type, so it must be tested before the lookup by str_type
  // and str_id; it selects a fixed UI text instead.
  const std::string text = sub_step.str_type == TutorialStart
                               ? StringManager::FindUIString("TUTORIAL_FIND_ACCOUNT_FIRST_DESC")
                               : StringManager::FindString(sub_step.str_type, sub_step.str_id);
  // With no text the root is hidden, so a box never stays up with the words of an earlier step.
  if (text.empty()) {
    engine::LogError("tutorial text is null");
    SetShown(tr_message_root, false);
    return;
  }
  // Hide switches off the root and the background but not this object, which is activated here as
  // well in case the scene had it off.
  gameObject()->SetActive(true);
  SetShown(tr_message_root, true);
  if (text_msg != nullptr) {
    text_msg->gameObject()->SetActive(true);
    text_msg->set_text(text);
  }
}

void TutorialMessage::Hide() {
  SetShown(tr_message_root, false);
  SetShown(tr_background, false);
}

// ---- MessageBoxManager ----

void MessageBoxManager::ShowMessageBox(const TutorialSubStep& sub_step) {
  // Runs before the type is looked at, so a step with MessageType::None still takes down the box
  // of the step before it.
  ClearMessage();
  using M = TutorialSubStep::MessageType;
  // Used as an array index only in the box cases below, where it runs from 0 to 4; None (-1) and
  // OpponentHero (5) return before that.
  const int index = static_cast<int>(sub_step.message_type);
  switch (sub_step.message_type) {
    case M::None:
      return;
    case M::OpponentHero: {
      UIMatchStatus* status = UIMatchStatus::instance();
      const MatchManager* match = MatchManager::instance();
      if (status == nullptr || match == nullptr || match->opponent() == nullptr || status->emotion_bubble[1] == nullptr) {
        return;
      }
      // For this str_type the line is looked up here and passed as finished text; for any other,
      // str_id goes to the bubble as it is.
      if (sub_step.str_type == kScriptedHeroLine) {
        status->emotion_bubble[1]->SetupTutorialMessage(
            *match->opponent(), StringManager::FindString(kScriptedHeroLine, sub_step.str_id), kOpponentLineSeconds);
      } else {
        status->emotion_bubble[1]->Setup(*match->opponent(), sub_step.str_id, kOpponentLineSeconds);
      }
      return;
    }
    case M::SmallMessage_Button:
    case M::NormalMessage_Button:
    case M::RequestMessage:
      // The two button boxes and the request play the sound and then fall through to the common
      // box code; the guide and centre messages enter below it and stay silent.
      PlayUiSound(Const::UISound_UI_Confirmation_03);
      [[fallthrough]];
    case M::NpcMessage:
    case M::CenterMessage:
      if (index < static_cast<int>(array_tutorial_message.size()) && array_tutorial_message[index] != nullptr) {
        TutorialMessage& box = *array_tutorial_message[index];
        box.SetUp(sub_step);
        // Only the request box is moved: to the step's first field position, or to the local
        // origin when the step lists none.
        if (sub_step.message_type == M::RequestMessage) {
          const Vector2f at = sub_step.array_target_fieldPos.empty() ? Vector2f{} : sub_step.array_target_fieldPos[0];
          box.transform().SetLocalPosition({at.x, at.y, 0.0f});
        }
      }
      return;
  }
}

void MessageBoxManager::ClearMessage() {
  for (TutorialMessage* box : array_tutorial_message) {
    if (box != nullptr) box->Hide();
  }
}

// ---- UITargetCircleFade ----

void UITargetCircleFade::InitSingleton() {
  UISingleton<UITargetCircleFade>::InitSingleton();
  gameObject()->SetActive(false);
}

// Copies the target's position on each update, so the circle stays on a target that moves while it
// shrinks.
void UITargetCircleFade::Update() {
  if (tr_target != nullptr) transform().SetPosition(tr_target->position());
}

// Restarts the shrink from start_scale, 5 by default, down to target_scale over `duration`
// seconds. A tween still known from an earlier target is cancelled first, or two tweens would
// write the same scale. SetTargetScale has to be called before this, because the end scale is read
// when the tween is created.
void UITargetCircleFade::SetTarget(engine::Transform* t) {
  gameObject()->SetActive(true);
  tr_target = t;
  if (t != nullptr) transform().SetPosition(t->position());
  transform().SetLocalScale({start_scale, start_scale, start_scale});
  if (_lt_scale != 0) engine::Tweens::cancel(_lt_scale);
  _lt_scale = engine::Tweens::scale(*gameObject(), {target_scale, target_scale, target_scale}, duration).id();
}

// ---- ProductionManager ----

engine::Transform* ProductionManager::Effect(int index) const {
  // Returns null for an index outside the array, which lets callers pass any enum value; None (-1)
  // and the circle kinds from 6 up simply find no effect object.
  return index >= 0 && index < static_cast<int>(array_tr_effect.size()) ? array_tr_effect[index] : nullptr;
}

void ProductionManager::SetUpEffect(TutorialSubStep& sub_step) {
  using P = TutorialSubStep::ProductionType;
  // Forgets the previous step's target before any return, so UpdateEffect does not go on moving
  // the frame for a step that has ended.
  tr_step_target = nullptr;
  if (sub_step.prod_type == P::None) return;
  // Steps with a bound target are finished inside this block. A zoom whose target has no BaseActor
  // therefore does nothing and does not fall back to the field search below.
  if (sub_step.tr_target != nullptr) {
    switch (sub_step.prod_type) {
      case P::CicleFade:
        SetCircieFade(sub_step);
        return;
      case P::FocusNormal_CicleFade:
        // Built as a normal focus with the circle; the record keeps its kind.
        sub_step.prod_type = P::FocusNormal;
        // SetCurrentEffect uses prod_type as the array index, so the combined kind (7) has to pose
        // as FocusNormal (0) during the call; this write is why SetUpEffect takes the step by
        // non-const reference.
        SetCircieFade(sub_step);
        SetCurrentEffect(sub_step);
        sub_step.prod_type = P::FocusNormal_CicleFade;
        return;
      case P::Zoom: {
        BaseActor* actor = sub_step.tr_target->gameObject()->GetComponent<BaseActor>();
        if (actor != nullptr) {
          // A zoom draws no circle, and circle_fade_scale serves here as the zoom's time, in the
          // place where the field zoom passes its seconds.
          if (UIZoom* zoom = UIZoom::instance()) zoom->MoveToTargetZoom(actor, kActorZoom, sub_step.circle_fade_scale, false);
        }
        return;
      }
      default:
        SetCurrentEffect(sub_step);
        return;
    }
  }
  if (sub_step.prod_type != P::Zoom) return;
  const MatchManager* match = MatchManager::instance();
  if (match == nullptr || Field::instance() == nullptr) return;
  // The search by id runs only while the match's player is driven by the tutorial brain.
  if (dynamic_cast<MatchBrain_Tutorial_Player*>(match->player()) == nullptr) return;
  for (BaseActor* actor : Field::instance()->GetActorList(0)) {
    // For a zoom without a target, str_id names an actor's ref_id instead of a text; the first
    // match wins.
    if (actor != nullptr && actor->ref_id() == sub_step.str_id) {
      if (UIZoom* zoom = UIZoom::instance()) zoom->MoveToTargetZoom(actor, kFieldActorZoom, kFieldActorZoomSeconds, false);
      return;
    }
  }
}

void ProductionManager::SetCurrentEffect(const TutorialSubStep& sub_step) {
  const int index = static_cast<int>(sub_step.prod_type);
  engine::Transform* effect = Effect(index);
  if (effect == nullptr || sub_step.tr_target == nullptr) return;
  tr_step_target = sub_step.tr_target;
  effect->SetPosition(sub_step.tr_target->position());
  effect->gameObject()->SetActive(true);
  if (sub_step.prod_type == TutorialSubStep::ProductionType::FocusHexagon) {
    const bool skill = sub_step.target_type == TutorialSubStep::TargeType::Slot_Skill;
    // The scale is set outright for both cases, so a hexagon shrunk to 0.8 for a skill slot is
    // back at 1.1 for the next target.
    const Vector3f scale = skill ? Vector3f{0.8f, 0.8f, 1.0f} : Vector3f{1.1f, 1.1f, 1.0f};
    for (engine::RectTransform* rect : effect->gameObject()->GetComponentsInChildren<engine::RectTransform>(true)) {
      rect->transform().SetLocalScale(scale);
    }
  }
}

void ProductionManager::SetCircieFade(const TutorialSubStep& sub_step) {
  if (circle_fade == nullptr) return;
  circle_fade->gameObject()->SetActive(true);
  // The end scale goes in before SetTarget, which starts the tween with it.
  circle_fade->SetTargetScale(sub_step.circle_fade_scale);
  circle_fade->SetTarget(sub_step.tr_target);
}

void ProductionManager::SetFieldTargetEffect(const TutorialSubStep& sub_step, int effect_index) {
  engine::Transform* effect = Effect(effect_index);
  if (effect == nullptr) return;
  // The pointer's animation is rewound to its first frame each time it is placed; without an
  // Animator the pointer is not shown.
  if (effect_index == 2) {
    auto* animator = effect->gameObject()->GetComponent<engine::Animator>();
    if (animator == nullptr) return;
    animator->Play("TutorialFinger", 0, 0.0f);
    animator->set_enabled(true);
  }
  // A field position has no object to follow, so the stored target is dropped and UpdateEffect
  // leaves the effect where it is put.
  tr_step_target = nullptr;
  const Vector2f at = sub_step.array_target_fieldPos.empty() ? Vector2f{} : sub_step.array_target_fieldPos[0];
  effect->SetLocalPosition({at.x, at.y, 0.0f});
  effect->gameObject()->SetActive(true);
}

void ProductionManager::UpdateEffect() {
  engine::Transform* effect = Effect(focus_normal);
  if (tr_step_target == nullptr || effect == nullptr || !effect->gameObject()->activeSelf()) return;
  // Once the target is hidden, itself or through a parent, the frame is hidden too. It does not
  // come back by itself when the target reappears, since the check above then finds the frame
  // inactive.
  if (!tr_step_target->gameObject()->activeInHierarchy()) {
    effect->gameObject()->SetActive(false);
    return;
  }
  effect->SetPosition(tr_step_target->position());
}

void ProductionManager::ClearEffect() {
  for (engine::Transform* effect : array_tr_effect) {
    if (effect != nullptr) effect->gameObject()->SetActive(false);
  }
  if (circle_fade != nullptr) circle_fade->gameObject()->SetActive(false);
}

void ProductionManager::ClearEffect(int index) {
  if (engine::Transform* effect = Effect(index)) effect->gameObject()->SetActive(false);
}
