/*
 * Holds pushes in memory under a token until they are fetched. Send and Take share the map under
 * one mutex, while the JSON is built after the lock is released.
 */
#include "tools/sample_server/answers/social/SamplePushes.h"

#include <algorithm>

bool SamplePushes::IsToken(const std::string& token) {
  return token.size() >= 32 && token.size() <= 64 &&
         std::all_of(token.begin(), token.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void SamplePushes::Send(const std::string& token, Message message) {
  if (!IsToken(token)) return;
  std::lock_guard hold(mutex_);
  std::vector<Message>& kept = kept_[token];
  kept.push_back(std::move(message));
  // One push is added per call, so dropping one is enough: the 17th pushes out the first.
  if (kept.size() > kMostKept) kept.erase(kept.begin());
}

nlohmann::ordered_json SamplePushes::Take(const std::string& token) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  std::vector<Message> taken;
  {
    std::lock_guard hold(mutex_);
    auto it = kept_.find(token);
    if (it == kept_.end()) return list;
    // Moved out and erased under a single lock, so two fetches cannot both get the same pushes.
    taken = std::move(it->second);
    kept_.erase(it);
  }
  for (const Message& m : taken) {
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const auto& [key, value] : m.data) data.push_back({key, value});
    list.push_back({{"title", m.title}, {"body", m.body}, {"data", std::move(data)}});
  }
  return list;
}

std::vector<std::pair<std::string, std::string>> SamplePushes::DataOf(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> pairs;
  // With exceptions off, bad text gives a discarded value, which is no object and ends in an empty
  // list.
  const nlohmann::ordered_json data = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!data.is_object()) return pairs;
  // A text is taken without its quotes, and other values as their JSON: 5 becomes "5".
  for (const auto& [key, value] : data.items()) pairs.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  return pairs;
}
