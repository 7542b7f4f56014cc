/*
 * Reads the maintenance end time and the notices per language from a server reply, and picks the
 * notice for a given language. setMaintenanceFromMsg replaces both stored values, taking the
 * notices from one JSON text or, when that field is absent, from separate Korean and English
 * fields. current_maintenance_message_content only looks at what the last such call stored.
 * Unreadable input leads to an empty value and a logged warning.
 */
#include "net/client/ServerStatus.h"

#include <charconv>

#include "engine/log/Log.h"
#include "foundation/json/JsonValue.h"
#include "net/http/MsgPackMessage.h"

namespace {

// The text under `name`; empty when absent or not text.
std::string TextOf(const MsgPackMessage& reply, std::string_view name) {
  const MsgPackValue* value = reply.get(name);
  const std::string* text = value == nullptr ? nullptr : value->Get<std::string>();
  return text == nullptr ? std::string() : *text;
}

// from_chars stops at the first character that does not fit, so comparing end catches short
// numbers: "7 " read as two digits fails.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  const char* first = text.data() + at;
  auto [end, error] = std::from_chars(first, first + digits, out);
  return error == std::errc() && end == first + digits;
}

std::string JsonText(const JsonMap& map, const std::string& key) {
  auto it = map.find(key);
  const std::string* text = it == map.end() ? nullptr : it->second.get_if<std::string>();
  return text == nullptr ? std::string() : *text;
}

// {"ko": {"url": "...", "msg": "..."}, ...}; entries that are not such maps
// are left out.
std::optional<std::map<std::string, MaintenanceMessage>> ParseContents(std::string_view json) {
  std::optional<JsonValue> parsed = JsonValue::Parse(json);
  const auto* root = parsed ? parsed->get_if<std::shared_ptr<JsonMap>>() : nullptr;
  // Text that is not a JSON object gives nullopt, whereas an object without usable entries gives
  // an empty map; the caller logs only the first.
  if (root == nullptr || *root == nullptr) return std::nullopt;
  std::map<std::string, MaintenanceMessage> out;
  for (const auto& [language, entry] : **root) {
    const auto* fields = entry.get_if<std::shared_ptr<JsonMap>>();
    if (fields == nullptr || *fields == nullptr) continue;
    out[language] = MaintenanceMessage{JsonText(**fields, "url"), JsonText(**fields, "msg")};
  }
  return out;
}

}  // namespace

// Reads "YYYY-MM-DD HH:MM:SS", with a space or T in the middle, then an optional fraction and an
// optional Z. Any other ending, such as "+09:00", is refused, so no offset is ever applied.
std::optional<Util::DateTime> ParseServerDateTime(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
      text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
      !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second)) {
    return std::nullopt;
  }
  std::string_view rest = text.substr(19);
  Util::Ticks fraction{0};
  if (!rest.empty() && rest[0] == '.') {
    size_t digits = 1;
    int64_t ticks = 0;
    for (; digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9'; ++digits) {
      // The fraction is brought to seven digits. For ".5" this loop gives 5 and the padding below
      // adds six zeros, making 5000000; digits after the seventh are skipped without rounding.
      if (digits <= 7) ticks = ticks * 10 + (rest[digits] - '0');
    }
    // A dot with no digit after it is refused.
    if (digits == 1) return std::nullopt;
    for (size_t d = digits - 1; d < 7; ++d) ticks *= 10;
    fraction = Util::Ticks{ticks};
    rest = rest.substr(digits);
  }
  if (rest == "Z") rest = {};
  if (!rest.empty()) return std::nullopt;
  using namespace std::chrono;
  year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                      std::chrono::day{static_cast<unsigned>(day)}};
  // date.ok() rejects days the month does not have, such as 30 February. A leap second written as
  // 60 is refused as well.
  if (!date.ok() || year < 1 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return time_point_cast<Util::Ticks>(sys_days{date}) + hours{hour} + minutes{minute} + seconds{second} + fraction;
}

void ServerStatus::setMaintenanceFromMsg(const MsgPackMessage& reply) {
  std::string end_time = TextOf(reply, "maintenance_end_time");
  // An absent or unreadable time clears the previous end time instead of keeping it.
  maintenance_end_time = ParseServerDateTime(end_time);
  if (!maintenance_end_time) engine::LogWarning("maintenance_end_time unreadable : [{0}]", end_time);

  maintenance_message_content_map.clear();
  // When this field is present it is the only source: if its JSON is unreadable the map stays
  // empty, and the separate fields are not tried.
  if (reply.contains("maintenance_message_contents")) {
    auto contents = ParseContents(TextOf(reply, "maintenance_message_contents"));
    if (contents) {
      maintenance_message_content_map = std::move(*contents);
    } else {
      engine::LogWarning("maintenance_message_contents unreadable");
    }
    return;
  }
  std::string link = TextOf(reply, "maintenance_url");
  // Both entries are created even if their texts are absent, and they share one link.
  maintenance_message_content_map["ko"] = MaintenanceMessage{link, TextOf(reply, "maintenance_message_ko")};
  maintenance_message_content_map["en"] = MaintenanceMessage{link, TextOf(reply, "maintenance_message_en")};
}

MaintenanceMessage ServerStatus::current_maintenance_message_content(const std::string& language_postfix) const {
  auto it = maintenance_message_content_map.find(language_postfix);
  // With only "ko" and "en" stored, a request for "ja" gets the English notice; without "en" it
  // gets an empty message.
  if (it == maintenance_message_content_map.end()) it = maintenance_message_content_map.find("en");
  return it == maintenance_message_content_map.end() ? MaintenanceMessage{} : it->second;
}
