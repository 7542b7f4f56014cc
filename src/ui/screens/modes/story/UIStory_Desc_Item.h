#pragma once
// One mission of a chapter's list: its number in the chapter, its condition
// (or "?" while hidden), the progress count and gauge, and the completion
// label once cleared. The notice banner shows a cleared mission with it too.

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class RefHonorStoryMission;
struct UserHonorStoryMission;

class UIStory_Desc_Item : public engine::Component {
 public:
  enum class State { CLEAR = 0, PROCEEDING = 1, LOCK = 2 };

  engine::Text* txt_chapter_number = nullptr;
  engine::Text* txt_mission_desc = nullptr;
  engine::Text* txt_clear_count = nullptr;
  engine::Text* txt_complete = nullptr;
  engine::Image* img_guage = nullptr;
  engine::Image* img_base = nullptr;

  void Awake() override;
  // `position` counts from 1 within the chapter; the slot's state is not read.
  void Setup(const RefHonorStoryMission* mission, const std::shared_ptr<UserHonorStoryMission>& record, int position,
             int slot_state = 0);
  void SetupForBanner(const RefHonorStoryMission& mission, int sub_seq);
  void SetGrayScale(bool gray);
  void SetupGuage(int32_t count);

  State current_state() const { return _current_state; }
  const RefHonorStoryMission* ref_stroy_mission() const { return _ref_stroy_mission; }

 private:
  const RefHonorStoryMission* _ref_stroy_mission = nullptr;
  State _current_state = State::LOCK;
};
