#pragma once
// The replayable record of one match: a header, one record per member and
// the match server's two end answers. Stored as a fixed-order run of
// MessagePack values (version 4), not as one MessagePack tree: it is read
// value by value.
//
// A log is outside data like a peer's input: reading checks every value
// and fails with an exception (MsgPackFormatError and kin, or
// MatchLogVersionError), never sizing anything from a count before the
// values it counts have been read.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "match/log/MatchLog_Player.h"
#include "net/tcp/TcpMapPacket.h"

class MatchLogVersionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MatchLog {
 public:
  static constexpr int32_t LogVersion = 4;

  // A new log read from the reader.
  static std::unique_ptr<MatchLog> Create(MsgPackReader& r);

  // Writes version 4. An absent end answer is written as an empty packet.
  void Pack(MsgPackWriter& w) const;
  // Any version but 4 fails before anything else is read.
  void Unpack(MsgPackReader& r);

  // Keeps copies of the end answers: the received messages go back to
  // their pools and are reset by the next message of their id.
  void setResults(const TcpMapPacket& first, const TcpMapPacket& second);

  float elapsed_seconds() const { return tick_interval * static_cast<float>(elapsed_frame); }
  // team_type of the first member of that client, or -1.
  int32_t getTeamTypeByUserID(int32_t user_id) const;
  const MatchLog_Player* GetTeamMemberByUserID(int32_t user_id) const;
  // The first member of the team whose role is 0.
  const MatchLog_Player* getTeamMainMember(int32_t team_type) const;
  // The main member of team 1 for team 0, of team 0 for any other value.
  const MatchLog_Player* getOpponentTeamMainMember(int32_t team_type) const;
  const MatchLog_Player* getOpponentTeamMainMemberByUserID(int32_t user_id) const;

  int32_t version = LogVersion;
  int32_t ref_data_revision = 0;
  int64_t match_id = 0;
  int32_t match_type = 0;
  int32_t server_id = 0;
  float tick_interval = 0.1f;
  int32_t elapsed_frame = 0;
  int32_t frame_rate = 0;
  int32_t training_field = 0;
  int32_t training_ai_bot_id = 0;
  int32_t training_ai_difficulty = 0;
  std::vector<MatchLog_Player> members;
  std::optional<TcpMapPacket> first_result;
  std::optional<TcpMapPacket> second_result;

  // The stored fields only.
  bool StoredEquals(const MatchLog& o) const;
};
