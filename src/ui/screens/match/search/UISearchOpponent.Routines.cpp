// The search screen's routines that run across frames: the opening over
// the lobby, the search start, the match start behind the curtain, the
// curtain's lift for the intro and the way back to the lobby.
#include <memory>

#include "app/AIFilePreparation.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "match/modes/challenge/MatchManager_Chellenge.h"
#include "match/modes/single/MatchManager_Single.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"
#include "match/log/MatchLog.h"
#include "match/online/MatchStarter.h"
#include "net/client/TcpClient.h"
#include "net/constants/NetConst.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/shop/RefShopConfig.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "replay/MatchManager_Replay.h"
#include "ui/screens/match/search/MatchPreparation.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

// Takes null because the theme's parts are null until a theme is loaded and again after DropTheme.
void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

engine::GameObject* ObjectOf(engine::Component* c) { return c != nullptr ? c->gameObject() : nullptr; }

// Gives 0 when no game data is loaded; the start record is then read for user 0.
int32_t UserId() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->user_id : 0;
}

// A ranked win count past every notice.
constexpr int32_t kCountDone = 1000;
// The first ranked win after the rookie rank-up's confirmation.
constexpr int32_t kFirstWinAfterRankUp = 900;
// Ranked matches played when the game-mode button shows its free hero.
constexpr int32_t kFreeHeroBubbleCount = 3;
constexpr int32_t kFriendshipMatch = 5;
constexpr int32_t kBeginnerPackageGoal = Util::MakeHashCode("beginner_package_step_sequence_goal");
constexpr int32_t kBeginnerPackageOnSale = 1;

// The match manager's type (the screen's own when the match is gone).
int32_t PlayedMatchType(int32_t screen_type) {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr ? match->match_type() : screen_type;
}

bool BeginnerPackageOpen() {
  const auto& package = UserDataManager::instance().premium_shop_manager().BeginnerPackage();
  return package != nullptr && package->status == kBeginnerPackageOnSale;
}

}  // namespace

engine::Routine UISearchOpponent::_HideAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  Hide();
}

// The tween runs beside this routine, and the wait of equal length is what lets a caller carry on
// just when the fade is over. The target colour is read from the curtain after SetCurtain, so only
// its alpha changes. Without a curtain image it returns at once and the caller loses the fade's
// delay too.
engine::Routine UISearchOpponent::_Fade(float from, float to, float seconds) {
  if (in_fade == nullptr) co_return;
  SetCurtain(true, from);
  engine::Color target = in_fade->color();
  target.a = to;
  engine::Tweens::color(*in_fade, target, seconds);
  co_await engine::WaitForSeconds(seconds);
}

// First half of the three openings. It raises _is_opening, which holds back _OnMatchStart, and
// leaves it raised: the opening that called it must clear the flag once the search screen stands.
engine::Routine UISearchOpponent::CloseOverLobby() {
  const SearchHooks& hooks = SearchHooks::Get();
  _is_opening = true;
  if (hooks.lobby_start_button) hooks.lobby_start_button(false);
  SetActive(root_bottom_ui, false);
  SetActive(tag_play_mode[0], false);
  SetActive(tag_play_mode[1], false);
  SetActive(tr_ship, true);
  SetActive(speech_bubble, false);
  PlayShipSearching();
  PlayUIAnimation_Close(ui_move_time_close);
  // Together with the next wait this is 0.4 seconds beyond the closing time, so the lobby is
  // swapped only after the doors have met.
  co_await engine::WaitForSeconds(ui_move_time_close + 0.1f);
  co_await engine::WaitForSeconds(0.3f);
}

// Second half of the openings, run with the doors shut so that hiding the lobby is not seen. It
// returns halfway through the opening move: with an opening time of 0.6 the caller goes on after
// 0.3, while the doors are still moving.
engine::Routine UISearchOpponent::OpenOnSearch() {
  const SearchHooks& hooks = SearchHooks::Get();
  if (hooks.lobby_start_button) hooks.lobby_start_button(true);
  if (hooks.lobby_hide) hooks.lobby_hide();
  PlayUIAnimation_Open(ui_move_time_open);
  co_await engine::WaitForSeconds(ui_move_time_open / 2);
}

engine::Routine UISearchOpponent::_StartOpenAnimation(int32_t mt, int32_t ts, std::shared_ptr<MsgPackMessage> params) {
  co_await CloseOverLobby();
  co_await OpenOnSearch();
  SetBottomUI();
  SetActive(root_bottom_ui, true);
  // Challenge and practice show no tips.
  ShowTipParts(mt != 8 && mt != 9);
  SetActive(speech_bubble, true);
  SetActive(ObjectOf(btn_next_tip), true);
  // Cleared before the search begins, because a match that is found waits in _OnMatchStart for as
  // long as the flag is set.
  _is_opening = false;
  co_await StartSearch(mt, ts, std::move(params));
}

// A room's match: no search, the room's start goes straight to the intro.
engine::Routine UISearchOpponent::_StartOpenAnimation_Friendship(TcpMapPacket ack) {
  co_await CloseOverLobby();
  co_await OpenOnSearch();
  SetActive(root_bottom_ui, true);
  ShowTipParts(true);
  SetActive(speech_bubble, true);
  // Must come before the await of _OnMatchStart below. That routine loops until the flag drops,
  // and this one could not drop it while waiting for it.
  _is_opening = false;
  _match_type = kFriendshipMatch;
  _tutorial_step = 0;
  SetupUI();
  SetBottomUI();
  SetActive(ObjectOf(btn_cancel), false);
  co_await engine::WaitForSeconds(0.5f);
  // Passing true keeps the match manager the room already made instead of preparing a new one.
  co_await _OnMatchStart(std::move(ack), true);
}

engine::Routine UISearchOpponent::_StartOpenAnimation_Replay(std::shared_ptr<UserMatchLog4> log) {
  co_await CloseOverLobby();
  co_await OpenOnSearch();
  SetActive(root_bottom_ui, true);
  SetActive(speech_bubble, true);
  ShowTipParts(log->match_type != 8 && log->match_type != 9);
  _is_opening = false;
  // The log is kept in the member as well as handed on, so it outlives this routine.
  _match_log = log;
  _match_type = log->match_type;
  _tutorial_step = 0;
  SetupUI();
  SetBottomUI();
  if (btn_cancel != nullptr) btn_cancel->set_interactable(false);
  SetActive(ObjectOf(btn_cancel), false);
  co_await _PrepareReply(std::move(log));
}

// Ends in one of three ways: a tutorial log goes back to the lobby after a second, a log without
// stored match data goes through FailStart, and any other gets a replay manager and moves on to
// the intro.
engine::Routine UISearchOpponent::_PrepareReply(std::shared_ptr<UserMatchLog4> log) {
  const SearchHooks& hooks = SearchHooks::Get();
  if (log->match_type == Const::MatchType_Tutorial) {
    engine::LogError("can't reply turorial match");
    co_await engine::WaitForSeconds(1.0f);
    Hide();
    if (hooks.lobby_show) hooks.lobby_show();
    co_return;
  }
  const std::shared_ptr<MatchLog> match_log = log->getMatchLog();
  if (match_log == nullptr) {
    // An entry without its stored replay has nothing to play.
    engine::LogError("replay without its match log : back to the lobby");
    FailStart(NetConst::ErrorCode::MATCH_JOIN_FAIL);
    co_return;
  }
  // The manager gets its type, log and training options before the wait, so it is complete when
  // _OnMatchStart_Replay shows the replay.
  MatchManager_Replay* replay = MatchManager_Replay::InitSingleton_Replay();
  replay->SetMatchType(log->match_type);
  replay->PrepareMatch(log);
  replay->SetTrainingOption(match_log->training_field, 0, match_log->training_ai_bot_id,
                            match_log->training_ai_difficulty);
  co_await engine::WaitForSeconds(0.5f);
  co_await _OnMatchStart_Replay(std::move(log));
  co_await engine::NextFrame();
}

namespace {
// Falls back to 1 for a null member, one that is not an object, a missing key or a value that is
// not an integer: {"hero_edge": 3} gives 3, while {"hero_edge": "3"} gives 1.
int32_t DescriptionInt(const nlohmann::json* member, const char* key) {
  if (member == nullptr || !member->is_object()) return 1;
  const auto it = member->find(key);
  return it != member->end() && it->is_number_integer() ? it->get<int32_t>() : 1;
}
}  // namespace

// Follows the same curtain timing as _OnMatchStart, but has no start record to check and no server
// to ask: the edges and icons come from the log's member entries.
engine::Routine UISearchOpponent::_OnMatchStart_Replay(std::shared_ptr<UserMatchLog4> log) {
  if (btn_cancel != nullptr) btn_cancel->set_interactable(false);
  AnnounceFound();
  SetCurtain(true, 0.0f);
  co_await engine::EndOfFrame();
  co_await engine::WaitForSeconds(match_start_delay);
  StartBattleMusic();
  co_await _Fade(0.0f, 1.0f, match_start_fade_out_duration);
  co_await engine::WaitForSeconds(match_start_ui_delay);

  SetActive(tr_root_cloud, false);
  // The player's side is that of the log's own user_id, not of the user who is signed in, so the
  // replay is shown from the side the log was kept for.
  const nlohmann::json* player = log->getMemberByUserID(log->user_id);
  const nlohmann::json* opponent = log->getOpponentTeamMainMember();
  hero_edge = DescriptionInt(player, "hero_edge");
  oppnent_edge = DescriptionInt(opponent, "hero_edge");
  player_honor_icon = DescriptionInt(player, "player_icon");
  oppnent_honor_icon = DescriptionInt(opponent, "player_icon");
  if (_match_type == 12) DisableTagModeUI();
  const SearchHooks& hooks = SearchHooks::Get();
  if (hooks.show_replay) hooks.show_replay(log);
}

// Sends the request and returns; it does not wait for an opponent. The cancel button is shown but
// cannot be pressed yet.
engine::Routine UISearchOpponent::StartSearch(int32_t mt, int32_t ts, std::shared_ptr<MsgPackMessage> params) {
  SetActive(ObjectOf(btn_cancel), true);
  if (btn_cancel != nullptr) btn_cancel->set_interactable(false);
  _match_type = mt;
  _tutorial_step = ts;
  SetupUI();
  if (mt == 1 || mt == 2) co_await engine::WaitForSeconds(0.5f);
  int32_t hero = 0;
  // Type 9 always asks for hero 1000. The other types send the user's chosen hero, or 0 when no
  // game data is loaded.
  if (mt == 9) {
    hero = 1000;
  } else if (const auto& game = UserDataManager::instance().game_data()) {
    hero = game->hero;
  }
  // params is moved into the request here, so the code below has to use request.params.
  SearchHooks::StartRequest request{mt, _field, hero, _ai_hero, _ai_bot_id, _ai_difficulty, std::move(params)};
  const SearchHooks& hooks = SearchHooks::Get();
  TcpClient* tcp = TcpClient::instance();
  // A start_match hook takes the request over completely. Without one, MatchStarter is asked only
  // while there is no live connection, so a start already under way is not begun twice.
  if (hooks.start_match) {
    hooks.start_match(request, this);
  } else if (tcp == nullptr || !tcp->is_connected()) {
    // A team start was begun by the team starter with this screen listening.
    if (MatchStarter* starter = MatchStarter::InitSingleton()) {
      starter->StartMatch(request.match_type, request.map_id, request.hero, request.bot_hero, request.bot_id,
                          request.bot_difficulty, this, request.params);
    }
  }
  KeepAwake(true);
}

// Takes a start record all the way to the intro. It first waits out a running opening, then checks
// the record, readies the match manager and the computer players' files, and only then announces
// the match and draws the curtain. A refused record or a failed preparation leaves through
// FailStart before anything is announced.
engine::Routine UISearchOpponent::_OnMatchStart(TcpMapPacket ack, bool session_made) {
  if (btn_cancel != nullptr) btn_cancel->set_interactable(false);
  SetActive(ObjectOf(btn_next_tip), false);
  while (_is_opening) co_await engine::NextFrame();

  // A start record the match cannot start from goes no further.
  const MatchPreparation::Start read = MatchPreparation::ReadStart(ack, UserId());
  if (!read.ok()) {
    engine::LogError("match start refused : {0}", read.error);
    FailStart(NetConst::ErrorCode::MATCH_JOIN_FAIL);
    co_return;
  }
  _field = read.map_id;
  const SearchHooks& hooks = SearchHooks::Get();
  // Keeps its default values when there is neither a hook nor a starter. It is used only to
  // prepare a new match manager below.
  SearchHooks::Server server;
  if (hooks.server) {
    server = hooks.server();
  } else if (MatchStarter* starter = MatchStarter::instance()) {
    server = {starter->match_id(), starter->server_addr(), starter->server_port()};
  }
  // The flag alone is not enough: if the room's manager has gone in the meantime, a new one is
  // prepared as for any other match.
  if (session_made && MatchManager::instance() != nullptr) {
    // The room's session stays, with the room's match type.
  } else if (!MatchPreparation::PrepareMatchManager(_match_type, _tutorial_step, read.map_id,
                                             {_ai_hero, _ai_bot_id, _ai_difficulty},
                                             {server.match_id, server.addr, server.port})) {
    FailStart(NetConst::ErrorCode::MATCH_JOIN_FAIL);
    co_return;
  }

  // Every computer member's data files, or the built-in computer for all.
  bool with_ai_files = false;
  // One member with a logic list is enough: once true, the flag stays true for the rest of the
  // loop.
  for (const MatchStartMember& m : read.members) with_ai_files = with_ai_files || !m.ai_config.logic_list.empty();
  if (with_ai_files) {
    OnChangeStep(MatchStarter::Step_PrepareAIData);
    // Awaited before the announcement, so the time it takes is spent on the search screen and not
    // behind the curtain.
    co_await PrepareStartRecordAIFiles(ack, nullptr);
  }

  AnnounceFound();
  SetCurtain(true, 0.0f);
  co_await engine::EndOfFrame();
  co_await engine::WaitForSeconds(match_start_delay);
  StartBattleMusic();
  co_await _Fade(0.0f, 1.0f, match_start_fade_out_duration);
  co_await engine::WaitForSeconds(match_start_ui_delay);

  // From here the curtain is fully drawn, so the clouds can go and the match be set up without
  // being seen.
  SetActive(tr_root_cloud, false);
  if (_match_type == 9) MatchManager_Single::SetupSingleModeMatch(ack);
  if (_match_type == 8) MatchManager_Chellenge::SetupChellengeMatch(ack);
  if (_match_type == 3) MatchManager_Tutorial::SetupTutorialMatch(ack, _tutorial_step);

  // The record is read a second time because the file step and the mode setups above were handed
  // ack and may have changed it. The edges must come from its present state; read still holds what
  // was there before.
  const MatchPreparation::Start rewritten = MatchPreparation::ReadStart(ack, UserId());
  const MatchPreparation::Edges edges = MatchPreparation::EdgesOf(rewritten);
  hero_edge = edges.hero;
  random_hero_edge = edges.random_hero;
  oppnent_edge = edges.opponent;
  random_oppnent_edge = edges.random_opponent;
  if (_match_type == Const::MatchType_Normal && !_is_replay) ShowServerStanding(rewritten);
  if (_match_type == 12) DisableTagModeUI();
  if (hooks.show_intro) hooks.show_intro(ack);
}

// Expects the curtain to be fully drawn, as the match start leaves it. The sky layers go off
// before the fade, or they would cover the battle as the curtain lifts.
engine::Routine UISearchOpponent::_BattleReady() {
  for (engine::GameObject* layer : tr_bg_obj) SetActive(layer, false);
  co_await engine::WaitForSeconds(0.5f);
  co_await _Fade(1.0f, 0.0f, match_start_fade_in_duration);
  // After the fade the curtain is clear but still switched on; this turns it off.
  SetCurtain(false, 0.0f);
}

// Closes the doors, swaps battle for lobby behind them, then fades a full curtain away from the
// lobby. The hooks are optional, and one that is not set is just skipped.
engine::Routine UISearchOpponent::_StartGoBackCastleAnimation() {
  const SearchHooks& hooks = SearchHooks::Get();
  SetActive(root_bottom_ui, false);
  SetActive(tag_play_mode[0], false);
  SetActive(tag_play_mode[1], false);
  SetActive(tr_ship, false);
  SetActive(speech_bubble, false);
  SetCurtain(false, 0.0f);
  PlayUIAnimation_Close(ui_move_time_close);
  // A fixed second, not ui_move_time_close: the closing time has to stay below it, or the swap
  // that follows would show between the doors.
  co_await engine::WaitForSeconds(1.0f);

  if (hooks.result_hide) hooks.result_hide();
  if (hooks.battle_teardown) hooks.battle_teardown();
  if (hooks.lobby_show) hooks.lobby_show();
  if (hooks.battle_page_selected && hooks.battle_page_selected()) {
    if (hooks.battle_skin_hide) hooks.battle_skin_hide();
    // An unset battle_log_shown hook counts as no log being open, so the delayed skin call is
    // still made.
    const bool log_shown = hooks.battle_log_shown && hooks.battle_log_shown();
    if (!log_shown && hooks.battle_skin_later) hooks.battle_skin_later(1.3f);
  }
  if (TcpClient* tcp = TcpClient::instance()) tcp->Disconnect();
  if (hooks.after_return) hooks.after_return(_match_type);
  // This comes after the teardown, so the manager may be gone; PlayedMatchType then falls back to
  // the screen's own type.
  if (hooks.lobby_checks) hooks.lobby_checks(PlayedMatchType(_match_type));
  // Drawn for a second over the lobby and then faded for another, so the returned hook and the
  // notices come only once the lobby can be seen.
  SetCurtain(true, 1.0f);
  co_await engine::WaitForSeconds(1.0f);

  co_await _Fade(1.0f, 0.0f, 1.0f);
  SetCurtain(false, 0.0f);
  if (hooks.returned) hooks.returned();
  RunReturnNotices();
  const int32_t played_type = PlayedMatchType(_match_type);
  if ((played_type == Const::MatchType_Normal || played_type == Const::MatchType_Casual) && hooks.event_plate) {
    hooks.event_plate();
  }
  PlayUIAnimation_Clear2(1.0f);
}

// The doors close over the result, the last battle goes behind them and
// the next match's start runs on while the doors open again.
engine::Routine UISearchOpponent::_RematchAnimation(TcpMapPacket ack, bool rematch) {
  const SearchHooks& hooks = SearchHooks::Get();
  SetActive(root_bottom_ui, false);
  SetActive(tag_play_mode[0], false);
  SetActive(tag_play_mode[1], false);
  SetActive(tr_ship, false);
  SetActive(speech_bubble, false);
  SetCurtain(false, 0.0f);
  if (hooks.result_hide) hooks.result_hide();
  if (!tr_bg_obj.empty()) SetActive(tr_bg_obj[0], false);
  if (hooks.lobby_hide) hooks.lobby_hide();
  PlayUIAnimation_Close(ui_move_time_close);
  co_await engine::WaitForSeconds(0.5f);

  if (hooks.battle_hide) hooks.battle_hide();
  // The old battle is torn down only for a rematch; otherwise it is merely hidden.
  if (rematch && hooks.battle_teardown) hooks.battle_teardown();
  if (hooks.lobby_hide) hooks.lobby_hide();
  if (hooks.camera_prepare) hooks.camera_prepare();
  // Has to be cleared before the match start below is launched, which would otherwise wait on it.
  _is_opening = false;
  // Started and not awaited, so it runs beside this routine while the two-second wait passes and
  // the doors open.
  StartCoroutine(_OnMatchStart(std::move(ack)));
  co_await engine::WaitForSeconds(2.0f);

  if (hooks.startup_hide) hooks.startup_hide();
  PlayUIAnimation_Open(0.5f);
}

// Goes from the result back to the search screen for the same team. _is_opening stays raised until
// the screen is complete, so a match start that comes in early waits for it.
engine::Routine UISearchOpponent::_StartOpenAnimationTeamRematch(int32_t mt, int32_t ts) {
  const SearchHooks& hooks = SearchHooks::Get();
  _is_opening = true;
  _match_type = mt;
  _tutorial_step = ts;
  if (hooks.result_rematch_effect_hide) hooks.result_rematch_effect_hide();
  PlayUIAnimation_Close(ui_move_time_close);
  co_await engine::WaitForSeconds(ui_move_time_close + 0.8f);

  // Done with the doors shut, and in this order: the battle goes first, then the match data, then
  // the result screen.
  if (hooks.battle_teardown) hooks.battle_teardown();
  if (MatchManager* match = MatchManager::instance()) match->ClearMatch();
  if (hooks.result_hide) hooks.result_hide();
  if (hooks.rematch_members) PrepareRematchMemberSlot(hooks.rematch_members());
  _tips = &_tips_common;
  _tip_kind = 0;
  DisableTagModeUI();
  // Both times come from one reading of the clock: a start at 120 puts the next update at 121.
  _start_time = Now();
  _next_update_time = _start_time + 1.0f;
  SetActive(img_league_emblem, false);
  SetActive(root_bottom_ui, false);
  RequestMatchAck();
  SetBottomUI();
  // Brings back what the last match start switched off: the sky layers hidden by _BattleReady and
  // the cloud root hidden in _OnMatchStart.
  for (engine::GameObject* layer : tr_bg_obj) SetActive(layer, true);
  SetActive(tr_ship, true);
  SetActive(tr_root_cloud, true);
  PlayUIAnimation_Open(ui_move_time_open);
  co_await engine::WaitForSeconds(ui_move_time_open);

  SetActive(tag_play_mode[3], true);
  SetActive(root_bottom_ui, true);
  ShowTipParts(true);
  SetActive(speech_bubble, true);
  SetActive(ObjectOf(btn_next_tip), true);
  SetActive(tr_root_team, true);
  _match_log = nullptr;
  _is_opening = false;
  // The previous match start had made the button unpressable, so it is both enabled and shown
  // again.
  if (btn_cancel != nullptr) {
    btn_cancel->set_interactable(true);
    btn_cancel->gameObject()->SetActive(true);
  }
  KeepAwake(true);
}

engine::Routine UISearchOpponent::_StartNextTutorial() {
  const SearchHooks& hooks = SearchHooks::Get();
  SetActive(root_bottom_ui, false);
  SetActive(tag_play_mode[0], false);
  SetActive(tag_play_mode[1], false);
  SetActive(tr_ship, false);
  SetActive(speech_bubble, false);
  SetCurtain(false, 0.0f);
  PlayUIAnimation_Close(ui_move_time_close);
  co_await engine::WaitForSeconds(1.0f);

  if (hooks.result_hide) hooks.result_hide();
  // Returns once the request is out, so the two seconds after it are a fixed pause and not a wait
  // for the match. Without the hook the tutorial index is 0.
  co_await StartSearch(Const::MatchType_Tutorial, hooks.tutorial_battle_index ? hooks.tutorial_battle_index() : 0, nullptr);
  co_await engine::WaitForSeconds(2.0f);
  // The curtain is full before the doors part, so they open onto the curtain, which then fades.
  SetCurtain(true, 1.0f);
  co_await engine::EndOfFrame();
  PlayUIAnimation_Open(ui_move_time_open);
  co_await _Fade(1.0f, 0.0f, 1.0f);
  SetCurtain(false, 0.0f);
}

// The shop notices that wait for a number of ranked matches played or won.
void UISearchOpponent::RunReturnNotices() {
  const SearchHooks& hooks = SearchHooks::Get();
  // Both counters are read once and compared as read, so writing the done value further down does
  // not change a later test in the same pass.
  const int32_t played = LocalPref::getIntPrivate(Const::PrefID_PlayCountRankedMatch, 0);
  if (played == kFreeHeroBubbleCount && hooks.free_hero_bubble) hooks.free_hero_bubble();
  // After a replay only the free hero bubble above can appear; the win and package notices are
  // left out.
  if (_is_replay) return;
  const int32_t won = LocalPref::getIntPrivate(Const::PrefID_WinCountRankedMatch, 0);
  const bool league_kept = hooks.rankup_league_is_current && hooks.rankup_league_is_current();
  // The configured number is a float and loses its fraction: 5.9 is compared as 5.
  const auto shown_at = static_cast<int32_t>(RefClientConfig::GetFloat("show_condition_shop_item"));
  if (won == shown_at) {
    if (league_kept && hooks.shop_notice) hooks.shop_notice(1, 0);
    // Marked as done even when the league test kept the notice back, so it is not tried again on
    // the next return.
    LocalPref::setIntPrivate(Const::PrefID_WinCountRankedMatch, kCountDone);
  }
  if (won == kFirstWinAfterRankUp) {
    if (hooks.shop_notice) hooks.shop_notice(0, 0);
    LocalPref::setIntPrivate(Const::PrefID_WinCountRankedMatch, kCountDone);
  } else if (played == RefShopConfig::GetIntValue(kBeginnerPackageGoal) && league_kept && BeginnerPackageOpen()) {
    if (hooks.shop_notice) hooks.shop_notice(0, 1);
  }
  if (played == Const::RankedMatch_PlayCount_Compare_Value()) {
    LocalPref::setIntPrivate(Const::PrefID_PlayCountRankedMatch, kCountDone);
  }
}
