/*
 * Connects the match result screen to the running match, the zoom, the hero ceremony and the
 * search screen through hook tables, so that the screens need not call one another directly. The
 * callbacks capture nothing and look up their targets when called, so Install may run before a
 * match or a screen exists. A missing target makes a callback do nothing or return an empty value.
 */
#include "app/assembly/MatchResultLink.h"

#include "engine/scene/GameObject.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "ui/battle/UIZoom.h"
#include "ui/screens/collection/heroes/UIHeroWinComplete.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/result/UIMatchOver_WaitingRoom.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/screens/match/search/UISearchOpponent.h"

namespace {

// The destruction zoom's look: how near, how long the shake.
constexpr float kDestroyZoom = 1.6f;
constexpr float kCameraShake = 0.5f;
constexpr float kDestroyTimeScale = 0.2f;

}  // namespace

namespace MatchResultLink {

void Install() {
  UIMatchOver::Hooks& hooks = UIMatchOver::hooks();
  hooks.match_view = [] {
    UIMatchOver::MatchView view;
    const MatchManager* match = MatchManager::instance();
    // Without a match the view keeps its defaults, and the tutorial question below is not asked
    // either.
    if (match == nullptr) return view;
    view.match_type = match->match_type();
    // A match may have no player yet; the match type is still reported then, while the client and
    // team fields keep their defaults.
    if (const MatchBrain* player = match->player()) {
      view.client_id = player->client_id();
      view.team_type = player->team_type();
      view.opponent_team_type = player->opponent_team_type();
    }
    view.tutorial_running = LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0;
    return view;
  };
  hooks.zoom_to_town_hall = [](int32_t team) {
    const MatchManager* match = MatchManager::instance();
    UIZoom* zoom = UIZoom::instance();
    if (match == nullptr || zoom == nullptr) return;
    // The team may have no main town hall to show, in which case the camera stays where it is.
    if (BaseActor* hall = match->getTeamMainTownHall(team)) {
      zoom->MoveToTargetZoom(hall, kDestroyZoom, true, false, kCameraShake, false, kDestroyTimeScale);
    }
  };
  hooks.queue_hero_edges = [](const std::vector<UserHonorHeroEdge>& rows) {
    if (UIHeroWinComplete* ceremony = UIHeroWinComplete::instance()) ceremony->Setup(rows);
  };
  hooks.confirm = [] {
    if (UISearchOpponent* search = UISearchOpponent::instance()) search->StartGoBackCastleAnimation();
  };
  SearchHooks::Get().rematch_members = [] {
    UIMatchOver* result = UIMatchOver::instance();
    // Both the result screen and its waiting room must exist; otherwise the search screen gets an
    // empty list, not a null.
    return result != nullptr && result->waiting_room != nullptr ? result->waiting_room->GetRematchMember()
                                                                 : std::vector<std::optional<MatchStartMember>>{};
  };
  SearchHooks::Get().result_hide = [] {
    if (UIMatchOver* result = UIMatchOver::instance()) result->Hide();
  };
}

void Uninstall() { UIMatchOver::hooks() = {}; }

}  // namespace MatchResultLink
