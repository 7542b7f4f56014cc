#pragma once
// A request's text field as the sample answers read it: empty when absent or
// not a text, which each answer then refuses as it refuses an empty one.

#include <string>
#include <string_view>

#include "net/http/MsgPackMessage.h"

namespace sample_answers {

inline std::string RequestText(const MsgPackMessage& request, std::string_view key) {
  const MsgPackValue* value = request.get(key);
  const std::string* text = value != nullptr ? value->Get<std::string>() : nullptr;
  return text != nullptr ? *text : std::string();
}

}  // namespace sample_answers
