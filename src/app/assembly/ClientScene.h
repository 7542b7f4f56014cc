#pragma once
// The scene the client's root starts on, built by code from the interface
// framework's samples: the pointer path, the UI root with the start-up
// screens, the popup factory (and its replace-quest popup), the screen lock
// and loading indicator, the notice layer, the consent and country popups;
// the sound player with its sources and clips; the fixed sprite lists of the
// icons. The screens are not yet registered: the root's start-up does that.

#include "ui/screens/lobby/LobbySamples.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class Others_IconsData_Manager;
class SoundControl;

struct ClientScene {
  engine::GameObject* ui_root = nullptr;
  SoundControl* sound_control = nullptr;
  Others_IconsData_Manager* icons = nullptr;
  LobbySamples::Screens lobby;

  static ClientScene Build(engine::Engine& engine);
};
