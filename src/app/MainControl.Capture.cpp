// The root's watch of the game services' video capture: twice a second it
// asks for the capture state, shows the recording indicators while a
// recording runs and ends a few seconds after the overlay is gone. One
// watch runs at a time, and a watch that never sees the overlay ends at its
// time limit: it would otherwise poll for the rest of the run. A battle or
// a replay on an engine of its own carries the watch for its length, as the
// client's engine does not tick under it.

#include "app/CaptureViews.h"
#include "app/MainControl.h"
#include "app/platform/PlatformSettings.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/PlatformEvents.h"
#include "platform/VideoCapture.h"

namespace {

constexpr float kPollSeconds = 0.5f;
constexpr float kLingerSeconds = 5.0f;
constexpr int kAccount = 0, kMatchStatus = 1, kReplay = 2;

void SetIndicator(int screen, bool shown) {
  if (CaptureViews::current().set_recording_indicator) CaptureViews::current().set_recording_indicator(screen, shown);
}

bool ScreenActive(int screen) {
  return CaptureViews::current().screen_active && CaptureViews::current().screen_active(screen);
}

// Holds the routine of a carried watch on the engine that carries it.
class CaptureWatchCarrier : public engine::Component {};

}  // namespace

struct MainControl::CaptureWatch {
  float brake_time = 0.0f;
  bool is_recoding = true;
  // The seconds the watch has waited between its polls, on whichever engine
  // polled: the engines' own clocks do not agree.
  float clock = 0.0f;
  // The routine that polls (the newest carrier's); the others wait.
  int poller = 0;
  int routines = 0;
};

// One question to the video client; the answer comes through the
// platform's queue.
void MainControl::AskCaptureState(const std::shared_ptr<CaptureWatch>& watch) {
  platform::VideoCapture::GetCaptureState(
      [watch](platform::CaptureStatus status, const std::optional<platform::CaptureState>& state) {
        if (!watch->is_recoding) return;
        const CaptureViews& views = CaptureViews::current();
        if (status != platform::CaptureStatus::Success) {
          engine::Log("---- Error: {0}", platform::CaptureStatusName(status));
          watch->is_recoding = false;
        } else if (state) {
          if (views.check_n_play_bgm) views.check_n_play_bgm();
          const float now = watch->clock;
          if (state->capturing) {
            watch->brake_time = now + kLingerSeconds;
            for (int screen : {kAccount, kMatchStatus, kReplay}) SetIndicator(screen, true);
          } else if (!state->overlay_visible) {
            if (watch->brake_time > 0 && watch->brake_time < now) {
              watch->is_recoding = false;
              engine::Log("++++ End Recoding Coroutinde ++++");
            }
            for (int screen : {kAccount, kMatchStatus, kReplay}) SetIndicator(screen, false);
          } else if (!state->paused) {
            watch->brake_time = now + kLingerSeconds;
            for (int screen : {kAccount, kMatchStatus}) {
              if (ScreenActive(screen)) SetIndicator(screen, false);
            }
          }
        }
        // A failed answer without a state says nothing about the overlay:
        // the record button stays as it is.
        if (state && views.show_record_btn) views.show_record_btn(!state->overlay_visible);
      });
}

void MainControl::CaptureOverlayState::OnCaptureOverlayStateChanged(const std::string& state_name) const {
  engine::Log("++ Overlay State is Now {0}", state_name);
}

void MainControl::Check_n_PlayBGM() {
  if (CaptureViews::current().check_n_play_bgm) CaptureViews::current().check_n_play_bgm();
}

void MainControl::CheckGoogleVideoCaptureState() {
  if (_capture_watch) return;
  _capture_watch = std::make_shared<CaptureWatch>();
  StartCoroutine(CaptureWatchRoutine(_capture_watch, engine()));
}

void MainControl::CarryCaptureWatch(engine::Engine& engine) {
  if (!_capture_watch || !_capture_watch->is_recoding) return;
  engine::GameObject* host = engine.CreateGameObject("CaptureWatch");
  host->AddComponent<platform::PlatformEventPump>();
  host->AddComponent<CaptureWatchCarrier>()->StartCoroutine(CaptureWatchRoutine(_capture_watch, engine));
}

engine::Routine MainControl::CaptureWatchRoutine(std::shared_ptr<CaptureWatch> watch, engine::Engine& on) {
  // The newest routine polls; when its engine goes (the carrier's, at the
  // end of a battle) the one before it takes over again.
  struct Poller {
    CaptureWatch& watch;
    const int me;
    const int before;
    ~Poller() {
      if (watch.poller == me) watch.poller = before;
    }
  } poller{*watch, ++watch->routines, watch->poller};
  watch->poller = poller.me;
  const float limit = PlatformSettings::current().capture_watch_limit_seconds;
  while (watch->is_recoding) {
    if (watch->poller == poller.me) AskCaptureState(watch);
    const float asked = on.time().time();
    co_await engine::WaitForSeconds(kPollSeconds);
    if (watch->poller != poller.me) continue;
    watch->clock += on.time().time() - asked;
    // Only a watch that has never seen a recording or the overlay runs into
    // the limit: one that has ends five seconds after the overlay is gone,
    // and a recording longer than the limit keeps its indicators.
    if (watch->is_recoding && watch->brake_time == 0.0f && watch->clock > limit) {
      engine::LogWarning("capture watch ended at its time limit without seeing the overlay");
      watch->is_recoding = false;
    }
  }
  if (_capture_watch == watch) _capture_watch.reset();
}
