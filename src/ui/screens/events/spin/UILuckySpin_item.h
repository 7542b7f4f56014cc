#pragma once
// One prize slot of the lucky-spin wheel: the prize's name, icon, ribbon
// and amount, from the server's slot record, and the arrow angle that
// points at it. Pressing a VIP-piece slot opens the monthly VIP popup.

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
struct UserRouletteSlot;
class UILuckySpin;

class UILuckySpin_item : public engine::Component {
 public:
  // ---- set in the scene ----
  engine::Text* txt_name = nullptr;
  engine::Text* txt_amount = nullptr;
  engine::Image* img_icon = nullptr;
  engine::Image* img_ribbon = nullptr;
  float last_angle = 0.0f;  // the arrow angle that points here, 0 to under 360
  UILuckySpin* owner = nullptr;

  void Setup(std::shared_ptr<const UserRouletteSlot> slot);
  void Clear();
  void SetupRewardIcon(int32_t reward_type, int32_t reward_ref_id);
  void SetupRewardAmount(int32_t reward_type, int32_t reward_amount, int32_t reward_ref_id);
  void OnPointDown();

  const std::shared_ptr<const UserRouletteSlot>& slot() const { return slot_; }

 private:
  std::shared_ptr<const UserRouletteSlot> slot_;
};
