/*
 * Converts graph and configuration data between JSON text and plain structs, and moves that text
 * to and from disk. On the way in, the file is read whole under the size limit, parsed to a root
 * object, and its arrays are walked entry by entry through typed field readers that throw on a bad
 * value. On the way out, the complete text is built in memory before the file is written. Readers
 * and writers name their keys separately, so a new field must be added to both or it is lost on a
 * save and reload.
 */
#include "ai/graph/JSONSerializer.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/AtomicFile.h"
#include "engine/log/Log.h"

namespace JSONSerializer {
namespace {

using Json = nlohmann::ordered_json;

// Never returns, which is why the readers can go straight on to use the value after a failed check
// without an else.
[[noreturn]] void Fail(std::string_view what, std::string_view key) {
  throw AIDataError(fmt::format("ai data: {} \"{}\" has the wrong type", what, key));
}

// Reads one field when the object has it; the default stays otherwise.
void Read(const Json& object, const char* key, int32_t& out, std::string_view what) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (it->is_number_integer()) {
    // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
    // each is compared in its own type. 2147483648 is refused here, and a huge value such as
    // 18446744073709551615 is caught before a conversion to int64_t could turn it into -1.
    if (it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                 : (it->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                    it->get<int64_t>() > std::numeric_limits<int32_t>::max())) {
      Fail(what, key);
    }
    out = static_cast<int32_t>(it->get<int64_t>());
    return;
  }
  // Reached by strings, booleans and null, and also by 3.0: a number written with a fraction does
  // not count as an integer, even when the fraction is zero.
  Fail(what, key);
}

// Whole numbers are accepted too, so 3 is read as 3.0f.
void Read(const Json& object, const char* key, float& out, std::string_view what) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_number()) Fail(what, key);
  out = it->get<float>();
}

// Nothing is converted to text: a configuration value must be written as "5" in quotes, and a bare
// 5 fails the file.
void Read(const Json& object, const char* key, std::string& out, std::string_view what) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_string()) Fail(what, key);
  out = it->get<std::string>();
}

// Each side is optional, so an object holding only "x" changes x and leaves the other three at
// their defaults. An error inside names the side, as in rect "x".
void Read(const Json& object, const char* key, AIRect& out, std::string_view what) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_object()) Fail(what, key);
  Read(*it, "x", out.x, "rect");
  Read(*it, "y", out.y, "rect");
  Read(*it, "width", out.width, "rect");
  Read(*it, "height", out.height, "rect");
}

const Json& ArrayOf(const Json& root, const char* key) {
  static const Json empty = Json::array();
  auto it = root.find(key);
  if (it == root.end()) return empty;
  if (!it->is_array()) Fail("file", key);
  return *it;
}

// Without this check an entry such as 5 would pass unnoticed: find on a value that is no object
// reports every key as absent, giving an entry made of defaults.
const Json& ObjectEntry(const Json& entry, std::string_view what) {
  if (!entry.is_object()) Fail(what, "entry");
  return entry;
}

Json Parse(std::string_view json) {
  if (json.size() > kMaxFileBytes) throw AIDataError("ai data: the file is too large");
  // The last argument turns the library's exceptions off. Malformed text comes back as a discarded
  // value instead, so callers have only AIDataError to catch.
  Json root = Json::parse(json.begin(), json.end(), nullptr, false);
  if (root.is_discarded()) throw AIDataError("ai data: the text is not JSON");
  if (!root.is_object()) throw AIDataError("ai data: the file is not a JSON object");
  return root;
}

// Fields are checked for type and range only. Whether ids repeat or a node type is known is not
// decided here.
AINode ReadNode(const Json& j) {
  AINode n;
  Read(j, "rect", n.rect, "node");
  Read(j, "id", n.id, "node");
  Read(j, "node_type", n.node_type, "node");
  Read(j, "str_desc", n.str_desc, "node");
  Read(j, "_selected_process", n._selected_process, "node");
  Read(j, "_selected_ai_state", n._selected_ai_state, "node");
  Read(j, "_selected_con_left", n._selected_con_left, "node");
  Read(j, "_selected_con_right", n._selected_con_right, "node");
  Read(j, "_selected_con_symbol", n._selected_con_symbol, "node");
  Read(j, "_selected_con_input_left", n._selected_con_input_left, "node");
  Read(j, "_selected_con_input_right", n._selected_con_input_right, "node");
  Read(j, "_selected_con_state_value_left", n._selected_con_state_value_left, "node");
  Read(j, "_selected_con_state_value_right", n._selected_con_state_value_right, "node");
  Read(j, "_process_input", n._process_input, "node");
  return n;
}

AIConnectionPoint ReadPoint(const Json& j) {
  AIConnectionPoint p;
  Read(j, "rect", p.rect, "point");
  Read(j, "type", p.type, "point");
  Read(j, "id", p.id, "point");
  Read(j, "owner_id", p.owner_id, "point");
  Read(j, "text_value", p.text_value, "point");
  return p;
}

AIConnection ReadLine(const Json& j) {
  AIConnection c;
  Read(j, "id_connection", c.id_connection, "line");
  Read(j, "id_start", c.id_start, "line");
  Read(j, "id_end", c.id_end, "line");
  return c;
}

Json WriteRect(const AIRect& r) { return Json{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }

std::string ReadWhole(const std::filesystem::path& filename) {
  std::error_code error;
  auto size = std::filesystem::file_size(filename, error);
  if (error) throw AIDataError(fmt::format("ai data: cannot read {}", filename.string()));
  // Checked before the file is opened, so an oversized file is refused without being loaded into
  // memory.
  if (size > kMaxFileBytes) throw AIDataError("ai data: the file is too large");
  std::ifstream file(filename, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // Catches a file that could not be opened. An empty file passes, because only the text stream is
  // marked failed by copying nothing; Parse then refuses the empty text as not JSON.
  if (!file) throw AIDataError(fmt::format("ai data: cannot read {}", filename.string()));
  return text.str();
}

// Failure is logged and returned, not thrown, unlike on the reading side.
bool Save(const std::filesystem::path& filename, const std::string& text) {
  std::string error;
  if (engine::WriteFileAtomically(filename, text, &error)) return true;
  engine::LogError("ai data: cannot write {} : {}", filename.string(), error);
  return false;
}

}  // namespace

// Entries are appended in file order, and an absent array leaves its vector empty, so "{}" gives
// an empty graph without an error. Links between nodes, points and lines are not followed here.
StorageData FromJsonStorageData(std::string_view json) {
  Json root = Parse(json);
  StorageData data;
  for (const Json& j : ArrayOf(root, "node_array")) data.nodes.push_back(ReadNode(ObjectEntry(j, "node")));
  for (const Json& j : ArrayOf(root, "point_array")) {
    data.connection_points.push_back(ReadPoint(ObjectEntry(j, "point")));
  }
  for (const Json& j : ArrayOf(root, "line_array")) data.connection_lines.push_back(ReadLine(ObjectEntry(j, "line")));
  return data;
}

// The value stays text at this stage, so a string that is no number still loads.
StorageConfigData FromJsonConfigData(std::string_view json) {
  Json root = Parse(json);
  StorageConfigData data;
  for (const Json& j : ArrayOf(root, "config_array")) {
    const Json& entry = ObjectEntry(j, "config");
    StorageConfigData::strData d;
    Read(entry, "key", d.key, "config");
    Read(entry, "value", d.value, "config");
    Read(entry, "desc", d.desc, "config");
    data.list_data.push_back(std::move(d));
  }
  return data;
}

// Writes every field, including those still at their defaults. The ordered JSON type keeps the
// keys in the order listed here, so equal data gives identical text.
std::string ToJsonStorageData(const StorageData& data) {
  Json nodes = Json::array();
  for (const AINode& n : data.nodes) {
    nodes.push_back(Json{{"rect", WriteRect(n.rect)},
                         {"id", n.id},
                         {"node_type", n.node_type},
                         {"str_desc", n.str_desc},
                         {"_selected_process", n._selected_process},
                         {"_selected_ai_state", n._selected_ai_state},
                         {"_selected_con_left", n._selected_con_left},
                         {"_selected_con_right", n._selected_con_right},
                         {"_selected_con_symbol", n._selected_con_symbol},
                         {"_selected_con_input_left", n._selected_con_input_left},
                         {"_selected_con_input_right", n._selected_con_input_right},
                         {"_selected_con_state_value_left", n._selected_con_state_value_left},
                         {"_selected_con_state_value_right", n._selected_con_state_value_right},
                         {"_process_input", n._process_input}});
  }
  Json points = Json::array();
  for (const AIConnectionPoint& p : data.connection_points) {
    points.push_back(Json{{"rect", WriteRect(p.rect)},
                          {"type", p.type},
                          {"id", p.id},
                          {"owner_id", p.owner_id},
                          {"text_value", p.text_value}});
  }
  Json lines = Json::array();
  for (const AIConnection& c : data.connection_lines) {
    lines.push_back(Json{{"id_connection", c.id_connection}, {"id_start", c.id_start}, {"id_end", c.id_end}});
  }
  // A braced pair that starts with a string becomes a key and its value, so this builds an object,
  // not nested arrays.
  return Json{{"node_array", nodes}, {"point_array", points}, {"line_array", lines}}.dump();
}

std::string ToJsonConfigData(const StorageConfigData& data) {
  Json entries = Json::array();
  for (const auto& d : data.list_data) entries.push_back(Json{{"key", d.key}, {"value", d.value}, {"desc", d.desc}});
  return Json{{"config_array", entries}}.dump();
}

// A directory at the path also counts as no file. The error_code overload keeps the check from
// throwing, so a missing file stays an ordinary result.
std::optional<StorageData> LoadStorageData(const std::filesystem::path& filename) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(filename, error)) return std::nullopt;
  return FromJsonStorageData(ReadWhole(filename));
}

std::optional<StorageConfigData> LoadConfigData(const std::filesystem::path& filename) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(filename, error)) return std::nullopt;
  return FromJsonConfigData(ReadWhole(filename));
}

bool SaveStorageData(const std::filesystem::path& filename, const StorageData& data) {
  return Save(filename, ToJsonStorageData(data));
}

bool SaveConfigData(const std::filesystem::path& filename, const StorageConfigData& data) {
  return Save(filename, ToJsonConfigData(data));
}

}  // namespace JSONSerializer
