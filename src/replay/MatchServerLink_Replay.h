#pragma once
// The match-server link while a replay sets its members up: the viewer is
// the local client, the link is up, and nothing is ever sent.

#include <cstdint>

#include "match/server/MatchServerLink.h"

class MatchServerLink_Replay : public MatchServerLink {
 public:
  explicit MatchServerLink_Replay(int32_t viewer_client_id) : viewer_(viewer_client_id) {}
  int32_t client_id() const override { return viewer_; }
  bool is_connected() const override { return true; }

 private:
  int32_t viewer_;
};
