#pragma once
// The recording options of a game master: six switches that hide parts of
// the battle's presentation for a video (the overlays, the health bars,
// the placement area, the fog of a replay, the replay controls) or hold the
// camera's zoom. They form one bit mask kept in the account's preferences
// and applied again at every match and replay preparation, and only a game
// master's mask applies. A separate record mode, switched in the battle
// menu, enables the player panel's record button.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}

// The replay screen's controls the options hide; the replay screen installs
// its own (none: nothing to hide).
class RecordReplayControls {
 public:
  virtual ~RecordReplayControls() = default;
  virtual void ShowControls(bool show) { (void)show; }
  static RecordReplayControls& current();
  static void Install(RecordReplayControls* controls);
};

class UIRecord_Option : public UISingleton<UIRecord_Option> {
 public:
  static constexpr int32_t key_index_match_all = 0;
  static constexpr int32_t key_index_hp_bar = 1;
  static constexpr int32_t key_index_arrangement = 2;
  static constexpr int32_t key_index_fog = 3;
  static constexpr int32_t key_index_replay_ui = 4;
  static constexpr int32_t key_index_zoom_hold = 5;
  static constexpr int32_t key_index_index_max = 6;
  static constexpr std::array<uint32_t, key_index_index_max> arr_disable_key = {1, 2, 4, 8, 16, 32};

  // Set in the scene: one check mark per option.
  std::vector<engine::GameObject*> arr_tr_check;
  engine::GameObject* background = nullptr;

  // The screen with its six check buttons and Close, hidden, on a canvas.
  static UIRecord_Option* Build(engine::GameObject& canvas);

  void InitSingleton() override;
  // After login: the stored mode and mask; only a game master keeps either.
  void InitUserData() override;
  void PrepareBattle() override;
  // Opens for a game master only.
  void Show() override;
  void OnBntClose() { Hide(); }
  void OnBtnCheckOption(int32_t index);
  void OnBtnOption(uint32_t value, bool add_value);
  void Disable_UI(int32_t index, bool disable);
  bool getShowOption(uint32_t value) const { return (disable_value_ & value) != 0; }
  bool getShowOption_Index(int32_t index) const;
  void setShowOption_Index(int32_t index, bool add_value);
  void RefreshCheck();

  bool active_option() const { return active_option_; }
  void set_active_option(bool on) { active_option_ = on; }
  bool use_authority() const { return use_authority_; }
  void set_use_authority(bool on) { use_authority_ = on; }
  uint32_t disable_value() const { return disable_value_; }

  // Option `index` as the running presentation reads it: off for anyone
  // but a game master. Safe to call with no screen registered.
  static bool OptionOn(int32_t index);
  // Whether the lobby's main screen is up (its options are stored there but
  // applied only at the next preparation); the lobby installs it.
  static inline std::function<bool()> lobby_main_shown;

 private:
  static bool LobbyShown();
  void ApplyMatchAll(bool show, bool store_tooltip);

  uint32_t disable_value_ = 0;
  bool active_option_ = false;
  bool use_authority_ = false;
  // Set while a preparation applies the options (nothing is stored then).
  bool preparing_ = false;
};

// The battle's effect layer: the actor bars lie under it, and recording
// option 1 switches it off.
class UIBattleEffectRoot : public UISingleton<UIBattleEffectRoot> {
 public:
  void InitSingleton() override;
  // Shown unless recording option 1 is on.
  void PrepareBattle() override;
};
