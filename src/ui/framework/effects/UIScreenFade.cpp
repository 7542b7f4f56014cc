/*
 * Runs the passage as coroutines over shared fields. A start call stores the screen to hide, the
 * kind and the action, and shows this object; FadeProcess then waits out the fade and hides that
 * screen. For StartLogin it goes on to open the mask, run the action and give the borrowed main
 * screen back to its parent. A second coroutine runs the action after in_ui_time for either kind.
 */
#include "ui/framework/effects/UIScreenFade.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"

void UIScreenFade::InitSingleton() {
  UISingleton<UIScreenFade>::InitSingleton();
  Hide();
}

void UIScreenFade::Start() {
  if (tr_mask != nullptr) tr_mask->gameObject()->SetActive(false);
}

// Tweens are cancelled per object they run on. A mask tween left running would call Hide at its
// end and could close a passage started in the meantime.
void UIScreenFade::OnDisable() {
  if (bg_root != nullptr) engine::Tweens::cancel(*bg_root->gameObject());
  if (fade_image != nullptr) engine::Tweens::cancel(*fade_image->gameObject());
  if (tr_mask != nullptr) engine::Tweens::cancel(*tr_mask->gameObject());
}

void UIScreenFade::StartFadeOut(UIBase* hide_ui, ShowType st, Action action) {
  show_type = st;
  reserve_hide_ui = hide_ui;
  action_complete = std::move(action);
  Show();
  if (tr_mask != nullptr) tr_mask->gameObject()->SetActive(false);
  if (fade_image != nullptr) {
    fade_image->gameObject()->SetActive(true);
    fade_image->set_color({1, 1, 1, 0});
    engine::Tweens::color(*fade_image, {1, 1, 1, 1}, fade_duration);
  }
  engine::Transform* main = hooks().main_screen ? hooks().main_screen() : nullptr;
  if (main != nullptr) {
    // The original place is recorded once only: on a later passage the main screen may still sit
    // under this object, and recording that would lose its real parent.
    if (!init) {
      ori_parent = main->parent();
      ori_sibling_index = main->GetSiblingIndex();
      init = true;
    }
    main->SetParent(&transform());
  }
  if (hooks().show_bubbles) hooks().show_bubbles(false);
  StartFadeProcess();
}

// The white fade stays skipped for every later passage: the duration is
// left at 0.
void UIScreenFade::StartFadeChange(UIBase* hide_ui, ShowType st, Action action) {
  show_type = st;
  reserve_hide_ui = hide_ui;
  Show();
  fade_duration = 0.0f;
  action_complete = std::move(action);
  StartFadeProcess();
}

void UIScreenFade::StartFadeProcess() {
  StartCoroutine(FadeProcess());
  // With in_ui_time at 0 or less the action is left to FadeProcess, which runs it for StartLogin
  // only.
  if (in_ui_time > 0.0f) StartCoroutine(ActionAfterInUi());
}

void UIScreenFade::RunAction() const {
  if (action_complete) action_complete(nullptr);
}

engine::Routine UIScreenFade::FadeProcess() {
  co_await engine::WaitForSeconds(fade_duration);
  // The wait equals the length of the image's colour tween, so in a fade-out the screen goes away
  // when the white has become opaque.
  if (reserve_hide_ui != nullptr) reserve_hide_ui->Hide();
  if (show_type != ShowType::StartLogin) co_return;
  if (fade_image != nullptr) fade_image->gameObject()->SetActive(false);
  StartMaskAnimation(true);
  RunAction();
  engine::Transform* main = hooks().main_screen ? hooks().main_screen() : nullptr;
  // init tells that StartFadeOut has recorded a place; without it ori_parent is still null and the
  // main screen would lose its parent.
  if (main != nullptr && init) {
    main->SetParent(ori_parent);
    // Set after the parent, since a sibling index counts within the current parent.
    main->SetSiblingIndex(ori_sibling_index);
  }
  if (hooks().show_bubbles) hooks().show_bubbles(true);
}

// The start-up screens' action (show the lobby, select its page) is safe to
// run twice, which the login passage does.
engine::Routine UIScreenFade::ActionAfterInUi() {
  co_await engine::WaitForSeconds(in_ui_time);
  RunAction();
}

// Grows the mask from 100 by 100, or from nothing, to target_mask_size, then hides the whole
// object.
void UIScreenFade::StartMaskAnimation(bool default_size) {
  if (tr_mask == nullptr) return;
  tr_mask->SetSize(default_size ? Vector2f{100, 100} : Vector2f{0, 0});
  tr_mask->gameObject()->SetActive(true);
  engine::Tweens::size(*tr_mask, target_mask_size, mask_open_time)
      .setEase(mask_move_type)
      .setOnComplete([this] { Hide(); });
}

void UIScreenFade::StartZoom() {
  if (bg_root == nullptr) return;
  const Vector3f s = bg_root->localScale();
  // At the default 1.5 the background starts half as large again and shrinks to scale 1; z is
  // kept.
  bg_root->SetLocalScale({start_zoom_size, start_zoom_size, s.z});
  engine::Tweens::scale(*bg_root->gameObject(), {1, 1, s.z}, zoom_duration).setEase(camera_move_type);
}
