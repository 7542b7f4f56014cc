// The director's effect and field-lock operations that steps call.
#include "engine/scene/GameObject.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"

namespace {

// Turns a step's requests into calls on the touch lock, plus two on the effects held by
// production_manager. The lock is fetched anew on each request, and a request does nothing while
// there is none. Where a request needs positions or a target, it takes them from the current sub
// step, so that step must already be in place, with its target found, when the request is made.
UITargetLock* Lock() { return UITargetLock::instance(); }

}  // namespace

void UITutorial_TEST::SetEffectFieldTarget(int effect_index) {
  const TutorialSubStep* step = GetCurrentSubStep();
  if (step != nullptr && !step->array_target_fieldPos.empty()) production_manager.SetFieldTargetEffect(*step, effect_index);
}

void UITutorial_TEST::OffCircleFade() {
  if (production_manager.circle_fade != nullptr) production_manager.circle_fade->gameObject()->SetActive(false);
}

void UITutorial_TEST::TouchLockOthersField() {
  if (UITargetLock* lock = Lock()) lock->TouchLockOthersField();
}

void UITutorial_TEST::TouchLockOthersFieldInputData() {
  const TutorialSubStep* step = GetCurrentSubStep();
  UITargetLock* lock = Lock();
  // Entries 1 and 2 are read below, so the list needs at least three positions: a size of 2 stops
  // here, a size of 3 passes. Entry 0 is not handed to the lock.
  if (lock == nullptr || step == nullptr || step->array_target_fieldPos.size() <= 2) return;
  lock->TouchLockOthersField(step->array_target_fieldPos[1], step->array_target_fieldPos[2]);
}

void UITutorial_TEST::TouchLockOthersStage3Zuzi() {
  if (UITargetLock* lock = Lock()) lock->TouchLockStage3Zuzi();
}

void UITutorial_TEST::TouchLockLupineBerserker() {
  if (UITargetLock* lock = Lock()) lock->TouchLockLupineBerserker();
}

void UITutorial_TEST::TouchLockOthersFieldCenterRight() {
  if (UITargetLock* lock = Lock()) lock->TouchLockOthersFieldCenterRight();
}

void UITutorial_TEST::TouchLockOthersFieldCenter() {
  if (UITargetLock* lock = Lock()) lock->TouchLockOthersFieldCenter();
}

void UITutorial_TEST::TouchLockOthersFieldLeft() {
  if (UITargetLock* lock = Lock()) lock->TouchLockOthersFieldLeft();
}

void UITutorial_TEST::TouchLockOthersFieldCenterDown() {
  if (UITargetLock* lock = Lock()) lock->TouchLockOthersFieldDown();
}

void UITutorial_TEST::TouchLockOthersFieldHalf(bool left) {
  UITargetLock* lock = Lock();
  if (lock == nullptr) return;
  lock->TouchLockHalfField(left);
  const TutorialSubStep* step = GetCurrentSubStep();
  // Only the camp and mine slots add a second target on top of the half-field lock. tr_target is
  // what SearchTargetByTargetType stored earlier, which for these two types is the slot's icon.
  if (step != nullptr && (step->target_type == TutorialSubStep::TargeType::Slot_Camp ||
                          step->target_type == TutorialSubStep::TargeType::Slot_Mine)) {
    lock->SetTargetSecond(step->tr_target);
  }
}
