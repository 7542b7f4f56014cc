/*
 * Keeps each member description as text and parses it into a cached list on first read, which
 * setMember throws away whenever a text changes.
 */
#include "userdata/UserMatchLog4.h"

void UserMatchLog4::setMember(int32_t index, const std::string& json_text) {
  std::string* fields[] = {&member_0, &member_1, &member_2, &member_3, &member_4, &member_5};
  if (index < 0 || index > 5) return;
  *fields[index] = json_text;
  // Drops the parsed list so the next getMembers sees the new text; pointers and references handed
  // out from the old list dangle from here on.
  json_members_.reset();
}

const std::vector<nlohmann::json>& UserMatchLog4::getMembers() const {
  if (!json_members_) {
    std::vector<nlohmann::json>& out = json_members_.emplace();
    for (const std::string* text : {&member_0, &member_1, &member_2, &member_3, &member_4, &member_5}) {
      if (text->empty()) continue;
      // With exceptions off, malformed text gives a discarded value, which fails the object test
      // below instead of throwing.
      nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
      if (j.is_object()) out.push_back(std::move(j));
    }
  }
  return *json_members_;
}

const nlohmann::json* UserMatchLog4::getMember(int32_t index) const {
  const std::vector<nlohmann::json>& m = getMembers();
  // The index counts parsed entries, not member_N: with member_0 and member_2 set and member_1
  // empty, index 1 gives member_2.
  if (index < 0 || static_cast<size_t>(index) >= m.size()) return nullptr;
  return &m[static_cast<size_t>(index)];
}

const nlohmann::json* UserMatchLog4::getMemberByUserID(int32_t user_id) const {
  for (const nlohmann::json& j : getMembers()) {
    auto it = j.find("user_id");
    // Compared as 64-bit, so an id too large for int32_t is not cut down into a false match.
    if (it != j.end() && it->is_number_integer() && it->get<int64_t>() == user_id) return &j;
  }
  return nullptr;
}
