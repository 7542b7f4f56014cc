// The reserved frames are the member's whole input history of a match and
// are read whole (reports, resends, the state digest), so they cannot be
// pruned while the match runs. Brains are pooled across matches, though:
// when a brain is reset its map nodes are kept as spares, and the next
// match files its frames on them instead of allocating a node and an event
// list per frame with input.

#include "match/brain/MatchBrain.h"

#include <iterator>
#include <utility>

namespace {

// Moves to the back of `spares` the one whose event list holds
// `event_count` events with the least room to spare (the one nearest the
// back among equals): taking the least that fits leaves the larger lists
// for the frames with more events, so a match whose frames fit the spares
// in some order never grows one.
void BringBestFitToBack(std::vector<std::map<int32_t, SyncFrame>::node_type>& spares, size_t event_count) {
  size_t best = spares.size();
  for (size_t i = spares.size(); i-- > 0;) {
    const size_t room = spares[i].mapped().event_list.capacity();
    if (room < event_count) continue;
    if (best == spares.size() || room < spares[best].mapped().event_list.capacity()) best = i;
    if (room == event_count) break;
  }
  if (best != spares.size()) std::swap(spares[best], spares.back());
}

}  // namespace

SyncFrame& MatchBrain::ReservedFrameAt(int32_t frame, size_t event_count) {
  auto found = _reserved_sync_frames.find(frame);
  if (found != _reserved_sync_frames.end()) return found->second;
  // A frame without events takes a bare node while there is one; a frame
  // with events a node with room, while there is one.
  const bool bare = event_count == 0 ? !_spare_reserved_nodes.empty() : _spare_reserved_nodes_with_room.empty();
  std::vector<ReservedNode>& spares = bare ? _spare_reserved_nodes : _spare_reserved_nodes_with_room;
  if (spares.empty()) {
    SyncFrame& f = _reserved_sync_frames[frame];
    f.frame = frame;
    return f;
  }
  if (event_count > 0) BringBestFitToBack(spares, event_count);
  ReservedNode node = std::move(spares.back());
  spares.pop_back();
  node.key() = frame;
  node.mapped().frame = frame;
  node.mapped().event_list.clear();
  return _reserved_sync_frames.insert(std::move(node)).position->second;
}

// Last frame first, so the next match takes the spares back in frame
// order: a repeat of the same match gets each frame's node back.
void MatchBrain::ClearReservedFrames() {
  while (!_reserved_sync_frames.empty()) {
    ReservedNode node = _reserved_sync_frames.extract(std::prev(_reserved_sync_frames.end()));
    node.mapped().event_list.clear();
    (node.mapped().event_list.capacity() > 0 ? _spare_reserved_nodes_with_room : _spare_reserved_nodes)
        .push_back(std::move(node));
  }
}
