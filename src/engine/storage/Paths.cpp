/*
 * Holds the two root folders it is given and makes them on request; an empty root is passed over,
 * and a failure on one is logged without keeping the other from being tried.
 */
#include "engine/storage/Paths.h"

#include <system_error>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

Paths::Paths(std::filesystem::path persistent_root, std::filesystem::path cache_root)
    : persistent_(std::move(persistent_root)), cache_(std::move(cache_root)) {}

bool Paths::EnsureFolders() const {
  bool ok = true;
  for (const auto* folder : {&persistent_, &cache_}) {
    if (folder->empty()) continue;
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    if (error) {
      LogError("cannot make folder {}: {}", folder->string(), error.message());
      ok = false;
    }
  }
  return ok;
}

}  // namespace engine
