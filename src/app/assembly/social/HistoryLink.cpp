/*
 * Connects the battle log and the battle statistics to the screens that open them, and gives the
 * log the lobby functions it calls in return. Install registers the lobby names, then fills the
 * callers' hooks, then the log's own table. ShowLog and OpenStatistics are the common ways in: the
 * hooks for profiles, chat, router and match result end in one of them. Screens and other links'
 * hooks are looked up when a callback runs, so they may appear after Install, and a missing one
 * makes the call do nothing or answer 0 or false.
 */
#include "app/assembly/social/HistoryLink.h"

#include "app/CaptureViews.h"
#include "app/assembly/social/ProfileOpening.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "net/client/HttpClient.h"
#include "replay/UserMatchLogManager.h"
#include "ui/framework/links/DirectShow_UI.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/history/HistoryHooks.h"
#include "ui/screens/history/UIBattleLog.h"
#include "ui/screens/history/UIBattleLog_Info.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/match/intro/UIMatchMapInfo.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "ui/screens/replay/UIBestReplay.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/stats/statistics/UIBattleStatistics.h"
#include "ui/screens/stats/statistics/UIBattleStatisticsPopup.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace HistoryLink {
namespace {

// Null counts as not shown. This reads the object's own active flag and leaves its parents out,
// unlike the test of the same name in AchievementLink.cpp.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

// Callers with no particular match in mind pass 0 as match_id, as the side menu and the profile
// do.
void ShowLog(int32_t user_id, int64_t match_id) {
  if (UIBattleLog* log = UIBattleLog::instance()) log->Show(user_id, match_id);
}

void OpenStatistics(const std::shared_ptr<UserMatchLog4>& record) {
  UIBattleStatistics* statistics = UIBattleStatistics::instance();
  // Both checks come before the log is put on the return stack; otherwise a null record would
  // leave an entry there with no statistics screen to close.
  if (statistics == nullptr || record == nullptr) return;
  // The log comes back when the statistics close.
  if (UIBattleLog* log = UIBattleLog::instance(); Shown(log)) log->PushTurnOn();
  // The screen is shown first and then filled from the record.
  statistics->Show();
  statistics->BuildMatchedStatistics(record);
}

// The result screen's statistics: the newest match of the player's own log.
void OpenNewestStatistics() {
  UserMatchLogManager* logs = UserMatchLogManager::instance();
  if (logs == nullptr) return;
  // The list arrives through the callback, which captures nothing and so doesn't depend on the
  // result screen still being there.
  logs->queryMatchLog(HttpClient::instance().ClientID(), 0, [](const std::vector<std::shared_ptr<UserMatchLog4>>& list) {
    for (const auto& record : list) {
      // Takes the first usable entry, so the list has to come newest first. With null, a match of
      // type 3 and a match of type 1, the first two are passed over and the third opens. An empty
      // list, or one with nothing but type 3, opens nothing.
      if (record != nullptr && record->match_type != 3) {
        OpenStatistics(record);
        return;
      }
    }
  });
}

void InstallScreens() {
  // Opened by name, the log is the player's own, with no match selected.
  LobbyHooks::SetScreen(
      "UIBattleLog", [] { return Shown(UIBattleLog::instance()) ? 1 : 0; },
      [] { ShowLog(HttpClient::instance().ClientID(), 0); },
      [] {
        if (UIBattleLog* log = UIBattleLog::instance(); Shown(log)) log->OnClose();
      });
  LobbyHooks::SetAction("UIBattleLog.SetupShowState.SideMenu", [] {
    if (UIBattleLog* log = UIBattleLog::instance()) log->SetupShowState(true);
  });
  // The opener is empty because the statistics need a match record, which a lobby name can't
  // carry; OpenStatistics is the way in. The name serves the shown test and the close.
  LobbyHooks::SetScreen(
      "UIBattleStatistics", [] { return Shown(UIBattleStatistics::instance()) ? 1 : 0; }, [] {},
      [] {
        // The popup is closed before the screen it belongs to. Each has its own test, so either
        // can be closed without the other being up.
        if (UIBattleStatisticsPopup* popup = UIBattleStatisticsPopup::instance(); Shown(popup)) popup->OnBtnClose();
        if (UIBattleStatistics* statistics = UIBattleStatistics::instance(); Shown(statistics)) statistics->OnClose();
      });
}

void InstallCallers() {
  ProfileHooks::Get().battle_log = [](int32_t user_id) { ShowLog(user_id, 0); };
  SocialHooks& social = SocialHooks::Get();
  social.open_battle_log = [](int32_t user_id, int64_t match_id) { ShowLog(user_id, match_id); };
  social.open_battle_statistics = OpenStatistics;
  social.open_battle_log_info = [](const std::shared_ptr<UserMatchLog4>& record, const std::string& name, int32_t point,
                                   int32_t rank) {
    if (UIBattleLog_Info* info = UIBattleLog_Info::instance()) info->Show(record, name, point, rank);
  };
  DirectShow_UI::Hooks& direct = DirectShow_UI::hooks();
  direct.battle_log_show = ShowLog;
  direct.battle_log_delay_best_replay = [] {
    if (UIBattleLog* log = UIBattleLog::instance()) log->DelayShow_BestReplay();
  };
  UIMatchOver::hooks().open_battle_info = OpenNewestStatistics;
  CaptureViews::current().show_record_btn = [](bool shown) {
    if (UIBattleLog* log = UIBattleLog::instance()) log->ShowRecordBtn(shown);
  };
}

// Both functions are taken by value so that they live in the coroutine's frame; references would
// dangle after the first co_await, when the caller has returned. The condition is checked once a
// frame: if it holds for two checks, two frames pass and then() runs on the third. If it is false
// from the start, then() runs without waiting.
engine::Routine WaitThen(std::function<bool()> wait_while, std::function<void()> then) {
  while (wait_while()) co_await engine::NextFrame{};
  then();
}

void InstallAsks() {
  HistoryHooks& hooks = HistoryHooks::Get();
  hooks.open_statistics = OpenStatistics;
  // The log's wait for its list runs on the lobby, which outlives the log.
  hooks.run_on_main = [](std::function<bool()> wait_while, std::function<void()> then) {
    // Without a lobby the routine isn't started and then() never runs, so the log can't count on
    // being called back.
    if (UIMain* lobby = UIMain::instance()) lobby->StartCoroutine(WaitThen(std::move(wait_while), std::move(then)));
  };
  // Replays go the way the top-replay browser sends its own.
  hooks.start_replay = [](const std::shared_ptr<UserMatchLog4>& record) {
    const ReplayBrowserHooks& replays = ReplayBrowserHooks::Get();
    // The castle is hidden before the replay starts. Both hooks belong to another table and may be
    // empty, so each is tested by itself.
    if (replays.hide_castle) replays.hide_castle();
    if (replays.start_replay) replays.start_replay(record);
  };
  hooks.best_replay = [](bool shown) {
    UIBestReplay* browser = UIBestReplay::instance();
    if (browser == nullptr) return;
    // Acts on a change of state alone: asking for a browser that is already up, or hiding one that
    // is already gone, does nothing.
    if (shown && !Shown(browser)) browser->Show();
    if (!shown && Shown(browser)) browser->Hide();
  };
  hooks.open_my_profile = profile_opening::OpenMine;
  hooks.open_other_profile = profile_opening::OpenOther;
  hooks.map_tooltip_toggle = [](int32_t map_id, engine::RectTransform* anchor) {
    UIMatchMapInfo* map = UIMatchMapInfo::instance();
    if (map == nullptr || anchor == nullptr) return;
    // The anchor decides between closing and moving. Pressing map A opens its tooltip and pressing
    // A again closes it, but pressing B while A is open goes to the other branch and shows the
    // tooltip at B.
    if (Shown(map) && map->tr_target() == anchor->gameObject()) {
      map->OnClose();
    } else {
      // A touch left from an earlier opening must not close this one.
      map->pick_check = false;
      map->Show(map_id, anchor->gameObject(), true);
    }
  };
  hooks.map_tooltip_close = [] {
    if (UIMatchMapInfo* map = UIMatchMapInfo::instance(); Shown(map)) map->OnClose();
  };
  hooks.map_tooltip_listen = [](bool listen) {
    UIMatchMapInfo* map = UIMatchMapInfo::instance();
    if (map == nullptr) return;
    if (listen) {
      // The tooltip's object is registered for touch-down events here and has to be taken out
      // again with listen false; map_tooltip_listening tells which state holds.
      UITouchManager::instance().AddObject(UITouchManager::touch_down, map->gameObject());
    } else {
      UITouchManager::instance().RemoveObject(UITouchManager::touch_down, map->gameObject());
    }
  };
  hooks.map_tooltip_listening = [] {
    UIMatchMapInfo* map = UIMatchMapInfo::instance();
    return map != nullptr && UITouchManager::instance().Contains(UITouchManager::touch_down, map->gameObject());
  };
  hooks.chat_last_slot_id = [] {
    // The chat's hook is read at each call rather than copied at install, so the chat may be
    // linked later. An empty one gives 0.
    const auto& ask = SocialHooks::Get().chat_last_slot_id;
    return ask ? ask() : 0;
  };
  hooks.chat_last_event_ms = [] {
    const auto& ask = SocialHooks::Get().chat_last_event_ms;
    return ask ? ask() : int64_t{0};
  };
  hooks.chat_update_last_value = [] {
    if (const auto& update = SocialHooks::Get().chat_update_last_value) update();
  };
  hooks.keep_ranking_open = [] {
    if (UIRanking* ranking = UIRanking::instance(); Shown(ranking)) ranking->SetDontDisable();
  };
  hooks.hide_match_over = [] {
    if (UIMatchOver* over = UIMatchOver::instance(); Shown(over)) over->Hide();
  };
}

}  // namespace

void Install() {
  InstallScreens();
  InstallCallers();
  InstallAsks();
}

void Uninstall() {
  // The log's own table is emptied whole. The others are shared, so just the slots filled by
  // InstallCallers are cleared and their other handlers keep working.
  HistoryHooks::Get() = {};
  ProfileHooks::Get().battle_log = nullptr;
  SocialHooks& social = SocialHooks::Get();
  social.open_battle_log = nullptr;
  social.open_battle_statistics = nullptr;
  social.open_battle_log_info = nullptr;
  DirectShow_UI::hooks().battle_log_show = nullptr;
  DirectShow_UI::hooks().battle_log_delay_best_replay = nullptr;
  UIMatchOver::hooks().open_battle_info = nullptr;
  CaptureViews::current().show_record_btn = nullptr;
}

}  // namespace HistoryLink
