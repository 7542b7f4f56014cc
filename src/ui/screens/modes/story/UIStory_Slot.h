#pragma once
// A chapter of a hero's story on the story screen: its title, number and
// clear count, the notice mark of clears not yet seen, the unlock effect
// played once the previous chapter is cleared, the interview button of a
// cleared chapter and the button that unfolds its missions.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/screens/modes/story/UIStory.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class RefHonorStoryMission;
struct UserHonorStoryMission;

class UIStory_Slot : public engine::Component {
 public:
  static constexpr float kTitleWidthWithInterview = 199.0f;
  static constexpr float kTitleWidth = 327.0f;
  static constexpr int kStoryOnly = 2;

  engine::Text* txt_mission_title = nullptr;
  engine::Text* txt_chapter_name = nullptr;
  engine::Text* txt_clear_count = nullptr;
  engine::Image* img_base = nullptr;
  engine::Button* btn_view_story = nullptr;
  engine::Button* btn_desc_open = nullptr;
  engine::GameObject* tr_noti = nullptr;
  engine::GameObject* tr_effect = nullptr;
  engine::RectTransform* rt_mission_title = nullptr;
  engine::Animator* ani_clear = nullptr;

  static void RegisterMessages();

  void Awake() override;
  // `missions` sorted by `no`.
  void Setup(const std::vector<const RefHonorStoryMission*>& missions, const std::shared_ptr<UserHonorStoryMission>& record,
             std::function<void()> click_handler);
  void CheckActive();
  void ProductAni();
  void OnAnimationProcess(int index);
  void OnBtnInterview();
  void SetGrayScale(bool gray);
  void ActiveNoti(bool active);
  void RefreshTitleSize();

  bool is_clear() const { return _is_clear; }
  bool grey() const { return _grey; }
  const RefHonorStoryMission* ref_story_mission() const { return _ref_story_mission; }
  const std::shared_ptr<UIStory::ClearNoti>& clear_noti() const { return _clear_noti; }

 private:
  bool _is_clear = false;
  bool _grey = false;
  const RefHonorStoryMission* _ref_story_mission = nullptr;
  std::shared_ptr<UIStory::ClearNoti> _clear_noti;
};
