/*
 * Writes a match record to MessagePack, reads it back, and answers questions about its members.
 * Pack and Unpack handle the same values in the same order with no field names between them, so a
 * change to one needs the same change in the other and a new LogVersion. The lookups walk
 * `members` from the front and return pointers into it, which hold only until that vector changes.
 */
#include "match/log/MatchLog.h"

#include <fmt/format.h>

#include "foundation/msgpack/MsgPackUtil.h"
#include "net/tcp/TcpMessageID.h"
#include "net/wire/WireRead.h"
#include "userdata/match/MatchRecordTypes.h"

namespace {

// Both answers are written even when absent, since Unpack reads two without asking. An absent one
// therefore reads back as present, which StoredEquals tells apart from none.
void PackResult(MsgPackWriter& w, const std::optional<TcpMapPacket>& packet) {
  if (packet) {
    packet->Pack(w);
  } else {
    w.WriteMapHeader(0);
  }
}

}  // namespace

std::unique_ptr<MatchLog> MatchLog::Create(MsgPackReader& r) {
  auto log = std::make_unique<MatchLog>();
  log->Unpack(r);
  return log;
}

void MatchLog::Pack(MsgPackWriter& w) const {
  MatchRecordTypes::Register();
  // The constant is written, not the `version` member.
  w.WriteInt(LogVersion);
  w.WriteInt(ref_data_revision);
  w.WriteInt(match_id);
  w.WriteInt(match_type);
  w.WriteInt(server_id);
  w.WriteFloat(tick_interval);
  w.WriteInt(elapsed_frame);
  w.WriteInt(frame_rate);
  w.WriteInt(training_field);
  w.WriteInt(training_ai_bot_id);
  w.WriteInt(training_ai_difficulty);
  w.WriteArrayHeader(members.size());
  for (const MatchLog_Player& m : members) m.Pack(w);
  PackResult(w, first_result);
  PackResult(w, second_result);
}

void MatchLog::Unpack(MsgPackReader& r) {
  MatchRecordTypes::Register();
  version = wire::ReadInt(r);
  // On a mismatch `version` already holds the number read, while the other fields keep their old
  // values; a failure further on leaves the log partly replaced.
  if (version != LogVersion) {
    throw MatchLogVersionError(
        fmt::format("match log version is invalid : log_version:{0} code_version:{1}", version, LogVersion));
  }
  ref_data_revision = wire::ReadInt(r);
  match_id = wire::ReadLong(r);
  match_type = wire::ReadInt(r);
  server_id = wire::ReadInt(r);
  tick_interval = wire::ReadFloat(r);
  elapsed_frame = wire::ReadInt(r);
  frame_rate = wire::ReadInt(r);
  training_field = wire::ReadInt(r);
  training_ai_bot_id = wire::ReadInt(r);
  training_ai_difficulty = wire::ReadInt(r);
  uint32_t n = wire::ReadArrayHeader(r);
  members.clear();
  // Grows as members arrive: the header is not trusted before they are read.
  for (uint32_t i = 0; i < n; ++i) members.emplace_back().Unpack(r);
  first_result.emplace(TcpMessageID::MatchEndFirstAck);
  first_result->Unpack(r);
  second_result.emplace(TcpMessageID::MatchEndSecondAck);
  second_result->Unpack(r);
}

void MatchLog::setResults(const TcpMapPacket& first, const TcpMapPacket& second) {
  first_result = first;
  second_result = second;
}

int32_t MatchLog::getTeamTypeByUserID(int32_t user_id) const {
  const MatchLog_Player* p = GetTeamMemberByUserID(user_id);
  // A member without user data gives -1, the same as an unknown user.
  return p != nullptr && p->user_data ? p->user_data->team_type : -1;
}

const MatchLog_Player* MatchLog::GetTeamMemberByUserID(int32_t user_id) const {
  for (const MatchLog_Player& m : members) {
    if (m.client_id == user_id) return &m;
  }
  return nullptr;
}

const MatchLog_Player* MatchLog::getTeamMainMember(int32_t team_type) const {
  for (const MatchLog_Player& m : members) {
    if (m.user_data && m.user_data->team_type == team_type && m.user_data->role_type == 0) return &m;
  }
  return nullptr;
}

const MatchLog_Player* MatchLog::getOpponentTeamMainMember(int32_t team_type) const {
  return getTeamMainMember(team_type == 0 ? 1 : 0);
}

const MatchLog_Player* MatchLog::getOpponentTeamMainMemberByUserID(int32_t user_id) const {
  // An unknown user becomes team -1, for which the answer is team 0's main member, so a result
  // here does not prove that the user took part.
  return getOpponentTeamMainMember(getTeamTypeByUserID(user_id));
}

bool MatchLog::StoredEquals(const MatchLog& o) const {
  if (version != o.version || ref_data_revision != o.ref_data_revision || match_id != o.match_id ||
      match_type != o.match_type || server_id != o.server_id || !SameStoredFloat(tick_interval, o.tick_interval) ||
      elapsed_frame != o.elapsed_frame || frame_rate != o.frame_rate || training_field != o.training_field ||
      training_ai_bot_id != o.training_ai_bot_id || training_ai_difficulty != o.training_ai_difficulty ||
      members.size() != o.members.size()) {
    return false;
  }
  for (size_t i = 0; i < members.size(); ++i) {
    // Compared by position: the same members in another order make the logs differ.
    if (!members[i].StoredEquals(o.members[i])) return false;
  }
  auto same = [](const std::optional<TcpMapPacket>& a, const std::optional<TcpMapPacket>& b) {
    // Two absent answers are equal; the contents are read only once both are known to be there.
    return a.has_value() == b.has_value() && (!a || *a == *b);
  };
  return same(first_result, o.first_result) && same(second_result, o.second_result);
}
