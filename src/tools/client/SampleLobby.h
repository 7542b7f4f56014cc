#pragma once
// The client's stand-in lobby until the lobby screens exist: the player's
// name and castle level, the battle button that asks the server for a
// match against the computer, and the guild button onto the social page. Beside it the stand-ins of the match's own
// screens: the intro (the two sides) and the result with its OK.

#include <functional>
#include <string>

#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class SampleLobby : public UISingleton<SampleLobby> {
 public:
  engine::Text* txt_name = nullptr;
  engine::Text* txt_level = nullptr;
  engine::Button* btn_battle = nullptr;
  engine::Button* btn_social = nullptr;
  std::function<void()> on_battle;

  void InitSingleton() override;
  // The lobby's start-up after login: the player's row.
  void Startup();
  void OnBtnBattle();
};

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
// Under `ui_root`, below the popups; not yet registered.
void Build(engine::GameObject& ui_root);
}  // namespace SampleLobbySamples
