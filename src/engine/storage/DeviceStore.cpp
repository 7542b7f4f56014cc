#include "engine/storage/DeviceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "engine/storage/AtomicFile.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// The store is written by this program and small; anything larger is not
// ours and is not read into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

// The last line of a saved store: the CRC-32 of the text before it, so that
// a flipped bit is caught even where the text would still parse. A store
// written before the check was added has no such line and is read as it is.
constexpr std::string_view kCheckMark = "\n#crc32 ";

std::string CheckLine(std::string_view text) {
  const uLong crc = ::crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
  return fmt::format("{}{:08x}\n", kCheckMark, static_cast<uint32_t>(crc));
}

// The text of the store without its check line; throws when the line does
// not match the text.
std::string_view CheckedText(std::string_view bytes) {
  const size_t mark = bytes.rfind(kCheckMark);
  if (mark == std::string_view::npos) return bytes;
  std::string_view text = bytes.substr(0, mark);
  if (bytes.substr(mark) != CheckLine(text)) throw std::runtime_error("its check line does not match");
  return text;
}

// The bytes of a regular file of ours, never read through a link (one at
// the name may point anywhere: the store is not there); none when the name
// is free. Throws with the reason otherwise.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    if (errno == ELOOP) throw std::runtime_error("it is a link, not the store");
    throw std::runtime_error(std::strerror(errno));
  }
  std::string bytes;
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const bool small = regular && static_cast<std::uintmax_t>(st.st_size) <= kMaxFileBytes;
  if (small) {
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    bytes.resize(done);
  }
  ::close(fd);
  if (!regular) throw std::runtime_error("not a regular file");
  if (!small) throw std::runtime_error("file too large");
  return bytes;
}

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

// The last good copy, beside the store: the same bytes, written after it.
std::filesystem::path LastGoodCopyOf(const std::filesystem::path& file) { return file.string() + ".last-good"; }

using Entries = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

// Takes every entry of the file at path into `entries`; false when there is
// none (why empty) or it cannot be read whole (why says so).
bool LoadFrom(const std::filesystem::path& path, Entries& entries, std::string& why) {
  try {
    std::optional<std::string> bytes = ReadOwnFile(path);
    if (!bytes) return false;
    json root = json::parse(CheckedText(*bytes));
    if (!root.is_object()) throw std::runtime_error("not a key map");
    Entries values;
    for (const auto& [key, entry] : root.items()) {
      float number = 0.0f;
      int whole = 0;
      if (entry.is_object() && entry.size() == 1 && entry.contains("int") &&
          IntFromJson(entry["int"], &whole)) {
        values[key] = whole;
      } else if (entry.is_object() && entry.size() == 1 && entry.contains("float") &&
                 FloatFromJson(entry["float"], &number)) {
        values[key] = number;
      } else if (entry.is_object() && entry.size() == 1 && entry.contains("string") &&
                 entry["string"].is_string()) {
        values[key] = entry["string"].get<std::string>();
      } else {
        LogWarning("device store {}: key {} unreadable, skipped", path.string(), key);
      }
    }
    entries = std::move(values);
    return true;
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
}

}  // namespace

DeviceStore::DeviceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void DeviceStore::Load() {
  std::string why;
  if (LoadFrom(file_, values_, why)) return;
  const bool had_store = !why.empty();
  std::string copy_why;
  if (LoadFrom(LastGoodCopyOf(file_), values_, copy_why)) {
    LogError("device store {} is {}: its last good copy was taken", file_.string(),
             had_store ? "unreadable (" + why + ")" : "missing");
    dirty_ = true;  // the next save puts the store back
    return;
  }
  if (had_store) LogError("device store {} is corrupt and was ignored: {}", file_.string(), why);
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
  text += CheckLine(text);
  std::string error;
  // The store holds this device's identifiers and settings: for its own user only, as before.
  if (!WriteFileAtomically(file_, text, &error, true)) {
    LogError("device store {} not saved: {}", file_.string(), error);
    return false;
  }
  // The same bytes again as the last good copy: whichever of the two a
  // crash or a bad sector spoils, the other is whole.
  if (!WriteFileAtomically(LastGoodCopyOf(file_), text, &error, true)) {
    LogWarning("device store {}: its last good copy not saved: {}", file_.string(), error);
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
