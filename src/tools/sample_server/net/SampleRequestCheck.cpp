/*
 * Checks a decoded request field by field and returns the first problem as a sentence, or nothing.
 * Problem requires the message id, then runs each field through the general size check and, where
 * the table has a rule for its key, through the check of kind and range. The table is written with
 * names but searched by their hashes, since the message's fields are keyed by number.
 */
#include "tools/sample_server/net/SampleRequestCheck.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <map>

#include "foundation/util/Util.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"

namespace SampleRequestCheck {
namespace {

enum class Kind { Integer, Text, Flag, TextOrFlag, IntegerList, IntegerOrList, IdList };

struct Rule {
  const char* name;
  Kind kind;
  // The defaults span the whole type, so a row with only a name and a kind accepts every integer.
  int64_t min = std::numeric_limits<int64_t>::min();
  int64_t max = std::numeric_limits<int64_t>::max();
};

// Doubles as a mark in Broken: a rule with this maximum is reported by its lower bound alone.
constexpr int64_t kNoMax = std::numeric_limits<int64_t>::max();

// The fields the client names, as it sends them. "data" is a chat line in
// the chat calls and the promotion flag of a role change; "emoticon_id" one
// emoticon in the chat and the equipped list in the emoticon call;
// "friends" social-network ids (texts) in the shard query and game ids
// (numbers) in the friend query.
const Rule kRules[] = {
    {"message_id", Kind::Integer, 0, std::numeric_limits<int32_t>::max()},
    {"client_id", Kind::Integer},
    {"session_id", Kind::Integer},
    {"slot_id", Kind::Integer},
    {"ref_id", Kind::Integer},
    {"card_ref_id", Kind::Integer},
    {"user_id", Kind::Integer},
    {"target_user_id", Kind::Integer, 0, kNoMax},
    {"guild_id", Kind::Integer, 0, kNoMax},
    {"match_id", Kind::Integer},
    {"req_time", Kind::Integer},
    {"chat_time", Kind::Integer},
    {"banner_time", Kind::Integer},
    {"seq", Kind::Integer},
    {"type", Kind::Integer},
    {"count", Kind::Integer, 0, 1'000'000},
    {"add_count", Kind::Integer, 0, 1'000'000},
    {"product_count", Kind::Integer, 0, 1'000'000},
    {"emoticon_id", Kind::IntegerOrList},
    {"shop_item_id", Kind::Integer},
    {"min_cp", Kind::Integer, 0, kNoMax},
    {"min_member_count", Kind::Integer, 0, kNoMax},
    {"max_member_count", Kind::Integer, 0, kNoMax},
    {"league_point", Kind::Integer},
    {"data", Kind::TextOrFlag},
    {"message", Kind::Text},
    {"name", Kind::Text},
    {"slogan", Kind::Text},
    {"description", Kind::Text},
    {"cc", Kind::Text},
    {"match_code", Kind::Text},
    {"link_code", Kind::Text},
    {"search_string", Kind::Text},
    {"accept", Kind::Flag},
    {"is_able_to_join", Kind::Flag},
    {"friends", Kind::IdList},
    {"slot_list", Kind::IntegerList},
    {"progress", Kind::Integer, 0, kNoMax},
    {"progress_list", Kind::IntegerList},
    {"pay_type", Kind::Integer},
};

// Built once, on first use, which the language makes safe between threads. The pointers stay valid
// because `kRules` lives as long as the program.
const std::map<int32_t, const Rule*>& RulesByKey() {
  static const std::map<int32_t, const Rule*> rules = [] {
    std::map<int32_t, const Rule*> by_key;
    for (const Rule& rule : kRules) by_key.emplace(Util::MakeHashCode(rule.name), &rule);
    return by_key;
  }();
  return rules;
}

// Accepts the three integer types listed and widens them without changing the value, so a uint32_t
// of 4294967295 stays positive. Doubles, texts and flags give nothing.
std::optional<int64_t> Integer(const MsgPackValue& value) {
  if (const auto* i = value.Get<int32_t>()) return *i;
  if (const auto* l = value.Get<int64_t>()) return *l;
  if (const auto* u = value.Get<uint32_t>()) return *u;
  return std::nullopt;
}

bool ListOf(const MsgPackValue& value, bool (*item)(const MsgPackValue&)) {
  const MsgPackArray* list = value.AsArray();
  // Null passes as a list with no items; any other value that is not a list fails.
  if (list == nullptr) return value.IsNull();
  for (const MsgPackValue& each : list->items) {
    if (!item(each)) return false;
  }
  return true;
}

bool IsInteger(const MsgPackValue& value) { return Integer(value).has_value(); }
bool IsText(const MsgPackValue& value) { return value.Get<std::string>() != nullptr; }
bool IsId(const MsgPackValue& value) { return IsInteger(value) || IsText(value); }

// Returns the text of the broken rule, or nothing when the value fits. The kind is tested before
// the range, which only integers have.
std::optional<std::string> Broken(const Rule& rule, const MsgPackValue& value) {
  switch (rule.kind) {
    case Kind::Integer: {
      const std::optional<int64_t> number = Integer(value);
      if (!number) return fmt::format("{} must be a number", rule.name);
      // Both bounds are allowed values: a "count" of 1000000 passes, while 1000001 gives "count
      // must be from 0 to 1000000". A "guild_id" of -1 gives "guild_id must be at least 0".
      if (*number < rule.min || *number > rule.max) {
        return rule.max == kNoMax ? fmt::format("{} must be at least {}", rule.name, rule.min)
                                  : fmt::format("{} must be from {} to {}", rule.name, rule.min, rule.max);
      }
      return std::nullopt;
    }
    case Kind::Text:
      if (!IsText(value)) return fmt::format("{} must be a text", rule.name);
      return std::nullopt;
    case Kind::Flag:
      if (value.Get<bool>() == nullptr) return fmt::format("{} must be true or false", rule.name);
      return std::nullopt;
    case Kind::TextOrFlag:
      if (!IsText(value) && value.Get<bool>() == nullptr) return fmt::format("{} must be a text or a flag", rule.name);
      return std::nullopt;
    case Kind::IntegerList:
      if (!ListOf(value, IsInteger)) return fmt::format("{} must be a list of numbers", rule.name);
      return std::nullopt;
    case Kind::IntegerOrList:
      // Null is accepted here as well, through ListOf.
      if (!IsInteger(value) && !ListOf(value, IsInteger)) return fmt::format("{} must be a number or numbers", rule.name);
      return std::nullopt;
    case Kind::IdList:
      // Each item is judged alone, so one list may mix numbers and texts.
      if (!ListOf(value, IsId)) return fmt::format("{} must be a list of ids", rule.name);
      return std::nullopt;
  }
  return std::nullopt;
}

// Sizes and nesting of any value, named or not.
std::optional<std::string> Oversized(const MsgPackValue& value, int depth) {
  // Tested before going down, so the recursion itself stays bounded. A field's own value has depth
  // 1, thus in [[5]] the number has depth 3.
  if (depth > kMaxDepth) return "a value is nested too deeply";
  if (const auto* text = value.Get<std::string>(); text != nullptr && text->size() > kMaxTextBytes) {
    return fmt::format("a text is longer than {} bytes", kMaxTextBytes);
  }
  if (const MsgPackArray* list = value.AsArray()) {
    // The count is tested before the items, so an overlong list is refused without walking it.
    if (list->items.size() > kMaxListItems) return fmt::format("a list holds more than {} items", kMaxListItems);
    for (const MsgPackValue& item : list->items) {
      if (auto problem = Oversized(item, depth + 1)) return problem;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Problem(const MsgPackMessage& request) {
  // The one field that must be present; the rules below apply only to fields the request carries.
  if (!request.contains(NetConst::Message_ID)) return "message_id is missing";
  const MsgPackMessage::Map* fields = request.param_map();
  if (fields == nullptr) return std::nullopt;
  for (const auto& [key, value] : *fields) {
    // Sizes come first and apply to fields without a rule too, so the kind checks only walk lists
    // of bounded length.
    if (auto problem = Oversized(value, 1)) return problem;
    // A key that is not in the table is no problem in itself.
    if (auto rule = RulesByKey().find(key); rule != RulesByKey().end()) {
      if (auto problem = Broken(*rule->second, value)) return problem;
    }
  }
  return std::nullopt;
}

}  // namespace SampleRequestCheck
