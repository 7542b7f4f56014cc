#pragma once
// The match-mode popup of the second battle tab: one button per mode over a
// blurred snapshot of the lobby, a description tooltip per mode, and the
// time until the 3v3 mode opens (counted once a second while it is closed).
// It also holds the two clips the tab plays when the mode changes.

#include <array>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Graphic;
class Text;
}  // namespace engine
class UIBlurredBackground;

class UISelectMatchMode : public UISingleton<UISelectMatchMode> {
 public:
  // Mode indexes of the popup.
  static constexpr int rank = 0;
  static constexpr int team = 1;
  static constexpr int causal = 2;
  static constexpr const char* string_tag = "TEAM_MOD_TIME_UNTIL_ACTIVATION";

  UIBlurredBackground* blurred_background = nullptr;
  std::vector<engine::Graphic*> target_graphics;
  std::shared_ptr<engine::AudioClip> sound_casual;
  std::shared_ptr<engine::AudioClip> sound_rank;
  std::array<engine::GameObject*, 3> tr_buttons{};
  engine::GameObject* tr_base = nullptr;
  engine::GameObject* tr_tooltip = nullptr;
  engine::Button* btn_team_match = nullptr;
  engine::Text* txt_tooltip = nullptr;
  engine::Text* txt_open_time = nullptr;

  bool _open_teamMatch = false;
  float _next_update_time = 0.0f;

  void InitSingleton() override;
  void Show() override;
  void Update() override;
  void OnBtnClose();
  void OnBtnSelectMatch(int index);
  void OnBtnShowTooltip(int index);
  void RefreshTeamMatchStatus(bool open);
};
