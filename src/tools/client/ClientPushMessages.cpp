/*
 * Turns a fetched JSON body into push messages, all or nothing. Read checks the outer list and its
 * length, then has ReadOne fill one message per entry; Field and Text check the strings. The first
 * failure sets the error and travels back up as false, then as nullopt.
 */
#include "tools/client/ClientPushMessages.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace client_push {
namespace {

// The text at `key`, bounded; none when absent; an error when not text.
bool Field(const nlohmann::json& push, const char* key, std::string& out, std::string& error) {
  auto it = push.find(key);
  // Absence is no error: the output stays as it was, and ReadOne tells absent from empty with its
  // own contains check.
  if (it == push.end()) return true;
  if (!it->is_string()) {
    error = fmt::format("a push's \"{}\" is not text", key);
    return false;
  }
  out = it->get<std::string>();
  // The bound counts bytes, not characters: 4096 pass, 4097 are refused.
  if (out.size() > kMostFieldBytes) {
    error = fmt::format("a push's \"{}\" is longer than {} bytes", key, kMostFieldBytes);
    return false;
  }
  return true;
}

bool Text(const nlohmann::json& v, std::string& out) {
  if (!v.is_string() || v.get_ref<const std::string&>().size() > kMostFieldBytes) return false;
  out = v.get<std::string>();
  return true;
}

bool ReadOne(const nlohmann::json& push, platform::PushMessage& message, std::string& error) {
  if (!push.is_object()) {
    error = "a push that is no object";
    return false;
  }
  platform::PushNotification shown;
  if (!Field(push, "title", shown.title, error) || !Field(push, "body", shown.body, error)) return false;
  // Either key is enough for a notification, the other text staying empty; with neither, the
  // message carries data only.
  if (push.contains("title") || push.contains("body")) message.notification = shown;
  auto data = push.find("data");
  if (data == push.end()) return true;
  if (!data->is_array() || data->size() > kMostPerFetch) {
    error = "a push's data is no short list of pairs";
    return false;
  }
  for (const nlohmann::json& pair : *data) {
    std::string key, value;
    if (!pair.is_array() || pair.size() != 2 || !Text(pair[0], key) || !Text(pair[1], value)) {
      error = "a push's data pair is not two texts";
      return false;
    }
    // Pairs are appended as they come, so their order and any repeated keys are kept.
    message.data.emplace_back(std::move(key), std::move(value));
  }
  return true;
}

}  // namespace

std::optional<std::vector<platform::PushMessage>> Read(std::string_view body, std::string& error) {
  // With exceptions turned off, malformed JSON yields a discarded value, which is not an array and
  // so meets the same refusal as a wrong top-level type.
  const nlohmann::json list = nlohmann::json::parse(body, nullptr, false);
  if (!list.is_array()) {
    error = "the pushes are no JSON list";
    return std::nullopt;
  }
  if (list.size() > kMostPerFetch) {
    error = fmt::format("{} pushes in one fetch, more than {}", list.size(), kMostPerFetch);
    return std::nullopt;
  }
  std::vector<platform::PushMessage> messages(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    // One bad push drops the whole fetch: if the second of three fails, the first is not returned
    // either.
    if (!ReadOne(list[i], messages[i], error)) return std::nullopt;
  }
  return messages;
}

}  // namespace client_push
