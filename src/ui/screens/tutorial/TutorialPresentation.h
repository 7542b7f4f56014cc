#pragma once
// What a tutorial step shows: a message box (TutorialMessage, one per
// message type, held by MessageBoxManager) or an effect (a highlight frame,
// an arrow, the pointer, a hexagon, a square, a rectangle: the effect
// objects of ProductionManager; the shrinking circle UITargetCircleFade;
// a camera zoom onto an actor).

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"
#include "ui/screens/tutorial/TutorialScript.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// One message box: the localized text of a sub step.
class TutorialMessage : public engine::Component {
 public:
  // The `str_type` that selects the account-finding text.
  static constexpr int32_t TutorialStart = -1;

  engine::Transform* tr_message_root = nullptr;
  engine::Transform* tr_background = nullptr;
  engine::Text* text_msg = nullptr;

  void SetUp(const TutorialSubStep& sub_step);
  void Hide();
  void OnDisable() override { Hide(); }
};

class MessageBoxManager {
 public:
  // Indexed by MessageType 0 to 4.
  std::vector<TutorialMessage*> array_tutorial_message;

  void ShowMessageBox(const TutorialSubStep& sub_step);
  void ClearMessage();
};

class UITargetCircleFade : public UISingleton<UITargetCircleFade> {
 public:
  engine::Transform* tr_target = nullptr;
  float start_scale = 5.0f;
  float target_scale = 1.0f;
  float duration = 1.0f;

  void InitSingleton() override;
  void Update() override;
  void OnDisable() override { tr_target = nullptr; }
  void SetTarget(engine::Transform* t);
  void SetTargetScale(float s) { target_scale = s; }
  int lt_scale() const { return _lt_scale; }

 private:
  int _lt_scale = 0;
};

class ProductionManager {
 public:
  static constexpr int focus_normal = 0;

  // Indexed by ProductionType 0 to 5; element 2 is also the pointer.
  std::vector<engine::Transform*> array_tr_effect;
  UITargetCircleFade* circle_fade = nullptr;
  engine::Transform* tr_step_target = nullptr;

  void SetUpEffect(TutorialSubStep& sub_step);
  void SetCurrentEffect(const TutorialSubStep& sub_step);
  void SetCircieFade(const TutorialSubStep& sub_step);
  void SetFieldTargetEffect(const TutorialSubStep& sub_step, int effect_index);
  void UpdateEffect();
  void ClearEffect();
  void ClearEffect(int index);
  engine::Transform* Effect(int index) const;
};
