#pragma once
// One member's events for one simulation frame, and a member's frames as
// they travel between the client and the match server.

#include <cstdint>
#include <vector>

#include "match/PlayEvent.h"

struct SyncFrame {
  int32_t frame = 0;
  std::vector<PlayEvent> event_list;

  friend bool operator==(const SyncFrame&, const SyncFrame&) = default;
};

struct SyncFrameMember {
  int32_t member_id = 0;
  std::vector<SyncFrame> frame_list;

  friend bool operator==(const SyncFrameMember&, const SyncFrameMember&) = default;
};
