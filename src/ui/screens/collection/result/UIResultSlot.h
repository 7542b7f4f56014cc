#pragma once
// One row of the upgrade result popup: a label, an optional level, a value
// with its gain and optionally a maximum with its gain. After an optional
// delay it plays its effect and sound and counts the value (and maximum) up
// to value plus gain; a stop shows the end values at once.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/maths/IntFloat.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIResultSlot : public engine::Component {
 public:
  enum class DisplayType : int32_t { Normal = 0, Percent = 1, Second = 2 };

  engine::Text* txt_name = nullptr;
  engine::Text* txt_value = nullptr;
  engine::Text* txt_add_value = nullptr;
  engine::Text* txt_max_value = nullptr;  // optional for the count
  engine::Text* txt_add_max_value = nullptr;
  engine::Image* img_icon = nullptr;
  engine::Text* txt_level = nullptr;          // optional
  engine::GameObject* eff_upgrade = nullptr;  // optional
  engine::GameObject* eff_upgrade2 = nullptr; // optional
  int32_t effSoundID = 0;

  bool stop_animation() const { return _stop_animation; }
  void set_stop_animation(bool b) { _stop_animation = b; }

  void Setup(const std::string& str_name, const std::string& str_level, IntFloat v, IntFloat gain, IntFloat v_max,
             IntFloat gain_max, float start_ani_time, const std::string& to_string_format, DisplayType display_type);
  void StartAddAnimation();
  void StopAddAnimation();

 private:
  std::string Num(IntFloat v) const;
  std::string ValueFormat() const;
  std::string MaxFormat() const;
  static engine::Routine DelayedCount(engine::Ref<engine::Component> self, float delay);

  IntFloat _value;
  IntFloat _add_value;
  IntFloat _value_max;
  IntFloat _add_value_max;
  std::string _to_string_format = "N0";
  bool _stop_animation = false;
  DisplayType _display_type = DisplayType::Normal;
};
