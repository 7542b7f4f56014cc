#pragma once
// The menu inside a match (the match runs on while it is open): music and
// effect volume, surrender, and the in-battle options, each a check mark
// kept in a device preference. Surrender reaches the match only as the
// local player's surrender input; the volumes are stored whenever the menu
// hides, however it was hidden.

#include <cstdint>

#include "engine/scene/Object.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Slider;
}  // namespace engine
class UIPopup;

class UIBattleGameMenu : public UISingleton<UIBattleGameMenu> {
 public:
  static constexpr float kVolumeStep = 0.1f;

  // Set in the scene.
  engine::Slider* slider_bgm = nullptr;
  engine::Slider* slider_sfx = nullptr;
  // The button at the top of the battle that opens the menu.
  engine::GameObject* btn_open = nullptr;
  engine::GameObject* emotion_block_root = nullptr;
  engine::GameObject* battle_debug_root = nullptr;
  engine::GameObject* enemy_level_root = nullptr;
  engine::GameObject* btn_surrender = nullptr;
  engine::Image* img_check_emotion_block = nullptr;
  engine::Image* img_check_battle_debug = nullptr;
  engine::Image* img_check_show_enemy_level = nullptr;
  engine::Image* img_check_battle_tooltip = nullptr;
  // The recording-mode row, for game masters (optional).
  engine::GameObject* record_mode_btn_root = nullptr;
  engine::Image* img_check_record_mode = nullptr;

  // The menu, hidden, and the button that opens it, on a battle canvas.
  static UIBattleGameMenu* Build(engine::GameObject& canvas);

  void InitSingleton() override;
  void Show() override;
  // Closes an open surrender confirmation first; stores the volumes.
  void Hide() override;
  void OnClose();
  void OnValueChanged();
  void UpdateSetting();
  void OnBtnBGMPlus() { Step(slider_bgm, kVolumeStep); }
  void OnBtnBGMMinus() { Step(slider_bgm, -kVolumeStep); }
  void OnBtnSfxPlus() { Step(slider_sfx, kVolumeStep); }
  void OnBtnSfxMinus() { Step(slider_sfx, -kVolumeStep); }
  void OnBtnSurrender();
  void OnBtnEmotionBlock();
  void OnBtnBattleDebug();
  void OnBtnShowEnemyLevel();
  void OnBtnShowBattleTooltip();
  // Record mode on or off (no sound), kept in the account's preferences.
  void OnBtnRecordBtn();

  // The open surrender confirmation, or none.
  UIPopup* popup_surrender() const;
  bool shown() const;

 private:
  void Step(engine::Slider* slider, float step);
  void StoreVolumes() const;
  static void PlayTouch();
  static bool Flip(int32_t pref, bool is_private, bool default_value, engine::Image* check);

  engine::Ref<UIPopup> popup_surrender_;
};
