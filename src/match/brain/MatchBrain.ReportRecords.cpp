// The offline report written into a record the caller keeps: a report goes
// out every tenth frame with input, so building a fresh record each time
// would allocate its frame list and every frame's event list again.

#include "match/brain/MatchBrain.h"
#include "net/wire/WireRead.h"

bool MatchBrain::fillReq_SinglePlay(int32_t target_frame, bool force_flush, SyncFrameMember& report) {
  if (!_req_play_events.empty()) {
    SyncFrame& f = ReservedFrameAt(target_frame, _req_play_events.size());
    f.frame = target_frame;
    f.event_list = _req_play_events;
    _req_play_events.clear();
  }
  if (target_frame % 10 != 0 && !force_flush) return false;
  const bool any = fillSyncFrameMember(_single_play_last_send_frame, target_frame, report);
  _single_play_last_send_frame = target_frame;
  return any;
}

namespace {
// A report covers the frames since the last one (about ten); a frame holds
// a few inputs. The room is made when a record is first written, so that a
// busy report later in the match does not grow it.
constexpr size_t kReportFrameRoom = 16;
constexpr size_t kReportEventRoom = 16;
}  // namespace

// Both bounds inclusive, like grabSyncFrameMember. The report's own frames
// are overwritten first, then spares are taken; frames left over become
// spares, each with its event list's storage.
bool MatchBrain::fillSyncFrameMember(int32_t begin_frame, int32_t end_frame, SyncFrameMember& report) {
  auto it = _reserved_sync_frames.lower_bound(begin_frame);
  if (it == _reserved_sync_frames.end() || it->first > end_frame) return false;
  report.member_id = _member_id;
  if (report.frame_list.capacity() < kReportFrameRoom) report.frame_list.reserve(kReportFrameRoom);
  if (_spare_report_frames.capacity() < kReportFrameRoom) _spare_report_frames.reserve(kReportFrameRoom);
  size_t used = 0;
  for (; it != _reserved_sync_frames.end() && it->first <= end_frame; ++it, ++used) {
    if (used == report.frame_list.size()) {
      if (_spare_report_frames.empty()) {
        report.frame_list.emplace_back();
      } else {
        report.frame_list.push_back(std::move(_spare_report_frames.back()));
        _spare_report_frames.pop_back();
      }
    }
    SyncFrame& f = report.frame_list[used];
    if (f.event_list.capacity() < kReportEventRoom) f.event_list.reserve(kReportEventRoom);
    f.frame = it->second.frame;
    f.event_list = it->second.event_list;  // copy-assignment keeps the capacity
  }
  wire::KeepAsSpare(report.frame_list, _spare_report_frames, used);
  return true;
}
