#pragma once
// What the capture watch of the root changes on the screens above it: the
// recording indicators, the battle log's record button and the background
// music. The interface installs these; empty ones do nothing.

#include <functional>

struct CaptureViews {
  // The recording indicator of a screen: 0 the account screen, 1 the match
  // status, 2 the replay screen.
  std::function<void(int screen, bool shown)> set_recording_indicator;
  std::function<bool(int screen)> screen_active;
  // UIBattleLog.ShowRecordBtn.
  std::function<void(bool shown)> show_record_btn;
  // Starts the background music when its source exists and is silent.
  std::function<void()> check_n_play_bgm;

  static CaptureViews& current() {
    static CaptureViews views;
    return views;
  }
};
