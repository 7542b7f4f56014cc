#pragma once
// The sample player's mailbox and the mail calls the sample server answers:
// the query (a level-up reward, the second mail of a coupon series, a guild
// invitation and an operator's notice without reward), deleting and
// claiming a mail (it leaves the mailbox) and help requests (accepted).

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleMail {
 public:
  SampleMail();
  // The reply to a mail call; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);

 private:
  nlohmann::ordered_json Mailbox() const;
  std::shared_ptr<MsgPackMessage> Leave(const MsgPackMessage& request, int32_t state);

  nlohmann::ordered_json rows_;
};
