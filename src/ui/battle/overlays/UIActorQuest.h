#pragma once
// The castle's quest markers over actors: the registry screen holding the
// marker template, and one marker. Minimal stand-ins until the quest
// screens land: a marker keeps its actor, its quest and whether it is
// drawn flipped; the registry only holds the template.

#include <memory>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"

class BaseActor;
class UIActorQuest;
struct UserQuest;

class UIActorQuestRoot : public UISingleton<UIActorQuestRoot> {
 public:
  // Set in the scene: the marker the rows copy.
  UIActorQuest* row_item_source = nullptr;

  void InitSingleton() override;
};

class UIActorQuest : public engine::Component {
 public:
  void Setup(BaseActor* actor, std::shared_ptr<UserQuest> quest, bool flipped);

  const BaseActor* actor() const { return actor_; }
  const UserQuest* quest() const { return quest_.get(); }
  bool flipped() const { return flipped_; }

 private:
  BaseActor* actor_ = nullptr;
  std::shared_ptr<UserQuest> quest_;
  bool flipped_ = false;
};
