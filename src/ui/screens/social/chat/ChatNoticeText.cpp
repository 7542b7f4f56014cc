/*
 * Picks the line of text for a guild message from its chat_type and fills a localized format with
 * names from the message. The acting member is read from ack_user. The member acted on, or the
 * asker of a refused request, comes from a checked downcast, so a message of another class still
 * gives a line, with default values in those places.
 */
#include "ui/screens/social/chat/ChatNoticeText.h"

#include "refdata/constants/GameConstGuild.h"
#include "refdata/strings/StringManager.h"
#include "social/messages/GuildMessage.h"

namespace {

namespace Grade = GameConst::Guild::UserGrade;

// The member the event is about; a row without one names nobody.
GuildMessageUserInfo Object(const GuildMessage& message) {
  // The cast gives null for a message of another class, and obj_user may itself be unset. Both end
  // in a default-constructed info, so callers can read its fields without a check.
  const auto* notify = dynamic_cast<const GuildMessageBasicNotify*>(&message);
  return notify != nullptr && notify->obj_user ? *notify->obj_user : GuildMessageUserInfo{};
}

std::string Text(std::string_view code, const std::vector<std::string>& args) {
  return StringManager::FormatUIString(code, args);
}

// A demotion of oneself by a vice master is the master's seat handed on.
std::string Demotion(const GuildMessage& message, const GuildMessageUserInfo& object) {
  const GuildMessageUserInfo& actor = message.ack_user;
  // Both conditions are needed: equal ids with another grade, or a vice_representation acting on
  // someone else, give the ordinary demotion line with both names.
  if (actor.user_id == object.user_id && actor.user_grade == Grade::vice_representation) {
    return Text("GUILD_MESSAGE_DELEGATE_2", {actor.user_name});
  }
  return Text("GUILD_MESSAGE_DEMOTE", {actor.user_name, object.user_name, StringManager::GetGuildUserGrade(object.user_grade)});
}

std::string Refusal(const GuildMessage& message) {
  // The cast may fail; an empty name then takes the first place, so the format still gets two
  // arguments in the same order.
  const auto* request = dynamic_cast<const GuildMessageJoinRequest*>(&message);
  return Text("GUILD_MESSAGE_REFUSE", {request != nullptr ? request->ack_user_name : std::string(), message.ack_user.user_name});
}

}  // namespace

std::optional<std::string> ChatNoticeText(const GuildMessage& message) {
  const GuildMessageUserInfo& actor = message.ack_user;
  const GuildMessageUserInfo object = Object(message);
  switch (message.chat_type) {
    case 100:
      // For this type the joining member is the actor, so the grade tested is that of the one who
      // joined.
      if (actor.user_grade == Grade::representation) return std::nullopt;
      return Text("GUILD_MESSAGE_JOIN", {actor.user_name});
    case 101:
      return Text("GUILD_MESSAGE_PROMOTE",
                  {actor.user_name, object.user_name, StringManager::GetGuildUserGrade(object.user_grade)});
    case 200:
      return Text("GUILD_MESSAGE_WITHDRAW", {actor.user_name});
    case 201:
      return Demotion(message, object);
    case 202:
      return Refusal(message);
    case 203:
      return Text("GUILD_MESSAGE_BANISH", {actor.user_name, object.user_name});
    default:
      return std::string();
  }
}
