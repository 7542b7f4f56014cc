#pragma once
// The analytics service for custom events. Nothing is sent anywhere from this
// build: the installed sink decides what happens to an event (tests record
// them); with none installed every event is accepted and dropped.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

enum class AnalyticsResult { Ok, NotInitialized, AnalyticsDisabled, TooManyItems, SizeLimitReached, TooManyRequests, InvalidData, UnsupportedPlatform };

const char* AnalyticsResultName(AnalyticsResult result);

using AnalyticsValue = std::variant<std::string, int64_t, double>;
// Parameters in the order they were added.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

std::string AnalyticsValueText(const AnalyticsValue& value);

class Analytics {
 public:
  using Sink = std::function<AnalyticsResult(const std::string& event_name, const AnalyticsParams& params)>;

  static AnalyticsResult CustomEvent(const std::string& event_name, const AnalyticsParams& params);
  // An empty sink goes back to accepting and dropping every event.
  static void SetSink(Sink sink);
  // Whose events these are: the game's client id as text once logged in,
  // empty before.
  static void SetUserId(std::string user_id);
  static const std::string& user_id();
};

}  // namespace platform
