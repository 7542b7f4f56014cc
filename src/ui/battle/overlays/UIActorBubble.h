#pragma once
// Speech bubbles over actors of the lobby's castle: the goblin market and
// the training soldier invite the player with a big bubble until the
// feature was used once, then a small one stays. Touching the soldier's
// bubble opens bot training (not while the tutorial has steps left).

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class BaseActor;
class UIActorBubble;

class UIActorBubbleRoot : public UISingleton<UIActorBubbleRoot> {
 public:
  enum class BubbleType : int32_t { None = 0, GoblinShop = 1, TraningSoldier = 2 };

  UIActorBubble* item_source = nullptr;

  // What the lobby answers: whether the tutorial has steps left, and the
  // bot-training screen to open (none: nothing opens).
  static inline std::function<bool()> tutorial_remains;
  static inline std::function<void()> open_bot_training;

  // The root with its template, hidden, under a parent (the castle's view).
  static UIActorBubbleRoot* Build(engine::GameObject& parent);

  void InitSingleton() override;
  void AddActorBubble(BaseActor* actor, BubbleType t);
  void RemoveActorBubble(BaseActor* actor);
  void UpdateBubbles();
  UIActorBubble* Find(const BaseActor* actor) const;

 private:
  std::unordered_map<const BaseActor*, UIActorBubble*> dic_actor_;
};

class UIActorBubble : public engine::Component {
 public:
  using BubbleType = UIActorBubbleRoot::BubbleType;

  engine::GameObject* root_small = nullptr;
  engine::GameObject* root_big = nullptr;
  engine::Image* bubble_icon = nullptr;
  engine::Image* image_icon_big = nullptr;
  engine::Image* image_actor_soldier = nullptr;
  engine::Image* image_actor_goblinmarket = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_desc = nullptr;
  engine::Color name_colors[2] = {{1.0f, 0.85f, 0.3f, 1.0f}, {0.6f, 0.9f, 1.0f, 1.0f}};

  void Awake() override;
  void Setup(BaseActor* actor, BubbleType t);
  void Update() override;
  void UpdatePosition();
  void UpdateBubble();
  void OnBtnClick();

  bool big() const;
  const BaseActor* actor() const { return actor_; }

 private:
  static bool Big(BubbleType t);

  BaseActor* actor_ = nullptr;
  BubbleType bubble_type_ = BubbleType::None;
};
