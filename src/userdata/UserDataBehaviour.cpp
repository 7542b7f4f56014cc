/*
 * Ties the player data to the engine's frame loop, handing the game clock's current time to the
 * UserDataManager singleton on each update.
 */
#include "userdata/UserDataBehaviour.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "userdata/UserDataManager.h"

UserDataBehaviour* UserDataBehaviour::AttachToScene(engine::Engine& engine) {
  return engine.CreateGameObject("UserDataManager")->AddComponent<UserDataBehaviour>();
}

void UserDataBehaviour::Update() { UserDataManager::instance().OnFrame(engine().time().time()); }
