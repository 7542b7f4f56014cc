/*
 * Fills chat messages from guild rows and decides when a message counts as deleted. For card
 * support, Setup builds the message from a request and its requester, and UpdateValue refreshes it
 * from a newer row while keeping the previous donation amount. Match logs and waiting rooms are
 * checked against the client's protocol date, and rooms also against its code version, reference
 * data and match type.
 */
#include "social/messages/GuildMessage.h"

#include <algorithm>
#include <charconv>

#include "net/ClientCodeVersion.h"
#include "net/http/ProtocolDate.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/GameConstMatch.h"
#include "social/guild/GuildDataManager.h"

GuildMessageUserInfo GuildMessageUserInfo::From(const GuildMember& member) {
  GuildMessageUserInfo info;
  info.user_id = member.user_id;
  info.user_name = member.name;
  info.user_icon = member.player_icon;
  info.user_grade = member.grade;
  info.user_league = member.league_ref_id;
  return info;
}

void GuildMessage::MakeError() {
  ack_user = GuildMessageUserInfo{};
  ack_user.user_id = -1;
  chat_type = -1;
}

// ---- card support ----

void GuildMessageSupprot::Setup(const GuildCardSupportRequest& request, const GuildMember& requester,
                                const GuildDataManager& guild) {
  ack_user = GuildMessageUserInfo::From(requester);
  show_message = false;
  chat_type = 1;
  banner_id = request.banner_id;
  new_message = true;
  request_sequence = request.request_sequence;
  request_card_ref_id = request.request_card_ref_id;
  request_card_amount = request.request_card_amount;
  response_card_amount = request.response_card_amount;
  Update(0, request.event_time, request.slot_id);
  // Starts equal to the current amount, so a new message shows no rise in donations.
  prev_response_card_amount = response_card_amount;
  prev_my_response_card_amount = guild.Response_Count(request.user_id, request.request_sequence);
}

void GuildMessageSupprot::UpdateValue(const GuildCardSupportRequest& request) {
  // Saved before the copy below overwrites it: going from 3 to 5 leaves 3 here and 5 as the
  // current amount.
  prev_response_card_amount = response_card_amount;
  request_sequence = request.request_sequence;
  request_card_ref_id = request.request_card_ref_id;
  request_card_amount = request.request_card_amount;
  response_card_amount = request.response_card_amount;
  show_message = false;
}

// ---- match logs and rooms ----

bool MatchLogMessageDeleted(int32_t protocol_date, const std::shared_ptr<UserMatchLog4>& log) {
  // A message newer than this client's protocol counts as deleted: with a last date of 100, 120 is
  // dropped and 100 is kept.
  if (ProtocolDate::GetLastDate() < protocol_date) return true;
  // A null log does not count as deleted; only a log that is present but lacks its user or first
  // member does.
  return log && (log->user_id == 0 || log->member_0.empty());
}

bool GuildMessageWaitingRoom::message_delete() const {
  return status == 0 || client_code_version != ClientCodeVersion::kCurrent ||
         refdata_revision != RefDataManager::current_revision() || ProtocolDate::GetLastDate() < protocol_date ||
         match_type != GameConst::MatchType::team_3v3;
}

int64_t GuildMessageWaitingRoom::match_id() const {
  int64_t value = 0;
  const char* end = id.data() + id.size();
  auto [ptr, ec] = std::from_chars(id.data(), end, value);
  // The whole id must be a number that fits: "123" gives 123, while "12a", an empty id or an
  // overflowing one gives -1.
  return ec == std::errc() && ptr == end && !id.empty() ? value : -1;
}

bool GuildMessageWaitingRoom::is_full_room() const {
  // An id of 0 marks an empty place, so the list's length says nothing about how many have joined.
  return std::count_if(list_match_member.begin(), list_match_member.end(),
                       [](const GuildMessage_WaitingRoomMemberInfo& m) { return m.id != 0; }) == 3;
}
