// Unseen counts, removals and lookups over the two message lists.
#include <algorithm>
#include <functional>

#include "engine/log/Log.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/SocialTime.h"
#include "social/messages/GuildMessageManager_Client.h"

namespace ChatType = GameConst::Guild::ChatType;

namespace {

// Counts the unseen messages of a list; a message is counted from the pass
// that found it unseen until the player looks.
int32_t CountUnseen(const GuildMessageManager_Client::MessageTable& table, std::unordered_set<int64_t>& counted) {
  int32_t count = 0;
  table.ForEach([&](int64_t key, const std::shared_ptr<GuildMessage>& message) {
    // A key once counted stays counted even if `show_message` turns true later, as
    // TakeSupportRequests can make it. With one counted, one unseen and one seen message the
    // result is 2, and both keys are then in `counted`.
    if (counted.contains(key)) {
      ++count;
    } else if (!message->show_message) {
      counted.insert(key);
      ++count;
    }
  });
  return count;
}

void MarkSeen(GuildMessageManager_Client::MessageTable& table, std::unordered_set<int64_t>& counted) {
  // Walks the counted keys, not the table: a message filed since the last count keeps its unseen
  // flag and is counted next time.
  for (int64_t key : counted) {
    if (std::shared_ptr<GuildMessage>* message = table.Find(key)) {
      (*message)->show_message = true;
    } else {
      engine::LogError("!_dic_guild_message.ContainsKey(tick){0}", key);
    }
  }
  // Cleared after the loop, since erasing inside it would break the iteration. Keys whose message
  // was not found go too.
  counted.clear();
}

// Keys of the messages that match, in table order.
std::vector<int64_t> KeysOf(const GuildMessageManager_Client::MessageTable& table,
                            const std::function<bool(int64_t, const GuildMessage&)>& match) {
  // The keys are gathered first so that callers can remove messages afterwards, without changing
  // the table during its own walk.
  std::vector<int64_t> keys;
  table.ForEach([&](int64_t key, const std::shared_ptr<GuildMessage>& message) {
    if (match(key, *message)) keys.push_back(key);
  });
  return keys;
}

// Removes all but the `cap` newest.
template <class Remove>
void Trim(const GuildMessageManager_Client::MessageTable& table, int32_t cap, Remove remove) {
  if (table.Count() <= cap) return;
  std::vector<int64_t> keys = KeysOf(table, [](int64_t, const GuildMessage&) { return true; });
  // Keys grow with event time, so the largest come first. With a cap of 2, keys 10, 30, 20 become
  // 30, 20, 10 and only 10 is removed.
  std::sort(keys.begin(), keys.end(), std::greater<>());
  for (size_t i = static_cast<size_t>(cap); i < keys.size(); ++i) remove(keys[i]);
}

}  // namespace

// Recounts both lists. The chat count ends up as the total: 3 unseen chat messages and 2 support
// messages give 5, with the support count kept apart as 2.
void GuildMessageManager_Client::CheckNoti() {
  new_chat_count_ = CountUnseen(_dic_guild_message, _list_noti_tick);
  new_support_count_ = CountUnseen(_dic_guild_message_support, _list_noti_tick_support);
  new_chat_count_ += new_support_count_;
  engine::Log("new_count : {0}", new_chat_count_);
}

// Marks the chat list alone as seen. The recount keeps unseen support messages in the total, so it
// need not drop to 0.
void GuildMessageManager_Client::ShowChat() {
  MarkSeen(_dic_guild_message, _list_noti_tick);
  CheckNoti();
}

void GuildMessageManager_Client::ShowChat_Support() {
  MarkSeen(_dic_guild_message_support, _list_noti_tick_support);
  CheckNoti();
}

// The noted key must go with the message. Left behind, it would be logged as missing by MarkSeen,
// and a new message filed under the same key would count as unseen whatever its flag.
void GuildMessageManager_Client::RemoveMessage(int64_t key) {
  _dic_guild_message.Remove(key);
  _list_noti_tick.erase(key);
}

void GuildMessageManager_Client::RemoveSupportMessage(int64_t key) {
  _dic_guild_message_support.Remove(key);
  _list_noti_tick_support.erase(key);
}

// Clears a member's requests from the support list only; what they wrote in the chat stays.
void GuildMessageManager_Client::RemoveUserMessage(int32_t user_id) {
  for (int64_t key : KeysOf(_dic_guild_message_support, [&](int64_t, const GuildMessage& m) {
         return m.chat_type == ChatType::Support && m.ack_user.user_id == user_id;
       })) {
    RemoveSupportMessage(key);
  }
}

// Applies a deleted banner. Chat messages must match both owner and type, support messages the
// owner alone. Only keys up to the banner's own are taken: for key 100, messages at 90 and 100 go
// and one at 101 stays.
void GuildMessageManager_Client::CheckRemoveMessage(int32_t user_id, int32_t chat_type, int64_t key) {
  std::vector<int64_t> keys = KeysOf(_dic_guild_message, [&](int64_t k, const GuildMessage& m) {
    return m.chat_type == chat_type && m.ack_user.user_id == user_id && k <= key;
  });
  std::vector<int64_t> support = KeysOf(_dic_guild_message_support, [&](int64_t k, const GuildMessage& m) {
    return m.ack_user.user_id == user_id && k <= key;
  });
  keys.insert(keys.end(), support.begin(), support.end());
  for (int64_t k : keys) {
    RemoveMessage(k);
    RemoveSupportMessage(k);
  }
}

void GuildMessageManager_Client::RemoveMessage() {
  // Nothing is trimmed while the last count found nothing unseen, so the lists can stand above
  // their caps until then. The count itself is not redone here.
  if (new_chat_count_ < 1) return;
  Trim(_dic_guild_message, _message_max_count, [this](int64_t key) { RemoveMessage(key); });
  Trim(_dic_guild_message_support, _support_message_max_count, [this](int64_t key) { RemoveSupportMessage(key); });
}

// Keeps a finished request from being filed again by TakeSupportRequests. Call it before removing
// the message, whose event time is read from the table: a request of time 500 filed at 501 has
// both 500 and 501 noted.
void GuildMessageManager_Client::SetSupprotExceptTick(int64_t key) {
  _list_except_banner.insert(key);
  // A message filed at a later free tick: its request is known by its own.
  if (const std::shared_ptr<GuildMessage>* message = _dic_guild_message_support.Find(key)) {
    _list_except_banner.insert(SocialTime::MessageKey((*message)->event_time));
  }
}

// ---- lookups ----

GuildMessageManager_Client::Found GuildMessageManager_Client::FindFirst(
    const MessageTable& table, const std::function<bool(const GuildMessage&)>& match) {
  Found found;
  table.ForEach([&](int64_t key, const std::shared_ptr<GuildMessage>& message) {
    // ForEach runs to the end, so the test on `found` keeps the first match from being replaced.
    // The result shares ownership of the message, which therefore outlives its removal from the
    // table.
    if (!found && match(*message)) found.emplace(key, message);
  });
  return found;
}

// Needs only the user id, because TakeSupportRequests keeps one message per member and replaces it
// when they ask again.
std::shared_ptr<GuildMessageSupprot> GuildMessageManager_Client::GetSupportMessage(int32_t user_id) const {
  Found found =
      FindFirst(_dic_guild_message_support, [&](const GuildMessage& m) { return m.ack_user.user_id == user_id; });
  return found ? std::dynamic_pointer_cast<GuildMessageSupprot>(found->second) : nullptr;
}

// Finds open requests only: a refused one has had its type changed by JoinRequestBanner.
std::shared_ptr<GuildMessageJoinRequest> GuildMessageManager_Client::GetJoinRequestMessage(int32_t user_id) const {
  Found found = FindFirst(_dic_guild_message, [&](const GuildMessage& m) {
    return m.chat_type == ChatType::JoinRequest && m.ack_user.user_id == user_id;
  });
  return found ? std::dynamic_pointer_cast<GuildMessageJoinRequest>(found->second) : nullptr;
}

// GuildshipBanner removes the older message of a banner before the new one is filed, so the match
// found is the banner's latest readable state.
std::shared_ptr<GuildMessageGuildshipMatch> GuildMessageManager_Client::GetGuildshipMessage(int32_t banner_id) const {
  Found found = FindFirst(_dic_guild_message, [&](const GuildMessage& m) {
    return m.chat_type == ChatType::GuildShipMatch && m.banner_id == banner_id;
  });
  return found ? std::dynamic_pointer_cast<GuildMessageGuildshipMatch>(found->second) : nullptr;
}

std::shared_ptr<GuildMessageWaitingRoom> GuildMessageManager_Client::GetGuildWaitingRoomMessage(
    int32_t banner_id, int32_t server_port, const std::string& room_id, const std::string& server_addr) const {
  Found found = FindFirst(_dic_guild_message, [&](const GuildMessage& m) {
    // The cheap type test comes first; the cast is still checked, as the table holds base
    // pointers.
    if (m.chat_type != ChatType::Waiting_room) return false;
    const auto* room = dynamic_cast<const GuildMessageWaitingRoom*>(&m);
    return room != nullptr && room->id == room_id && room->server_addr == server_addr &&
           room->server_port == server_port && room->banner_id == banner_id;
  });
  return found ? std::dynamic_pointer_cast<GuildMessageWaitingRoom>(found->second) : nullptr;
}
