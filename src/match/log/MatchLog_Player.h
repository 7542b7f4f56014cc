#pragma once
// One member's record in the match log: who played with which deck, their
// statistics, and every input event they applied with its frame. For
// playback the events are also filed by frame.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "match/log/MatchLog_Summery.h"
#include "net/BattleGuildData.h"
#include "net/wire/PlayEvent.h"
#include "net/wire/SyncFrame.h"
#include "userdata/match/BattleCardItem.h"
#include "userdata/match/BattleUserData.h"

class MatchLog_Player {
 public:
  static MatchLog_Player Create(MsgPackReader& r) {
    MatchLog_Player p;
    p.Unpack(r);
    return p;
  }

  // client_id, the profile, deck and guild objects (nil when absent), the
  // summary, a plain event count and the events with their frames.
  void Pack(MsgPackWriter& w) const;
  void Unpack(MsgPackReader& r);

  // Keeps the event under the frame whose step applies it.
  void RecordPlayEvent(PlayEvent e, int32_t frame);

  // The events filed by frame, each frame's in recorded order; built on the
  // first call after a change and kept.
  const std::map<int32_t, SyncFrame>& getSyncFrames();
  // The frame's events, or null for a frame without any. Builds the filing
  // when it is missing.
  const SyncFrame* getSyncFrame(int32_t frame);

  // One debug line per event: frame, type name and the type's details.
  void PrintPlayEvents() const;

  int32_t client_id = 0;
  std::optional<BattleUserData> user_data;
  std::optional<std::vector<BattleCardItem>> deck_list;
  std::optional<BattleGuildData> guild_data;
  MatchLog_Summery summery;
  std::vector<PlayEvent> event_list;

  // The stored fields only.
  bool StoredEquals(const MatchLog_Player& o) const {
    return client_id == o.client_id && user_data == o.user_data && deck_list == o.deck_list &&
           guild_data == o.guild_data && summery.StoredEquals(o.summery) &&
           std::equal(event_list.begin(), event_list.end(), o.event_list.begin(), o.event_list.end(),
                      [](const PlayEvent& a, const PlayEvent& b) {
                        return a.type == b.type && a.data_mask == b.data_mask && a.param_i == b.param_i &&
                               SameStoredFloat(a.param_f, b.param_f) && a.param_v == b.param_v &&
                               a.param_v2 == b.param_v2 && a.frame == b.frame;
                      });
  }

 private:
  std::optional<std::map<int32_t, SyncFrame>> sync_frames_;
};
