/*
 * Handlers for animation events that act on a list of objects and a button set from outside. An
 * empty entry, a bad index or a missing button ends the call without effect on the rest.
 */
#include "actors/presentation/AnimEvent.h"

#include "actors/BattleServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/AnimationIds.h"

void AnimEvent::OnAnimEventWhereMainBattleCardPack(int index) {
  if (index == 1) BattleServices::instance().PlayUISound(Const::UISound_MainBattle_GetCardPack, 1.0f);
}

void AnimEvent::OnAnimEventTurnOnGameObjects(int index) {
  // index is a count here: with three entries, 2 activates entries 0 and 1, and 0 or less
  // activates none.
  for (int i = 0; i < index && static_cast<size_t>(i) < gameObjects.size(); ++i) {
    if (gameObjects[static_cast<size_t>(i)] == nullptr) return;
    gameObjects[static_cast<size_t>(i)]->SetActive(true);
  }
}

void AnimEvent::OnAnimEventTurnOnGameObject(int index) {
  // index is a position here, so 2 means the third entry alone.
  if (index < 0 || static_cast<size_t>(index) >= gameObjects.size()) return;
  if (engine::GameObject* o = gameObjects[static_cast<size_t>(index)]) o->SetActive(true);
}

void AnimEvent::OnAnimEventSetEanbleButton() {
  if (button != nullptr) button->set_enabled(true);
}
