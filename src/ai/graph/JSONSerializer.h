#pragma once
// Reads and writes the JSON of graph files and configuration files.
//
// A graph file is {"node_array": [...], "point_array": [...],
// "line_array": [...]}; a configuration file is {"config_array": [{"key",
// "value", "desc"}...]}. Keys a file omits keep their defaults, keys no field
// has are ignored; a field of the wrong JSON type, a whole number outside 32
// bits, or text that is not JSON fails the file with AIDataError. The game
// reads; the writers serve the graph editor.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ai/graph/StorageData.h"

// A graph or configuration file that cannot be used.
class AIDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace JSONSerializer {

// The largest file the readers take, as for the decoded data files.
inline constexpr size_t kMaxFileBytes = size_t{4} << 20;

StorageData FromJsonStorageData(std::string_view json);
StorageConfigData FromJsonConfigData(std::string_view json);
std::string ToJsonStorageData(const StorageData& data);
std::string ToJsonConfigData(const StorageConfigData& data);

// None when there is no file at the path; AIDataError when it cannot be
// read or used.
std::optional<StorageData> LoadStorageData(const std::filesystem::path& filename);
std::optional<StorageConfigData> LoadConfigData(const std::filesystem::path& filename);
// False (logged) when the file cannot be written.
bool SaveStorageData(const std::filesystem::path& filename, const StorageData& data);
bool SaveConfigData(const std::filesystem::path& filename, const StorageConfigData& data);

}  // namespace JSONSerializer
