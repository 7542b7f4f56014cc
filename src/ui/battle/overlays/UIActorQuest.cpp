#include "ui/battle/overlays/UIActorQuest.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void UIActorQuestRoot::InitSingleton() {
  UISingleton<UIActorQuestRoot>::InitSingleton();
  if (row_item_source != nullptr) row_item_source->gameObject()->SetActive(false);
}

// A flipped marker is drawn mirrored, so markers after the first face away.
void UIActorQuest::Setup(BaseActor* actor, std::shared_ptr<UserQuest> quest, bool flipped) {
  actor_ = actor;
  quest_ = std::move(quest);
  flipped_ = flipped;
  const Vector3f scale = transform().localScale();
  const float x = scale.x < 0.0f ? -scale.x : scale.x;
  transform().SetLocalScale({flipped ? -x : x, scale.y, scale.z});
  gameObject()->SetActive(true);
}
