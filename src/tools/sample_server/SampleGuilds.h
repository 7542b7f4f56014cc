#pragma once
// The sample server's guilds (data/sample_server/guilds.json) and the guild
// calls it answers for the sample player: the search (name part, joinable
// only), a guild's profile and statistics, joining (an open guild admits at
// once, one that examines takes a request, a closed one refuses), leaving,
// the name check (a name in use is refused), founding and saving settings,
// chat lines and emoticons (echoed as the guild's newest chat row) and older
// chat (none), card-support requests and donations.
// It remembers the checked name and the guild the player is in.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleGuilds {
 public:
  // Refusal codes of the calls the sample refuses.
  static constexpr int32_t kNameInUse = 18;
  static constexpr int32_t kGuildClosed = 18;

  explicit SampleGuilds(const std::filesystem::path& file);
  // The reply to a guild call; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);

 private:
  nlohmann::ordered_json Search(const MsgPackMessage& request) const;
  const nlohmann::ordered_json* Find(int64_t guild_id) const;
  nlohmann::ordered_json* FindMutable(int64_t guild_id);
  std::shared_ptr<MsgPackMessage> Join(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> CheckName(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> Establish(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> Save(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> Chat(int32_t message_id, const MsgPackMessage& request);
  void Leave();
  // Card support (SampleCardSupport.cpp): the player asks for a card (the
  // request joins the guild's list, the next one waits the cool-down) or
  // gives one copy to a member's request (the request, the player's day and
  // the player's card follow).
  std::shared_ptr<MsgPackMessage> SupportRequest(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> SupportResponse(const MsgPackMessage& request);
  nlohmann::ordered_json UserSupport() const;
  nlohmann::ordered_json UserGuild(int64_t guild_id) const;

  nlohmann::ordered_json guilds_;
  int64_t next_id_ = 0;
  int64_t member_of_ = 0;
  std::string checked_name_;
  int64_t chat_slot_ = 100;
  int64_t support_given_today_ = 0;
  int64_t support_next_request_ms_ = 0;
  int64_t support_sequence_ = 0;
  std::map<int64_t, int64_t> support_given_by_slot_;
};
