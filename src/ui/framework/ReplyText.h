#pragma once
// The error texts of a game-server reply for screens to show or log. The
// reply comes from outside: a missing text, or one of the wrong kind, reads
// as empty instead of throwing into the screen.

#include <exception>
#include <memory>
#include <string>

#include "net/http/MsgPackMessage.h"

namespace ReplyText {

inline std::string ErrorMessage(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr) return {};
  try {
    return reply->error_message().value_or(std::string());
  } catch (const std::exception&) {
    return {};
  }
}

inline int32_t ErrorCode(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr) return -1;
  try {
    return reply->error_code();
  } catch (const std::exception&) {
    return -1;
  }
}

// Success only for a reply that says so in a readable form.
inline bool Succeeded(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr) return false;
  try {
    return reply->succeeded();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace ReplyText
