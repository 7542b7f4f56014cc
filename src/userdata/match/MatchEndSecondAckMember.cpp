/*
 * Writes and reads one member's entry as three values in a row: the result map, the table text and
 * the sync data. Pack and Unpack must keep the same order, since the second and third values carry
 * no name. The text is the source for the exchange table: exchange_result is parsed from it, and
 * Pack and ExchangeResultRecord go back to it. Malformed input throws, while a lookup that finds
 * nothing gives null, none or 0.
 */
#include "userdata/match/MatchEndSecondAckMember.h"

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackUtil.h"
#include "net/tables/UpdateInfo.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/RewardRecords.h"

namespace {

// The single row of a {"c":[names],"r":[[cells]]} table as an object, or
// none (logged) when it has another number of rows. Text that is no table
// fails the read.
std::optional<nlohmann::json> SingleRow(const std::string& text) {
  // With exceptions turned off, bad JSON comes back as a discarded value, so it leaves here as the
  // same MsgPackFormatError as the other malformed tables.
  nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
  if (table.is_discarded() || !table.is_object() || !table.contains("c") || !table.contains("r") ||
      !table["c"].is_array() || !table["r"].is_array()) {
    throw MsgPackFormatError("exchange_result is not a table");
  }
  const nlohmann::json& rows = table["r"];
  // Both an empty table and one with several rows are well formed, so they give none instead of
  // failing the whole entry.
  if (rows.size() != 1) {
    engine::LogWarning("not single data - class[{0}], count[{1}]", "ExchangeResult", rows.size());
    return std::nullopt;
  }
  const nlohmann::json& columns = table["c"];
  const nlohmann::json& row = rows[0];
  // Equal sizes keep row[i] in range below: columns ["a","b"] with row [1,2] give {"a":1,"b":2},
  // while row [1] throws.
  if (!row.is_array() || row.size() != columns.size()) throw MsgPackFormatError("exchange_result row is malformed");
  nlohmann::json out = nlohmann::json::object();
  for (size_t i = 0; i < columns.size(); ++i) {
    if (!columns[i].is_string()) throw MsgPackFormatError("exchange_result column is not a name");
    // A column name that occurs twice keeps its last cell.
    out[columns[i].get<std::string>()] = row[i];
  }
  return out;
}

}  // namespace

void MatchEndSecondAckMember::Pack(MsgPackWriter& w) const {
  // The header promises the number of pairs, so the loop has to write exactly one key and one
  // value per entry.
  w.WriteMapHeader(match_result.size());
  for (const auto& [key, value] : match_result) {
    w.WriteString(key);
    MsgPackUtil::PackObject(w, value);
  }
  // The text it kept, so a reader gets back the table it had.
  w.WriteString(_exchange_result_text);
  MsgPackUtil::PackObject(w, sync_data);
}

void MatchEndSecondAckMember::Unpack(MsgPackReader& r) {
  // The object may be read into more than once; leftover keys would make the emplace below fail as
  // repeated.
  match_result.clear();
  const MsgPackToken& header = r.Take();
  if (header.kind != MsgPackTokenKind::MapHeader) throw MsgPackFormatError("match_result is not a map");
  uint32_t n = header.size;
  for (uint32_t i = 0; i < n; ++i) {
    std::string key;
    msgpack_mapping::ReadString(r, key);
    MsgPackValue v = MsgPackUtil::UnpackByFormat(r);
    // emplace reports a key that is already there, so a repeated key fails the read and neither
    // value silently wins.
    if (!match_result.emplace(std::move(key), std::move(v)).second) {
      throw MsgPackFormatError("repeated key in match_result");
    }
  }
  msgpack_mapping::ReadString(r, _exchange_result_text);
  // No text is no exchange: what an entry without one writes reads back.
  exchange_result = _exchange_result_text.empty() ? std::nullopt : SingleRow(_exchange_result_text);
  MsgPackUtil::UnpackObject(r, sync_data);
}

// Replaces text and row together. Empty text clears the row, and text that is no table throws as
// it does in Unpack.
void MatchEndSecondAckMember::SetExchangeResultText(std::string text) {
  _exchange_result_text = std::move(text);
  exchange_result = _exchange_result_text.empty() ? std::nullopt : SingleRow(_exchange_result_text);
}

const MsgPackValue* MatchEndSecondAckMember::GetMatchResult(std::string_view key) const {
  auto it = match_result.find(std::string(key));
  if (it == match_result.end()) {
    engine::LogError("can't find key[{0}] from match_result", key);
    return nullptr;
  }
  return &it->second;
}

// A 0 the server sent looks the same as a missing key or another type; GetMatchResult tells them
// apart.
int32_t MatchEndSecondAckMember::GetMatchResultInteger(std::string_view key) const {
  const MsgPackValue* v = GetMatchResult(key);
  if (v == nullptr) return 0;
  const int32_t* i = v->Get<int32_t>();
  return i != nullptr ? *i : 0;
}

std::optional<std::string> MatchEndSecondAckMember::GetClientSyncData(std::string_view key) const {
  // Searches the map directly because GetMatchResult would log an error for a key that is merely
  // absent.
  auto it = match_result.find(std::string(key));
  if (it == match_result.end()) return std::nullopt;
  const std::string* s = it->second.Get<std::string>();
  if (s == nullptr) return std::nullopt;
  return *s;
}

std::shared_ptr<ExchangeResult> MatchEndSecondAckMember::ExchangeResultRecord() const {
  // A set row proves that the text was a table with exactly one row, so the second parse below
  // starts only from such text.
  if (!exchange_result) return nullptr;
  try {
    return ClientSyncData::GetSyncDataSingle<ExchangeResult>(_exchange_result_text);
  } catch (const TableFormatError& e) {
    engine::LogError("exchange_result not read : {0}", e.what());
    return nullptr;
  }
}
