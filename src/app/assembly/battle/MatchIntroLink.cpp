/*
 * Fills the intro's hook table with lambdas that look up the match, the replay, the field and the
 * battle screens at the moment of the call, so a screen that does not exist yet or is already gone
 * just turns its hook into a no-op or a default answer. In the other direction it gives the search
 * screen two hooks that pass a started match or a stored log to the intro.
 */
#include "app/assembly/battle/MatchIntroLink.h"

#include "app/platform/Cafe_PlugManager.h"
#include "app/platform/TapjoyManager.h"
#include "engine/scene/GameObject.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "net/client/HttpClient.h"
#include "replay/MatchManager_Replay.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "userdata/UserDataManager.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr float kSlideZoom = 2.0f;

// The main town hall of the local player's team; null while there is no match or no player, which
// both camera hooks take as nothing to move to.
BaseActor* PlayerHall() {
  const MatchManager* match = MatchManager::instance();
  if (match == nullptr || match->player() == nullptr) return nullptr;
  return match->getTeamMainTownHall(match->player()->team_type());
}

// The status bar comes in over the intro: it moves beside the intro, just
// above it, so the intro's clip shows it while popups stay on top.
void PlaceStatusBarOverIntro(UIMatchStatus& status) {
  const UIMatchStart* intro = UIMatchStart::instance();
  engine::GameObject* parent = intro != nullptr ? intro->gameObject()->parent() : nullptr;
  // Objects of different engines cannot share a parent here: the bar then stays where it is, as it
  // does when the intro is missing or has no parent.
  if (parent == nullptr || &parent->engine() != &status.gameObject()->engine()) return;
  status.gameObject()->SetParent(parent, false);
  const int intro_index = intro->gameObject()->GetSiblingIndex();
  const int status_index = status.gameObject()->GetSiblingIndex();
  // Both are siblings by now. With the intro at 2 and the bar at 5, the bar goes to 3. With the
  // bar at 1 and the intro at 4, taking the bar out drops the intro to 3, so the place just above
  // it is 4, the intro's old index.
  status.gameObject()->SetSiblingIndex(status_index > intro_index ? intro_index + 1 : intro_index);
}

}  // namespace

namespace MatchIntroLink {

void Install() {
  UIMatchStart::Hooks& h = UIMatchStart::hooks();
  h.match_type = [] {
    const MatchManager* match = MatchManager::instance();
    return match != nullptr ? match->match_type() : 1;
  };
  h.own_client_id = [] {
    const HttpClient* http = HttpClient::instance_if_any();
    return http != nullptr ? http->ClientID() : 0;
  };
  h.tutorial_remains = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
  h.advance_tutorial = [] { LobbyHooks::Run("UITutorial_TEST.UpdateCurrentStep"); };
  // The match starts before the bar is moved, prepared and shown. The steps are guarded
  // separately, so a missing match manager or status bar does not stop the league from being
  // passed on.
  h.start_game = [](const TcpMapPacket& start) {
    if (MatchManager* match = MatchManager::instance()) match->StartGame(start);
    if (UIMatchStatus* status = UIMatchStatus::instance()) {
      PlaceStatusBarOverIntro(*status);
      status->PrepareBattle();
      status->Show();
    }
    const auto& league = UserDataManager::instance().league();
    if (TapjoyManager* offerwall = TapjoyManager::instance(); offerwall != nullptr && league != nullptr) {
      offerwall->set_CurLeague(league->cur_league_id());
    }
  };
  h.stop_community_widget = [] {
    if (Cafe_PlugManager* widget = Cafe_PlugManager::instance()) widget->StopWidget();
  };
  h.start_replay = [] {
    if (MatchManager_Replay* replay = MatchManager_Replay::instance_replay()) replay->StartGame_Replay();
  };
  h.show_field = [] {
    if (Field* field = Field::instance()) field->Show();
  };
  h.camera_replay = [](bool replay) {
    if (UIZoom* zoom = UIZoom::instance()) zoom->set_is_replay(replay);
  };
  h.status_bar_animation = [](int32_t index) {
    if (UIMatchStatus* status = UIMatchStatus::instance()) status->PlayUIAnimation(index);
  };
  h.card_deck_animation = [](int32_t index) {
    if (UICardDeck* deck = UICardDeck::instance()) deck->PlayUIAnimation(index);
  };
  h.zoom_to_player_hall = [] {
    UIZoom* zoom = UIZoom::instance();
    BaseActor* hall = PlayerHall();
    if (zoom != nullptr && hall != nullptr) zoom->MoveToTargetZoom(hall, zoom->zoom_default, false, false, 0.0f, false, 1.0f);
  };
  // False tells the caller that no slide was started, because the zoom or the town hall is
  // missing. The slide lasts as long as the intro's own slide_move_time, or 3 seconds without an
  // intro.
  h.slide_to_player_hall = [] {
    UIZoom* zoom = UIZoom::instance();
    BaseActor* hall = PlayerHall();
    if (zoom == nullptr || hall == nullptr) return false;
    const UIMatchStart* intro = UIMatchStart::instance();
    zoom->MoveToSlide(hall, kSlideZoom, {0, 0, 0}, intro != nullptr ? intro->slide_move_time : 3.0f);
    return true;
  };
  SearchHooks& search = SearchHooks::Get();
  search.show_intro = [](const TcpMapPacket& start) {
    if (UIMatchStart* intro = UIMatchStart::instance()) intro->Show(start);
  };
  search.show_replay = [](const std::shared_ptr<UserMatchLog4>& log) {
    if (UIMatchStart* intro = UIMatchStart::instance()) intro->ShowReplay(log);
  };
  LobbyHooks::SetAction("UIMatchStart.ClearDirectReplay", [] {
    if (UIMatchStart* intro = UIMatchStart::instance()) intro->set_is_direct_replay(false);
  });
}

void Uninstall() {
  UIMatchStart::hooks() = {};
  SearchHooks::Get().show_intro = nullptr;
  SearchHooks::Get().show_replay = nullptr;
}

}  // namespace MatchIntroLink
