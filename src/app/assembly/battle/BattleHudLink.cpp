#include "app/assembly/battle/BattleHudLink.h"

#include <utility>

#include "app/CaptureViews.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "ui/battle/BattleHudHooks.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/screens/lobby/LobbyHooks.h"

namespace {

constexpr int kMatchStatus = 1, kReplay = 2;

// The recording indicator of the battle's status bar or of the replay
// screen, on whichever engine the battle or replay stands.
engine::GameObject* Indicator(int screen) {
  if (screen == kMatchStatus) {
    UIMatchStatus* bar = UIMatchStatus::instance();
    return bar != nullptr ? bar->image_recoding_state : nullptr;
  }
  UIReplay* replay = UIReplay::instance();
  return replay != nullptr && replay->image_recoding_state != nullptr ? replay->image_recoding_state->gameObject() : nullptr;
}

engine::GameObject* Screen(int screen) {
  if (screen == kMatchStatus) return UIMatchStatus::instance() != nullptr ? UIMatchStatus::instance()->gameObject() : nullptr;
  return UIReplay::instance() != nullptr ? UIReplay::instance()->gameObject() : nullptr;
}

// The capture watch's indicators of the match status (1) and the replay
// (2); the account bar's (0) stays with the lobby's.
void ChainCaptureIndicators() {
  CaptureViews& capture = CaptureViews::current();
  auto other_marker = std::move(capture.set_recording_indicator);
  capture.set_recording_indicator = [other_marker](int screen, bool shown) {
    if (screen != kMatchStatus && screen != kReplay) {
      if (other_marker) other_marker(screen, shown);
      return;
    }
    if (engine::GameObject* indicator = Indicator(screen)) indicator->SetActive(shown);
  };
  auto other_active = std::move(capture.screen_active);
  capture.screen_active = [other_active](int screen) {
    if (screen != kMatchStatus && screen != kReplay) return other_active && other_active(screen);
    const engine::GameObject* shown = Screen(screen);
    return shown != nullptr && shown->activeInHierarchy();
  };
}

}  // namespace

namespace BattleHudLink {

void Install() {
  BattleHudHooks::tutorial_remains = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
  ChainCaptureIndicators();
}

void Uninstall() { BattleHudHooks::tutorial_remains = nullptr; }

}  // namespace BattleHudLink
