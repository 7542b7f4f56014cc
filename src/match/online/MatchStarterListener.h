#pragma once
// The screen that started a match attempt hears its progress.

#include <cstdint>

class MatchStarterListener {
 public:
  virtual ~MatchStarterListener() = default;
  // The game server accepted the request, or a team match was queued; the
  // starter's estimate_time is valid from now on.
  virtual void RequestMatchAck() = 0;
  // Logged in to the match server, or a room's match entered.
  virtual void OnConnectedToBattleServer() = 0;
  // Every step change, also to the same step.
  virtual void OnChangeStep(int32_t step) = 0;
  // The attempt is over: 1 success, else a failure code.
  virtual void MatchStarterCallback(int32_t result) = 0;
  virtual void MatchCancelable(bool cancelable) = 0;
};
