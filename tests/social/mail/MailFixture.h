#pragma once
// Mail rows as "/user/mail" carries them: payloads packed as the server
// packs them (a message of hashed keys, base64 in the table), and the
// replies of a mail query.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Base64.h"
#include "social/SocialServerFixture.h"
#include "social/mail/UserMailManager.h"

namespace socialtest {

// A payload: the message's wire bytes as the table's base64 text.
inline std::string Payload(const std::vector<std::pair<std::string, MsgPackValue>>& entries) {
  MsgPackMessage::RegisterTypes();
  MsgPackMessage message;
  for (const auto& [key, value] : entries) message.put(key, value);
  return EncodeBase64(message.Write());
}

inline const std::vector<std::string>& MailColumns() {
  static const std::vector<std::string> columns = {"slot_id", "type", "state", "reward_amount", "received_time",
                                                   "title", "body"};
  return columns;
}

// One row of MailColumns(); received `minute` minutes after the held start.
inline json MailRow(int32_t slot_id, int32_t type, int64_t minute, const std::string& body = "",
                    const std::string& title = "", int32_t reward_amount = 0) {
  return json::array({slot_id, type, 0, reward_amount, kStartMs + minute * 60'000, title, body});
}

inline json MailTree(json rows, std::vector<std::string> columns = MailColumns()) {
  json tree;
  tree["/user"]["/mail"][""] = Table(std::move(columns), std::move(rows));
  return tree;
}

}  // namespace socialtest
