#pragma once
// The stored replays the sample server offers for viewing, built in code and
// the same on every run: six recommended matches per league (one recorded
// on an older client, so it cannot be replayed), and for a hero filter 23
// found matches served 10 at a time from the index asked for, the second
// page starting with a match of the first one again. A filter on map or
// result keeps the matches that fit. Every listed match is served with the
// one stored log of the sample data (replays/sample_1v1.log, a match the
// host saved), so Play replays it; a match not listed is refused INVALID_MATCH_ID.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class MsgPackMessage;
struct ReplaySearchConditions;

class SampleReplays {
 public:
  static constexpr int kRecommended = 6;
  static constexpr int kFound = 23;
  static constexpr int kPage = 10;

  // Registers the record classes the calls carry.
  // `stored_log`: the packed log served for any listed match (none: none).
  SampleReplays(int32_t replay_revision, std::vector<uint8_t> stored_log);
  // The replay revision of the sample reference data (0 when unreadable).
  static int32_t ReadRevision(const std::filesystem::path& data, std::string_view key = "match.replay_revision");
  // The stored log's bytes from the sample folder; none when missing.
  static std::vector<uint8_t> ReadStoredLog(const std::filesystem::path& sample_folder);
  // Whether the match id is one of the matches the lists offer.
  static bool Listed(int64_t match_id);

  // A listed match's entry, as an object of the battle log's columns (the
  // members as JSON text); none for a match not listed.
  std::optional<nlohmann::ordered_json> EntryOf(int64_t match_id) const;

  // The reply to a replay list or replay query; none for any other id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request) const;

 private:
  std::shared_ptr<MsgPackMessage> List(const ReplaySearchConditions& filter, bool search) const;
  std::shared_ptr<MsgPackMessage> Replay(const MsgPackMessage& request) const;

  int32_t revision_ = 0;
  std::vector<uint8_t> stored_log_;
};
