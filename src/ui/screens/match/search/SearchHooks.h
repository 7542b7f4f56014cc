#pragma once
// What the search screen asks of the rest of the client: the match
// starter it drives (by default the program's `MatchStarter`; a client
// without a match server puts its own start in its place), the lobby it
// covers, the intro it hands over to and the battle it clears away after
// a match. Every entry may be empty: the call then does nothing, or
// answers as noted.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "net/tcp/TcpMapPacket.h"
#include "userdata/match/MatchStartMember.h"

class MatchStarterListener;
class MsgPackMessage;
struct MatchStartMember;
struct UserMatchLog4;

struct SearchHooks {
  struct StartRequest {
    int32_t match_type = 0;
    int32_t map_id = -1;
    int32_t hero = 0;
    int32_t bot_hero = -1;
    int32_t bot_id = 0;
    int32_t bot_difficulty = 0;
    std::shared_ptr<MsgPackMessage> params;
  };
  // The start and its state. Empty: the program's match starter.
  std::function<void(const StartRequest&, MatchStarterListener*)> start_match;
  std::function<void()> try_cancel;
  std::function<bool()> cancelable;
  std::function<int32_t()> estimate_time;
  std::function<int32_t()> step;
  std::function<std::optional<TcpMapPacket>()> match_start;
  struct Server {
    int64_t match_id = 0;
    std::string addr;
    int32_t port = 0;
  };
  std::function<Server()> server;
  // A start of this program's client is on its way (empty: none).
  std::function<bool()> start_active;

  // The lobby under the doors: its battle button's start, the lobby shown
  // (castle, account bar and main screen) or hidden, the battle page's
  // hero shown again after a delay (0: at once).
  std::function<void(bool interactable)> lobby_start_button;
  std::function<void()> lobby_show;
  std::function<void()> lobby_hide;
  std::function<void(float delay)> battle_skin_later;
  // The ranking screen's rank of the player (0 when it knows none).
  std::function<int32_t()> ranking_rank;
  // The battle page is the lobby's selected page.
  std::function<bool()> battle_page_selected;

  // The battlefield is shown (a start from the result, not the lobby).
  std::function<bool()> field_shown;

  // The intro, which starts the game from the start record, or the replay
  // of a stored match (its session prepared).
  std::function<void(const TcpMapPacket&)> show_intro;
  std::function<void(const std::shared_ptr<UserMatchLog4>&)> show_replay;
  // After a match: the result screen hidden, the battlefield torn down
  // (battle layers hidden, the field purged, resources cleaned), the
  // mode's own pages refreshed by the match type just played.
  std::function<void()> result_hide;
  std::function<void()> battle_teardown;
  std::function<void(int32_t match_type)> after_return;
  // A rematch: the battle's layers and the field hidden (its actors kept),
  // the battlefield camera made ready for the next match, the start-up
  // screen (and its ready effect) hidden.
  std::function<void()> battle_hide;
  std::function<void()> camera_prepare;
  std::function<void()> startup_hide;
  // A team rematch: the result's rematch effect hidden, the members who
  // entered the rematch room (none: an empty row).
  std::function<void()> result_rematch_effect_hide;
  std::function<std::vector<std::optional<MatchStartMember>>()> rematch_members;
  // The next tutorial battle's index (0).
  std::function<int32_t()> tutorial_battle_index;
  // The shop notice by its two arguments.
  std::function<void(int32_t, int32_t)> shop_notice;

  // The way back's lobby checks: the battle page's hero hidden at once; the
  // battle log shown (false); the season-change requests, the shop's new
  // packages and the practice and challenge pages' refreshes; the return
  // counted for the offerwall and the intro's direct-replay flag cleared;
  // the game-mode button's free-hero bubble; the rank-up screen's league is
  // the player's (false); the event plate's banner check.
  std::function<void()> battle_skin_hide;
  std::function<bool()> battle_log_shown;
  std::function<void(int32_t match_type)> lobby_checks;
  std::function<void()> returned;
  std::function<void()> free_hero_bubble;
  std::function<bool()> rankup_league_is_current;
  std::function<void()> event_plate;

  static SearchHooks& Get();

  // The start the client uses (the installed one, else the program's match
  // starter, made when missing), its start record once it started, whether
  // one is on its way and its step: every screen that starts a match goes
  // through these, so a client without a match server starts them all.
  static void StartMatch(const StartRequest& request, MatchStarterListener* listener);
  static std::optional<TcpMapPacket> StartRecord();
  static bool StartActive();
  static int32_t StartStep();
};
