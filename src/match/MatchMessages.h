#pragma once
// The match-server messages the lockstep loop sends and handles, as plain
// records; their wire form belongs to the match-server client.

#include <cstdint>
#include <vector>

#include "match/PlayEvent.h"
#include "match/SyncFrame.h"

// 9: the local member's queued events, online.
struct SyncReq {
  static constexpr int32_t id = 9;
  int32_t member_id = 0;
  std::vector<PlayEvent> event_list;
};

// 10: the frame the server grants, with every member's events filed by
// frame.
struct SyncAck {
  static constexpr int32_t id = 10;
  int32_t frame = 0;
  std::vector<SyncFrameMember> members;
};

// 11: offline, the members' frames since their last report.
struct SyncReq_SinglePlay {
  static constexpr int32_t id = 11;
  int32_t frame = 0;
  std::vector<SyncFrameMember> members;

  void setup(int32_t frame_, std::vector<SyncFrameMember> members_) {
    frame = frame_;
    members = std::move(members_);
  }
};

// One member's summary changes since its last flush. The match log fills
// the contents; the loop only carries them.
struct SummeryData_Member {
  int32_t member_id = 0;
  std::vector<int32_t> values;
};

// A member's connection as the match server reports it.
struct MatchMemberStatus {
  int32_t member_id = 0;
  int32_t latency = 0;
  bool is_online = true;
};

// 17: the summaries of one step.
struct SummeryData {
  static constexpr int32_t id = 17;
  int32_t member_id = 0;
  int32_t frame = 0;
  std::vector<SummeryData_Member> members;
};
