#pragma once
// An emoticon widget as the emoticon tab's slot row uses it: the emoticon
// it shows (none when empty), its slot number and the arrow that offers it
// as a target. A minimal stand-in until the battle's emoticon widgets land.

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class EmoticonInfo;

class UIEmotion_Item : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::GameObject* arrow = nullptr;
  int32_t slot_id = -1;
  // The press, with the widget pressed (a copy answers as itself).
  std::function<void(UIEmotion_Item*)> on_press;

  // A copy of the template reaches its own parts and presses as itself.
  void Awake() override;
  void Setup(const EmoticonInfo* info);
  void ShowArrow(bool shown);
  const EmoticonInfo* emoticon_info() const { return info_; }
  // 0 when empty.
  int32_t emoticon_id() const;

 private:
  const EmoticonInfo* info_ = nullptr;
};
