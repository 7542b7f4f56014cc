#pragma once
// The full-screen reveal the tutorial plays for a new unit or hero: the
// unit's picture, or a hero's model, under its name ribbon, placed per unit
// by the layout. The reveal clip's events play the unit's sound and, at its
// end, close the screen and let the tutorial go on (through hooks, which do
// nothing until the tutorial and the battle camera are installed).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class HeroSkin_Pivot;

class UINewUnitAppear : public UISingleton<UINewUnitAppear> {
 public:
  static constexpr int32_t kZoroRevealSkin = 100202;
  static constexpr int kEndEvent = -1;

  struct UnitPivot {
    std::string ref_name;
    int32_t ref_id = 0;
    Vector3f position{0, 0, 0};
    Vector3f scale{1, 1, 1};
    Vector3f ribon_pos{0, 0, 0};
  };
  struct Hooks {
    std::function<void()> slide_end;
    std::function<void()> tutorial_next_sub_step;
  };
  static Hooks& hooks();

  std::vector<UnitPivot> array_unit_pivot;
  engine::GameObject* tr_hero_parent = nullptr;
  engine::Animator* aniamtor = nullptr;
  engine::Text* txt_unit_name = nullptr;
  engine::Image* img_unit = nullptr;
  engine::GameObject* tr_ribon = nullptr;
  std::array<std::shared_ptr<engine::AudioClip>, 5> sounds{};
  HeroSkin_Pivot* hero_skin_pivot = nullptr;

  void InitSingleton() override;
  void SetupActorData(int32_t ref_id);
  void SetPivot(int32_t ref_id, engine::Transform& tr_target);
  void OnAnimationPlaySound();
  void OnAnimationProcess(int index);
  int32_t cur_ref_id() const { return _cur_ref_id; }

 private:
  int32_t _cur_ref_id = 0;
};
