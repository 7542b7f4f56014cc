#pragma once
// One member's entry of the second match-end answer: the match result
// values by name, the one-row exchange-result table and the sync data the
// player data store applies. It writes and reads its own body: a string-keyed
// map, the table text, then the sync data in the mapping's form.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/msgpack/CustomSerializer.h"
#include "foundation/msgpack/MsgPackTraits.h"
#include "foundation/msgpack/MsgPackValue.h"
#include "userdata/sync/SyncData.h"

struct ExchangeResult;

class MatchEndSecondAckMember : public CustomSerializer {
 public:
  using ResultMap = MsgPackDictionary<std::string, MsgPackValue>;

  static constexpr std::string_view msgpack_name = "MatchEndSecondAckMember";
  static void MsgPackFields(auto& f) {
    f("match_result", &MatchEndSecondAckMember::match_result);
    f("exchange_result", &MatchEndSecondAckMember::_exchange_result_text);
    f("sync_data", &MatchEndSecondAckMember::sync_data);
  }

  ResultMap match_result;
  // The table's single row (column name -> cell); none when the table had
  // another number of rows.
  std::optional<nlohmann::json> exchange_result;
  std::optional<SyncData> sync_data;

  void Pack(MsgPackWriter& w) const override;
  void Unpack(MsgPackReader& r) override;

  // The value under the key, or null (logged).
  const MsgPackValue* GetMatchResult(std::string_view key) const;
  // The int under the key; 0 for a key the server did not send or a value
  // that is no int.
  int32_t GetMatchResultInteger(std::string_view key) const;
  int32_t score() const { return GetMatchResultInteger("score"); }
  int32_t point() const { return GetMatchResultInteger("point"); }
  int32_t point_delta() const { return GetMatchResultInteger("point_delta"); }
  int32_t steak() const { return GetMatchResultInteger("streak"); }
  int32_t steak_bonus_cp() const { return GetMatchResultInteger("streak_bonus_cp"); }
  int32_t card_pack_point_delta() const { return GetMatchResultInteger("card_pack_point_delta"); }
  // The text under the key, or none.
  std::optional<std::string> GetClientSyncData(std::string_view key) const;

  // The exchange-result table as it arrived; a writer sends it back as is.
  const std::string& exchange_result_text() const { return _exchange_result_text; }
  // A server's writer: the table text sent, and its row as read back.
  void SetExchangeResultText(std::string text);
  // The exchange table's single row as its record, with the reward set it
  // carries; null without one or when its cells do not read (logged).
  std::shared_ptr<ExchangeResult> ExchangeResultRecord() const;

 private:
  std::string _exchange_result_text;
};
