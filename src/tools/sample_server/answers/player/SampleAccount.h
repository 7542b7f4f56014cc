#pragma once
// The sample player's account calls over the game row the cards keep: the
// hero shown in the lobby and the player's name change and sync the row
// (the next login reports them); a blank or overlong name, or a hero the
// reference tables lack, is refused INVALID_PARAM.

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleAccount {
 public:
  static constexpr size_t kMaxNameBytes = 36;

  explicit SampleAccount(nlohmann::ordered_json& game_table) : game_(game_table) {}
  // The reply to an account call; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);

 private:
  std::shared_ptr<MsgPackMessage> Changed(const std::string& column) const;

  nlohmann::ordered_json& game_;
};
