#pragma once
// Fields of the start-up's replies (login, consent, maintenance). A reply
// comes from outside: a field that is missing or of another kind gives its
// default, and says so in the log.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"

namespace StartupReply {

inline void LogDefault(std::string_view name, const MsgPackValue* value) {
  engine::LogWarning("startup reply : {0} {1}, default taken", name,
                     value == nullptr ? std::string("missing") : "of kind " + value->KindName());
}

inline int32_t Int(const MsgPackMessage& reply, std::string_view name, int32_t absent = 0) {
  const MsgPackValue* value = reply.get(name);
  if (const int32_t* number = value != nullptr ? value->Get<int32_t>() : nullptr) return *number;
  LogDefault(name, value);
  return absent;
}

inline int64_t Long(const MsgPackMessage& reply, std::string_view name, int64_t absent = 0) {
  const MsgPackValue* value = reply.get(name);
  if (value != nullptr) {
    if (const int64_t* number = value->Get<int64_t>()) return *number;
    if (const int32_t* number = value->Get<int32_t>()) return *number;
  }
  LogDefault(name, value);
  return absent;
}

inline std::string Text(const MsgPackMessage& reply, std::string_view name, std::string absent = {}) {
  const MsgPackValue* value = reply.get(name);
  if (const std::string* text = value != nullptr ? value->Get<std::string>() : nullptr) return *text;
  LogDefault(name, value);
  return absent;
}

}  // namespace StartupReply
