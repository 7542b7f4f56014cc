#pragma once
// Where the program may keep files: persistent data and the temporary cache,
// both rooted where the host says. Empty when the host gave no root.

#include <filesystem>

namespace engine {

class Paths {
 public:
  Paths() = default;
  Paths(std::filesystem::path persistent_root, std::filesystem::path cache_root);

  const std::filesystem::path& persistentDataPath() const { return persistent_; }
  const std::filesystem::path& temporaryCachePath() const { return cache_; }

  // Creates the folders that are set and missing; false (with an error line)
  // when one cannot be made.
  bool EnsureFolders() const;

 private:
  std::filesystem::path persistent_;
  std::filesystem::path cache_;
};

}  // namespace engine
