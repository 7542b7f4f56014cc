// The practice screen's presentations after a won level: the new star's
// effect on its slot, the unlock effect on the stage it opens, and the
// scroll to the slot concerned.

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "refdata/constants/Const.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/input/UIEventHandler.h"
#include "ui/screens/practice/PracticeHooks.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/practice/UIPracticeModeInfo_slot.h"

namespace {
// Seconds the list takes to glide to a slot.
constexpr float kScrollTime = 0.2f;
// Seconds between looks at the search hook while a routine waits, so an effect can start up to
// about 0.1 s after the search is over.
constexpr float kSearchPoll = 0.1f;

// A hook that was not installed counts as no search, so the routines then go straight on.
bool SearchUp() { return PracticeHooks::Get().search_active && PracticeHooks::Get().search_active(); }

// Aims a handler at the slot that its effect's animation events are meant for. A null slot clears
// the target.
void Point(UIEventHandler* handler, UIPracticeModeInfo_slot* slot) {
  if (handler != nullptr) handler->ui_target = slot != nullptr ? slot->gameObject() : nullptr;
}
}  // namespace

// The effect routines run on the hook's component, or on MainControl when there is none, and not
// on this screen. They can therefore outlast the screen, which is why they hold Refs and test them
// after each wait.
engine::Component& UIPracticeModeInfo::RoutineHost() {
  engine::Component* host = PracticeHooks::Get().routine_host ? PracticeHooks::Get().routine_host() : nullptr;
  return host != nullptr ? *host : static_cast<engine::Component&>(engine::MainControl::instance());
}

// Works on _select_slot, so a caller sets that first. Without a selection, or with a slot that is
// not in the list, the scroll stays where it is.
void UIPracticeModeInfo::SetScrollPosition() {
  if (_select_slot == nullptr || view_scroll == nullptr) return;
  const auto at = std::find(_list_info_slot.begin(), _list_info_slot.end(), _select_slot);
  if (at == _list_info_slot.end()) return;
  // Slots past the listed league's stages are kept hidden for a longer
  // league; the list ends at the last shown one.
  const auto n = static_cast<float>(std::count_if(_list_info_slot.begin(), _list_info_slot.end(),
                                                  [](const UIPracticeModeInfo_slot* s) { return s->gameObject()->activeSelf(); }));
  // Place of the slot counted from 1. Hidden slots come after the shown ones, so the place also
  // holds among the shown.
  const auto k = static_cast<float>(at - _list_info_slot.begin() + 1);
  // The first slot maps to 1 (top) and the last to 0 (bottom): with 5 shown, the third gives 1 -
  // 2/4 = 0.5. A single slot would divide by zero, so it goes to the top.
  const float target = n > 1 ? 1.0f - (k - 1.0f) / (n - 1.0f) : 1.0f;
  engine::ScrollRect* scroll = view_scroll;
  engine::Tweens::value(*scroll->gameObject(), scroll->verticalNormalizedPosition(), target, kScrollTime)
      .setOnUpdate([scroll](float v) { scroll->set_verticalNormalizedPosition(v); });
}

// The handler is aimed before the routine starts, so events of the star effect find the new slot.
void UIPracticeModeInfo::StarGetProduct() {
  if (_star_product_targer == nullptr) return;
  Point(star_animation_event_handler, _star_product_targer);
  RoutineHost().StartCoroutine(StarProduct(engine::Ref<UIPracticeModeInfo>(this),
                                           engine::Ref<UIPracticeModeInfo_slot>(_star_product_targer)));
}

engine::Routine UIPracticeModeInfo::StarProduct(engine::Ref<UIPracticeModeInfo> self,
                                                engine::Ref<UIPracticeModeInfo_slot> target) {
  while (SearchUp()) co_await engine::WaitForSeconds(kSearchPoll);
  UIPracticeModeInfo* screen = self.get();
  UIPracticeModeInfo_slot* slot = target.get();
  // A later pass (another league's list, another match) has its own target.
  if (screen == nullptr || slot == nullptr || screen->_star_product_targer != slot) co_return;
  // Selected only for the scroll.
  screen->_select_slot = slot;
  // The target position is worked out within this call, so the selection can be dropped on the
  // next line while the tween runs on.
  screen->SetScrollPosition();
  screen->_select_slot = nullptr;
  engine::Transform* star = slot->GetTargetStar();
  // Update follows the star just while the effect is active, so the first position has to be set
  // here.
  if (screen->tr_effect_star != nullptr && star != nullptr) screen->tr_effect_star->transform().SetPosition(star->position());
  // With the default of 0.5 s the 0.2 s scroll has ended before the effect shows.
  co_await engine::WaitForSeconds(screen->star_product_delay_time);
  screen = self.get();
  // During the wait the screen or slot may have gone, or RemoveProductSlot may have cleared the
  // target. Without this test the effect would play for a slot that is no longer due.
  if (screen == nullptr || target.get() == nullptr || screen->_star_product_targer != target.get()) co_return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Effect_Buff_Cleanse_01, 1);
  if (screen->tr_effect_star != nullptr) screen->tr_effect_star->SetActive(true);
}

// Setup leaves this handler on the first slot, so it is aimed at the product slot here before the
// effect can raise events.
void UIPracticeModeInfo::BaseGetProduct() {
  if (_product_slot == nullptr) return;
  Point(animation_event_handler, _product_slot);
  RoutineHost().StartCoroutine(
      BaseProduct(engine::Ref<UIPracticeModeInfo>(this), engine::Ref<UIPracticeModeInfo_slot>(_product_slot)));
}

engine::Routine UIPracticeModeInfo::BaseProduct(engine::Ref<UIPracticeModeInfo> self,
                                                engine::Ref<UIPracticeModeInfo_slot> target) {
  while (SearchUp()) co_await engine::WaitForSeconds(kSearchPoll);
  UIPracticeModeInfo* screen = self.get();
  UIPracticeModeInfo_slot* slot = target.get();
  if (screen == nullptr || slot == nullptr || screen->tr_effect_base == nullptr || screen->_product_slot != slot) co_return;
  // As a child of the slot the effect moves with the scrolling list, so Update need not carry it
  // as it does the star effect.
  screen->tr_effect_base->transform().SetParent(&slot->transform(), false);
  screen->tr_effect_base->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  // With no delay the routine has not been suspended since the last test, so the pointers still
  // hold and no second test is needed.
  if (screen->base_product_delay_time > 0.0f) {
    co_await engine::WaitForSeconds(screen->base_product_delay_time);
    screen = self.get();
    if (screen == nullptr || screen->tr_effect_base == nullptr || screen->_product_slot != target.get()) co_return;
  }
  screen->tr_effect_base->SetActive(true);
}

// The star effect is placed by position and not parented to its star, so it is moved again each
// frame while active. If the slot gives no star, it keeps its last place.
void UIPracticeModeInfo::Update() {
  if (tr_effect_star == nullptr || !tr_effect_star->activeSelf() || _star_product_targer == nullptr) return;
  if (engine::Transform* star = _star_product_targer->GetTargetStar()) tr_effect_star->transform().SetPosition(star->position());
}
