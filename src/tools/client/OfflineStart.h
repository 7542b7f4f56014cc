#pragma once
// The client's start of a match without a match server: the search screen
// drives it as it would the match starter. The game server names the match
// (map, computer, seed); a moment of waiting for an opponent follows, in
// which the player may cancel; then the start record of the player against
// the computer reaches the screen, step by step as the match starter
// reports them. When the game server's answer names a match server (the
// ranked and casual searches of a server that runs one), the program's
// match starter takes the search over and the match is played online.

#include <cstdint>
#include <optional>
#include <string>

#include "net/tcp/TcpMapPacket.h"
#include "tools/client/ClientMatch.h"
#include "ui/screens/match/search/SearchHooks.h"

class MatchStarterListener;
class MsgPackMessage;

class OfflineStart {
 public:
  // Frames the search waits for its opponent.
  static constexpr int kWaitFrames = 150;

  // Installs itself as the search screen's match starter.
  OfflineStart();
  ~OfflineStart();
  OfflineStart(const OfflineStart&) = delete;
  OfflineStart& operator=(const OfflineStart&) = delete;

  // One frame: the wait for the opponent runs down.
  void Step();
  const ClientMatch::Request& request() const { return request_; }
  // The search was handed to the match starter, or the match starter holds
  // a start the search never asked for (a room's, whose start the match
  // starter follows to its match): the start is online.
  bool online() const;
  // The game server's answer names a match server to play on.
  static bool NamesMatchServer(const MsgPackMessage& reply);

  // A country code as a start record carries it: two capital letters, else
  // none (0). The reply's "opponent_cc" so read; absent or mistyped, none.
  static int64_t CountryCodeData(const std::string& cc);
  static int64_t OpponentCountry(const MsgPackMessage& reply);

 private:
  void OnReply(const MsgPackMessage& reply);
  void StartOnline();
  void Found();
  void End(int32_t result);

  MatchStarterListener* listener_ = nullptr;
  ClientMatch::Request request_;
  // The search screen's start: its match type and choices.
  SearchHooks::StartRequest started_;
  // The computer's country as the server names it (0 for none).
  int64_t opponent_cc_ = 0;
  std::optional<TcpMapPacket> start_;
  int32_t step_ = 0;
  int32_t estimate_ = -1;
  bool cancelable_ = false;
  int wait_ = -1;
  int32_t attempt_ = 0;
  bool online_ = false;
  // The match starter's match when the search last started: a start of
  // another match is a room's.
  int64_t asked_match_id_ = 0;
};
