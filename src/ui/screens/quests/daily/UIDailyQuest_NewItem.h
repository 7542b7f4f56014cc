#pragma once
// One castle daily quest row: the task's icon and text, its progress while
// running, its reward, and one button that claims an accomplished task or
// takes the player to where a running one is done.

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
struct UserQuestDailyCastleSlot;

class UIDailyQuest_NewItem : public engine::Component {
 public:
  // The castle quest states the server writes.
  static constexpr int kEmpty = 0;
  static constexpr int kRunning = 1;
  static constexpr int kAccomplished = 2;
  static constexpr int kFinished = 3;

  engine::GameObject* tr_gauge = nullptr;
  engine::GameObject* tr_complete = nullptr;
  engine::GameObject* tr_check = nullptr;
  engine::GameObject* tr_effect = nullptr;
  engine::Image* img_quest_icon = nullptr;
  engine::Image* img_reward_icon = nullptr;
  engine::Image* img_gauge = nullptr;
  engine::Image* img_button_base = nullptr;
  engine::Text* txt_desc = nullptr;
  engine::Text* txt_progress = nullptr;
  engine::Text* txt_reward_amount = nullptr;
  engine::Button* btn_quest = nullptr;
  engine::Animator* animator = nullptr;

  void Setup(std::shared_ptr<UserQuestDailyCastleSlot> slot);
  void SetupSize(Vector2f size);
  // The row's button: claim or shortcut.
  void OnBtnQuest();
  void OnEnable() override;
  void Awake() override { Link(); }
  // A copy of the template points at its own parts and its button calls it.
  void Link();

  const std::shared_ptr<UserQuestDailyCastleSlot>& castle_quest() const { return castle_quest_; }

 private:
  void Draw();
  void Shortcut(int32_t ref_id);

  std::shared_ptr<UserQuestDailyCastleSlot> castle_quest_;
  engine::RectTransform* icon_rect_ = nullptr;
};
