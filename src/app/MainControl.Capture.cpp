// The root's watch of the game services' video capture: twice a second it
// asks for the capture state, shows the recording indicators while a
// recording runs and ends a few seconds after the overlay is gone. One
// watch runs at a time, and a watch that never sees the overlay ends at its
// time limit: it would otherwise poll for the rest of the run.

#include "app/CaptureViews.h"
#include "app/MainControl.h"
#include "app/platform/PlatformSettings.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "platform/VideoCapture.h"

namespace {

constexpr float kPollSeconds = 0.5f;
constexpr float kLingerSeconds = 5.0f;
constexpr int kAccount = 0, kMatchStatus = 1, kReplay = 2;

float Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine ? engine->time().time() : 0.0f;
}

void SetIndicator(int screen, bool shown) {
  if (CaptureViews::current().set_recording_indicator) CaptureViews::current().set_recording_indicator(screen, shown);
}

bool ScreenActive(int screen) {
  return CaptureViews::current().screen_active && CaptureViews::current().screen_active(screen);
}

}  // namespace

struct MainControl::CaptureWatch {
  float brake_time = 0.0f;
  bool is_recoding = true;
  float started = 0.0f;
};

void MainControl::CaptureOverlayState::OnCaptureOverlayStateChanged(const std::string& state_name) const {
  engine::Log("++ Overlay State is Now {0}", state_name);
}

void MainControl::Check_n_PlayBGM() {
  if (CaptureViews::current().check_n_play_bgm) CaptureViews::current().check_n_play_bgm();
}

void MainControl::CheckGoogleVideoCaptureState() {
  if (_capture_watch) return;
  _capture_watch = std::make_shared<CaptureWatch>();
  _capture_watch->started = Now();
  StartCoroutine(CaptureWatchRoutine(_capture_watch));
}

engine::Routine MainControl::CaptureWatchRoutine(std::shared_ptr<CaptureWatch> watch) {
  const float limit = PlatformSettings::current().capture_watch_limit_seconds;
  while (watch->is_recoding) {
    platform::VideoCapture::GetCaptureState(
        [watch](platform::CaptureStatus status, const std::optional<platform::CaptureState>& state) {
          if (!watch->is_recoding) return;
          const CaptureViews& views = CaptureViews::current();
          if (status != platform::CaptureStatus::Success) {
            engine::Log("---- Error: {0}", platform::CaptureStatusName(status));
            watch->is_recoding = false;
          } else if (state) {
            if (views.check_n_play_bgm) views.check_n_play_bgm();
            float now = Now();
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
    co_await engine::WaitForSeconds(kPollSeconds);
    // Only a watch that has never seen a recording or the overlay runs into
    // the limit: one that has ends five seconds after the overlay is gone,
    // and a recording longer than the limit keeps its indicators.
    if (watch->is_recoding && watch->brake_time == 0.0f && Now() - watch->started > limit) {
      engine::LogWarning("capture watch ended at its time limit without seeing the overlay");
      watch->is_recoding = false;
    }
  }
  if (_capture_watch == watch) _capture_watch.reset();
}
