#pragma once
// The full-screen passage from the login screens into the lobby: a white
// fade, the login screen hidden behind it, then a mask opening from the
// middle of the screen onto the lobby. The mask opening alone also serves
// the lobby castle and its background switcher; the background can zoom.

#include <functional>

#include "engine/tween/Easing.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Image;
class RawImage;
class RectTransform;
class Transform;
}  // namespace engine

class UIScreenFade : public UISingleton<UIScreenFade> {
 public:
  enum class ShowType { StartLogin = 0, Common = 1 };

  // The lobby's pieces the passage moves and hides, until the lobby
  // screens exist; without them nothing is moved.
  struct Hooks {
    std::function<engine::Transform*()> main_screen;
    std::function<void(bool shown)> show_bubbles;
  };
  static Hooks& hooks() {
    static Hooks h;
    return h;
  }

  engine::Image* fade_image = nullptr;
  engine::RawImage* target_image = nullptr;
  engine::Transform* bg_root = nullptr;
  engine::RectTransform* tr_mask = nullptr;
  Vector2f target_mask_size{};
  engine::EaseType mask_move_type = engine::EaseType::linear;
  engine::EaseType camera_move_type = engine::EaseType::linear;
  float mask_open_time = 1.0f;
  float fade_duration = 1.0f;
  float start_zoom_size = 1.5f;
  float zoom_duration = 1.0f;
  float in_ui_time = 1.0f;
  ShowType show_type = ShowType::Common;

  using Action = std::function<void(UIBase*)>;

  void InitSingleton() override;
  void Start() override;
  void OnDisable() override;

  void StartFadeOut(UIBase* hide_ui, ShowType st, Action action);
  void StartFadeChange(UIBase* hide_ui, ShowType st, Action action);
  void StartMaskAnimation(bool default_size);
  void StartZoom();

 private:
  engine::Routine FadeProcess();
  engine::Routine ActionAfterInUi();
  void StartFadeProcess();
  void RunAction() const;

  UIBase* reserve_hide_ui = nullptr;
  engine::Transform* ori_parent = nullptr;
  int ori_sibling_index = 0;
  Action action_complete;
  bool init = false;
};
