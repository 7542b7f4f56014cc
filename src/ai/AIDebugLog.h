#pragma once
// Where the computer opponent's developer log lines go: nowhere, and
// formatted not at all, until a developer overlay attaches a sink (the match
// host's --ai-debug). Lines are plain text; a line written for the tabbed
// log also hands over its first argument's text, which picks its tab. The
// sink only reads: nothing it does reaches the match.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "fmt/format.h"

namespace AIDebugLog {

// `first_argument` is null for the plain log and for a tabbed line without
// arguments (which then goes to the main list only).
using Sink = std::function<void(bool tabbed, std::string_view line, const std::string* first_argument)>;

void Attach(Sink sink);
void Detach();
bool Attached();
void Emit(bool tabbed, std::string_view line, const std::string* first_argument);

template <class... Args>
void Write(fmt::format_string<Args...> format, Args&&... args) {
  if (!Attached()) return;
  const std::string line = fmt::format(format, std::forward<Args>(args)...);
  Emit(false, line, nullptr);
}

template <class... Args>
void WriteNew(fmt::format_string<Args...> format, Args&&... args) {
  if (!Attached()) return;
  const std::string line = fmt::format(format, std::forward<Args>(args)...);
  if constexpr (sizeof...(Args) == 0) {
    Emit(true, line, nullptr);
  } else {
    const std::string first = [](const auto& head, const auto&...) { return fmt::format("{}", head); }(args...);
    Emit(true, line, &first);
  }
}

}  // namespace AIDebugLog
