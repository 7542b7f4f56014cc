/*
 * Stores, restores, files and prints one member's input events along with the data beside them.
 * event_list is the source, and sync_frames_ is an index derived from it on demand. Unpack and
 * RecordPlayEvent drop that index, so the next lookup rebuilds it; code that changes event_list
 * directly would leave a built index stale.
 */
#include "match/log/MatchLog_Player.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackUtil.h"
#include "net/wire/WireRead.h"

// Values are written without names, so their order is the format: a change here needs the same
// change in Unpack.
void MatchLog_Player::Pack(MsgPackWriter& w) const {
  w.WriteInt(client_id);
  MsgPackUtil::PackObject(w, user_data);
  MsgPackUtil::PackObject(w, deck_list);
  MsgPackUtil::PackObject(w, guild_data);
  summery.Pack(w);
  w.WriteInt(static_cast<int64_t>(event_list.size()));
  for (const PlayEvent& e : event_list) e.PackWithFrame(w);
}

void MatchLog_Player::Unpack(MsgPackReader& r) {
  client_id = wire::ReadInt(r);
  MsgPackUtil::UnpackObject(r, user_data);
  MsgPackUtil::UnpackObject(r, deck_list);
  MsgPackUtil::UnpackObject(r, guild_data);
  summery.Unpack(r);
  uint32_t m = wire::ReadCount(r);
  // Unpacking into a used record must neither append to its old events nor answer from their
  // index.
  event_list.clear();
  sync_frames_.reset();
  // Grows as events arrive: the count is not trusted before they are read.
  for (uint32_t i = 0; i < m; ++i) event_list.emplace_back().UnpackWithFrame(r);
}

void MatchLog_Player::RecordPlayEvent(PlayEvent e, int32_t frame) {
  e.frame = frame;
  event_list.push_back(e);
  sync_frames_.reset();  // an index built before would miss this event
}

// The index holds copies of the events. The returned reference, and pointers from getSyncFrame,
// last until the next RecordPlayEvent or Unpack.
const std::map<int32_t, SyncFrame>& MatchLog_Player::getSyncFrames() {
  if (!sync_frames_) {
    std::map<int32_t, SyncFrame>& frames = sync_frames_.emplace();
    for (const PlayEvent& e : event_list) {
      // The first event of a frame creates its entry: events at frames 5, 5 and 9 give two
      // entries, the first with two events.
      SyncFrame& f = frames[e.frame];
      f.frame = e.frame;
      f.event_list.push_back(e);
    }
  }
  return *sync_frames_;
}

const SyncFrame* MatchLog_Player::getSyncFrame(int32_t frame) {
  const std::map<int32_t, SyncFrame>& frames = getSyncFrames();
  auto it = frames.find(frame);
  return it == frames.end() ? nullptr : &it->second;
}

void MatchLog_Player::PrintPlayEvents() const {
  for (const PlayEvent& e : event_list) {
    std::string line = fmt::format("{0}\t{1}\t", e.frame, SyncConst::EventName(e.type));
    switch (e.type) {
      case SyncConst::Event_SpawnActor:
        // Two values share param_i, the last decimal digit being the second: 1234 prints ref_id
        // 123 and try_spawn_count 4.
        line += fmt::format("ref_id {0}\ttry_spawn_count {1}\tposition {2}", e.param_i / 10, e.param_i % 10,
                            e.param_v.ToString());
        break;
      case SyncConst::Event_UpgradeTownHall: line += fmt::format("tier {0}", e.param_i); break;
      case SyncConst::Event_SpawnActor_By_DropShip:
        line += fmt::format("ref_id {0}\tposition {1}", e.param_i, e.param_v.ToString());
        break;
      case SyncConst::Event_ControlHero:
        line += fmt::format("skill_type {0}\tposition{1}", e.param_i, e.param_v.ToString());
        break;
      case SyncConst::Event_Emotion: line += fmt::format("emotion_id {0}", e.param_i); break;
      case SyncConst::Event_AddDeckItem:
        line += fmt::format("card_index {0}\tslot_index {1}", e.param_i / 10, e.param_i % 10);
        break;
      default: break;
    }
    engine::Log("{}", line);
  }
}
