#pragma once
// The castle's quest bubbles over actors: the registry screen holding the
// bubble template, and one bubble. A bubble keeps its actor, its quest and
// whether it is drawn flipped, and redraws its state board and icon when
// the quest's revision changes (complete or proceeding), telling its
// animation controller "flipped" and "complete".

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"

class BaseActor;
class UIActorQuest;
struct UserQuest;
namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

class UIActorQuestRoot : public UISingleton<UIActorQuestRoot> {
 public:
  // Set in the scene: the bubble the rows copy, and the row template.
  UIActorQuest* row_item_source = nullptr;
  engine::GameObject* row_source = nullptr;

  void InitSingleton() override;
};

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
