#include "engine/storage/DeviceStore.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/storage/AtomicFile.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// The store is written by this program and small; anything larger is not
// ours and is not read into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

json FloatToJson(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return value;
}

bool FloatFromJson(const json& value, float* out) {
  if (value.is_number()) {
    double number = value.get<double>();
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return false;
    *out = static_cast<float>(number);
    return true;
  }
  if (!value.is_string()) return false;
  const auto& text = value.get_ref<const std::string&>();
  if (text == "nan") *out = std::numeric_limits<float>::quiet_NaN();
  else if (text == "inf") *out = std::numeric_limits<float>::infinity();
  else if (text == "-inf") *out = -std::numeric_limits<float>::infinity();
  else return false;
  return true;
}

bool IntFromJson(const json& value, int* out) {
  if (value.is_number_unsigned()) {
    auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    *out = static_cast<int>(number);
    return true;
  }
  if (!value.is_number_integer()) return false;
  auto number = value.get<int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
  *out = static_cast<int>(number);
  return true;
}

}  // namespace

DeviceStore::DeviceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void DeviceStore::Load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  try {
    auto size = std::filesystem::file_size(file_, error);
    if (error) throw std::runtime_error(error.message());
    if (size > kMaxFileBytes) throw std::runtime_error("file too large");
    std::ifstream in(file_, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open");
    json root = json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!root.is_object()) throw std::runtime_error("not a key map");
    for (const auto& [key, entry] : root.items()) {
      float number = 0.0f;
      int whole = 0;
      if (entry.is_object() && entry.size() == 1 && entry.contains("int") &&
          IntFromJson(entry["int"], &whole)) {
        values_[key] = whole;
      } else if (entry.is_object() && entry.size() == 1 && entry.contains("float") &&
                 FloatFromJson(entry["float"], &number)) {
        values_[key] = number;
      } else if (entry.is_object() && entry.size() == 1 && entry.contains("string") &&
                 entry["string"].is_string()) {
        values_[key] = entry["string"].get<std::string>();
      } else {
        LogWarning("device store {}: key {} unreadable, skipped", file_.string(), key);
      }
    }
  } catch (const std::exception& e) {
    values_.clear();
    LogError("device store {} is corrupt and was ignored: {}", file_.string(), e.what());
  }
}

int DeviceStore::GetInt(std::string_view key, int fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : fallback;
}

float DeviceStore::GetFloat(std::string_view key, float fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const float* value = std::get_if<float>(&found->second);
  return value != nullptr ? *value : fallback;
}

std::string DeviceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : std::string(fallback);
}

void DeviceStore::Put(std::string_view key, Value value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    found->second = std::move(value);
  }
  dirty_ = true;
}

void DeviceStore::SetInt(std::string_view key, int value) { Put(key, value); }
void DeviceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void DeviceStore::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

bool DeviceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void DeviceStore::DeleteKey(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  dirty_ = true;
}

void DeviceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool DeviceStore::Save() {
  if (!dirty_ || file_.empty()) {
    dirty_ = false;
    return true;
  }
  json root = json::object();
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) root[key] = {{"int", *i}};
    else if (const float* f = std::get_if<float>(&value)) root[key] = {{"float", FloatToJson(*f)}};
    else root[key] = {{"string", std::get<std::string>(value)}};
  }
  // Texts that are not valid UTF-8 are written with replacement characters
  // rather than failing the whole save.
  std::string text = root.dump(-1, ' ', false, json::error_handler_t::replace);
  std::string error;
  // The store holds this device's identifiers and settings: for its own user only, as before.
  if (!WriteFileAtomically(file_, text, &error, true)) {
    LogError("device store {} not saved: {}", file_.string(), error);
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
