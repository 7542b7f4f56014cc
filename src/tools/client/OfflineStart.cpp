/*
 * Runs the search screen's match search on the client: it fills SearchHooks with functions bound
 * to this object, asks the game server for a match, and after a wait builds the start record
 * against the computer itself. When the reply names a match server, or a room's search is already
 * linked to one, MatchStarter takes over and the hooks answer from it. Step has to be called every
 * frame to run the wait down. A set `listener_` means a local search is under way; clearing it
 * stops late replies and Step from acting.
 */
#include "tools/client/OfflineStart.h"

#include <memory>

#include "match/online/MatchStarter.h"
#include "match/online/MatchStarterListener.h"
#include "net/ClientCodeVersion.h"
#include "net/client/HttpClient.h"
#include "net/client/TcpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/client/ClientMatchModes.h"
#include "ui/framework/ReplyText.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/match/MatchStartMember.h"

namespace {

// The computer's client id in a start record.
constexpr int32_t kComputer = 0;
// The computer's hero unless bot training chose one.
constexpr int32_t kComputerHero = 1009;

// The hero travels as the single card of the deck, and the team number doubles as the member id.
MatchStartMember Player(int32_t client_id, int32_t team, int32_t hero, const std::string& name, int64_t cc) {
  MatchStartMember m;
  m.user_data.cc_long_data = cc;
  m.client_id = client_id;
  m.user_data.member_id = team;
  m.user_data.team_type = team;
  m.user_data.name = name;
  m.array_deck.push_back(BattleCardItem{});
  m.array_deck.back().ref_id = hero;
  m.hero_edge = 1;
  m.random_hero_edge = 1;
  return m;
}

}  // namespace

// The two capital letters in the high and low halves; anything else is none.
int64_t OfflineStart::CountryCodeData(const std::string& cc) {
  const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (cc.size() != 2 || !letter(cc[0]) || !letter(cc[1])) return 0;
  // "US" has the codes 85 and 83, so it becomes 85 * 2^32 + 83 = 365072220243. "us" and "USA" both
  // give 0.
  return (int64_t{cc[0]} << 32) | int64_t{cc[1]};
}

int64_t OfflineStart::OpponentCountry(const MsgPackMessage& reply) {
  const MsgPackValue* cc = reply.get("opponent_cc");
  const std::string* text = cc != nullptr ? cc->Get<std::string>() : nullptr;
  return text != nullptr ? CountryCodeData(*text) : 0;
}

OfflineStart::OfflineStart() {
  SearchHooks& hooks = SearchHooks::Get();
  hooks.start_match = [this](const SearchHooks::StartRequest& request, MatchStarterListener* listener) {
    const MatchStarter* starter = MatchStarter::instance();
    // A room's search, which the team starter began on its link to the
    // match server with the screen listening, is the match starter's:
    // asking the game server for a match too would queue the player for a
    // second one.
    const TcpClient* link = TcpClient::instance();
    if (starter != nullptr && starter->is_active() && link != nullptr && link->is_connected()) {
      // Without a listener, a reply still on its way is dropped and Step does nothing.
      listener_ = nullptr;
      wait_ = -1;
      online_ = true;
      return;
    }
    listener_ = listener;
    started_ = request;
    online_ = false;
    // Remembers which match the starter held before this search, so that online() does not take an
    // old start for a new one.
    asked_match_id_ = starter != nullptr ? starter->match_id() : 0;
    start_.reset();
    estimate_ = -1;
    cancelable_ = false;
    wait_ = -1;
    // Each search has its own number, which its reply carries back. If the player cancels and
    // searches again, the first reply still holds 1 while `attempt_` is 2, and it is ignored.
    const int32_t attempt = ++attempt_;
    step_ = MatchStarter::Step_RequestMatch;
    listener_->OnChangeStep(step_);
    HttpClient::instance().RequestMatch(request.match_type, request.params, ClientCodeVersion::kCurrent,
                                        [this, attempt](std::shared_ptr<MsgPackMessage> reply) {
                                          if (attempt != attempt_ || listener_ == nullptr) return;
                                          if (!ReplyText::Succeeded(reply)) {
                                            End(ReplyText::ErrorCode(reply));
                                            return;
                                          }
                                          OnReply(*reply);
                                        });
  };
  // Online, the match starter's state is the search's.
  hooks.try_cancel = [this] {
    if (online()) return MatchStarter::instance()->TryCancel();
    // A local search can be cancelled only between the handled reply and Found; at other times the
    // call does nothing.
    if (cancelable_) End(NetConst::ErrorCode::MATCH_USER_CANCEL);
  };
  hooks.cancelable = [this] { return online() ? MatchStarter::instance()->cancelable() : cancelable_; };
  hooks.estimate_time = [this] { return online() ? MatchStarter::instance()->estimate_time() : estimate_; };
  hooks.step = [this] { return online() ? MatchStarter::instance()->step() : step_; };
  hooks.match_start = [this] { return online() ? MatchStarter::instance()->match_start() : start_; };
  hooks.server = [this] {
    if (!online()) return SearchHooks::Server{};
    const MatchStarter& s = *MatchStarter::instance();
    return SearchHooks::Server{s.match_id(), s.server_addr(), s.server_port()};
  };
  hooks.start_active = [this] { return online() ? MatchStarter::instance()->is_active() : listener_ != nullptr; };
}

// The hooks hold a pointer to this object, so all of them are emptied before it goes.
OfflineStart::~OfflineStart() {
  SearchHooks& hooks = SearchHooks::Get();
  hooks.start_match = nullptr;
  hooks.try_cancel = nullptr;
  hooks.cancelable = nullptr;
  hooks.estimate_time = nullptr;
  hooks.step = nullptr;
  hooks.match_start = nullptr;
  hooks.server = nullptr;
  hooks.start_active = nullptr;
}

// Also true when the starter has a start with another id than at the time of asking: asked with
// match 7, a start for match 8 counts as online.
bool OfflineStart::online() const {
  if (online_) return true;
  const MatchStarter* starter = MatchStarter::instance();
  return starter != nullptr && starter->match_start().has_value() && starter->match_id() != asked_match_id_;
}

// Both fields must be present and of the expected type; otherwise the match is played locally.
bool OfflineStart::NamesMatchServer(const MsgPackMessage& reply) {
  const MsgPackValue* addr = reply.get("server_addr");
  const MsgPackValue* port = reply.get("server_port");
  return addr != nullptr && addr->Get<std::string>() != nullptr && port != nullptr && port->Get<int32_t>() != nullptr;
}

void OfflineStart::OnReply(const MsgPackMessage& reply) {
  request_ = ClientMatch::FromReply(reply);
  ClientMatchModes::FromStart(started_, request_);
  // If the starter cannot be set up, the reply is handled as a local match.
  if (NamesMatchServer(reply) && MatchStarter::InitSingleton() != nullptr) return StartOnline();
  opponent_cc_ = OpponentCountry(reply);
  const MsgPackValue* estimate = reply.get("estimate_time");
  const int32_t* seconds = estimate != nullptr ? estimate->Get<int32_t>() : nullptr;
  // The reply's estimate is halved in whole numbers, so 31 gives 15. Without one it is 0, while -1
  // stands for no reply yet.
  estimate_ = seconds != nullptr ? *seconds / 2 : 0;
  // From here the listener hears the steps of a real connection in order. The state is set before
  // each call, so a screen that reads the hooks from inside the callback sees the new value.
  step_ = MatchStarter::Step_ConnectToServer;
  listener_->OnChangeStep(step_);
  listener_->RequestMatchAck();
  listener_->OnConnectedToBattleServer();
  step_ = MatchStarter::Step_WaitMatch;
  listener_->OnChangeStep(step_);
  cancelable_ = true;
  listener_->MatchCancelable(true);
  wait_ = kWaitFrames;
}

// The match starter asks again and plays the entry on the match server; it
// reports to the search screen itself.
void OfflineStart::StartOnline() {
  // The listener is handed over and the online flag set before StartMatch, so any hook called
  // during it already answers from the starter.
  MatchStarterListener* listener = listener_;
  listener_ = nullptr;
  online_ = true;
  MatchStarter::instance()->StartMatch(started_.match_type, started_.map_id, started_.hero, started_.bot_hero,
                                       started_.bot_id, started_.bot_difficulty, listener, started_.params);
}

void OfflineStart::Step() {
  if (wait_ < 0 || listener_ == nullptr) return;
  // The old value is tested, so a wait of 2 returns twice and finds the match on the third call.
  // -1 means no wait is running.
  if (wait_-- > 0) return;
  Found();
}

void OfflineStart::Found() {
  wait_ = -1;
  cancelable_ = false;
  listener_->MatchCancelable(false);
  step_ = MatchStarter::Step_MatchedNotify;
  listener_->OnChangeStep(step_);
  // Before any user data has loaded, the player stands in as id 1 with hero 1000 and the name
  // "player".
  const auto& game = UserDataManager::instance().game_data();
  MatchStartMember me = Player(game != nullptr ? game->user_id : 1, 0, game != nullptr ? game->hero : 1000,
                               game != nullptr ? game->name : "player", CountryCodeData(game != nullptr ? game->user_cc : ""));
  // The player's standing as a match server's record carries it: the
  // intro's points and league badge, the castle's level, the icon.
  if (game != nullptr) {
    me.user_data.castle_level = game->castle_level;
    me.player_icon = game->player_icon;
  }
  if (const auto& league = UserDataManager::instance().league(); league != nullptr) {
    me.user_data.league_id = league->cur_league_ref_id;
    me.user_data.point = league->cur_point;
  }
  TcpMapPacket start(0);
  start.put("result", 1);
  start.put("map_id", request_.map_id);
  start.put("array_member",
            std::vector<MatchStartMember>{
                me, Player(kComputer, 1, request_.computer_hero > 0 ? request_.computer_hero : kComputerHero,
                           request_.opponent_name, opponent_cc_)});
  // Stored before the last step is announced, so the screen can fetch the record through the hooks
  // when it hears of it.
  start_ = std::move(start);
  step_ = MatchStarter::Step_MatchStarted;
  listener_->OnChangeStep(step_);
  End(1);
}

// The state is cleared before the callback, since the listener may begin a new search from inside
// it and clearing afterwards would wipe that search. A second call finds no listener and reports
// nothing.
void OfflineStart::End(int32_t result) {
  MatchStarterListener* listener = listener_;
  listener_ = nullptr;
  wait_ = -1;
  cancelable_ = false;
  if (listener != nullptr) listener->MatchStarterCallback(result);
}
