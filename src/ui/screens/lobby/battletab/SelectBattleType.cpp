/*
 * Decides what the 3v3 badge shows from the match schedule and the player's league, then keeps its
 * countdown text current. RefreshMatchSchedule picks the state and sets two flags: one stops the
 * per-second updates, the other chooses between the closing and the opening text. Every path
 * through it that reaches the schedule check also turns the lobby's polling on or off.
 */
#include "ui/screens/lobby/battletab/SelectBattleType.h"

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/lobby/UIMain.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

// The countdown's and the lock text's boxes, wide enough for their words at
// the least letter a reader reads ("Closes in 59m 56s" at 24 units).
constexpr Vector2f kCountdownSize{250.0f, 34.0f};
constexpr Vector2f kLockTextSize{290.0f, 34.0f};

float Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

void SetTextSize(engine::Text* text, Vector2f size) {
  if (text == nullptr) return;
  if (auto* rect = text->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSize(size);
}

void SetLobbyPolling(bool on) {
  if (UIMain* lobby = UIMain::instance()) lobby->set_update_match_schedule(on);
}

}  // namespace

void SelectBattleType::RefreshMatchSchedule() {
  SetActive(tr_schedule_base, true);
  if (!UserDataManager::is_instance_created()) return;
  UserDataManager& data = UserDataManager::instance();
  const auto& schedule = data.match_schedule_manager().match_schedule_3v3();
  // No schedule, or status -1, hides the text altogether; no league is named because reaching one
  // would not help.
  if (schedule == nullptr || schedule->status == -1) {
    DisableTeamMatch(false, 0);
    return;
  }
  const int cutline = static_cast<int>(RefMatchConfig::GetValue(Const::MatchConfig_3v3_Match_Cutline));
  // Missing league data counts as league 0, so it falls under any positive cutline.
  const int league_id = data.league() != nullptr ? data.league()->cur_league_id() : 0;
  if (league_id < cutline) {
    DisableTeamMatch(true, cutline);
    return;
  }
  _disable_match_schedule = false;
  // Status 2 means open with nothing to count down, so the whole badge goes and polling stops.
  // Status 1 is open with a closing time.
  if (schedule->status == 2) {
    _open_team_match = true;
    SetLobbyPolling(false);
    SetActive(tr_schedule_base, false);
    return;
  }
  SetActive(tr_icon_clock, true);
  SetLobbyPolling(true);
  if (txt_teamMatch_time != nullptr) txt_teamMatch_time->gameObject()->SetActive(true);
  _open_team_match = schedule->status == 1;
  // Restores the width that the lock text may have stretched to 290.
  SetTextSize(txt_teamMatch_time, kCountdownSize);
}

void SelectBattleType::DisableTeamMatch(bool league, int need_league_id) {
  _disable_match_schedule = true;
  _open_team_match = false;
  SetLobbyPolling(false);
  if (txt_teamMatch_time == nullptr) return;
  txt_teamMatch_time->gameObject()->SetActive(league);
  if (!league) return;
  txt_teamMatch_time->set_text(
      StringManager::FormatUIString("CARD_INFO_NOT_LOCK_DESC", {StringManager::GetLeagueName(need_league_id)}));
  SetActive(tr_icon_clock, false);
  SetTextSize(txt_teamMatch_time, kLockTextSize);
}

void SelectBattleType::Update() {
  // A disabled badge must be left alone here, or the countdown would overwrite the league text.
  if (_disable_match_schedule || Now() < _next_update_time) return;
  _next_update_time = Now() + 1.0f;
  CheckMatchSchedule();
}

void SelectBattleType::CheckMatchSchedule() {
  if (txt_teamMatch_time == nullptr || !UserDataManager::is_instance_created()) return;
  const auto remain = UserDataManager::instance().RemainMatchSchedule();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remain).count();
  const char* code = _open_team_match ? "TEAM_MOD_TIME_UNTIL_INACTIVATION" : "TEAM_MOD_TIME_UNTIL_ACTIVATION";
  // A schedule that has already run out is clamped to zero, so no negative time is printed.
  txt_teamMatch_time->set_text(StringManager::FormatUIString(
      code, {StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(std::max<int64_t>(0, seconds)))}));
}
