// One chat row into one message, and what the chat and banner rows share:
// the rows' JSON, read by name. Banner rows are read in
// GuildMessageManager_Client.Banners.cpp.
//
// Chat row: {"type": "chat" | "notify", "data_lv1": {"type", "common_user_info",
// "msg" | "emoticon_id" | "data_lv2": {"type", "common_user_info"}}}.
// Banner row: {"data_lv1": {"common_user_info", "msg", "data_lv2": {the
// kind's fields, "replay" | "members"}}}.
#include <charconv>
#include <exception>

#include "engine/log/Log.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/guild/GuildTableRecords.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "social/messages/GuildMessageRows.h"
#include "social/messages/JsonFields.h"
#include "social/profiles/ProfileManager.h"

namespace ChatType = GameConst::Guild::ChatType;
namespace BannerType = GameConst::Guild::Banner::Type;
using json = nlohmann::json;
using guild_rows::ErrorMessage;
using guild_rows::ReadUser;

std::shared_ptr<GuildMessage> guild_rows::ErrorMessage(int32_t protocol_date) {
  std::shared_ptr<GuildMessage> message;
  // A null node takes CheckErrorChat down its error path, so error messages from exceptions and
  // from missing nodes are built in one place.
  GuildMessageManager_Client::CheckErrorChat(nullptr, protocol_date, message);
  return message;
}

GuildMessageUserInfo guild_rows::ReadUser(const json& node) {
  GuildMessageUserInfo user;
  JsonFields::Read(user, node);
  return user;
}

std::shared_ptr<GuildMessage> GuildMessageManager_Client::MakeErroeMessage() {
  auto message = std::make_shared<GuildMessage>();
  message->MakeError();
  return message;
}

// True means the caller must stop and return `message`. That is written only for a null node, so
// callers can chain several checks with `||` and keep the first error.
bool GuildMessageManager_Client::CheckErrorChat(const json* node, int32_t protocol_date,
                                                std::shared_ptr<GuildMessage>& message) {
  if (node != nullptr) return false;
  message = MakeErroeMessage();
  message->protocol_date = protocol_date;
  return true;
}

// Turns the notice's word into its chat type. An unknown word gives -1, and ConvertNotice still
// makes a notice of it.
int32_t GuildMessageManager_Client::GetNotifyMsgType(std::string_view type) {
  if (type == "join_guild") return ChatType::Join;
  if (type == "quit_member") return ChatType::Quit;
  if (type == "promote") return ChatType::Promote;
  if (type == "demote") return ChatType::Demote;
  if (type == "ban_member") return ChatType::Leave_Guild;
  engine::LogWarning("notify : j_node_lv2 - type default");
  return -1;
}

// Null means the match id was missing or unusable. Other bad fields may throw from the reader,
// which ends in the row's error message.
std::shared_ptr<UserMatchLog4> GuildMessageManager_Client::ParseMatchLog(const json& node) {
  // The id travels as text (it passes 2^53); the replay bytes never travel.
  json fields = node;
  if (fields.is_object()) {
    // Erased from the copy only, so the field reader does not meet a text where it wants a number.
    // The id is read from the untouched `node` below.
    fields.erase("match_id");
    fields.erase("replay_data");
  }
  auto log = std::make_shared<UserMatchLog4>();
  JsonFields::Read(*log, fields);
  const json* id = JsonFields::Member(node, "match_id");
  if (id == nullptr || !id->is_string()) return nullptr;
  const std::string& text = id->get_ref<const std::string&>();
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number that fits in 64 bits. "123" passes; "12a" stops at the
  // letter, " 12" fails on the space, and 9223372036854775808 is one too large.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return nullptr;
  log->match_id = value;
  return log;
}

// ---- chat rows ----

std::shared_ptr<GuildMessage> GuildMessageManager_Client::GetMessage(const GuildChat& row) {
  // TakeChatRows has noted the slot before this call, so a row that fails here gives one error
  // message and is not read again.
  try {
    return ConvertChat(row);
  } catch (const std::exception& e) {
    engine::LogError("guild chat row not read : slot_id {0} : {1}", row.slot_id, e.what());
    return ErrorMessage(row.protocol_date);
  }
}

std::shared_ptr<GuildMessage> GuildMessageManager_Client::ConvertChat(const GuildChat& row) {
  const json root = JsonFields::Parse(row.data);
  if (root.is_discarded()) engine::LogError("guild chat row not read : slot_id {0} : not JSON", row.slot_id);
  const json* type = JsonFields::Member(root, "type");
  const json* lv1 = JsonFields::Object(root, "data_lv1");
  const json* user = lv1 != nullptr ? JsonFields::Object(*lv1, "common_user_info") : nullptr;
  std::shared_ptr<GuildMessage> error;
  // Only the presence of `type` is tested here; its text is compared below. All three pointers can
  // be used after this.
  if (CheckErrorChat(type, row.protocol_date, error) || CheckErrorChat(lv1, row.protocol_date, error) ||
      CheckErrorChat(user, row.protocol_date, error)) {
    return error;
  }
  const GuildMessageUserInfo writer = ReadUser(*user);
  const std::string root_type = JsonFields::Text(root, "type");
  // Notices branch off early because their fields are laid out differently and they act on guild
  // data as well.
  if (root_type == "notify") return ConvertNotice(row, *lv1, writer);
  if (root_type != "chat") {
    engine::LogWarning("j_node - type default");
    // An unknown kind is dropped with a warning, not shown as an error.
    return nullptr;
  }
  const std::string line_type = JsonFields::Text(*lv1, "type");
  std::shared_ptr<GuildMessage> message;
  if (line_type == "normal") {
    message = std::make_shared<GuildMessage>();
    JsonFields::Read(*message, *lv1);
    // The chat type is not in the field list, so it has to be set by hand for each kind of line.
    message->chat_type = ChatType::Message;
  } else if (line_type == "emoticon") {
    auto emoticon = std::make_shared<GuildMessageEmoticon>();
    JsonFields::Read(*emoticon, *lv1);
    emoticon->chat_type = ChatType::Emoticon;
    message = emoticon;
  } else {
    // A line type this code does not know is skipped without a log entry.
    return nullptr;
  }
  // Shared by both kinds of line. Time, slot and protocol are filled in by TakeChatRows once the
  // message is returned.
  message->ack_user = writer;
  return message;
}

std::shared_ptr<GuildMessage> GuildMessageManager_Client::ConvertNotice(const GuildChat& row, const json& lv1,
                                                                        const GuildMessageUserInfo& writer) {
  std::string notice_type = JsonFields::Text(lv1, "type");
  std::optional<GuildMessageUserInfo> other;
  // A join is named in `data_lv1` itself and concerns the writer. Other notices carry their real
  // type one level deeper, so the text read above is replaced by that of `data_lv2`.
  if (notice_type != "join_guild") {
    const json* lv2 = JsonFields::Object(lv1, "data_lv2");
    std::shared_ptr<GuildMessage> error;
    if (CheckErrorChat(lv2, row.protocol_date, error)) return error;
    notice_type = JsonFields::Text(*lv2, "type");
    // A missing subject is no error: `other` stays empty and the writer counts as the one
    // concerned.
    if (const json* user = JsonFields::Object(*lv2, "common_user_info")) other = ReadUser(*user);
  }
  auto notice = std::make_shared<GuildMessageBasicNotify>();
  notice->chat_type = GetNotifyMsgType(notice_type);
  notice->ack_user = writer;
  notice->obj_user = other;
  // A member whose standing changed: the cached profile is out of date.
  ProfileManager::instance().DeleteProfile(other ? other->user_id : writer.user_id);
  // At login the notices are history, so they are shown but must not touch the guild data that has
  // just been loaded.
  if (login_) return notice;
  if (notice->chat_type == ChatType::Quit || notice->chat_type == ChatType::Leave_Guild) {
    RemoveUserMessage(writer.user_id);
  }
  // Reached by each notice outside the login pass, even one of unknown type, since any of them may
  // mean that the guild data held here is old.
  GuildDataManager_Client::instance().RemoveMyGuildData();
  change_my_guild_info_ = true;
  return notice;
}
