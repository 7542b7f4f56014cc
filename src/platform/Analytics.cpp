/*
 * Passes custom events to one process-wide sink and keeps a user id beside it. Both are
 * function-local statics, built on first use. The id is not handed to the sink, so code that wants
 * it reads it separately.
 */
#include "platform/Analytics.h"

#include <fmt/format.h>

namespace platform {
namespace {
Analytics::Sink& CurrentSink() {
  static Analytics::Sink sink;
  return sink;
}
std::string& CurrentUserId() {
  static std::string user_id;
  return user_id;
}
}  // namespace

const char* AnalyticsResultName(AnalyticsResult result) {
  switch (result) {
    case AnalyticsResult::Ok: return "Ok";
    case AnalyticsResult::NotInitialized: return "NotInitialized";
    case AnalyticsResult::AnalyticsDisabled: return "AnalyticsDisabled";
    case AnalyticsResult::TooManyItems: return "TooManyItems";
    case AnalyticsResult::SizeLimitReached: return "SizeLimitReached";
    case AnalyticsResult::TooManyRequests: return "TooManyRequests";
    case AnalyticsResult::InvalidData: return "InvalidData";
    case AnalyticsResult::UnsupportedPlatform: return "UnsupportedPlatform";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast.
  return "Unknown";
}

std::string AnalyticsValueText(const AnalyticsValue& value) {
  // get_if gives null for another alternative, so the tests fall through until double is the one
  // left.
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int64_t>(&value)) return fmt::format("{}", *number);
  return fmt::format("{}", std::get<double>(value));
}

AnalyticsResult Analytics::CustomEvent(const std::string& event_name, const AnalyticsParams& params) {
  const Sink& sink = CurrentSink();
  // Calling an empty std::function throws, so the sink is tested first.
  return sink ? sink(event_name, params) : AnalyticsResult::Ok;
}

void Analytics::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Analytics::SetUserId(std::string user_id) { CurrentUserId() = std::move(user_id); }

const std::string& Analytics::user_id() { return CurrentUserId(); }

}  // namespace platform
