/*
 * Writes the log through a C stream held from construction to destruction. Frame and LinkLost both
 * flush before returning, so the lines written so far are in the file even if the process dies
 * later.
 */
#include "app/headless/FrameHashLog.h"

#include <fmt/format.h>

#include <bit>

#include "app/headless/ReplayStateHash.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "match/session/TimeScaleControl.h"

FrameHashLog::FrameHashLog(const std::filesystem::path& path) : asked_(!path.empty()) {
  // Mode "w" empties a log left at the same path by an earlier run.
  if (asked_) file_ = std::fopen(path.string().c_str(), "w");
}

FrameHashLog::~FrameHashLog() {
  if (file_ != nullptr) std::fclose(file_);
}

void FrameHashLog::Frame(const MatchManager& m) {
  if (file_ == nullptr) return;
  const int32_t frame = m.frame();
  fmt::print(file_, "F {} {:016x}\n", frame, ReplayStateHash(m));
  for (const MatchBrain* brain : m.brains()) {
    // A brain with no events reserved for this frame adds no E line.
    auto it = brain->reserved_sync_frames().find(frame);
    if (it == brain->reserved_sync_frames().end()) continue;
    for (const PlayEvent& e : it->second.event_list) {
      // The float goes out as its bits, 1.0f as 3f800000, so values that differ only in the last
      // bit still show.
      fmt::print(file_, "E {} {} {} {} {} {:08x} {} {} {} {}\n", frame, brain->member_id(), e.type, e.data_mask,
                 e.param_i, std::bit_cast<uint32_t>(e.param_f), e.param_v.x, e.param_v.y, e.param_v2.x, e.param_v2.y);
    }
  }
  std::fflush(file_);
}

void FrameHashLog::LinkLost(const MatchManager* m) {
  if (file_ == nullptr || m == nullptr) return;
  fmt::print(file_, "D {} {:g} {}\n", m->frame(), TimeScaleControl::getScale(0), m->wait_sync_remain_frame());
  std::fflush(file_);
}
