/*
 * Converts the player's notification rows in one pass, choosing the message by the type texts
 * nested in each row's JSON. Join answers and removals go straight to the result, while donations
 * gather per member and are appended after the last row. Although it builds a list from a const
 * method, the pass has one outside effect: an accepted join sets the guild chat's login flag.
 */
#include "social/messages/UserNotifyManager.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "engine/log/Log.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "social/messages/JsonFields.h"
#include "userdata/UserDataManager.h"

namespace NotifyType = GameConst::UserNotifyType;
using json = nlohmann::json;

// Per member, in first-appearance order: one message per card given.
struct UserNotifyManager::Donations {
  tsl::ordered_map<int32_t, std::vector<std::shared_ptr<UserNotifyMessageResponse>>> by_member;
};

void UserNotifyManager::InitSingleton() {
  if (instance_ == nullptr) instance_ = std::make_unique<UserNotifyManager>();
}

// Creates the object on first use, so calling `InitSingleton` beforehand is optional.
UserNotifyManager& UserNotifyManager::instance() {
  InitSingleton();
  return *instance_;
}

UserNotifyManager::Messages UserNotifyManager::CheckUserNotify() const {
  Messages messages;
  Donations donations;
  for (const auto& [slot_id, row] : UserDataManager::instance().notify_map()) {
    try {
      // `Convert` adds to the lists only after its reads have succeeded, so a row that throws
      // leaves no partial message behind.
      Convert(*row, messages, donations);
    } catch (const std::exception& e) {
      engine::LogError("notify row not read : slot_id {0} : {1}", slot_id, e.what());
    }
  }
  for (const auto& [member, given] : donations.by_member) messages.insert(messages.end(), given.begin(), given.end());
  return messages;
}

void UserNotifyManager::Convert(const UserNotify& row, Messages& out, Donations& donations) {
  const json root = JsonFields::Parse(row.data);
  if (!root.is_object()) throw JsonFieldError("the notification is not a JSON object");
  const std::string family = JsonFields::Text(root, "type");
  // An unknown family or kind is warned about and dropped without throwing, so it does not count
  // as an unreadable row.
  if (family != "guild") {
    engine::LogWarning("UserNotifyMessage.type : - type default, type : {0}", family);
    return;
  }
  const json* lv1 = JsonFields::Object(root, "data_lv1");
  if (lv1 == nullptr) throw JsonFieldError("the notification has no data_lv1");
  const std::string kind = JsonFields::Text(*lv1, "type");
  if (kind == "join_ack") {
    auto join = std::make_shared<UserNotifyMessageJoin>();
    // The JSON "type" is a text while the message's `type` is a number; it is not in the declared
    // fields, so `Read` leaves it alone and it is set by hand.
    JsonFields::Read(*join, *lv1);
    const json* lv2 = JsonFields::Object(*lv1, "data_lv2");
    // Anything but an explicit "accept" counts as a refusal, a missing data_lv2 included.
    const bool accepted = lv2 != nullptr && JsonFields::Text(*lv2, "type") == "accept";
    join->type = accepted ? NotifyType::guild_join_ack_accept : NotifyType::guild_join_ack_deny;
    // The new guild's first messages are history, not news.
    if (accepted) GuildMessageManager_Client::instance().set_login(true);
    out.push_back(std::move(join));
  } else if (kind == "cardsupport_response") {
    auto given = std::make_shared<UserNotifyMessageResponse>();
    JsonFields::Read(*given, *lv1);
    given->type = NotifyType::guild_cardsupport_response;
    auto& of_member = donations.by_member[given->response_user_id];
    // Rows for member 5 card 7, member 9 card 7 and member 5 card 7 again give two messages:
    // member 5 with count 2, then member 9 with count 1. The first row's message is the one kept,
    // so its name stays.
    for (const auto& held : of_member) {
      if (held->card_ref_id == given->card_ref_id) {
        ++held->response_count;
        return;
      }
    }
    of_member.push_back(std::move(given));
  } else if (kind == "leave") {
    auto leave = std::make_shared<UserNotifyMessageJoin>();
    JsonFields::Read(*leave, *lv1);
    leave->type = NotifyType::guild_leave;
    out.push_back(std::move(leave));
  } else {
    engine::LogWarning("notify : j_node_lv1 - type default");
  }
}
