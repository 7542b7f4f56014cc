/*
 * Holds a replay either as a ready log or as raw bytes, which match_log parses through reader_
 * while _try_parse is set. Parsing clears that flag, and a failure is logged and leaves the log
 * null.
 */
#include "userdata/battlelog/UserMatchLogReplay.h"

#include <exception>

#include "engine/log/Log.h"

std::shared_ptr<UserMatchLogReplay> UserMatchLogReplay::Create(int32_t user_id, int64_t match_id,
                                                               std::shared_ptr<MatchLog> log) {
  auto r = std::make_shared<UserMatchLogReplay>();
  r->user_id = user_id;
  r->match_id = match_id;
  r->_match_log = std::move(log);
  // The log is already given, so even a null one does not lead to parsing.
  r->_try_parse = false;
  return r;
}

std::shared_ptr<UserMatchLogReplay> UserMatchLogReplay::Create(int32_t user_id, int64_t match_id,
                                                               std::vector<uint8_t> bytes) {
  auto r = std::make_shared<UserMatchLogReplay>();
  r->user_id = user_id;
  r->match_id = match_id;
  r->replay_data = std::make_shared<BinaryData>();
  r->replay_data->data = std::move(bytes);
  return r;
}

const std::vector<uint8_t>& UserMatchLogReplay::bytes() const {
  // Static, so the returned reference stays valid when there is no data object.
  static const std::vector<uint8_t> none;
  return replay_data != nullptr ? replay_data->data : none;
}

std::shared_ptr<MatchLog> UserMatchLogReplay::match_log() {
  if (_match_log == nullptr && _try_parse) ParseData();
  return _match_log;
}

void UserMatchLogReplay::ParseData() {
  _match_log.reset();
  // Cleared before the reader check, so match_log does not try again after a missing reader or one
  // that throws.
  _try_parse = false;
  if (reader_ == nullptr) {
    engine::LogWarning("replay data not parsed : no match log reader");
    return;
  }
  try {
    _match_log = reader_(bytes());
  } catch (const std::exception& e) {
    engine::LogWarning("{}", e.what());
    _match_log.reset();
  }
}
