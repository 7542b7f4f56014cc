/*
 * Runs the shared singleton set-up, then leaves the screen inactive.
 */
#include "ui/screens/match/result/UIMatchRoom.h"

#include "engine/scene/GameObject.h"

void UIMatchRoom::InitSingleton() {
  UISingleton<UIMatchRoom>::InitSingleton();
  gameObject()->SetActive(false);
}
