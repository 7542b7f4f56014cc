/*
 * Loads the size table from JSON and answers size lookups by sprite name. Loading reads the file
 * whole and hands the text to the parser, which builds new tables aside and installs them only
 * when every part is valid. Lookups then see either the old table or the new one, not a mix.
 */
#include "engine/rendering/PlaceholderSizes.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {

using json = nlohmann::json;

// A [width, height] pair of positive, finite numbers.
bool ReadSize(const json& v, Vector2f& out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  const double w = v[0].get<double>(), h = v[1].get<double>();
  constexpr double kLargest = 1.0e6;
  // Written as negated ranges so that NaN, which fails every comparison, is refused too.
  if (!(w > 0.0 && w <= kLargest) || !(h > 0.0 && h <= kLargest)) return false;
  out = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

bool ReadSizes(const json& table, std::map<std::string, Vector2f, std::less<>>& out) {
  if (!table.is_object()) return false;
  for (const auto& [name, size] : table.items()) {
    Vector2f s;
    if (!ReadSize(size, s)) return false;
    out[name] = s;
  }
  return true;
}

}  // namespace

bool PlaceholderSizes::Parse(std::string_view json_text, std::string& error) {
  // With exceptions off, malformed text gives a discarded value, which fails the is_object test
  // below.
  const json doc = json::parse(json_text, nullptr, false);
  // A table without "default" keeps the current default, while one without "names" or "prefixes"
  // empties that map.
  Vector2f default_size = default_size_;
  std::map<std::string, Vector2f, std::less<>> names, prefixes;
  const bool ok = doc.is_object() && (!doc.contains("default") || ReadSize(doc["default"], default_size)) &&
                  (!doc.contains("names") || ReadSizes(doc["names"], names)) &&
                  (!doc.contains("prefixes") || ReadSizes(doc["prefixes"], prefixes));
  if (!ok) {
    error = "not a table of sprite sizes";
    return false;
  }
  default_size_ = default_size;
  names_ = std::move(names);
  prefixes_ = std::move(prefixes);
  return true;
}

bool PlaceholderSizes::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!Parse(text.str(), error)) {
    error = file.string() + ": " + error;
    return false;
  }
  return true;
}

Vector2f PlaceholderSizes::SizeOf(std::string_view sprite) const {
  if (auto it = names_.find(sprite); it != names_.end()) return it->second;
  const Vector2f* best = nullptr;
  size_t best_length = 0;
  for (const auto& [prefix, size] : prefixes_) {
    // For "unit_archer_1", a listed "unit_archer_" (12 characters) beats "unit_" (5). Starting at
    // length 0 with >= lets an empty prefix match as well.
    if (prefix.size() >= best_length && sprite.starts_with(prefix)) {
      best = &size;
      best_length = prefix.size();
    }
  }
  return best != nullptr ? *best : default_size_;
}

}  // namespace engine
