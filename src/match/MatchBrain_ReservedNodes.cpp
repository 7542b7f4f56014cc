// The reserved frames are the member's whole input history of a match and
// are read whole (reports, resends, the state digest), so they cannot be
// pruned while the match runs. Brains are pooled across matches, though:
// when a brain is reset its map nodes are kept as spares, and the next
// match files its frames on them instead of allocating a node and an event
// list per frame with input.

#include "match/MatchBrain.h"

#include <iterator>
#include <utility>

SyncFrame& MatchBrain::ReservedFrameAt(int32_t frame, size_t event_count) {
  auto found = _reserved_sync_frames.find(frame);
  if (found != _reserved_sync_frames.end()) return found->second;
  if (_spare_reserved_nodes.empty()) {
    SyncFrame& f = _reserved_sync_frames[frame];
    f.frame = frame;
    return f;
  }
  // Spares are taken from the back; the first one (from the back) that
  // holds the events without growing is moved there first.
  for (size_t i = _spare_reserved_nodes.size(); i-- > 0;) {
    if (_spare_reserved_nodes[i].mapped().event_list.capacity() >= event_count) {
      std::swap(_spare_reserved_nodes[i], _spare_reserved_nodes.back());
      break;
    }
  }
  auto node = std::move(_spare_reserved_nodes.back());
  _spare_reserved_nodes.pop_back();
  node.key() = frame;
  node.mapped().frame = frame;
  node.mapped().event_list.clear();
  return _reserved_sync_frames.insert(std::move(node)).position->second;
}

// Last frame first, so the next match takes the spares back in frame
// order: a repeat of the same match gets each frame's node back.
void MatchBrain::ClearReservedFrames() {
  _spare_reserved_nodes.reserve(_spare_reserved_nodes.size() + _reserved_sync_frames.size());
  while (!_reserved_sync_frames.empty()) {
    auto node = _reserved_sync_frames.extract(std::prev(_reserved_sync_frames.end()));
    node.mapped().event_list.clear();
    _spare_reserved_nodes.push_back(std::move(node));
  }
}
