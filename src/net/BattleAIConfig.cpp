/*
 * Works out where a data file of the computer opponent is kept on the device and where it is
 * downloaded from. The cache path uses a hash of the name, while the address uses the name itself
 * and so checks it first.
 */
#include "net/BattleAIConfig.h"

#include "engine/Engine.h"
#include "foundation/util/Util.h"

namespace {

bool IsSafeFileName(std::string_view name) {
  if (name.empty()) return false;
  for (std::string_view bad : {"/", "\\", "..", "?", "%"}) {
    if (name.find(bad) != std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

std::string BattleAIDataFile::getLocalCachePath() const {
  std::string folder;
  if (engine::Engine* e = engine::Engine::Current()) folder = e->paths().temporaryCachePath().string();
  return folder + "/" + Util::ComputeHash(file_name);
}

std::optional<std::string> BattleAIDataFile::getRemoteURL(bool primary) const {
  if (!IsSafeFileName(file_name)) return std::nullopt;
  // With no function installed the base stays empty, and the result is a relative path starting
  // with "ai_data/".
  std::string base = cdn_base ? cdn_base(primary) : std::string();
  // The CDN bases are kept without a trailing slash.
  if (!base.empty() && base.back() != '/') base += '/';
  return base + "ai_data/" + file_name + ".json_enc";
}
