#pragma once
// The device key-value store: ints, floats and texts by key, kept in one
// file under the persistent data folder.
//
// Changes stay in memory until `Save`, which replaces the file atomically.
// A missing file is an empty store; an unreadable or corrupt one is
// reported at the error level and ignored (the store starts empty and the
// next save replaces it). Reading a key as another kind than it was stored
// gives the default, like a missing key.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class DeviceStore {
 public:
  // In memory only.
  DeviceStore() = default;
  // Loads file when it exists.
  explicit DeviceStore(std::filesystem::path file);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file when something changed since the last save. False (with
  // an error line) when the write failed; the changes stay to be saved.
  bool Save();

  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  void Put(std::string_view key, Value value);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

}  // namespace engine
