#pragma once
// The event part of the lobby's notification banner: an image, a title, one
// or two lines and an amount, for a newly reached attendance step or for
// tickets gained for the treasure board. The banner shows and hides it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
struct EventTreasureClientData;
struct UserAttendanceSlot;
struct UserEventTreasure;

class UIEvent_Banner_Item : public engine::Component {
 public:
  // ---- set in the scene ----
  engine::Image* icon_reward = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_body = nullptr;
  engine::Text* txt_reward_amount = nullptr;
  engine::Text* txt_body2 = nullptr;

  // Nothing for a null slot or event.
  void SetupAttendance(const UserAttendanceSlot* slot);
  // `current`: the treasure board's current event, if any.
  void SetupTreasureEvent(const EventTreasureClientData* data, int32_t count, const UserEventTreasure* current);

  void Setup(const std::string& sprite, const std::string& title, const std::string& body, int32_t amount,
             const std::string& body2);
  void SetupRewardScale(int32_t reward_type);

  // The amount an attendance step shows (league-scaled kinds by the
  // player's league).
  static int32_t AttendanceAmount(const UserAttendanceSlot& slot);

 private:
  engine::RectTransform* RewardRect();
  engine::RectTransform* rt_reward_ = nullptr;
};
