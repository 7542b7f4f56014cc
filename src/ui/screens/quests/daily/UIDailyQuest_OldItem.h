#pragma once
// One quest-slot row of the daily quest popup: the unit, the goal and the
// state of a running or complete quest (it opens the quest's detail), or
// the empty look with the time to the slot's next quest.

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
struct UserQuest;

class UIDailyQuest_OldItem : public engine::Component {
 public:
  engine::GameObject* tr_progress = nullptr;
  engine::GameObject* tr_empty = nullptr;
  engine::Image* img_unit_icon = nullptr;
  engine::Image* img_bubble_base = nullptr;
  engine::Image* img_bubble_icon = nullptr;
  engine::Image* img_base = nullptr;
  engine::Text* txt_desc = nullptr;
  engine::Text* txt_renew_time = nullptr;
  engine::Text* txt_progress = nullptr;
  engine::Animator* bubble_animator = nullptr;

  void Setup(std::shared_ptr<UserQuest> quest);
  void OnBtnQuestDetail();
  void OnEnable() override;

  const std::shared_ptr<UserQuest>& user_quest() const { return user_quest_; }

 private:
  void EmptyLook();
  void Portrait();

  std::shared_ptr<UserQuest> user_quest_;
};
