// One banner row into one message: the row's JSON, read by name.
//
// Banner row: {"data_lv1": {"common_user_info", "msg", "data_lv2": {the
// kind's fields, "replay" | "members"}}}.
#include <exception>

#include "engine/log/Log.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/guild/GuildTableRecords.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "social/messages/GuildMessageRows.h"
#include "social/messages/JsonFields.h"

namespace ChatType = GameConst::Guild::ChatType;
namespace BannerType = GameConst::Guild::Banner::Type;
using json = nlohmann::json;
using guild_rows::ErrorMessage;
using guild_rows::ReadUser;

// Wraps ConvertBanner so that one bad row cannot stop the pass: an exception becomes an error
// message that carries the row's protocol date. A null result means there is nothing to file,
// though the conversion may already have removed an older message from the chat list.
std::shared_ptr<GuildMessage> GuildMessageManager_Client::GetMessage(const GuildBanner& row) {
  try {
    std::shared_ptr<GuildMessage> message = ConvertBanner(row);
    // Error messages stand as they are; the others may be unusable.
    if (message && message->chat_type != -1 && message->message_delete()) return nullptr;
    // Chat type -1 marks an error message here. It skips the usability test, so an unreadable row
    // still shows up in the chat.
    return message;
  } catch (const std::exception& e) {
    engine::LogError("guild banner row not read : slot_id {0} : {1}", row.slot_id, e.what());
    return ErrorMessage(row.protocol_date);
  }
}

std::shared_ptr<GuildMessage> GuildMessageManager_Client::ConvertBanner(const GuildBanner& row) {
  const json root = JsonFields::Parse(row.data);
  // This only logs. The row goes on to the null checks below, which turn a missing level into an
  // error message.
  if (root.is_discarded()) engine::LogError("guild banner row not read : slot_id {0} : not JSON", row.slot_id);
  const json* lv1 = JsonFields::Object(root, "data_lv1");
  // Each level is looked up only when its parent was found, so a missing `data_lv1` leaves all
  // three pointers null.
  const json* lv2 = lv1 != nullptr ? JsonFields::Object(*lv1, "data_lv2") : nullptr;
  const json* user = lv1 != nullptr ? JsonFields::Object(*lv1, "common_user_info") : nullptr;
  std::shared_ptr<GuildMessage> error;
  // The first missing level fills `error` and ends the chain. Past this point all three pointers
  // are non-null, which the dereferences below rely on.
  if (CheckErrorChat(lv1, row.protocol_date, error) || CheckErrorChat(lv2, row.protocol_date, error) ||
      CheckErrorChat(user, row.protocol_date, error)) {
    return error;
  }
  const GuildMessageUserInfo owner = ReadUser(*user);
  // The kind comes from the row's own column, not from its JSON. An unknown kind is logged and
  // dropped, without an error message.
  switch (row.banner_type) {
    case BannerType::guild_join_request: return JoinRequestBanner(row, *lv2, owner);
    case BannerType::guildship: return GuildshipBanner(row, *lv1, *lv2, owner);
    case BannerType::replay_share: return ReplayBanner(row, *lv1, *lv2, owner);
    case BannerType::waiting_room: return WaitingRoomBanner(row, *lv2, owner);
    default:
      engine::LogWarning("banner.banner_type : - type default, type : {0}", row.banner_type);
      return nullptr;
  }
}

// Sets what every banner kind shares. The banner type is stored as the chat type, and the lookups
// in this file compare it with `ChatType` values, so a banner kind and its chat kind must have the
// same number.
void GuildMessageManager_Client::Prepare(GuildMessage& message, const GuildBanner& row,
                                         const GuildMessageUserInfo& owner) const {
  message.ack_user = owner;
  message.banner_id = row.banner_id;
  // False for the whole first pass after a login, so old rows are not taken for new ones.
  message.new_message = !login_;
  message.chat_type = row.banner_type;
  // Known before the checks of a usable message, which read the protocol.
  message.Update(row.protocol_date, row.event_time, row.slot_id);
}

std::shared_ptr<GuildMessage> GuildMessageManager_Client::JoinRequestBanner(const GuildBanner& row, const json& lv2,
                                                                            const GuildMessageUserInfo& owner) {
  auto request = std::make_shared<GuildMessageJoinRequest>();
  Prepare(*request, row, owner);
  // The `slot_id` read here is the JSON's own value; the row's slot was put in `ori_slot_id` by
  // Prepare.
  JsonFields::Read(*request, lv2);
  MarkUnseenSince(*request, row.event_time);
  // The new message is not in the table yet, so a hit is an earlier request by the same player.
  Found held = FindFirst(_dic_guild_message, [&](const GuildMessage& m) {
    return m.chat_type == ChatType::JoinRequest && m.ack_user.user_id == owner.user_id;
  });
  if (!held) {
    update_message_ = true;
    return request;
  }
  // This banner answers the held request.
  RemoveMessage(held->first);
  if (!login_) update_message_ = true;
  // Null for an accepted player: the held request is gone and nothing takes its place.
  if (request->accept) return nullptr;
  // With the refusal type the message no longer matches the lookup above, so a later request by
  // the same player starts afresh.
  request->chat_type = ChatType::JoinRequest_Refuse;
  return request;
}

// A match banner is sent again as its status changes, and each readable state replaces the held
// message with the same banner id. TakeBannerRows files the result afterwards.
std::shared_ptr<GuildMessage> GuildMessageManager_Client::GuildshipBanner(const GuildBanner& row, const json& lv1,
                                                                          const json& lv2,
                                                                          const GuildMessageUserInfo& owner) {
  auto match = std::make_shared<GuildMessageGuildshipMatch>();
  Prepare(*match, row, owner);
  // The text stands one level above the other fields and is not in this class's field list, so it
  // is read by hand.
  match->msg = JsonFields::Text(lv1, "msg");
  JsonFields::Read(*match, lv2);
  bool cancelled = false;
  switch (match->status) {
    // Only noted, not returned at once: the held message must still be removed below.
    case GameConst::Guild::GuildshipStatus::cancel: cancelled = true; break;
    case GameConst::Guild::GuildshipStatus::close: {
      const json* replay = JsonFields::Object(lv2, "replay");
      std::shared_ptr<GuildMessage> error;
      // Returns before the removal below, so a finished match without its replay leaves the older
      // message in place.
      if (CheckErrorChat(replay, row.protocol_date, error)) return error;
      match->user_match_log = ParseMatchLog(*replay);
      if (!match->user_match_log) {
        match->MakeError();  // the older message of the banner stays
        return match;
      }
      MarkUnseenSince(*match, row.event_time);
      break;
    }
    case GameConst::Guild::GuildshipStatus::create:
    case GameConst::Guild::GuildshipStatus::start: MarkUnseenSince(*match, row.event_time); break;
    default: break;
  }
  Found held = FindFirst(_dic_guild_message, [&](const GuildMessage& m) {
    return m.chat_type == ChatType::GuildShipMatch && m.banner_id == match->banner_id;
  });
  // Comes after each step that can fail or throw. Done earlier, a bad row would take the good
  // older message with it.
  if (held) RemoveMessage(held->first);
  update_message_ = true;
  // A cancelled match thus disappears: the old message is removed and null keeps a new one from
  // being filed.
  return cancelled ? nullptr : match;
}

std::shared_ptr<GuildMessage> GuildMessageManager_Client::ReplayBanner(const GuildBanner& row, const json& lv1,
                                                                       const json& lv2,
                                                                       const GuildMessageUserInfo& owner) {
  auto shared = std::make_shared<GuildMessageReplay>();
  Prepare(*shared, row, owner);
  shared->msg = JsonFields::Text(lv1, "msg");
  // No held message is looked for, since a shared replay replaces nothing; TakeBannerRows has
  // already stopped repeats by their key.
  const json* replay = JsonFields::Object(lv2, "replay");
  std::shared_ptr<GuildMessage> error;
  if (CheckErrorChat(replay, row.protocol_date, error)) return error;
  JsonFields::Read(*shared, lv2);
  shared->user_match_log = ParseMatchLog(*replay);
  // An unusable match id turns the message into the error message, which is still filed but not
  // marked unseen here.
  if (!shared->user_match_log) {
    shared->MakeError();
    return shared;
  }
  MarkUnseenSince(*shared, row.event_time);
  update_message_ = true;
  return shared;
}

std::shared_ptr<GuildMessage> GuildMessageManager_Client::WaitingRoomBanner(const GuildBanner& row, const json& lv2,
                                                                            const GuildMessageUserInfo& owner) {
  auto room = std::make_shared<GuildMessageWaitingRoom>();
  Prepare(*room, row, owner);
  JsonFields::Read(*room, lv2);
  // Read before anything changes: a bad seat fails the row alone.
  std::vector<GuildMessage_WaitingRoomMemberInfo> seats;
  // A room without `members` is allowed and has no seats. A value of another type fails the row.
  if (const json* members = JsonFields::Member(lv2, "members")) {
    if (!members->is_array()) throw JsonFieldError("json member \"members\" is not a list");
    for (const json& seat : *members) JsonFields::Read(seats.emplace_back(), seat);
  }
  // A room is the same only when id, address, port and banner id all agree.
  // GetGuildWaitingRoomMessage uses the same four, so the two tests must change together.
  Found held = FindFirst(_dic_guild_message, [&](const GuildMessage& m) {
    const auto* other = dynamic_cast<const GuildMessageWaitingRoom*>(&m);
    return other != nullptr && m.chat_type == ChatType::Waiting_room && other->id == room->id &&
           other->server_addr == room->server_addr && other->server_port == room->server_port &&
           other->banner_id == room->banner_id;
  });
  std::shared_ptr<GuildMessage> result;
  // Asked here as well as in GetMessage, because an unusable room must still clear its older
  // message. A room that closes (status 0) gets no seats and no new message, and the held one goes
  // below.
  if (!room->message_delete()) {
    room->list_match_member.insert(room->list_match_member.end(), seats.begin(), seats.end());
    MarkUnseenSince(*room, row.event_time);
    result = room;
  }
  // Runs for usable and unusable rooms alike, and before the caller files the new one, which may
  // then take the freed key.
  if (held) RemoveMessage(held->first);
  update_message_ = true;
  return result;
}
