#pragma once
// The stand-ins of the match's own screens until they exist: the intro (the
// two sides) and the result with its OK.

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
  engine::GameObject* result = nullptr;
  engine::Text* txt_result = nullptr;
  engine::Button* btn_ok = nullptr;
  std::function<void()> on_ok;

  void InitSingleton() override;
  void ShowIntro(const std::string& player, const std::string& opponent);
  void ShowResult(const std::string& text);
  void OnBtnOk();
};

namespace SampleLobbySamples {
// The match screens under `ui_root` below the popups; not yet registered.
void Build(engine::GameObject& ui_root);
}  // namespace SampleLobbySamples
