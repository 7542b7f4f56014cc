#pragma once
// The sample's stand-in for the push-messaging service: the game server
// sends a push to a device's registration token (a friendship invitation
// to the invited player's), and game_client's stand-in fetches the pushes
// of its own token (GET /push/TOKEN) and hands them to the client's push
// handler as the service would. A token is the device's address and is
// never logged; a token's pushes are bounded, the oldest dropped first.

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class SamplePushes {
 public:
  struct Message {
    std::string title;
    std::string body;
    // The data pairs in the sender's order.
    std::vector<std::pair<std::string, std::string>> data;
  };
  // Pushes kept for one token that nobody fetches.
  static constexpr size_t kMostKept = 16;

  // True for what the stand-in takes as a token: 32 to 64 lower-case hex
  // digits (game_client's stand-in makes 32).
  static bool IsToken(const std::string& token);
  // Any thread. Nothing is kept for a text that is not a token.
  void Send(const std::string& token, Message message);
  // Any thread: the token's pushes as a JSON array of {"title", "body",
  // "data": [[key, value], ...]}, taken (a second fetch returns none).
  nlohmann::ordered_json Take(const std::string& token);

  // The data pairs of a push's data text, a JSON object, each value as
  // text (a number as its digits); none when the text is no JSON object.
  static std::vector<std::pair<std::string, std::string>> DataOf(const std::string& text);

 private:
  std::mutex mutex_;
  std::map<std::string, std::vector<Message>> kept_;
};
