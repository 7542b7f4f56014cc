#pragma once
// The reader of what the sample's stand-in push service answers a fetch
// (ClientPush.h): outside data, read with bounds.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PushService.h"

namespace client_push {

// Pushes one fetch may bring, and the most text of one of their fields.
inline constexpr size_t kMostPerFetch = 16;
inline constexpr size_t kMostFieldBytes = 4096;

// A fetch's answer, a JSON array of {"title", "body", "data": [[key,
// value], ...]} (title and body may be absent: a push of data only); none,
// with `error` set, when it is not that or passes the bounds.
std::optional<std::vector<platform::PushMessage>> Read(std::string_view body, std::string& error);

}  // namespace client_push
