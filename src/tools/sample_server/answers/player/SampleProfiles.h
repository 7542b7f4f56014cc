#pragma once
// The sample server's player profiles (data/sample_server/profiles.json):
// the profile of a listed player, that player's challenge record and the
// records of the season before; an unlisted player is refused.

#include <cstdint>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleProfiles {
 public:
  static constexpr int32_t kUnknownPlayer = 5;

  explicit SampleProfiles(const std::filesystem::path& file);
  // The reply to a profile call; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request) const;

 private:
  std::shared_ptr<MsgPackMessage> View(int32_t user_id) const;
  std::shared_ptr<MsgPackMessage> Challenge(int32_t user_id) const;
  std::shared_ptr<MsgPackMessage> PrevSeason(int32_t user_id) const;

  nlohmann::ordered_json data_;
};
