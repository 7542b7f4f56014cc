#pragma once
// The stored replays the sample server offers for viewing, built in code and
// the same on every run: six recommended matches per league (one recorded
// on an older client, so it cannot be replayed), and for a hero filter 23
// found matches served 10 at a time from the index asked for, the second
// page starting with a match of the first one again. A filter on map or
// result keeps the matches that fit. Stored logs are not kept: a replay
// asked for comes back without one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

class MsgPackMessage;
struct ReplaySearchConditions;

class SampleReplays {
 public:
  static constexpr int kRecommended = 6;
  static constexpr int kFound = 23;
  static constexpr int kPage = 10;

  // Registers the record classes the calls carry.
  explicit SampleReplays(int32_t replay_revision);
  // The replay revision of the sample reference data (0 when unreadable).
  static int32_t ReadRevision(const std::filesystem::path& data, std::string_view key = "match.replay_revision");

  // The reply to a replay list or replay query; none for any other id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request) const;

 private:
  std::shared_ptr<MsgPackMessage> List(const ReplaySearchConditions& filter, bool search) const;

  int32_t revision_ = 0;
};
