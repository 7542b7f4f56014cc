#pragma once
// Loads small JSON tables through the bundle road (pack, unpack, post-link)
// so row classes are tested as the game loads them.

#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"

namespace reftest {

inline void LoadTables(const std::vector<RefDataTableText>& tables) {
  RefDataManager::UnpackRefData(PackRefDataBundle(tables));
}

// A fresh set of tables: the previous test's tables are forgotten first.
inline void LoadFresh(const std::vector<RefDataTableText>& tables) {
  RefDataManager::Clear();
  LoadTables(tables);
}

inline bool HasWarning(const engine::LogCapture& log, std::string_view text) {
  for (const auto& line : log.texts(engine::LogLevel::kWarning)) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace reftest
