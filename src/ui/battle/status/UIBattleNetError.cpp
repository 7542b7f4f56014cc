/*
 * Shows a panel describing the match's connection trouble and takes it down when the match runs
 * again. Show takes a snapshot of the match status and its revision, and Update then polls the
 * match, with FollowStatus reacting only when the revision has moved. UpdateState turns the
 * remembered status into text. Two deadlines in unscaled time, both counted from Show, drive the
 * once-a-second countdown and the automatic hiding.
 */
#include "ui/battle/status/UIBattleNetError.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/session/MatchManager.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

// The localized line, or its key where the data has none.
std::string Line(std::string_view key, const std::vector<std::string>& args = {}) {
  // With a key K missing from the data and the argument 3, the label reads "K 3", so the value
  // still reaches the player.
  std::string text = args.empty() ? StringManager::FindUIString(key) : StringManager::FormatUIString(key, args);
  if (!text.empty()) return text;
  std::string fallback(key);
  for (const std::string& a : args) fallback += " " + a;
  return fallback;
}

void SetText(engine::Text* label, std::string text) {
  // The label is written only when its text differs, so UpdateState can be called repeatedly
  // without needless changes.
  if (label != nullptr && label->text() != text) label->set_text(std::move(text));
}

}  // namespace

UIBattleNetError* UIBattleNetError::Build(engine::GameObject& canvas) {
  engine::GameObject* root =
      WidgetSamples::Panel("NetError", &canvas, {0, 120}, {640, 240}, {0.05f, 0.05f, 0.1f, 0.92f})->gameObject();
  auto* panel = root->AddComponent<UIBattleNetError>();
  panel->title_row = WidgetSamples::Rect("Title", root, {0, 70}, {600, 44});
  // The title text is a child of the row, so hiding the row hides it too, while the message sits
  // on the root and stays visible.
  panel->txt_title = WidgetSamples::Label("Text", panel->title_row, {0, 0}, {600, 44}, 30, "");
  panel->txt_message = WidgetSamples::Label("Message", root, {0, -20}, {600, 120}, 24, "");
  return panel;
}

void UIBattleNetError::InitSingleton() {
  UISingleton<UIBattleNetError>::InitSingleton();
  gameObject()->SetActive(false);
}

int32_t UIBattleNetError::SecondsLeft(float timeout, float elapsed) {
  // Rounding up keeps a started second on display: with a timeout of 10, 0.2 elapsed gives 10, 9.5
  // gives 1, and 12 gives 0.
  const float left = std::ceil(timeout - elapsed);
  return left > 0.0f ? static_cast<int32_t>(left) : 0;
}

void UIBattleNetError::Show() {
  const MatchManager* match = MatchManager::instance();
  // The start time and the status must be set before UpdateState, which computes the seconds left
  // from them.
  _error_start_time = RealNow();
  _revision = match != nullptr ? match->match_status_revision() : 0;
  _match_status = match != nullptr ? match->match_status() : kStatusRunning;
  UpdateState();
  // Only the opponent's absence sets a deadline; 0 means no automatic hiding.
  _auto_hide_time = _match_status == kStatusOpponentGone ? _error_start_time + kAutoHideSeconds : 0.0f;
  _next_update_time = _error_start_time + 1.0f;
  UISingleton<UIBattleNetError>::Show();
}

void UIBattleNetError::UpdateState() {
  SetText(txt_title, Line("BATTLE_NET_ERROR_TITLE"));
  if (title_row != nullptr) title_row->SetActive(_match_status != kStatusWaitReady);
  switch (_match_status) {
    case kStatusOpponentGone:
      SetText(txt_message, Line("BATTLE_NET_ERROR_OPPONENT_DISCONNECTED"));
      break;
    case kStatusNoResponse:
      SetText(txt_message, Line("BATTLE_NET_ERROR_NO_RESPONSE",
                                {std::to_string(SecondsLeft(net_timeout, RealNow() - _error_start_time))}));
      break;
    case kStatusReconnecting:
      SetText(txt_message, Line("BATTLE_NET_ERROR_RECONNECTING", {std::to_string(reconnect_try_count)}));
      break;
    case kStatusWaitReady:
      SetText(txt_message, Line("BATTLE_NET_ERROR_WAIT_READY_ACK"));
      break;
    // An unlisted status keeps the previous message.
    default:
      break;
  }
}

// Returns true only when the match is running again and the panel was hidden, so the caller knows
// not to redraw. It uses the match without a check, so Update must have ruled out null first.
bool UIBattleNetError::FollowStatus() {
  const MatchManager* match = MatchManager::instance();
  if (match->match_status_revision() == _revision) return false;
  _revision = match->match_status_revision();
  _match_status = match->match_status();
  if (_match_status == kStatusRunning) {
    Hide();
    return true;
  }
  UpdateState();
  return false;
}

void UIBattleNetError::Update() {
  const MatchManager* match = MatchManager::instance();
  if (match == nullptr || !match->start_game()) {
    Hide();
    return;
  }
  const float now = RealNow();
  if (_match_status == kStatusReconnecting) {
    FollowStatus();
  } else if (_match_status == kStatusNoResponse) {
    // FollowStatus may have just switched to another status, so the status is tested again before
    // the countdown is redrawn.
    if (!FollowStatus() && _match_status == kStatusNoResponse && now >= _next_update_time) {
      // Stepping from the previous deadline instead of from now keeps the ticks on whole seconds
      // after Show, without drift from late frames.
      _next_update_time += 1.0f;
      UpdateState();
    }
  } else if (_match_status == kStatusOpponentGone) {
    if (_auto_hide_time > 0.0f && now >= _auto_hide_time) {
      engine::Log("auto hide");
      _auto_hide_time = 0.0f;
      Hide();
    } else {
      FollowStatus();
    }
  }
}

float UIBattleNetError::RealNow() {
  const engine::Engine* e = engine::Engine::Current();
  // Unscaled frame time: a faster game clock does not hurry the count-down.
  return e != nullptr ? e->time().unscaledTime() : 0.0f;
}
