/*
 * Keeps one process-wide recorder that starts a log for each match, gives every member a record
 * writing into it, and turns stored bytes back into a log. CreatePlayerLog puts a freshly started
 * record into the log and returns a wrapper that finds it by index. Recorder and wrappers share
 * ownership of the log, so one replaced by the next match lives on while anyone still holds it.
 */
#include "match/log/MatchLogRecorder.h"

#include <fmt/format.h>

#include "foundation/maths/FloatVector.h"
#include "foundation/FrameTime.h"
#include "foundation/msgpack/MsgPackErrors.h"
#include "foundation/msgpack/MsgPackReader.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "userdata/battlelog/UserMatchLogReplay.h"

namespace {
std::unique_ptr<MatchLogRecorder>& Installed() {
  static std::unique_ptr<MatchLogRecorder> recorder;
  return recorder;
}
}  // namespace

MatchLogRecorder* MatchLogRecorder::Install() {
  if (Installed() == nullptr) Installed() = std::make_unique<MatchLogRecorder>();
  // A repeated call keeps the existing recorder and its log, and only makes it the current service
  // again.
  MatchLogService::Install(Installed().get());
  UserMatchLogReplay::SetLogReader(&MatchLogRecorder::ReadLog);
  return Installed().get();
}

void MatchLogRecorder::Uninstall() {
  if (Installed() == nullptr) return;
  // The service is held as a raw pointer, so it is cleared before the recorder is destroyed. A
  // different service installed since then stays in place.
  if (&MatchLogService::current() == Installed().get()) MatchLogService::Install(nullptr);
  Installed().reset();
}

MatchLogRecorder* MatchLogRecorder::instance() { return Installed().get(); }

std::shared_ptr<MatchLog> MatchLogRecorder::ReadLog(const std::vector<uint8_t>& bytes) {
  MsgPackReader r{std::span<const uint8_t>(bytes)};
  std::shared_ptr<MatchLog> log;
  try {
    log = MatchLog::Create(r);
  } catch (const MsgPackFormatError& e) {
    // The reader says nothing when its bytes run out before the value
    // does; a refusal must say why.
    if (*e.what() != '\0') throw;
    throw MsgPackFormatError(fmt::format("the log ends early at byte {}", bytes.size()));
  }
  if (!r.AtEnd()) throw MsgPackFormatError("match log has data after its end");
  return log;
}

std::shared_ptr<MatchLog> MatchLogRecorder::CreateLog(const MatchManager* session) {
  auto log = std::make_shared<MatchLog>();
  log->version = MatchLog::LogVersion;
  log->ref_data_revision =
      floatvector_detail::TruncToInt32(RefMatchConfig::GetValue(Const::MatchConfig_ReplayRevision));
  log->tick_interval = FrameTime::interval;
  log->frame_rate = FrameTime::frame;
  // Without a session these fields keep the defaults of a new MatchLog.
  if (session != nullptr) {
    log->match_id = session->match_id();
    log->match_type = session->match_type();
    log->server_id = session->server_id();
    log->training_field = session->field_index();
    log->training_ai_bot_id = session->training_ai_bot_id();
    log->training_ai_difficulty = session->training_ai_difficulty();
  }
  return log;
}

// Members are set up in member order, so member 0 opens the next match.
MatchPlayerLog* MatchLogRecorder::CreatePlayerLog(MatchBrain& brain) {
  int32_t id = brain.member_id();
  if (id < 0) return nullptr;
  if (log_ == nullptr || id == 0) {
    log_ = CreateLog(MatchManager::instance());
    // Destroys the last match's wrappers, so pointers returned for them end here. Their
    // destructors note the room their records took, which must happen before CreateRecord below
    // reserves it.
    members_.clear();
  }
  size_t index = static_cast<size_t>(id);
  // Ids may arrive with gaps: id 2 on a log of one member resizes to 3, and member 1 stays a
  // default record until its own setup.
  if (log_->members.size() <= index) log_->members.resize(index + 1);
  log_->members[index] = MatchLog_RecordMember::CreateRecord(brain);
  members_.push_back(std::make_unique<MatchLog_RecordMember>(log_, index));
  return members_.back().get();
}
