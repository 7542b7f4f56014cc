// The sample guild's other members talking on a schedule: lines and
// emoticons, a member joining and leaving, a card-support request, a 3v3
// room and a guild room opened and a match result shared, in turn, one event
// each interval.
// The banners carry what the client's chat cells read (the room's code
// version and reference revision are the client's own, so the room shows).

#include <algorithm>
#include <chrono>
#include <utility>
#include <string>

#include "net/ClientCodeVersion.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/GameConstGuild.h"
#include "refdata/constants/GameConstMatch.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/guild/SampleGuilds.h"
#include "tools/sample_server/answers/matches/SampleReplays.h"
#include "tools/sample_server/net/ReplyJson.h"

namespace {

using json = nlohmann::ordered_json;
namespace BannerType = GameConst::Guild::Banner::Type;

constexpr int64_t kSampleGuild = SampleGuilds::kSampleGuild;
constexpr int32_t kProtocolDate = 20191216;
constexpr size_t kKeptRows = 200;
// The events of one round.
constexpr int64_t kEvents = 8;

json User(int64_t id, const std::string& name, int grade, int icon, int league) {
  return {{"user_id", id}, {"user_name", name}, {"user_grade", grade}, {"user_icon", icon}, {"user_league", league}};
}
const json kAnn = User(9101, "Ann", 1, 2, 5);
const json kBo = User(9102, "Bo", 4, 3, 7);
const json kCy = User(9103, "Cy", 2, 4, 7);
const json kGus = User(9104, "Gus", 4, 1, 3);

json Line(const json& user, const std::string& msg) {
  return {{"type", "chat"}, {"data_lv1", {{"type", "normal"}, {"common_user_info", user}, {"msg", msg}}}};
}
json Emoticon(const json& user, int id) {
  return {{"type", "chat"}, {"data_lv1", {{"type", "emoticon"}, {"common_user_info", user}, {"emoticon_id", id}}}};
}
json Joined(const json& user) {
  return {{"type", "notify"}, {"data_lv1", {{"type", "join_guild"}, {"common_user_info", user}}}};
}
json Quit(const json& user) {
  return {{"type", "notify"},
          {"data_lv1", {{"type", "member"}, {"common_user_info", user},
                        {"data_lv2", {{"type", "quit_member"}, {"common_user_info", user}}}}}};
}

json Player(const json& user, int team, int hero, int point) {
  return {{"user_id", user.at("user_id")}, {"user_name", user.at("user_name")}, {"team_type", team}, {"player_icon", 1},
          {"hero", hero}, {"hero_edge", 2}, {"point", point}, {"rank", 0}};
}

// Bo's 3v3 room, waiting for two more.
json Room(int64_t id) {
  json seat = {{"id", kBo.at("user_id")}, {"slot_id", 0}, {"name", "Bo"}, {"grade", 4}, {"role", 1},
               {"hero_ref_id", 1000}, {"hero_edge_id", 2}, {"hero_skin_id", 0}, {"player_icon_ref_id", 3}};
  json lv2 = {{"id", std::to_string(7700 + id)}, {"match_type", GameConst::MatchType::team_3v3},
              {"server_addr", "127.0.0.1"}, {"server_port", 0}, {"client_code_version", ClientCodeVersion::kCurrent},
              {"refdata_revision", SampleAnswers::kRefDataRevision}, {"status", 1}, {"members", json::array({seat})}};
  return {{"data_lv1", {{"common_user_info", kBo}, {"msg", "3v3, two seats left"}, {"data_lv2", lv2}}}};
}

// Ann's won league match, shared: one of the stored replays' ids of her
// league (SampleReplays.cpp), of the replays' revision, so that its Play
// plays.
json Result(int64_t id, int32_t replay_revision) {
  const int64_t match_id = 5'000'000 + id % SampleReplays::kFound;
  json replay = {{"user_id", kAnn.at("user_id")}, {"match_id", std::to_string(match_id)}, {"match_type", 1},
                 {"client_code_version", ClientCodeVersion::kCurrent},
                 {"refdata_revision", replay_revision},
                 {"member_0", Player(kAnn, 0, 1000, 1250).dump()},
                 {"member_1", Player(User(9500, "Rival", 4, 1, 5), 1, 1008, 1190).dump()}};
  json lv2 = {{"cp", 28}, {"ranking", 1}, {"replay", replay}};
  return {{"data_lv1", {{"common_user_info", kAnn}, {"msg", "Close one!"}, {"data_lv2", lv2}}}};
}

}  // namespace

void SampleGuilds::SetChatter(int64_t every_ms) {
  chatter_every_ms_ = every_ms;
  chatter_start_ms_ = 0;
}

int64_t SampleGuilds::Now() const {
  if (clock_) return clock_();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void SampleGuilds::Chatter() {
  if (chatter_every_ms_ <= 0 || Find(kSampleGuild) == nullptr) return;
  const int64_t now = Now();
  if (chatter_start_ms_ == 0) chatter_start_ms_ = now - chatter_posted_ * chatter_every_ms_;
  // A long silence brings one round of events, not every missed one.
  const int64_t due = (now - chatter_start_ms_) / chatter_every_ms_;
  if (due - chatter_posted_ > kEvents) chatter_posted_ = due - kEvents;
  // The events of this run so far, each at its own time.
  while (chatter_start_ms_ + (chatter_posted_ + 1) * chatter_every_ms_ <= now) {
    ++chatter_posted_;
    const int64_t at = chatter_start_ms_ + chatter_posted_ * chatter_every_ms_;
    PostEvent(chatter_posted_ - 1, at);
    AnswerPlayersRequests(at);
  }
}

// Ann, Bo and Cy take turns; a request is served up to what it asked.
void SampleGuilds::AnswerPlayersRequests(int64_t at_ms) {
  json* guild = FindMutable(kSampleGuild);
  if (guild == nullptr || !guild->contains("/cardsupport")) return;
  json& table = guild->at("/cardsupport").at("/request").at("");
  const json& columns = table.at("c");
  auto column = [&](const char* name) {
    return static_cast<size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
  };
  const size_t user = column("user_id"), card = column("request_card_ref_id");
  const size_t asked = column("request_card_amount"), given = column("response_card_amount");
  const json* mates[] = {&kAnn, &kBo, &kCy};
  for (json& row : table.at("r")) {
    const int64_t asker = row.at(user).get<int64_t>();
    auto member = members_.find(asker);
    if (member == members_.end() || member->second.guild != kSampleGuild) continue;
    if (row.at(given).get<int64_t>() >= row.at(asked).get<int64_t>()) continue;
    row.at(given) = row.at(given).get<int64_t>() + 1;
    const json& mate = *mates[static_cast<size_t>(chatter_posted_) % 3];
    Give(asker, row.at(card).get<int32_t>(), mate.at("user_id").get<int64_t>(), mate.at("user_name").get<std::string>(),
         at_ms);
  }
}

void SampleGuilds::PostLine(int64_t guild, const json& line, int64_t at_ms) {
  json& rows = chat_[guild];
  if (!rows.is_array()) rows = json::array();
  rows.push_back(json::array({++chat_slot_, at_ms, kProtocolDate, line.dump()}));
  if (rows.size() > kKeptRows) rows.erase(rows.begin());
}

void SampleGuilds::PostBanner(int64_t guild, int32_t type, int64_t owner, const json& data, int64_t at_ms) {
  PostBannerRow(guild, ++banner_id_, type, owner, data, at_ms);
}

void SampleGuilds::PostBannerRow(int64_t guild, int64_t banner_id, int32_t type, int64_t owner, const json& data,
                                 int64_t at_ms) {
  json& rows = banners_[guild];
  if (!rows.is_array()) rows = json::array();
  // The client tells a guild's banner rows apart by their times: two rows
  // of one moment (a room taken down as another opens) are a moment apart.
  if (!rows.empty()) at_ms = std::max(at_ms, rows.back().at(1).get<int64_t>() + 1);
  rows.push_back(json::array({++chat_slot_, at_ms, kProtocolDate, banner_id, type, 1, owner, data.dump()}));
  if (rows.size() > kKeptRows) rows.erase(rows.begin());
}

void SampleGuilds::PostEvent(int64_t index, int64_t at_ms) {
  switch (index % kEvents) {
    case 0: PostLine(kSampleGuild, Line(kAnn, "Morning, Owls! Who is climbing today?"), at_ms); break;
    case 1: PostLine(kSampleGuild, Emoticon(kBo, 2), at_ms); break;
    case 2: PostLine(kSampleGuild, Joined(kGus), at_ms); break;
    case 3: {
      // Cy asks for copies of a card.
      json& guild = *FindMutable(kSampleGuild);
      json& table = guild["/cardsupport"]["/request"][""];
      if (table.contains("r")) {
        json& rows = table.at("r");
        // A member's new request takes the place of the earlier one.
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const json& row) { return row.at(1) == 9103; }),
                   rows.end());
        ++support_sequence_;
        rows.push_back(json::array({++chat_slot_, 9103, at_ms, support_sequence_, 101, 5, 0, 0}));
        if (rows.size() > kKeptRows) rows.erase(rows.begin());
      }
      break;
    }
    case 4:
      PostBanner(kSampleGuild, BannerType::waiting_room, 9102, Room(index), at_ms);
      OpenGuildRoom(kSampleGuild, kCy, 1008, GameConst::MatchType::guildship_casual, 1, "Anyone for a friendly?", at_ms);
      break;
    case 5: PostLine(kSampleGuild, Line(kGus, "Thanks for having me!"), at_ms); break;
    case 6: PostBanner(kSampleGuild, BannerType::replay_share, 9101, Result(index, replay_revision_), at_ms); break;
    default: PostLine(kSampleGuild, Quit(kGus), at_ms); break;
  }
}

std::shared_ptr<MsgPackMessage> SampleGuilds::ShareResult(const MsgPackMessage& request, json entry) {
  if (!GuildOfPlayer()) return ReplyJson::Refusal(kGuildClosed, "not in a guild");
  Chatter();
  // The time and the bytes are the entry's own to fetch; the banner names
  // the match.
  entry.erase("event_time");
  entry.erase("replay_data");
  const MsgPackValue* value = request.get("data");
  const std::string* text = value != nullptr ? value->Get<std::string>() : nullptr;
  const json me = {{"user_id", player_id_}, {"user_name", player_name_}};
  const json lv2 = {{"cp", 0}, {"ranking", 0}, {"replay", std::move(entry)}};
  PostBanner(Me().guild, BannerType::replay_share, player_id_,
             {{"data_lv1", {{"common_user_info", me}, {"msg", text != nullptr ? *text : ""}, {"data_lv2", lv2}}}},
             Now());
  return ReplyJson::Pack({{"sync_data", PollSync(request)}});
}

json SampleGuilds::PollSync(const MsgPackMessage& request) {
  Chatter();
  json sync = json::object();
  json rows = ChatAfter(request);
  if (!rows.at("r").empty()) sync["/guild"]["/chat"][""] = std::move(rows);
  const int64_t since = request.getLong("req_time");
  json banners = json::array();
  if (auto log = banners_.find(Me().guild); log != banners_.end() && GuildOfPlayer()) {
    for (const json& row : log->second) {
      if (row.at(1).get<int64_t>() > since) banners.push_back(row);
    }
  }
  if (!banners.empty()) {
    sync["/guild"]["/banner"][""] = {{"c", {"slot_id", "event_time", "protocol_date", "banner_id", "banner_type",
                                           "banner_status", "owner_user_id", "data"}},
                                     {"r", std::move(banners)}};
  }
  // The members' requests of this run (the guild's profile brought the
  // older ones), and the player's own as far as it has been answered.
  const json* guild = GuildOfPlayer() ? Find(Me().guild) : nullptr;
  if (guild != nullptr && guild->contains("/cardsupport")) {
    const json& table = guild->at("/cardsupport").at("/request").at("");
    json fresh = json::array();
    for (const json& row : table.at("r")) {
      const int64_t at = row.at(2).get<int64_t>();
      const bool mine = row.at(1) == player_id_;
      if (mine || (chatter_every_ms_ > 0 && at > since && at > chatter_start_ms_)) fresh.push_back(row);
    }
    if (!fresh.empty()) sync["/guild"]["/cardsupport"]["/request"][""] = {{"c", table.at("c")}, {"r", std::move(fresh)}};
  }
  // The notices (gifts, answers), once each.
  if (json notices = TakeNotices(player_id_); !notices.is_null()) sync["/user"]["/notify"][""] = std::move(notices);
  return sync;
}

json SampleGuilds::TakeNotices(int64_t user_id) {
  auto it = members_.find(user_id);
  if (it == members_.end() || it->second.notices.empty()) return nullptr;
  return {{"c", {"slot_id", "event_time", "protocol_date", "data", "notified"}},
          {"r", std::exchange(it->second.notices, json::array())}};
}
