#pragma once
// Where the client's layout file (tools/client/LayoutDump.h) says a control
// is drawn, in the engine's screen pixels (y up): by its name's prefix, or
// the first whose name matches a regular expression; none when the frame
// has no such name.

#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "foundation/maths/FloatVector.h"
#include "tools/client/LayoutDump.h"

namespace clienttest {

inline std::optional<Vector2f> LayoutPoint(const engine::Engine& engine, const std::string& prefix) {
  std::istringstream lines(LayoutDump::Lines(engine, 1.0f));
  for (std::string line; std::getline(lines, line);) {
    const size_t y_at = line.rfind(' ');
    const size_t x_at = y_at == std::string::npos || y_at == 0 ? std::string::npos : line.rfind(' ', y_at - 1);
    if (x_at == std::string::npos || line.compare(0, x_at, prefix) != 0) continue;
    const float x = std::stof(line.substr(x_at + 1, y_at - x_at - 1));
    const float y = std::stof(line.substr(y_at + 1));
    return Vector2f{x, static_cast<float>(engine.screen().height) - y};
  }
  return std::nullopt;
}

inline std::optional<Vector2f> LayoutMatch(const engine::Engine& engine, const std::string& pattern) {
  const std::regex re(pattern);
  std::istringstream lines(LayoutDump::Lines(engine, 1.0f));
  for (std::string line; std::getline(lines, line);) {
    const size_t y_at = line.rfind(' ');
    const size_t x_at = y_at == std::string::npos || y_at == 0 ? std::string::npos : line.rfind(' ', y_at - 1);
    if (x_at == std::string::npos || !std::regex_search(line.substr(0, x_at), re)) continue;
    return LayoutPoint(engine, line.substr(0, x_at));
  }
  return std::nullopt;
}

}  // namespace clienttest
