#pragma once
// The sample server's player profiles (data/sample_server/profiles.json):
// the profile of a listed player, that player's challenge record and the
// records of the season before; an unlisted player is refused.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleProfiles {
 public:
  static constexpr int32_t kUnknownPlayer = 5;

  explicit SampleProfiles(const std::filesystem::path& file);
  // What an account of this server is now: its game row and cards (the
  // player's tables) and its guild (0: none).
  struct Live {
    const nlohmann::ordered_json* game = nullptr;
    const nlohmann::ordered_json* cards = nullptr;
    int64_t guild_id = 0;
    bool seed = false;
  };
  // The reply to a profile call; none for any other message id. `live`:
  // the account the call asks about, when it is one of this server's
  // besides the seed's: its profile is its state over the seed's records,
  // with no earlier season and no challenge run. The seed's own profile is
  // the file's, in the guild it is in now.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request,
                                         const std::optional<Live>& live = std::nullopt) const;

 private:
  // The file's profile of `user_id`; `guild_id` in place of the file's
  // guild when given.
  std::shared_ptr<MsgPackMessage> View(int32_t user_id, std::optional<int64_t> guild_id = std::nullopt) const;
  std::shared_ptr<MsgPackMessage> LiveView(const Live& live) const;
  std::shared_ptr<MsgPackMessage> Challenge(int32_t user_id) const;
  std::shared_ptr<MsgPackMessage> PrevSeason(int32_t user_id) const;

  nlohmann::ordered_json data_;
};
