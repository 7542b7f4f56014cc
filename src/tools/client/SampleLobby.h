#pragma once
// The stand-in of the match's intro until it exists: the two sides.

#include <functional>
#include <string>

#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class SampleMatchScreens : public UISingleton<SampleMatchScreens> {
 public:
  engine::GameObject* intro = nullptr;
  engine::Text* txt_intro = nullptr;

  void InitSingleton() override;
  void ShowIntro(const std::string& player, const std::string& opponent);
};

namespace SampleLobbySamples {
// The intro under `ui_root` below the popups; not yet registered.
void Build(engine::GameObject& ui_root);
}  // namespace SampleLobbySamples
