#pragma once
// One quest bubble over a castle actor. A bubble keeps its actor, its quest and
// whether it is drawn flipped, and redraws its state board and icon when
// the quest's revision changes (complete or proceeding), telling its
// animation controller "flipped" and "complete".

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"

class BaseActor;
struct UserQuest;
namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

class UIActorQuest : public engine::Component {
 public:
  engine::Image* board = nullptr;
  engine::Image* icon_state = nullptr;
  engine::GameObject* effect = nullptr;

  virtual void Setup(BaseActor* actor, std::shared_ptr<UserQuest> quest, bool flipped);
  void Update() override;
  virtual void UpdateStatus();
  void OnBtnQuestInfo();
  void Awake() override { Link(); }
  // A copy of the template points at its own parts and its button calls it.
  void Link();
  // Installed by the quest screens: the side menu's left buttons held and
  // the quest's detail opened.
  static inline std::function<void(const std::shared_ptr<UserQuest>& quest)> open_detail;

  const BaseActor* actor() const { return actor_; }
  const UserQuest* quest() const { return quest_.get(); }
  const std::shared_ptr<UserQuest>& user_quest() const { return quest_; }
  bool flipped() const { return flipped_; }

 private:
  BaseActor* actor_ = nullptr;
  std::shared_ptr<UserQuest> quest_;
  bool flipped_ = false;
  int32_t revision_ = -1;
  engine::Animator* animator_ = nullptr;
};
