#pragma once
// A stored replay: the packed match log of one match of one user, as the
// game server keeps it, or the log of the match just played, held in
// memory. The bytes are parsed once, on first use; a log that fails to parse
// is never parsed again and reads as absent.
//
// The log's reader lives with the match rules, a layer above this one: it
// installs itself here (SetLogReader) before any replay is read.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/msgpack/MsgPackSharedRecord.h"
#include "foundation/RecordType.h"
#include "userdata/sync/BinaryData.h"

class MatchLog;

class UserMatchLogReplay {
 public:
  // Reads a whole log from its bytes, or throws.
  using LogReader = std::shared_ptr<MatchLog> (*)(const std::vector<uint8_t>& bytes);
  static void SetLogReader(LogReader reader) { reader_ = reader; }

  // A record of a log already in memory: no bytes, nothing to parse.
  static std::shared_ptr<UserMatchLogReplay> Create(int32_t user_id, int64_t match_id, std::shared_ptr<MatchLog> log);
  // A record of stored bytes, parsed on first use.
  static std::shared_ptr<UserMatchLogReplay> Create(int32_t user_id, int64_t match_id, std::vector<uint8_t> bytes);

  // The log: parsed first when a parse is pending. Null when there is none
  // or it did not parse.
  std::shared_ptr<MatchLog> match_log();
  // Tries the parse once; any failure is logged as a warning and leaves no
  // log.
  void ParseData();

  // The packed log's bytes; none for a log held in memory.
  const std::vector<uint8_t>& bytes() const;

  int32_t user_id = 0;
  int64_t match_id = 0;
  std::shared_ptr<BinaryData> replay_data;

  static constexpr std::string_view msgpack_name = "UserMatchLogReplay";
  static void MsgPackFields(auto& f) {
    f("user_id", &UserMatchLogReplay::user_id);
    f("match_id", &UserMatchLogReplay::match_id);
    f("replay_data", &UserMatchLogReplay::replay_data);
  }
  // A table row (the replay query's answer; a cell of a battle-log entry).
  static const RecordType& Type() {
    static const RecordType type = RecordTypeFromMsgPackFields<UserMatchLogReplay>(msgpack_name);
    return type;
  }

 private:
  std::shared_ptr<MatchLog> _match_log;
  bool _try_parse = true;
  static inline LogReader reader_ = nullptr;
};
