#pragma once
// The short word a log file writes before each line of that level.

#include "engine/log/Log.h"

namespace engine {

inline const char* LogLevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::kError:
      return "error";
    case LogLevel::kWarning:
      return "warning";
    case LogLevel::kInfo:
      break;
  }
  return "info";
}

}  // namespace engine
