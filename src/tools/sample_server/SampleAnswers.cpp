/*
 * Answers a game client's calls from sample files and from player records kept in memory, and
 * serves the files the client downloads. A call goes from Call through Note to Answer, which
 * checks it and tries an override before handing it to Kept. Kept finds the account, lets
 * LoginReply or Built make the reply, and has Commit save the parts of the state that changed.
 * Built asks its handlers in turn, and the first to return a message wins. The match server
 * reports through RecordOnlineMatch and SettleMatchEnd. One non-recursive mutex guards the shared
 * state: entry points take it, and the helpers below them expect it held.
 */
#include "tools/sample_server/SampleAnswers.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/util/Util.h"
#include "net/Base64.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataBundle.h"
#include "refdata/RefDataPacker.h"
#include "refdata/constants/GameConstMatch.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/answers/SampleNotOffered.h"
#include "tools/sample_server/answers/player/SampleAccount.h"
#include "tools/sample_server/answers/player/SampleAccountBinds.h"
#include "tools/sample_server/answers/player/SamplePlayer.h"
#include "tools/sample_server/answers/player/SampleRewards.h"
#include "tools/sample_server/answers/player/SampleSettings.h"
#include "tools/sample_server/answers/player/SampleSkills.h"
#include "tools/sample_server/answers/player/SampleWardrobe.h"
#include "tools/sample_server/answers/player/SampleCards.h"
#include "tools/sample_server/answers/social/SampleFriends.h"
#include "tools/sample_server/answers/quests/SampleChallenge.h"
#include "tools/sample_server/answers/quests/SampleStory.h"
#include "tools/sample_server/answers/guild/SampleDonationRewards.h"
#include "tools/sample_server/answers/guild/SampleGuilds.h"
#include "tools/sample_server/answers/social/SampleMail.h"
#include "tools/sample_server/answers/social/SampleNotices.h"
#include "tools/sample_server/answers/social/SampleRankings.h"
#include "tools/sample_server/answers/matches/SampleReplays.h"
#include "tools/sample_server/answers/quests/SampleTrophies.h"
#include "tools/sample_server/answers/matches/SampleBattleLog.h"
#include "tools/sample_server/answers/matches/SampleComputerFiles.h"
#include "tools/sample_server/answers/matches/SampleMatches.h"
#include "tools/sample_server/answers/matches/SampleMatchTickets.h"
#include "tools/sample_server/match/SampleMatchLog.h"
#include "userdata/sync/BinaryData.h"
#include "net/MatchResultMember.h"
#include "tools/sample_server/answers/player/SampleProfiles.h"
#include "tools/sample_server/net/SampleRequestCheck.h"
#include "tools/sample_server/answers/shop/SampleShop.h"
#include "tools/sample_server/store/SampleStore.h"
#include "tools/sample_server/answers/quests/SamplePractice.h"
#include "tools/sample_server/answers/quests/SampleQuests.h"
#include "tools/sample_server/store/SampleTables.h"
#include "userdata/UserRecordTypes.h"
#include "userdata/account/UserGameData.h"
#include "tools/sample_server/answers/shop/SampleRoulette.h"

namespace {

// The login's 3v3 schedule row: the team match type, and when the client
// asks for the schedule again.
constexpr int32_t kTeamMatchType = 12;
constexpr int64_t kScheduleRefreshMs = 3'600'000;
// The options screen's e-mail block shows while this trigger runs.
constexpr int32_t kEmailEventTrigger = 1;
constexpr int64_t kEmailEventMs = 86'400'000;
// The account grade of a game master.
constexpr int32_t kGameMasterGrade = 100;

// The bytes are taken as they are, so asset bundles and texts can go through the same function. A
// file that cannot be opened throws; an empty file gives an empty string.
std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("sample server: cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The search goes on behind the text just put in, so a replacement that contains the pattern is
// not replaced again. The pattern must not be empty: an empty one matches at every position and
// the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Judged by the extension alone, with its letter case: "a.json" is JSON, while "a.JSON", an asset
// bundle or a name without an extension goes out as plain bytes.
std::string ContentType(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".json") return "application/json";
  if (ext == ".txt") return "text/plain; charset=UTF-8";
  return "application/octet-stream";
}

// A file name under a folder, never outside it.
bool SafeRelative(const std::string& path) {
  // The empty path is ruled out first because front() needs a character. Two dots are refused
  // wherever they stand, so "a/../b" fails and so does a harmless "a..b".
  return !path.empty() && path.find("..") == std::string::npos && path.front() != '/' &&
         path.find('\\') == std::string::npos;
}

// The rows the sample adds to two tables: settings by name, and interface
// strings by code (the same text in every language).
void AddRows(std::vector<RefDataTableText>& tables, const nlohmann::ordered_json& rows) {
  // Each table is a name with its JSON text, where "c" lists the columns and "r" holds the rows. A
  // table the sample adds to is parsed, extended and written back as text; the others keep their
  // text unchanged.
  for (RefDataTableText& table : tables) {
    // The lookup in the loop below is on a const object, where a missing key may not be asked for
    // with brackets, so this test has to come first.
    if (!rows.contains(table.first)) continue;
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(table.second);
    for (const auto& [code, text] : rows[table.first].items()) {
      // A row's number is the hash of its code, so the sample's file needs to give only codes and
      // texts.
      const int32_t id = Util::MakeHashCode(code);
      const std::string value = text.get<std::string>();
      if (table.first == "RefClientConfig") {
        // The four cells follow the setting table's own column order: name, hash, number, text.
        // The sample sets the text and leaves the number zero.
        json["r"].push_back({code, id, 0.0, value});
      } else {
        // A row needs as many cells as the table has columns. The first four are set here and the
        // rest are filled with empty texts: a table of seven columns gets three of them.
        nlohmann::ordered_json row = {id, "sample", value, value};
        for (size_t i = row.size(); i < json["c"].size(); ++i) row.push_back("");
        json["r"].push_back(row);
      }
    }
    table.second = json.dump();
  }
}

// A missing key and a value that is not a string both read as an empty string, which is why the
// callers test for empty rather than for presence.
std::string TextField(const MsgPackMessage& request, std::string_view key) {
  const MsgPackValue* value = request.get(key);
  const std::string* text = value != nullptr ? value->Get<std::string>() : nullptr;
  return text != nullptr ? *text : std::string();
}

// The match configuration's deck count set to `count`: the hands' deck
// slots, the default spell (or tower) slot following them.
void SetDeckCount(std::vector<RefDataTableText>& tables, int32_t count) {
  for (RefDataTableText& table : tables) {
    if (table.first != "RefMatchConfig") continue;
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(table.second);
    for (auto& row : json["r"]) {
      // The first cell is the setting's name and the third its number. The number is written as a
      // double, so a count of 4 stands in the text as 4.0.
      if (row[0] == "match.deck.count") row[2] = static_cast<double>(count);
    }
    table.second = json.dump();
  }
}

// Wall-clock time since the epoch. It can step back when the system clock is set, so it suits
// stamps and expiry times, not the measuring of short spans.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A mail claimed: it leaves the mailbox, and its gold or rubies go into the
// wallet (the reply syncs both); a mail of no reward only leaves.
std::shared_ptr<MsgPackMessage> ClaimMail(const MsgPackMessage& request, SamplePlayer& player) {
  // Taking comes before paying, so a claim whose mail is not found pays nothing. The 2 is the same
  // mark AnswerInvitation gives an accepted invitation; a declined one gets 1.
  const std::optional<nlohmann::ordered_json> gone = player.mail->Take(request.getLong("slot_id"), 2);
  if (!gone) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, "no such mail");
  // The cells are read by position, unlike most tables here: index 3 is the reward's type and
  // index 5 its amount. A change to the mail table's column order has to be followed here.
  const nlohmann::ordered_json& row = gone->at("r").at(0);
  nlohmann::ordered_json reply;
  const auto type = row.at(3).get<int32_t>();
  const int64_t amount = row.at(5).get<int64_t>();
  // An amount of zero or a type other than gold and rubies skips the payment, and the reply then
  // carries the mailbox change alone.
  if (amount > 0 && (type == SampleRewards::kGold || type == SampleRewards::kRubies)) {
    SampleRewards::Pay(player.cards->game_table(), type, amount, reply);
  }
  reply["sync_data"]["/user"]["/mail"][""] = *gone;
  return ReplyJson::Pack(reply);
}

// The days of the player's monthly packages that are due go to the
// mailbox, each as its board's mail.
void MailDueBoardDays(SamplePlayer& player, int64_t now_ms) {
  for (const SampleMonthly::Day& day : player.shop->TakeDueMonthlyDays(now_ms)) {
    player.mail->AddBoardDay({day.mail_type, day.attend_id, day.step, day.max_step, day.reward_type, day.reward_id,
                              day.reward_amount});
  }
}

}  // namespace

// The parameter is moved into data_, so sample_ is built from the member and not from the
// parameter. Members are initialised in the order they are declared, which means data_ has to stay
// declared before sample_.
SampleAnswers::SampleAnswers(std::filesystem::path data_folder)
    : data_(std::move(data_folder)), sample_(data_ / "sample_server") {
  MsgPackMessage::RegisterTypes();
  // The player's records its replies carry (another player's icons, say):
  // in a server of its own no client in the process has registered them.
  UserRecordTypes::Register();
  // Tested before the first sample file is opened, so a wrong folder is reported by its own path
  // instead of by whichever file is read first.
  if (!std::filesystem::is_directory(sample_)) throw std::runtime_error("sample server: no folder " + sample_.string());
  guilds_ = std::make_unique<SampleGuilds>(sample_ / "guilds.json");
  donations_ = std::make_unique<SampleDonationRewards>(data_);
  profiles_ = std::make_unique<SampleProfiles>(sample_ / "profiles.json");
  friends_ = std::make_unique<SampleFriends>(sample_ / "friends.json");
  replays_ = std::make_unique<SampleReplays>(SampleReplays::ReadRevision(data_), SampleReplays::ReadStoredLog(sample_));
  guilds_->SetReplayRevision(SampleReplays::ReadRevision(data_));
  // The price of founding a guild comes from the same reference table the client is given. Built
  // reads both members when a guild is founded.
  const nlohmann::ordered_json config = SampleTables::Read(data_ / "refdata" / "RefGuildConfig.json");
  for (const nlohmann::ordered_json& row : config.at("r")) {
    // Columns are found by name, so their order in the table does not matter. The id is the hash
    // of the setting's name, which is why it is compared with a hash below.
    const auto key = row.at(SampleTables::Col(config, "id")).get<int32_t>();
    // The table keeps its values as floating numbers; the cast drops any fraction, so 500.0
    // becomes 500.
    const auto value = static_cast<int64_t>(row.at(SampleTables::Col(config, "value")).get<double>());
    // A setting the table lacks leaves its member at the initial value, as nothing else in the
    // loop assigns it.
    if (key == Util::MakeHashCode("common_foundation_payment_type")) founding_payment_type_ = static_cast<int32_t>(value);
    if (key == Util::MakeHashCode("common_foundation_payment_amount")) founding_payment_amount_ = value;
  }
  // The battle log gets two replay revisions, each read from its own setting, next to the stored
  // log that the replays above also use.
  battle_log_ = std::make_unique<SampleBattleLog>(SampleReplays::ReadRevision(data_),
                                                  SampleReplays::ReadRevision(data_, "match.replay_revision_varuvezi"),
                                                  SampleReplays::ReadStoredLog(sample_));
  matches_ = std::make_unique<SampleMatches>();
  computer_files_ = std::make_unique<SampleComputerFiles>(data_);
  // The seeded player exists from here on. LogIn, PlayerOf, SeedLeague and tutorial_step_seq look
  // it up with at(), which throws without it, and RestoreAccounts takes care to keep it.
  AddAccount(SamplePlayer::kSeedUserId);
  next_user_id_ = SamplePlayer::kSeedUserId + 1;
}

// Defined here because destroying the unique pointers needs the complete types behind them, which
// the headers included above supply.
SampleAnswers::~SampleAnswers() = default;

// Texts read from disk get the base address when they are served, but the reference data is packed
// once with the address already written into its rows. A new address therefore needs a new bundle.
void SampleAnswers::SetBaseUrl(const std::string& base) {
  std::lock_guard hold(mutex_);
  base_ = base;
  PackRefData();
}

std::string SampleAnswers::base_url() const {
  std::lock_guard hold(mutex_);
  return base_;
}

// The name picks the file that answers a licence check: with "x", CheckLicense is answered from
// consent_x.json. The file is looked up only when that call arrives, so a name without a file
// shows up there.
void SampleAnswers::SetConsent(const std::string& name) {
  std::lock_guard hold(mutex_);
  consent_ = name;
}

// Reads base_ without locking, so the caller must hold mutex_. The file is read anew on each call,
// and an edit to it is seen by the next reply that uses it.
std::string SampleAnswers::Text(const std::filesystem::path& file) const {
  std::string text = ReadWhole(file);
  ReplaceAll(text, "{base}", base_);
  return text;
}

// Starts from the files on disk each time rather than from the last bundle, so switching the story
// off or changing the deck count leaves no trace of the earlier setting. The deck count goes in
// last and so holds over whatever the earlier steps wrote. The caller holds mutex_.
void SampleAnswers::PackRefData() {
  std::vector<RefDataTableText> tables = ReadRefDataFolder(data_ / "refdata");
  AddRows(tables, nlohmann::ordered_json::parse(Text(sample_ / "refdata_rows.json")));
  if (story_on_) SampleStory().PatchTables(tables);
  if (hand_deck_slots_ > 0) SetDeckCount(tables, hand_deck_slots_);
  refdata_bundle_ = PackRefDataBundle(tables);
}

// Zero or a negative number leaves the table's own deck count, since PackRefData changes it only
// for a positive one.
void SampleAnswers::SetHandDeckSlots(int32_t slots) {
  std::lock_guard<std::mutex> hold(mutex_);
  hand_deck_slots_ = slots;
  PackRefData();
}

// A missing file or broken JSON throws. Inside a call Kept catches that and turns it into a
// refusal that carries the error's text.
std::shared_ptr<MsgPackMessage> SampleAnswers::FromFile(const std::string& name) const {
  return ReplyJson::Pack(nlohmann::ordered_json::parse(Text(sample_ / name)));
}

// Before the match server starts: it asks this server for its rooms'
// members. With a match server the 3v3 schedule is open.
void SampleAnswers::AttachMatchServer(SampleMatchServer* server) {
  std::lock_guard hold(mutex_);
  match_server_ = server;
  // A null server detaches the old one, after which private rooms, invitations and match requests
  // take their paths without a server. The 3v3 schedule keeps the state it had.
  if (server == nullptr) return;
  team_match_open_ = true;
  server->SetComputerFiles(computer_files_->config());
  // The callback takes mutex_ itself, while methods here call the match server with mutex_ already
  // held. The server must therefore not run it on the same thread from inside such a call, as that
  // thread would wait for itself. It also holds this object by pointer, so the object has to
  // outlive its use.
  server->SetVouch([this](int32_t client, int32_t session, int32_t hero) {
    std::lock_guard inner(mutex_);
    return VouchLocked(client, session, hero);
  });
  // No lock is taken in the lambda because SettleMatchEnd takes it; a second lock here would block
  // the thread on itself.
  server->SetSettle([this](const SampleMatchServer::Settled& settled) { return SettleMatchEnd(settled); });
}

// Gathers what the match server has to know of a player: who it is, the session it plays under,
// its match member and its guild. The client id has 32 bits, so the user id has to fit them. A
// guild id of 0 stands for no guild, which CreateWaitingRoom tests for.
SampleMatchServer::Ticket SampleAnswers::TicketOf(const SamplePlayer& player, int32_t session_id,
                                                  int32_t match_type) const {
  SampleMatchServer::Ticket ticket;
  ticket.client_id = static_cast<int32_t>(player.user_id());
  ticket.session_id = session_id;
  ticket.match_type = match_type;
  ticket.member = SampleMatchTickets::MemberOf(player);
  ticket.guild_id = guilds_->GuildOf(player.user_id()).value_or(0);
  return ticket;
}

// Tells the match server whether a client and session belong together, and gives the ticket if
// they do. The caller holds mutex_, which is why the callback in AttachMatchServer locks first.
std::optional<SampleMatchServer::Ticket> SampleAnswers::VouchLocked(int32_t client_id, int32_t session_id,
                                                                    int32_t hero) {
  auto it = accounts_.find(client_id);
  // Session 0 is turned down on its own: an account whose device was moved away by a link has 0 as
  // its session, and a client naming 0 would otherwise match it.
  if (it == accounts_.end() || session_id == 0 || it->second.session != session_id) return std::nullopt;
  SampleMatchServer::Ticket ticket = TicketOf(*it->second.player, session_id, SampleMatchServer::kTeamMatchType);
  // Hero 0 means no choice and leaves the member as built. A chosen hero that cannot be put into
  // the ticket refuses the whole ticket rather than letting the player in with another one.
  if (hero != 0 && !SampleMatchTickets::WithHero(ticket.member, *it->second.player, hero)) return std::nullopt;
  return ticket;
}

// Opens, joins or cancels a private room. private_rooms_ keeps the codes and who owns what, the
// match server keeps the matches, and the match id ties the two together; each step here has to
// change both.
std::shared_ptr<MsgPackMessage> SampleAnswers::PrivateRoom(int32_t id, const MsgPackMessage& request,
                                                           const SamplePlayer& player) {
  // A private room on no match server: the sample has none to enter.
  if (match_server_ == nullptr) {
    if (id == MessageID::PrivateMatch_CancelRoom) return ReplyJson::Pack(nlohmann::ordered_json::object());
    return FromFile(id == MessageID::PrivateMatch_CreateRoom ? "private_room.json" : "private_join.json");
  }
  const auto session = static_cast<int32_t>(request.getLong(NetConst::Message_SessionID));
  // Create and join answer with this common part, which tells the client where to connect, and
  // then add their own fields.
  nlohmann::ordered_json reply = {{"server_id", 1},
                                  {"server_addr", match_server_->address()},
                                  {"server_port", match_server_->port()}};
  if (id == MessageID::PrivateMatch_CreateRoom) {
    const auto type = static_cast<int32_t>(request.getLong("match_type"));
    const auto map = static_cast<int32_t>(request.getLong("map_id"));
    if (type != GameConst::MatchType::private_normal && type != GameConst::MatchType::private_casual) {
      return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "not a private room's match type");
    }
    // Type and map are checked before the match is opened, so a refused request leaves no match
    // behind on the server.
    if (!IsLeagueMap(map)) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "no league's map of that id");
    // The match comes first because the room is stored with its match id; the code the other
    // player types is made by Add afterwards.
    const int64_t match = match_server_->OpenPrivateMatch(TicketOf(player, session, type), type, map);
    std::optional<int64_t> replaced;
    reply["match_code"] = private_rooms_->Add({match, type, map, player.user_id(), false}, replaced);
    // Add reports the match of a room that the new one took the place of. That match is called off
    // here, or it would stay open with no code leading to it.
    if (replaced) match_server_->CancelPrivateMatch(*replaced);
    reply["match_id"] = match;
    return ReplyJson::Pack(reply);
  }
  if (id == MessageID::PrivateMatch_JoinRoom) {
    SamplePrivateRooms::Refusal refusal;
    const std::optional<SamplePrivateRooms::Room> room =
        private_rooms_->Join(TextField(request, "match_code"), player.user_id(), refusal);
    if (!room) return ReplyJson::Refusal(refusal.code, refusal.why);
    // The ticket carries the room's match type and not one from the request, so the joining player
    // cannot enter with a type other than the host's.
    match_server_->JoinPrivateMatch(room->match_id, TicketOf(player, session, room->match_type));
    reply["match_id"] = room->match_id;
    reply["match_type"] = room->match_type;
    reply["map_id"] = room->map_id;
    return ReplyJson::Pack(reply);
  }
  // A cancel that finds no room of this player is still answered as a success, so a repeated
  // cancel does no harm.
  if (std::optional<SamplePrivateRooms::Room> room = private_rooms_->Cancel(request.getLong("match_id"), player.user_id())) {
    match_server_->CancelPrivateMatch(room->match_id);
  }
  return ReplyJson::Pack(nlohmann::ordered_json::object());
}

// Reads the table from disk on each call and compares the map column found by name. Rooms and
// invitations are checked with it before a match is opened on the map.
bool SampleAnswers::IsLeagueMap(int32_t map_id) const {
  const nlohmann::ordered_json maps = SampleTables::Read(data_ / "refdata" / "RefLeagueMap.json");
  return std::any_of(maps.at("r").begin(), maps.at("r").end(), [&](const nlohmann::ordered_json& row) {
    return row.at(SampleTables::Col(maps, "map_id")) == map_id;
  });
}

// The friendly match from invitation to end. An invite opens the match and stores the invitation,
// the invited player's client finds it by asking, and a refusal or a recall closes it again.
// friendly_ keeps the invitations and the match server the matches, so each is told of what the
// other drops.
std::shared_ptr<MsgPackMessage> SampleAnswers::FriendshipMatch(int32_t id, const MsgPackMessage& request,
                                                               const SamplePlayer& player) {
  namespace Type = GameConst::MatchType;
  namespace EndReason = GameConst::MatchEndReason;
  const auto session = static_cast<int32_t>(request.getLong(NetConst::Message_SessionID));
  const std::string addr = match_server_ != nullptr ? match_server_->address() : std::string();
  const int32_t port = match_server_ != nullptr ? match_server_->port() : 0;
  // Handled ahead of the test for a match server, so a client may keep asking without one. It then
  // gets a record with an empty address and port 0.
  if (id == MessageID::Friend_QueryFriendshipMatch) {
    SampleFriendlyMatches::Invitation* pending = friendly_->PendingFor(player.user_id());
    // The first query that finds the invitation puts the player into the match. The flag is set
    // through the pointer, in the stored invitation itself, so later queries report the match
    // without joining it again.
    if (pending != nullptr && !pending->seated && match_server_ != nullptr) {
      match_server_->JoinPrivateMatch(pending->match_id, TicketOf(player, session, Type::friendship));
      pending->seated = true;
    }
    nlohmann::ordered_json reply;
    reply["sync_data"]["/user"]["/friendshipmatch"][""] =
        SampleFriendlyMatches::Record(player.user_id(), pending, addr, port);
    return ReplyJson::Pack(reply);
  }
  if (match_server_ == nullptr) {
    // Refusing or recalling without a match server succeeds with nothing to sync, as there can be
    // no match to close; an invite is refused, since it would need one.
    if (id != MessageID::Friend_InviteFriendshipMatch) return ReplyJson::Pack({{"sync_data", nlohmann::ordered_json::object()}});
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, "no match server for a friendly match");
  }
  if (id == MessageID::Friend_InviteFriendshipMatch) {
    const int64_t invited = request.getLong("friend_user_id");
    // The player itself and an id no account has are turned down. The sample's made-up friends
    // have no account and so cannot be invited.
    if (invited == player.user_id() || FindPlayer(invited) == nullptr) {
      return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "no such player to invite");
    }
    const auto map = static_cast<int32_t>(request.getLong("map_id"));
    if (!IsLeagueMap(map)) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "no league's map of that id");
    const auto hero = static_cast<int32_t>(request.getLong("select_hero"));
    SampleMatchServer::Ticket ticket = TicketOf(player, session, Type::friendship);
    // The hero is tried while nothing has been opened yet. WithHero changes the ticket in place,
    // so the match below is opened with the chosen hero already in it.
    if (hero != 0 && !SampleMatchTickets::WithHero(ticket.member, player, hero)) {
      return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "not one of the player's heroes");
    }
    const int64_t match = match_server_->OpenPrivateMatch(ticket, Type::friendship, map);
    std::vector<int64_t> replaced;
    // Invite fills replaced with the matches of earlier invitations that this one pushed out; they
    // are called off below so that none stays open without an invitation.
    friendly_->Invite(invited, {match, player.user_id(), player.name(), hero, map, TextField(request, "request_msg")},
                      replaced);
    for (int64_t gone : replaced) match_server_->CancelPrivateMatch(gone);
    // Sent once the invitation is stored, so a device that reacts at once finds it with its query.
    PushInvitation(request, invited);
    return ReplyJson::Pack({{"match_id", match}, {"server_id", 1}, {"server_addr", addr}, {"server_port", port}});
  }
  // Refused by the invited player, or called off by its sender.
  if (std::optional<SampleFriendlyMatches::Invitation> gone =
          friendly_->Withdraw(player.user_id(), request.getLong("match_id"))) {
    // The same call serves both sides, and the stored sender tells them apart. Someone other than
    // the sender is the invited player saying no, and the match ends with that reason; the
    // sender's own recall ends it as a wait that ran out.
    const bool refused = gone->sender != player.user_id();
    match_server_->CancelPrivateMatch(gone->match_id,
                                      refused ? EndReason::user_deny_friendship_match : EndReason::wait_enter_timeout);
  }
  return ReplyJson::Pack({{"sync_data", nlohmann::ordered_json::object()}});
}

// The push of the proposal, to the invited player's device: only to the
// token that device registered, so that no sender addresses another
// device's pushes.
void SampleAnswers::PushInvitation(const MsgPackMessage& request, int64_t invited) {
  const std::string token = TextField(request, "friend_firebase_token");
  auto account = accounts_.find(invited);
  // The empty token is tested before the comparison, because an account without a registered token
  // holds an empty one too and the two would match.
  if (token.empty() || account == accounts_.end() || account->second.push_token != token) return;
  pushes_.Send(token, {TextField(request, "noti_title"), TextField(request, "noti_message"),
                       SamplePushes::DataOf(TextField(request, "noti_data"))});
}

// Runs after the guilds have answered a guild room call, and sets up the room's match on the match
// server. Other calls, failed answers and a sample without a match server get the guilds' answer
// back as it came.
std::shared_ptr<MsgPackMessage> SampleAnswers::GuildRoomMatch(int32_t id, const MsgPackMessage& request,
                                                              const SamplePlayer& player,
                                                              std::shared_ptr<MsgPackMessage> answer) {
  const bool room_call = id == MessageID::Guild_Guildship_CreateRoom || id == MessageID::Guild_Guildship_JoinRoom ||
                         id == MessageID::Guild_Guildship_CancelRoom;
  if (!room_call || match_server_ == nullptr || answer->failed()) return answer;
  const auto session = static_cast<int32_t>(request.getLong(NetConst::Message_SessionID));
  std::optional<SampleFriendlyMatches::GuildRoom> room;
  if (id == MessageID::Guild_Guildship_CreateRoom) {
    // The match id is 0 until the match is open. The room is filled first because the host's
    // ticket needs its match type.
    room = SampleFriendlyMatches::GuildRoom{0, static_cast<int32_t>(request.getLong("match_type")),
                                           static_cast<int32_t>(request.getLong("map_id"))};
    SampleMatchServer::Ticket host = TicketOf(player, session, room->match_type);
    SampleMatchTickets::WithHero(host.member, player, static_cast<int32_t>(request.getLong("hero_id")));
    room->match_id = match_server_->OpenPrivateMatch(host, room->match_type, room->map_id);
    // Rooms are filed under the host's user id, one for each host. Opening a second gives back the
    // match of the first, which is then closed.
    if (std::optional<int64_t> earlier = friendly_->OpenGuildRoom(player.user_id(), *room)) {
      match_server_->CancelPrivateMatch(*earlier);
    }
  } else if (id == MessageID::Guild_Guildship_JoinRoom) {
    // The guilds' answer checked the code names a room of this guild.
    room = friendly_->TakeGuildRoom(std::stoll(TextField(request, "match_code")));
    if (!room) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_MATCH_CODE, "the guild room is gone");
    match_server_->JoinPrivateMatch(room->match_id, TicketOf(player, session, room->match_type));
  } else {
    if (std::optional<SampleFriendlyMatches::GuildRoom> gone = friendly_->TakeGuildRoom(player.user_id())) {
      match_server_->CancelPrivateMatch(gone->match_id);
    }
    // The cancelling player has no match to be sent to, so the guilds' answer goes out without an
    // address.
    return answer;
  }
  // In place of the guilds' stand-in for a room no match server plays.
  const auto replace = [&answer](std::string_view key, MsgPackValue value) {
    // The old value is taken out before the new one is put in. remove wants the hashed key while
    // put takes the name, so the name is hashed here.
    answer->remove(Util::MakeHashCode(key));
    answer->put(key, std::move(value));
  };
  replace("match_id", MsgPackValue(room->match_id));
  replace("server_addr", MsgPackValue(match_server_->address()));
  replace("server_port", MsgPackValue(int32_t{match_server_->port()}));
  return answer;
}

// The pack a reward slot of the player holds leaves it, and the reply
// carries the pack's cards (the gacha sample's first pack, named as the
// slot's) and the emptied slot. Keys are not counted: a held pack opens
// whatever the player holds. A slot the server holds no pack in (the
// tutorial's pack of the login, or one a test synced itself) opens the
// sample's packs and is emptied all the same.
std::shared_ptr<MsgPackMessage> SampleAnswers::OpenRewardSlot(const MsgPackMessage& request, SamplePlayer& player) const {
  // The reply starts as the whole gacha sample. The slot's pack narrows it to one pack below, and
  // the emptied slot goes in at the end in either case.
  nlohmann::ordered_json reply = nlohmann::ordered_json::parse(Text(sample_ / "card_pack_gacha.json"));
  const auto slot = static_cast<int32_t>(request.getLong("slot_id"));
  // The row for a slot the server holds nothing in: its number and zeros for reward and price.
  // When a pack is opened, the player's own slot table takes its place.
  nlohmann::ordered_json empty = {{"c", {"slot_id", "reward_type", "reward_ref_id", "payment_type", "payment_value"}},
                                  {"r", {{slot, 0, 0, 0, 0}}}};
  if (std::optional<SampleMatchResults::RewardSlot> opened = player.results->OpenSlot(slot)) {
    // A cell of these tables can hold a table of its own, so the path goes through two rows to
    // reach the list of packs.
    nlohmann::ordered_json& packs = reply["common_output"]["r"][0][0]["r"][0][0];
    nlohmann::ordered_json& first = packs["r"][0];
    first[0] = opened->pack;
    // The new array is built from a copy of the first pack before it is assigned. The reference
    // points into the very rows being replaced and must not be used after this line.
    packs["r"] = nlohmann::ordered_json::array({first});
    empty = player.results->SlotTable(slot);
  }
  reply["sync_data"] = {{"/user", {{"/match", {{"/reward", {{"/slot", {{"", empty}}}}}}}}}};
  return ReplyJson::Pack(reply);
}

std::shared_ptr<MsgPackMessage> SampleAnswers::CreateWaitingRoom(const MsgPackMessage& request,
                                                                 const SamplePlayer& player) {
  const auto type = static_cast<int32_t>(request.getLong("match_type"));
  if (match_server_ == nullptr || type != SampleMatchServer::kTeamMatchType) {
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, "no match server for a waiting room");
  }
  const SampleMatchServer::Ticket host =
      TicketOf(player, static_cast<int32_t>(request.getLong(NetConst::Message_SessionID)), type);
  // TicketOf has already looked the guild up, and 0 there means the player has none. The room is
  // opened after this test, so a player outside a guild leaves no room behind.
  if (host.guild_id == 0) return ReplyJson::Refusal(SampleGuilds::kGuildClosed, "not in a guild");
  const int64_t room = match_server_->OpenRoom(host);
  return ReplyJson::Pack({{"server_addr", match_server_->address()},
                          {"server_port", match_server_->port()},
                          {"match_type", type},
                          {"room_id", room}});
}

// Without a match server, or for a type that is not played online, the sample's file is the whole
// answer. Otherwise the player is put in the queue and the reply is told where to connect.
std::shared_ptr<MsgPackMessage> SampleAnswers::MatchRequest(const MsgPackMessage& request, const SamplePlayer& player) {
  std::shared_ptr<MsgPackMessage> reply = FromFile("match.json");
  const auto type = static_cast<int32_t>(request.getLong("match_type"));
  if (match_server_ == nullptr || !SampleMatchTickets::PlaysOnline(type)) return reply;
  const SampleMatchServer::Ticket ticket =
      TicketOf(player, static_cast<int32_t>(request.getLong(NetConst::Message_SessionID)), type);
  // The ticket carries the session of this request. It is queued before the reply leaves, so the
  // match server knows of the player before the client has its address.
  match_server_->AddTicket(ticket);
  reply->put("server_id", MsgPackValue(int32_t{1}));
  reply->put("server_addr", MsgPackValue(match_server_->address()));
  reply->put("server_port", MsgPackValue(int32_t{match_server_->port()}));
  return reply;
}

// Called with the report of a match once it is over. For each member with an account here it
// applies the result and stores the log, and then saves everything with one Commit, so a failed
// save takes all members back together.
void SampleAnswers::RecordOnlineMatch(const SampleMatchServer::Report& report) {
  std::lock_guard hold(mutex_);
  const std::map<std::string, std::string> before = SnapshotLocked();
  const int32_t revision = SampleReplays::ReadRevision(data_);
  // Packed once; each member's entry below gets its own copy of the same bytes.
  const std::vector<uint8_t> bytes = SampleMatchLog::Pack(report, revision);
  for (const MatchStartMember& member : report.members) {
    const int32_t client = member.client_id;
    SamplePlayer* player = FindPlayer(client);
    // The binding outcome only: a player's own end proposes, never decides.
    const std::optional<int32_t> decided = report.outcome.ResultOf(client);
    if (player == nullptr || !decided) continue;
    const int32_t result = *decided;
    // The match's hero is the first card of the member's deck, and 0 when the deck is empty.
    const int32_t hero = member.array_deck.empty() ? 0 : member.array_deck.front().ref_id;
    // The match server settled it already when the game server could be
    // asked; otherwise it is applied here, once.
    ApplyResult(*player, {report.match_id, report.match_type, result, hero, NowMs()});
    // The log goes in as if the member's client had sent it, so stored entries and replays have
    // one way in. Matches pays nothing for such a report; the payment was the ApplyResult above.
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(int32_t{MessageID::MatchLog_Write}));
    auto log = std::make_shared<BinaryData>();
    log->data = bytes;
    request.put("match_log", MsgPackValue::Record(log));
    request.put("match_id", MsgPackValue(report.match_id));
    // A result of 1 counts as a win; any other result is logged as not won.
    request.put("win", MsgPackValue(result == 1));
    Matches(MessageID::MatchLog_Write, request, *player);
  }
  Commit(before, matches_->TakePending());
}

// Pays one player's result while the match server waits, and gives it the entry to send on. It
// returns nothing when the player has no account here, the result grants nothing, applying it
// throws or saving fails. In the last two cases the state goes back to what it was before.
std::optional<MatchEndSecondAckMember> SampleAnswers::SettleMatchEnd(const SampleMatchServer::Settled& settled) {
  std::lock_guard hold(mutex_);
  SamplePlayer* player = FindPlayer(settled.client_id);
  if (player == nullptr) return std::nullopt;
  const std::map<std::string, std::string> before = SnapshotLocked();
  std::optional<SampleMatchResults::Granted> granted;
  try {
    SampleMatchResults::Played played{settled.match_id, settled.match_type, settled.result, settled.hero, NowMs()};
    played.best_player = settled.best_player;
    granted = ApplyResult(*player, played);
  } catch (const std::exception&) {
    // The snapshot was taken before anything was applied, so wallet, league and trophies go back
    // together and no half-paid result stays.
    RestoreLocked(before);
    return std::nullopt;
  }
  // Commit returns a text when saving failed, so a value here is the failure. It is not reached
  // when nothing was granted, and it is given no matches because the log is stored later by
  // RecordOnlineMatch.
  if (!granted || Commit(before, {})) return std::nullopt;
  return SampleMatchResults::EndEntry(*granted);
}

// The one place where a result turns into rewards, shared by SettleMatchEnd and RecordOnlineMatch.
// Whether a result counts is up to Apply, and an empty return means it granted nothing.
std::optional<SampleMatchResults::Granted> SampleAnswers::ApplyResult(SamplePlayer& player,
                                                                      SampleMatchResults::Played played) {
  if (showcase_.hero_edges) {
    const nlohmann::ordered_json edges = SampleShowcase::HeroEdges(player.cards->card_table());
    // The edges the showcase displays are handed to the player's results before the result is
    // applied, so that the result is worked out with them held.
    for (const auto& row : edges.at("r")) player.results->HoldEdge(row[0].get<int32_t>(), row[1].get<int32_t>());
  }
  // The skill's gold rate and the running buffs are read at the moment of payment, with the time
  // stamped into the result, so a buff counts only if it runs at that time.
  played.win_gold_rate = player.skills->Rate(SampleSkills::kWinGold);
  played.buffs = player.shop->RunningBuffs(played.now_ms);
  std::optional<SampleMatchResults::Granted> granted = player.results->Apply(played, SeedLeague(), player.cards->game_table());
  // A ranked result moves the trophy lines of ranked wins and of the league.
  if (granted) {
    const nlohmann::ordered_json moved =
        player.trophies->CountResult(played.match_type, played.result, played.hero, granted->point);
    // A result that moves no trophy leaves the table out of the sync altogether instead of sending
    // an empty one.
    if (!moved.at("r").empty()) granted->sync["/trophy"][""] = moved;
  }
  return granted;
}

// The league a player starts from before its own results: the first league without points for a
// rookie or new player, otherwise the one in login.json. Both the login and ApplyResult use it, so
// what the client shows and what a result builds on agree.
nlohmann::ordered_json SampleAnswers::SeedLeague() const {
  // A new player starts as a rookie does: the first league, no points.
  if (rookie_player_ || new_player_) {
    return {{"c", {"cur_season_year", "cur_season_seq", "cur_point", "cur_league_ref_id", "cur_league_group_id"}},
            {"r", {{2026, 1, 0, 1, 1}}}};
  }
  nlohmann::ordered_json league =
      nlohmann::ordered_json::parse(Text(sample_ / "login.json")).at("sync_data").at("/user").at("/league").at("");
  if (promotion_) {
    nlohmann::ordered_json& row = league.at("r").at(0);
    const size_t point = SampleTables::Col(league, "cur_point");
    const auto in = row.at(SampleTables::Col(league, "cur_league_ref_id")).get<int32_t>();
    // The points are set so that one more win reaches the next league. The seeded player's results
    // work this out for whichever player asks, from the league and points of the sample file.
    row.at(point) = accounts_.at(SamplePlayer::kSeedUserId)
                        .player->results->PointsOneWinBelowNextLeague(in, row.at(point).get<int32_t>());
  }
  return league;
}

// The log is copied while the lock is held, because the pointer leads into the stored matches,
// which another call may change once the lock is gone.
std::optional<std::vector<uint8_t>> SampleAnswers::ReplayOf(int64_t match_id) const {
  std::lock_guard hold(mutex_);
  const std::vector<uint8_t>* log = matches_->Replay(match_id);
  if (log == nullptr) return std::nullopt;
  return *log;
}

// Takes effect at the next login, where LoginReply reads the flag; a client already logged in sees
// nothing of it.
void SampleAnswers::SetTutorialQuestsDone(bool done) {
  std::lock_guard hold(mutex_);
  tutorial_quests_done_ = done;
}

void SampleAnswers::SetRookiePlayer(bool rookie) {
  std::lock_guard hold(mutex_);
  rookie_player_ = rookie;
}

// Besides the flag that SeedLeague reads, each present account's current hero is set one win short
// of its next edge. Switching it off clears the flag alone and leaves those hero records as they
// are. Accounts added later are not seeded here.
void SampleAnswers::SetPromotion(bool on) {
  std::lock_guard hold(mutex_);
  promotion_ = on;
  if (!on) return;
  for (auto& [id, account] : accounts_) {
    const nlohmann::ordered_json& game = account.player->cards->game_table();
    const auto hero = game.at("r").at(0).at(SampleTables::Col(game, "hero")).get<int32_t>();
    account.player->results->SeedOneWinShortOfAnEdge(hero);
  }
}

void SampleAnswers::SetSeasonEnd(bool ended) {
  std::lock_guard hold(mutex_);
  season_end_ = ended;
}

// The sample login as chosen: every tutorial quest counted complete for a
// returning player; league 1 of the rookie group with no points (the first
// regular league's cut-line) for a rookie; the shop record as the shop has it.
void SampleAnswers::SetChallengeSamples(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  challenge_on_ = on;
  // SetModes takes the full set of four, so each of these switches passes the other three along
  // unchanged. Accounts made later get the same set in AddAccount.
  for (auto& [id, account] : accounts_) account.player->SetModes({quests_on_, challenge_on_, practice_on_, story_on_});
}

void SampleAnswers::SetPracticeSamples(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  practice_on_ = on;
  for (auto& [id, account] : accounts_) account.player->SetModes({quests_on_, challenge_on_, practice_on_, story_on_});
}

void SampleAnswers::SetStorySamples(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  story_on_ = on;
  for (auto& [id, account] : accounts_) account.player->SetModes({quests_on_, challenge_on_, practice_on_, story_on_});
  // The story also changes reference tables, so the bundle is packed again; the other three
  // switches need no such step.
  PackRefData();
}

void SampleAnswers::SetQuestSamples(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  quests_on_ = on;
  for (auto& [id, account] : accounts_) account.player->SetModes({quests_on_, challenge_on_, practice_on_, story_on_});
}

// Switching it on sends each account back to the tutorial's first step. Switching it off keeps the
// steps reached, though the login no longer reports them. Accounts added while it is on start at
// step 0 too.
void SampleAnswers::SetNewPlayer(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  new_player_ = on;
  if (on) {
    for (auto& [id, account] : accounts_) account.player->tutorial_step_seq = 0;
  }
}

void SampleAnswers::SetTeamMatchOpen(bool open) {
  std::lock_guard<std::mutex> hold(mutex_);
  team_match_open_ = open;
}

void SampleAnswers::SetPlayersInGuild(bool in_guild) {
  std::lock_guard<std::mutex> hold(mutex_);
  players_in_guild_ = in_guild;
}

// The client's configuration and the server's status name the test-phase
// server; everything else of them is the sample's.
void SampleAnswers::SetTestPhase(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  const std::string config = "cdn/config/android_1.0.0.json";
  const std::string status = "cdn/server_status/" + std::string(kTestPhaseServer) + ".json";
  if (!on) {
    // Without these entries Get reads the files from the sample folder again. A body put under the
    // same two paths with SetFile goes with them.
    files_.erase(config);
    files_.erase(status);
    return;
  }
  // Read without filling in the base address: the text is kept with its mark, and Get replaces it
  // on serving, so a base set later still reaches it.
  nlohmann::ordered_json cfg = nlohmann::ordered_json::parse(ReadWhole(sample_ / config));
  for (auto& server : cfg["server_list"]) server["server_id"] = kTestPhaseServer;
  files_[config] = cfg.dump();
  // The sample's own status is the model; it is stored under the test-phase server's name, the
  // path a client asks for after reading that id in the configuration.
  nlohmann::ordered_json state = nlohmann::ordered_json::parse(ReadWhole(sample_ / "cdn/server_status/sample.json"));
  state["server_id"] = kTestPhaseServer;
  files_[status] = state.dump();
}

void SampleAnswers::SetEmailEvent(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  email_event_ = on;
}

void SampleAnswers::SetOldAccount(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  old_account_ = on;
}

void SampleAnswers::SetGameMaster(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  game_master_ = on;
}

void SampleAnswers::SetShowcase(const SampleShowcase& showcase) {
  std::lock_guard<std::mutex> hold(mutex_);
  showcase_ = showcase;
}

// The guilds take the time from the given function, so a caller can drive the chatter with a clock
// of its own.
void SampleAnswers::SetChatter(int64_t every_ms, std::function<int64_t()> clock) {
  std::lock_guard<std::mutex> hold(mutex_);
  guilds_->SetChatter(every_ms);
  guilds_->SetClock(std::move(clock));
}

// Tells the seeded player's step, not that of whoever logged in last.
int32_t SampleAnswers::tutorial_step_seq() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return accounts_.at(SamplePlayer::kSeedUserId).player->tutorial_step_seq;
}

// The tutorial battle saved as this stage is the first the new player wins:
// like every first win it brings a winner pack, in the first reward slot,
// and the key that opens it, which the lobby's next steps show and open.
void SampleAnswers::AddTutorialWinnerPack(nlohmann::ordered_json& user) {
  constexpr int32_t kRewardUnpackCardPack = 91;
  constexpr int32_t kPaymentUnpackKey = 70;
  constexpr int32_t kNormalCardPack = 1;
  nlohmann::ordered_json& game = user["/game"][""];
  // A login brings a wallet table that only gains a column. The reply to a saved step has none
  // yet, so a table with no columns and one empty row is made first; after the two pushes below it
  // holds the key column and one cell.
  if (!game.contains("c")) game = {{"c", nlohmann::ordered_json::array()}, {"r", {nlohmann::ordered_json::array()}}};
  game["c"].push_back("unpack_key");
  // Every row gets a cell for the new column, since cells are matched to columns by position.
  for (auto& row : game["r"]) row.push_back(1);
  // Slot 1 holds the pack, and the price of opening it is one key, the one just added to the
  // wallet.
  user["/match"]["/reward"]["/slot"][""] = {
      {"c", {"slot_id", "reward_type", "reward_ref_id", "payment_type", "payment_value"}},
      {"r", {{1, kRewardUnpackCardPack, kNormalCardPack, kPaymentUnpackKey, 1}}}};
}

// Kept for accounts that come later as well, which AddAccount gives the same key.
void SampleAnswers::SetStoreKey(const std::string& public_pem) {
  std::lock_guard<std::mutex> hold(mutex_);
  store_key_ = public_pem;
  for (auto& [id, account] : accounts_) account.player->shop->SetStoreKey(public_pem);
}

// Builds the whole login on top of login.json: the sample's fields stay unless a part of the
// player or a switch writes over them. The order counts where two steps touch the same table. It
// expects mutex_ held and the account's session already drawn.
std::shared_ptr<MsgPackMessage> SampleAnswers::LoginReply(const Account& account) const {
  const SamplePlayer& player = *account.player;
  nlohmann::ordered_json login = nlohmann::ordered_json::parse(Text(sample_ / "login.json"));
  login["client_id"] = player.user_id();
  login["session_id"] = account.session;
  // A purchase the server refused (a transaction granted before, delivered
  // again because its confirmation was lost) is closed in the store.
  login["force_complete"] = 1;
  // The wallet and the cards as the player's calls left them.
  login["sync_data"]["/user"]["/game"][""] = player.cards->game_table();
  login["sync_data"]["/user"]["/card"][""] = player.cards->card_table();
  if (new_player_) {
    // The tutorial row's first cell is the step and its second the finished quests, the same two
    // columns the reply to a saved step carries.
    for (auto& row : login["sync_data"]["/user"]["/tutorial"][""]["r"]) row[0] = player.tutorial_step_seq;
    // Back before the pack is opened: it waits in its slot.
    if (player.tutorial_step_seq == kFirstWinnerPackStage) AddTutorialWinnerPack(login["sync_data"]["/user"]);
  }
  if (tutorial_quests_done_) {
    for (auto& row : login["sync_data"]["/user"]["/tutorial"][""]["r"]) row[1] = 99;
  }
  // The league as the player's results left it, its card-pack points and
  // its heroes' records and edges.
  login["sync_data"]["/user"]["/league"][""] = SeedLeague();
  player.results->AddToLogin(login["sync_data"]["/user"]);
  if (season_end_) {
    const nlohmann::ordered_json end = nlohmann::ordered_json::parse(Text(sample_ / "season_end.json"));
    // The league season (type 1) and the challenge one (type 2) end soon.
    for (auto& row : login["season_seq"]["r"]) {
      // The season's type sits in a table of its own inside the row's first cell, so it takes two
      // more steps to read.
      const int type = row[0]["r"][0][0].get<int>();
      if (type == 1) row[1] = end["league_remain_tick"];
      if (type == 2) row[1] = end["challenge_remain_tick"];
    }
    login["sync_data"]["/user"]["/league"]["/record"] = end["league_record"];
  }
  // The 3v3 row, looked at again in an hour.
  login["client_match_schedule"] = {
      {"c", {"match_type", "status", "next_refresh_remian_time_tick", "array_next_schedule_remain_time_tick"}},
      {"r", {{kTeamMatchType, team_match_open_ ? 1 : 0, kScheduleRefreshMs, nlohmann::ordered_json::array()}}}};
  if (game_master_) login["user_grade"] = kGameMasterGrade;
  // The e-mail event (trigger 1) runs from now for a day.
  if (email_event_) {
    login["client_event_trigger"] = {{"c", {"id", "begin_time_tick", "end_time_tick"}},
                                     {"r", {{kEmailEventTrigger, 0, kEmailEventMs}}}};
  }
  player.quests->AddToLogin(login["sync_data"]["/user"]);
  player.settings->AddToLogin(login["sync_data"]["/user"]);
  player.wardrobe->AddToLogin(login["sync_data"]["/user"]);
  login["client_emoticon"] = player.wardrobe->SaleWindows();
  player.skills->AddToLogin(login["sync_data"]["/user"]);
  player.trophies->AddToLogin(login["sync_data"]["/user"]);
  // A guild member's client knows its guild from the login on (its 3v3
  // room, its chat).
  guilds_->SetPlayer(player.user_id(), player.name());
  if (nlohmann::ordered_json guild = guilds_->LoginSync(); !guild.is_null()) {
    login["sync_data"]["/user"]["/guild"] = std::move(guild);
  }
  // The guild's notices wait for the login of a player whose client polls
  // no chat (one outside every guild); taken, they are not told twice.
  if (nlohmann::ordered_json notices = guilds_->TakeNotices(player.user_id()); !notices.is_null()) {
    login["sync_data"]["/user"]["/notify"][""] = std::move(notices);
  }
  player.shop->AddToLogin(login);
  // The showcase comes after the shop has written its part and takes the crown step from the
  // shop's own state, so it can lay its changes over both.
  showcase_.PatchLogin(login, player.shop->State().at("crown_step").get<int32_t>());
  player.roulette->AddToLogin(login);
  // These three are null for a player whose mode is off, and the login then keeps what login.json
  // has for them.
  if (player.challenge) player.challenge->AddToLogin(login);
  if (player.practice) player.practice->AddToLogin(login);
  if (player.story) player.story->AddToLogin(login);
  return ReplyJson::Pack(login);
}

// Accepts or declines a guild invitation kept in the mailbox. The guild acts on its current
// player, which Built has set to the one answering.
std::shared_ptr<MsgPackMessage> SampleAnswers::AnswerInvitation(const MsgPackMessage& request, SamplePlayer& player) {
  const int64_t slot = request.getLong("slot_id");
  const std::optional<int64_t> guild = player.mail->InvitationGuild(slot);
  if (!guild) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "no guild invitation in that slot");
  const MsgPackValue* accept = request.get("accept");
  // Only a stored boolean true accepts. A missing field or a value of another type counts as
  // declining.
  const bool accepted = accept != nullptr && accept->Get<bool>() != nullptr && *accept->Get<bool>();
  nlohmann::ordered_json sync = nlohmann::ordered_json::object();
  if (accepted) {
    // Joining comes before the mail is taken, so a guild that refuses the player leaves the
    // invitation in its slot for another try.
    if (std::optional<std::string> refused = guilds_->Admit(*guild, sync)) {
      return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, *refused);
    }
  }
  // The slot was found to hold an invitation above, so the value is there to be read. The mark is
  // 2 for accepted and 1 for declined.
  sync["/user"]["/mail"][""] = *player.mail->Take(slot, accepted ? 2 : 1);
  return ReplyJson::Pack({{"sync_data", sync}});
}

std::shared_ptr<MsgPackMessage> SampleAnswers::Invite(const MsgPackMessage& request, SamplePlayer& player) {
  // Asks about the guilds' current player, which Built set to the caller just before.
  const std::optional<int64_t> guild = guilds_->GuildOfPlayer();
  if (!guild) return ReplyJson::Refusal(SampleGuilds::kGuildClosed, "not in a guild");
  const int64_t target = request.getLong("target_user_id");
  // The sample's other players are nobody's to reach: the invitation
  // leaves, and nothing of the inviting player changes.
  if (SamplePlayer* invited = FindPlayer(target); invited != nullptr && invited != &player) {
    if (guilds_->GuildOf(target)) return ReplyJson::Refusal(SampleGuilds::kGuildClosed, "the player is in a guild");
    invited->mail->AddInvitation(*guild, player.user_id());
  }
  return ReplyJson::Pack(nlohmann::ordered_json::parse(R"({"sync_data":{}})"));
}

// The chat poll, with the copies the guild's members gave the player since
// the last poll: into the player's cards, synced with the rows.
std::shared_ptr<MsgPackMessage> SampleAnswers::Poll(const MsgPackMessage& request, SamplePlayer& player) {
  // The guilds' part of the poll comes first, and the gift rows are laid into the same tree so the
  // client gets both in one sync.
  nlohmann::ordered_json sync = guilds_->Poll(request);
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  // TakeGiven hands the copies over to the player's cards, and AddCopies returns the row each card
  // now has. Two gifted cards make two rows in the sync, not the whole collection.
  for (const auto& [card, count] : guilds_->TakeGiven(player.user_id())) rows.push_back(player.cards->AddCopies(card, count));
  if (!rows.empty()) sync["/user"]["/card"][""] = {{"c", player.cards->card_table().at("c")}, {"r", rows}};
  return ReplyJson::Pack({{"sync_data", sync}});
}

// Serves the calls about played matches. Logs reported to this server are looked at first and the
// sample's battle log answers for the rest. A null from it means the call is none of its own, and
// Built goes on to the next handler.
std::shared_ptr<MsgPackMessage> SampleAnswers::Matches(int32_t message_id, const MsgPackMessage& request,
                                                      SamplePlayer& player) {
  if (message_id == MessageID::MatchLog_Write) {
    const nlohmann::ordered_json& game = player.cards->game_table();
    // The reporter's name for the entry is not needed here; its id, its guild's name and the icon
    // from the first wallet row are.
    const SampleMatches::Reporter reporter = {
        player.user_id(), guilds_->GuildNameOf(player.user_id()),
        static_cast<int32_t>(SampleTables::Whole(game.at("r").at(0).at(SampleTables::Col(game, "player_icon"))))};
    // A report keeps the battle log's entry and the replay; it grants
    // nothing: a result is paid only as the match server decided it.
    return matches_->Report(request, reporter, NowMs());
  }
  if (message_id == MessageID::MatchLog_Query3) {
    // The entries reported for the asked user go along, so real matches and the sample's can stand
    // in one list. The user asked about may be someone other than the caller.
    return battle_log_->Answer(message_id, request, matches_->Entries(request.getLong("user_id")));
  }
  if (message_id == MessageID::MatchLog_QueryReplay) {
    const int64_t match_id = request.getLong("match_id");
    if (const std::vector<uint8_t>* log = matches_->Replay(match_id)) {
      nlohmann::ordered_json table = {{"c", {"user_id", "match_id", "replay_data"}}, {"r", nlohmann::ordered_json::array()}};
      // The log is bytes and the table is JSON, so it is carried as Base64, and the match id is
      // written as text.
      table["r"].push_back({request.getLong("user_id"), std::to_string(match_id), EncodeBase64(*log)});
      auto reply = std::make_shared<MsgPackMessage>();
      reply->put(NetConst::Message_Result, MsgPackValue(NetConst::Result_OK));
      // The table travels as one string holding JSON, not as a nested record, so this reply is put
      // together by hand instead of through ReplyJson.
      reply->put("replay_data", MsgPackValue(table.dump()));
      return reply;
    }
  }
  return battle_log_->Answer(message_id, request);
}

std::shared_ptr<MsgPackMessage> SampleAnswers::ShareReplay(const MsgPackMessage& request) {
  const int64_t owner = request.getLong("target_user_id");
  const int64_t match_id = request.getLong("match_id");
  // Looked up from the most specific to the most general: matches reported here, then the sample's
  // battle log, then its list of replays. The first that knows the match gives the entry.
  std::optional<nlohmann::ordered_json> entry = matches_->Entry(owner, match_id);
  if (!entry) entry = battle_log_->EntryOf(static_cast<int32_t>(owner), match_id);
  if (!entry) entry = replays_->EntryOf(match_id);
  // A player outside a guild hears of that before hearing that the match is unknown, since there
  // is no chat to share into in either case.
  if (!guilds_->GuildOfPlayer()) return ReplyJson::Refusal(SampleGuilds::kGuildClosed, "not in a guild");
  if (!entry) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_MATCH_ID, "no such match");
  return guilds_->ShareResult(request, std::move(*entry));
}

// Finds an account by user id or by platform id and tells when it last logged in.
std::shared_ptr<MsgPackMessage> SampleAnswers::LastLogin(int32_t message_id, const MsgPackMessage& request) {
  const SamplePlayer* found = nullptr;
  if (message_id == MessageID::USerLastLoginTimeByUserID) {
    found = FindPlayer(request.getLong("user_id"));
  } else {
    const std::string pid = TextField(request, "pid");
    const int64_t type = request.getLong("pid_type");
    for (const auto& [id, account] : accounts_) {
      // Both the id and its type have to agree, as the same text may be used under two types. An
      // empty id matches nobody, though accounts without one hold an empty string too.
      if (!pid.empty() && account.pid == pid && account.pid_type == type) found = account.player.get();
    }
  }
  if (found == nullptr) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "no such account");
  // Logins are stored in whole seconds and the client wants milliseconds: 1700000000 becomes
  // 1700000000000.
  return ReplyJson::Pack({{"latest_login_tick", found->settings->last_login_s() * 1000}});
}

// Friends are found through social ids, so the accounts that have one are listed with their
// present name, level and points, and the friends' sample answers with that list. A null reply
// means the call was not about friends.
std::shared_ptr<MsgPackMessage> SampleAnswers::Friends(int32_t message_id, const MsgPackMessage& request) const {
  std::vector<SampleFriends::Known> known;
  for (const auto& [id, account] : accounts_) {
    if (account.social_id.empty()) continue;
    const SamplePlayer& player = *account.player;
    known.push_back({account.social_id, id, player.name(), player.castle_level(), player.results->league_point(),
                     guilds_->GuildNameOf(id), account.push_token});
  }
  return friends_->Answer(message_id, request, known);
}

// Picks the reply for a call of a logged-in player. Most handlers return null for a message that
// is not theirs, so the order decides who gets one that two of them know. The switch at the end
// takes what is left, and its default answers with an empty success. The caller holds mutex_.
std::shared_ptr<MsgPackMessage> SampleAnswers::Built(const MsgPackMessage& request, SamplePlayer& player) {
  const auto id = static_cast<int32_t>(request.getLong(NetConst::Message_ID));
  // Must come before any guild code: Invite, Poll, ShareReplay and the guilds' own answers act on
  // the current player and not on an argument.
  guilds_->SetPlayer(player.user_id(), player.name());
  // The modes are asked first, so a player who has one gets its answers instead of the sample's
  // plain ones further down. Without the mode the pointer is null and the call moves on.
  if (player.challenge) {
    if (std::shared_ptr<MsgPackMessage> run = player.challenge->Answer(id, request)) return run;
  }
  if (player.practice) {
    if (std::shared_ptr<MsgPackMessage> practice = player.practice->Answer(id, request)) return practice;
  }
  if (player.story) {
    if (std::shared_ptr<MsgPackMessage> story = player.story->Answer(id, request)) return story;
  }
  if (id == MessageID::Guild_Invite_Req) return Invite(request, player);
  if (id == MessageID::Guild_Chat_Recv) return Poll(request, player);
  if (id == MessageID::Guild_Replay_Share) return ShareReplay(request);
  if (id == MessageID::UserLastLoginTimeByPID || id == MessageID::USerLastLoginTimeByUserID) return LastLogin(id, request);
  if (id == MessageID::Mail_Claim) return ClaimMail(request, player);
  // The bind shares its id with the research's completion, which names a
  // slot (SampleNotOffered).
  if (id == MessageID::BindAccount && !request.contains(NetConst::Message_SlotID)) return BindAccount(request, player);
  // Does not answer the query: the due days are put into the mailbox, and the mail handler further
  // down then lists them in this same reply.
  if (id == MessageID::Mail_Query) MailDueBoardDays(player, NowMs());
  if (id == MessageID::LinkDevice_GenerateCode) {
    const int64_t now = NowMs();
    const std::string code = player.settings->IssueLink(now);
    // The client is told how long the code still runs rather than when it ends, so its clock need
    // not agree with the server's.
    return ReplyJson::Pack({{"link_code", code}, {"link_code_expire_remain_tick", player.settings->link_expires_ms() - now}});
  }
  // A new device names the code an old one was issued: found, it reads the
  // account's game row; linked, the new device takes that account over (its
  // own account keeps no device) and the code is spent. An unknown code, or
  // the device's own, is refused INVALID_PARAM, an expired one
  // INVALID_CONDITION, as the device-link screen reads them.
  if (id == MessageID::LinkDevice_FindCode || id == MessageID::LinkDevice_Link) {
    const MsgPackValue* value = request.get("link_code");
    const std::string* code = value != nullptr ? value->Get<std::string>() : nullptr;
    const int64_t now = NowMs();
    Account* from = nullptr;
    Account* mine = nullptr;
    SampleSettings::Link found = SampleSettings::Link::kNone;
    // One pass finds two accounts: the caller's own, by its player, and the one whose code was
    // named. An expired code is found as well, which lets it be refused differently from an
    // unknown one. Without a code no account matches.
    for (auto& [id, account] : accounts_) {
      if (account.player.get() == &player) mine = &account;
      const SampleSettings::Link link = code != nullptr ? account.player->settings->LinkOf(*code, now) : found;
      if (link != SampleSettings::Link::kNone) {
        from = &account;
        found = link;
      }
    }
    if (from == nullptr || from == mine || mine == nullptr) {
      return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "no such link code");
    }
    if (found == SampleSettings::Link::kExpired) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, "expired");
    // Finding a code changes nothing: it shows whose account it is and leaves the code usable for
    // the link that follows.
    if (request.getLong(NetConst::Message_ID) == MessageID::LinkDevice_FindCode) {
      std::shared_ptr<UserGameData> data = SampleAccountBinds::GameData(*from->player);
      auto reply = std::make_shared<MsgPackMessage>();
      reply->put(NetConst::Message_Result, MsgPackValue(NetConst::Result_OK));
      reply->put("export_user_data", MsgPackValue::Record(data));
      reply->put("export_user_latest_login_time", MsgPackValue(from->player->settings->last_login_s()));
      return reply;
    }
    // The device's id moves to the old account and is cleared on the other, so one account holds
    // it. Both sessions are ended, and the device's next login finds the old account by its id.
    // The copy has to come before the clear.
    from->uuid = mine->uuid;
    from->session = 0;
    from->player->settings->SpendLink();
    mine->uuid.clear();
    mine->session = 0;
    return ReplyJson::Pack({{"sync_data", nlohmann::ordered_json::object()}});
  }
  if (id == MessageID::Guild_Create_Establish) {
    // A price in anything but gold is refused here, before the guilds are asked, because the
    // founding is charged to the wallet's game table.
    if (founding_payment_type_ != SampleRewards::kGold) {
      return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_REFERENCES, "the founding's price is of no wallet");
    }
    return guilds_->Found(request, founding_payment_amount_, player.cards->game_table());
  }
  // A donation gives one of the donor's copies and pays the donor its reward.
  if (id == MessageID::Guild_CardSupport_Response) {
    // The payment is handed over as a function: the guilds decide on the donation and know the
    // card, while the donor's cards and the reply are filled in from here.
    return guilds_->Donate(request, [this, &player](int32_t card, nlohmann::ordered_json& reply) {
      return donations_->Pay(card, *player.cards, reply);
    });
  }
  if (std::shared_ptr<MsgPackMessage> guild = guilds_->Answer(id, request)) {
    // Guild room calls still need their match on the match server; for all others this hands the
    // answer straight back.
    return GuildRoomMatch(id, request, player, std::move(guild));
  }
  if (std::shared_ptr<MsgPackMessage> mail = player.mail->Answer(id, request)) return mail;
  if (std::shared_ptr<MsgPackMessage> cards = player.cards->Answer(id, request)) return cards;
  if (std::shared_ptr<MsgPackMessage> quests = player.quests->Answer(id, request)) return quests;
  if (std::shared_ptr<MsgPackMessage> friends = Friends(id, request)) return friends;
  if (std::shared_ptr<MsgPackMessage> account = player.account->Answer(id, request)) return account;
  if (std::shared_ptr<MsgPackMessage> settings = player.settings->Answer(id, request)) return settings;
  if (std::shared_ptr<MsgPackMessage> wardrobe = player.wardrobe->Answer(id, request)) return wardrobe;
  if (std::shared_ptr<MsgPackMessage> skills = player.skills->Answer(id, request)) return skills;
  if (id == MessageID::Guild_Invite_Ack) return AnswerInvitation(request, player);
  // The hero-win rankings of the trophies, before the other rankings.
  if (id == MessageID::RankingPoint) {
    // The trophies are asked here for this one message and once more further down for their
    // others. A ranking they do not know falls through to the general rankings.
    if (std::shared_ptr<MsgPackMessage> heroes = player.trophies->Answer(id, request)) return heroes;
  }
  if (std::shared_ptr<MsgPackMessage> ranks = SampleRankings().Answer(id, request)) return ranks;
  std::optional<SampleProfiles::Live> live;
  if (SamplePlayer* other = FindPlayer(request.getLong("user_id"))) {
    const int64_t asked = request.getLong("user_id");
    // Points at the other player's tables instead of copying them. They stay valid because the
    // profile is made within this call, under the lock.
    live = SampleProfiles::Live{&other->cards->game_table(), &other->cards->card_table(),
                                guilds_->GuildOf(asked).value_or(0), asked == SamplePlayer::kSeedUserId};
  }
  if (std::shared_ptr<MsgPackMessage> profile = profiles_->Answer(id, request, live)) return profile;
  if (std::shared_ptr<MsgPackMessage> shop = player.shop->Answer(id, request)) return shop;
  if (std::shared_ptr<MsgPackMessage> spin = player.roulette->Answer(id, request)) return spin;
  if (std::shared_ptr<MsgPackMessage> log = Matches(id, request, player)) return log;
  if (std::shared_ptr<MsgPackMessage> replays = replays_->Answer(id, request)) return replays;
  if (std::shared_ptr<MsgPackMessage> trophies = player.trophies->Answer(id, request)) return trophies;
  // Asked after all handlers that can really answer, so it refuses only what they have left over.
  if (std::shared_ptr<MsgPackMessage> refused = SampleNotOffered::Answer(id, request)) return refused;
  switch (request.getLong(NetConst::Message_ID)) {
    case MessageID::CheckLicense:
      return FromFile("consent_" + consent_ + ".json");
    // The day's notices only when the run asks for them (an override).
    case MessageID::Notice_Query:
      return SampleNotices::NoneToday();
    case MessageID::Match_Request:
      return MatchRequest(request, player);
    case MessageID::Match_WaitingRoomCreateByGuild:
      return CreateWaitingRoom(request, player);
    case MessageID::PrivateMatch_CreateRoom:
    case MessageID::PrivateMatch_JoinRoom:
    case MessageID::PrivateMatch_CancelRoom:
      return PrivateRoom(static_cast<int32_t>(request.getLong(NetConst::Message_ID)), request, player);
    case MessageID::Firebase_RegisterToken:
      for (auto& [id, account] : accounts_) {
        // Built is given the player and not its account, so the account is found by comparing the
        // player's address.
        if (account.player.get() == &player) account.push_token = TextField(request, "firebase_token");
      }
      return ReplyJson::Pack(nlohmann::ordered_json::object());
    case MessageID::Friend_InviteFriendshipMatch:
    case MessageID::Friend_QueryFriendshipMatch:
    case MessageID::Friend_DenyFriendshipMatch:
    case MessageID::Friend_CancelFriendshipMatch:
      return FriendshipMatch(static_cast<int32_t>(request.getLong(NetConst::Message_ID)), request, player);
    // Two card packs of two pages each, whatever gacha was bought.
    case MessageID::CardPackGacha_Buy:
      return FromFile("card_pack_gacha.json");
    // A new player's tutorial progress: kept for the next login, synced back.
    case MessageID::TutorialStepSequence_Save:
      // The step is kept for a new player only; otherwise the save succeeds and the stored step
      // stays as it was.
      if (new_player_) {
        player.tutorial_step_seq = static_cast<int32_t>(request.getLong("seq"));
        nlohmann::ordered_json reply;
        reply["sync_data"]["/user"]["/tutorial"][""] = {{"c", {"step_seq", "quest_complete"}},
                                                        {"r", {{player.tutorial_step_seq, 0}}}};
        // The same pack LoginReply shows at this stage, so a client that stays connected and one
        // that logs in again see the same slot.
        if (player.tutorial_step_seq == kFirstWinnerPackStage) AddTutorialWinnerPack(reply["sync_data"]["/user"]);
        return ReplyJson::Pack(reply);
      }
      return ReplyJson::Pack(nlohmann::ordered_json::parse(R"({"sync_data":{}})"));
    case MessageID::Match_Reward_Get:
      return OpenRewardSlot(request, player);
    // A key bought with rubies and the refill shortened after a video.
    case MessageID::UnpackKey_GetNow:
      return ReplyJson::Pack(nlohmann::ordered_json::parse(Text(sample_ / "winner_pack.json"))["unpack_key"]);
    case MessageID::Ad_Reduce_KeyRefillTime:
      return ReplyJson::Pack(nlohmann::ordered_json::parse(Text(sample_ / "winner_pack.json"))["reduce_key"]);
    case MessageID::TimeBasedContent_Refresh:
      if (season_end_) {
        // The client sends the content bits as an unsigned 32-bit number.
        const MsgPackValue* value = request.get("value");
        const uint32_t* bits = value != nullptr ? value->Get<uint32_t>() : nullptr;
        const int64_t bit = bits != nullptr ? *bits : request.getLong("value");
        const nlohmann::ordered_json end = nlohmann::ordered_json::parse(Text(sample_ / "season_end.json"));
        // Compared as a whole, not bit by bit: 0x2 gets the league's reply and 0x40 the
        // challenge's, while a request with both, 0x42, goes on to the plain refresh.
        if (bit == 0x2) return ReplyJson::Pack(end["league_reply"]);
        if (bit == 0x40) return ReplyJson::Pack(end["challenge_reply"]);
      }
      // A refreshed content's next change a day away.
      return FromFile("time_based.json");
    // A milestone claim: the milestone's record completed (its point is its slot).
    case MessageID::CompleteMilestoneByLeague: {
      const int64_t point = request.getLong("league_point");
      nlohmann::ordered_json reply = nlohmann::ordered_json::parse(R"({"sync_data":{"/user":{"/milestone":{"/league":{"":
          {"c":["slot_id","league_point","complete"],"r":[]}}}}}})");
      // The slot number is the point plus one: a claim for 100 points completes slot 101.
      reply["sync_data"]["/user"]["/milestone"]["/league"][""]["r"].push_back({point + 1, point, true});
      return ReplyJson::Pack(reply);
    }
    default:
      // Every other call of the sample player succeeds with nothing to sync.
      return ReplyJson::Pack(nlohmann::ordered_json::parse(R"({"sync_data":{}})"));
  }
}

// The call is recorded before it is answered, so requests that end in a refusal are in the list as
// well.
std::shared_ptr<MsgPackMessage> SampleAnswers::Call(const MsgPackMessage& request) {
  Note(request);
  return Answer(request);
}

// Keeps a copy of each request for requests(), bounded by total size. The oldest go first: if the
// bound were 100 bytes, requests of 60, 30 and 50 would make 140, and dropping the 60 leaves 80.
void SampleAnswers::Note(const MsgPackMessage& request) {
  auto copy = std::make_shared<MsgPackMessage>(request);
  // Copying and measuring happen before the lock is taken, so a large request does not hold up
  // other calls.
  const size_t bytes = request.Write().size();
  std::lock_guard hold(mutex_);
  requests_.push_back({std::move(copy), bytes});
  recorded_bytes_ += bytes;
  // The newest request stays even if it is larger than the bound by itself, which keeps the last
  // call readable.
  while (recorded_bytes_ > kRecordedRequestBytes && requests_.size() > 1) {
    recorded_bytes_ -= requests_.front().bytes;
    requests_.pop_front();
  }
}

std::shared_ptr<MsgPackMessage> SampleAnswers::Answer(const MsgPackMessage& request) {
  // A request that fails this check reaches neither an override nor a player, and needs no lock to
  // be turned away.
  if (std::optional<std::string> problem = SampleRequestCheck::Problem(request)) {
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, *problem);
  }
  // The override is copied out under the lock and run without it, so it may call this object's own
  // methods, and replacing it in the meantime does not pull it away.
  Reply override;
  {
    std::lock_guard hold(mutex_);
    if (auto it = overrides_.find(static_cast<int32_t>(request.getLong(NetConst::Message_ID))); it != overrides_.end()) {
      override = it->second;
    }
  }
  if (override) {
    // An override may return null to pass, and the call then gets its ordinary answer.
    if (std::shared_ptr<MsgPackMessage> reply = override(request)) return reply;
  }
  std::lock_guard hold(mutex_);
  return Kept(request);
}

namespace {

// Calls a client sends before its login, which read and change no player.
bool BeforeLogin(int64_t message_id) {
  return message_id == MessageID::CheckLicense || message_id == MessageID::ChangeAgreement ||
         message_id == MessageID::LCID_Changed || message_id == MessageID::Client_Log ||
         message_id == MessageID::Client_Log_Statistics;
}

// ApplyLocked cuts this prefix off again to get the user id back, so both ends have to use the
// same one.
constexpr const char* kAccountPrefix = "player-";

// The name an account has in the store: the seeded player is "sample", and any other, say id 42,
// is "player-42".
std::string StoreAccount(int64_t user_id) {
  return user_id == SamplePlayer::kSeedUserId ? "sample" : kAccountPrefix + std::to_string(user_id);
}

}  // namespace

// Makes the player of an account, creating the entry if there is none. An existing entry keeps its
// device and session; only the player is replaced. The returned reference stays good when more
// accounts are added, as map entries do not move.
SampleAnswers::Account& SampleAnswers::AddAccount(int64_t user_id, const std::string& given_name) {
  Account& account = accounts_[user_id];
  std::string name = given_name;
  if (name.empty() && user_id != SamplePlayer::kSeedUserId) name = "Player " + std::to_string(user_id);
  account.player = std::make_unique<SamplePlayer>(data_, user_id, name);
  // A new player takes over the switches as they stand now, since the setters reach only the
  // accounts present when they are called.
  account.player->SetModes({quests_on_, challenge_on_, practice_on_, story_on_});
  account.player->shop->SetStoreKey(store_key_);
  if (new_player_) account.player->tutorial_step_seq = 0;
  return account;
}

// Gives null for an id without an account. The player belongs to accounts_, so the pointer is good
// only while mutex_ is held and the account exists.
SamplePlayer* SampleAnswers::FindPlayer(int64_t user_id) {
  auto it = accounts_.find(user_id);
  return it != accounts_.end() ? it->second.player.get() : nullptr;
}

// Finds the account for the device's id, or gives the device one, and starts a new session on it.
// The caller holds mutex_ and has checked the bound on accounts.
SampleAnswers::Account& SampleAnswers::LogIn(const MsgPackMessage& request) {
  const std::string uuid = TextField(request, "uuid");
  Account* found = nullptr;
  for (auto& [id, account] : accounts_) {
    if (!uuid.empty() && account.uuid == uuid) found = &account;
  }
  if (found == nullptr) {
    // The first device takes the seeded player; every other gets its own.
    Account& seed = accounts_.at(SamplePlayer::kSeedUserId);
    // A login without a device id plays as the seeded player but does not claim it, so the next
    // device with an id can still take it.
    if (uuid.empty()) {
      found = &seed;
    } else {
      // The seeded player is free as long as it has no device id, which is also the case after a
      // device link has cleared it.
      found = seed.uuid.empty() ? &seed : &AddAccount(next_user_id_++);
      found->uuid = uuid;
    }
  }
  // The optional fields are taken over only when they are present, so a login that leaves one out
  // does not erase what an earlier one gave.
  if (const std::string social = TextField(request, "fb_id"); !social.empty()) found->social_id = social;
  if (const std::string token = TextField(request, "firebase_token"); !token.empty()) found->push_token = token;
  if (const std::string pid = TextField(request, "pid"); !pid.empty()) {
    found->pid = pid;
    found->pid_type = static_cast<int32_t>(request.getLong("pid_type"));
  }
  // A new session each login: the account's earlier one ends.
  static std::random_device random;
  // Starts at 1 because session 0 stands for none in PlayerOf and VouchLocked.
  std::uniform_int_distribution<int32_t> pick(1, INT32_MAX);
  // Draws again while the number is in use by any account: PlayerOf looks a call's account up by
  // the session alone, so two accounts must not share one.
  for (int32_t session = pick(random);; session = pick(random)) {
    bool taken = false;
    for (const auto& [id, account] : accounts_) taken = taken || account.session == session;
    if (!taken) {
      found->session = session;
      break;
    }
  }
  return *found;
}

// Finds the player a call speaks for, or null when its session is unknown, which Kept answers with
// an invalid session.
SamplePlayer* SampleAnswers::PlayerOf(const MsgPackMessage& request) {
  const int64_t session = request.getLong(NetConst::Message_SessionID);
  Account& seed = accounts_.at(SamplePlayer::kSeedUserId);
  // Until a device logs in there is only the seeded player, whatever a call
  // names (the in-process tests' calls); a call before the login reads no
  // player.
  if (seed.uuid.empty() && accounts_.size() == 1) return seed.player.get();
  if (session == 0) return BeforeLogin(request.getLong(NetConst::Message_ID)) ? seed.player.get() : nullptr;
  const int64_t client = request.getLong(NetConst::Message_ClientID);
  for (auto& [id, account] : accounts_) {
    if (account.session != session) continue;
    // A client id of 0 is taken as not named and the session is enough. A named one has to be the
    // account's own, so a session does not work together with another player's id.
    return client == 0 || client == id ? account.player.get() : nullptr;
  }
  return nullptr;
}

// Runs one call as a unit: a snapshot, the reply, then the save. If the reply throws or the save
// fails, the state goes back to the snapshot, provided a store is attached. The caller holds
// mutex_ throughout, so calls are handled one after another.
std::shared_ptr<MsgPackMessage> SampleAnswers::Kept(const MsgPackMessage& request) {
  // A snapshot turns the whole state into text, so it is taken only when there is a store to
  // compare it for.
  const std::map<std::string, std::string> before = store_ != nullptr ? SnapshotLocked() : std::map<std::string, std::string>{};
  std::shared_ptr<MsgPackMessage> reply;
  try {
    if (request.getLong(NetConst::Message_ID) == MessageID::Login) {
      // Devices beyond the bound get no account: logins of ever new device
      // ids never grow the server without end.
      constexpr size_t kMaxAccounts = 1000;
      const std::string uuid = TextField(request, "uuid");
      // No device id counts as known because LogIn gives such a login the seeded player and adds
      // no account. Devices that already have an account can still log in when the bound of 1000
      // is reached.
      bool known = uuid.empty();
      for (const auto& [id, held] : accounts_) known = known || held.uuid == uuid;
      if (!known && accounts_.size() >= kMaxAccounts) {
        return ReplyJson::Refusal(NetConst::ErrorCode::REACH_TO_LIMIT, "no room for another account");
      }
      Account& account = LogIn(request);
      if (players_in_guild_ && !guilds_->GuildOf(account.player->user_id())) {
        // Admit works on the guilds' current player, so it has to be set first. The sync it fills
        // is dropped, because LoginReply reports the guild in full.
        guilds_->SetPlayer(account.player->user_id(), account.player->name());
        nlohmann::ordered_json ignored = nlohmann::ordered_json::object();
        guilds_->Admit(SampleGuilds::kSampleGuild, ignored);
      }
      // The copies guild mates gave while the player was away.
      for (const auto& [card, count] : guilds_->TakeGiven(account.player->user_id())) {
        account.player->cards->AddCopies(card, count);
      }
      account.player->settings->set_last_login_s(NowMs() / 1000);
      reply = LoginReply(account);
    } else if (SamplePlayer* player = PlayerOf(request)) {
      reply = Built(request, *player);
    } else {
      return ReplyJson::Refusal(NetConst::ErrorCode::CLIENT_SESSION_INVALID, "no such session");
    }
  } catch (const std::exception& e) {
    // A call that fails half-way leaves nothing behind.
    if (store_ != nullptr) RestoreLocked(before);
    // Matches reported during the failed call are taken from the pending list and dropped, or the
    // next call's Commit would save them.
    matches_->Forget(matches_->TakePending());
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, e.what());
  }
  if (std::optional<std::string> failed = Commit(before, matches_->TakePending())) {
    return ReplyJson::Refusal(NetConst::ErrorCode::DB_FAIL, *failed);
  }
  return reply;
}

// Saves what differs from the given snapshot together with the newly reported matches. Returns
// nothing on success or without a store, and the error's text when saving failed, after putting
// the state back.
std::optional<std::string> SampleAnswers::Commit(const std::map<std::string, std::string>& before,
                                                 const std::vector<SampleStore::Match>& reported) {
  if (store_ == nullptr) return std::nullopt;
  std::map<std::string, SampleStore::Parts> changed;
  for (const auto& [key, text] : SnapshotLocked()) {
    auto was = before.find(key);
    // Parts are compared as text. If a call changed the guilds alone, the store gets just that
    // part under "world"; an account new since the snapshot is sent with all its parts.
    if (was != before.end() && was->second == text) continue;
    const auto [account, part] = StoreKey(key);
    changed[account][part] = text;
  }
  try {
    store_->Save(changed, reported);
  } catch (const std::exception& e) {
    RestoreLocked(before);
    // The matches are not part of the snapshot, so putting the state back does not remove them and
    // they are dropped on their own.
    matches_->Forget(reported);
    return e.what();
  }
  return std::nullopt;
}

// Splits a snapshot's key into the store's account and part. "player-42/x" gives "player-42" and
// "x"; "guilds" and "accounts" belong to "world"; any other key without a slash is a part of the
// seeded player.
std::pair<std::string, std::string> SampleAnswers::StoreKey(const std::string& key) {
  if (const size_t slash = key.find('/'); slash != std::string::npos) return {key.substr(0, slash), key.substr(slash + 1)};
  if (key == "guilds" || key == "accounts") return {"world", key};
  return {"sample", key};
}

std::map<std::string, std::string> SampleAnswers::Snapshot() const {
  std::lock_guard hold(mutex_);
  return SnapshotLocked();
}

// Changes the state in memory and writes nothing to the store.
void SampleAnswers::Restore(const std::map<std::string, std::string>& parts) {
  std::lock_guard hold(mutex_);
  RestoreLocked(parts);
}

// Each part of the state as JSON text under its key. Commit finds changes by comparing these
// texts, so a part that has not changed has to come out the same each time. The caller holds
// mutex_.
std::map<std::string, std::string> SampleAnswers::SnapshotLocked() const {
  std::map<std::string, std::string> parts = {{"guilds", guilds_->State().dump()},
                                              {"accounts", AccountsState().dump()}};
  for (const auto& [id, account] : accounts_) {
    // The seeded player's parts have no prefix, which is how StoreKey recognises them.
    const std::string prefix = id == SamplePlayer::kSeedUserId ? "" : StoreAccount(id) + "/";
    // The list of part names ends with a null pointer, which stops the loop.
    for (const char* const* part = SamplePlayer::kParts; *part != nullptr; ++part) {
      parts[prefix + *part] = account.player->Part(*part).dump();
    }
  }
  return parts;
}

// The players' own data is not in here, as it is kept part by part, and neither is the push token.
// next_user_id_ goes along so an id once given out is not given to another device after a restore.
nlohmann::ordered_json SampleAnswers::AccountsState() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& [id, account] : accounts_) {
    list.push_back({{"user_id", id}, {"uuid", account.uuid}, {"social_id", account.social_id},
                    {"session", account.session}, {"pid_type", account.pid_type}, {"pid", account.pid}});
  }
  return {{"accounts", list}, {"next_user_id", next_user_id_}};
}

// The account list as stored: its players stay, a new one is seeded, one
// no longer listed goes. The seeded player is always there.
namespace {

// The whole number of T's range stored under `key`, or an error naming it:
// a stored fraction or a number past the range (4e109) converts to no T.
template <class T>
T StoredWhole(const nlohmann::ordered_json& object, const char* key) {
  const nlohmann::ordered_json& v = object.at(key);
  // Tested first because an unsigned number also counts as an integer, and one above the signed
  // range would turn negative if read as such. For 32 bits, 2147483647 passes and 2147483648 is
  // refused.
  if (v.is_number_unsigned()) {
    const uint64_t n = v.get<uint64_t>();
    if (n <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(n);
  } else if (v.is_number_integer()) {
    const int64_t n = v.get<int64_t>();
    if (n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max()) return static_cast<T>(n);
  }
  throw std::runtime_error(std::string("sample server: the stored accounts' ") + key + " is not a whole number in range");
}

}  // namespace

// The list is read and checked in full before accounts_ is touched, so a bad entry throws with the
// old accounts still in place.
void SampleAnswers::RestoreAccounts(const nlohmann::ordered_json& state) {
  const nlohmann::ordered_json& list = state.at("accounts");
  if (!list.is_array()) throw std::runtime_error("sample server: the accounts are not a list");
  std::map<int64_t, Account> read;
  for (const nlohmann::ordered_json& entry : list) {
    const int64_t id = StoredWhole<int64_t>(entry, "user_id");
    if (id <= 0 || read.count(id) > 0) throw std::runtime_error("sample server: an account's id is not a new number above 0");
    Account& account = read[id];
    account.uuid = entry.at("uuid").get<std::string>();
    account.social_id = entry.at("social_id").get<std::string>();
    account.session = StoredWhole<int32_t>(entry, "session");
    // The platform id and its type may be missing from a stored entry, which then reads as none;
    // the other fields have to be there.
    account.pid_type = entry.contains("pid_type") ? StoredWhole<int32_t>(entry, "pid_type") : 0;
    account.pid = entry.value("pid", std::string());
  }
  const int64_t next = StoredWhole<int64_t>(state, "next_user_id");
  // The map is sorted, so its last entry has the highest id. With ids up to 5 stored, a next id of
  // 5 is refused and 6 is accepted; otherwise the next device would get an account that exists.
  if (!read.empty() && next <= read.rbegin()->first) throw std::runtime_error("sample server: the next account's id is taken");
  // Adds the seeded player if the list lacks it and leaves a listed one as read.
  read.try_emplace(SamplePlayer::kSeedUserId);
  for (auto& [id, account] : read) {
    auto held = accounts_.find(id);
    // An account that is already here hands its player over, so its data lives on even when the
    // restore brings no parts for it.
    if (held != accounts_.end()) account.player = std::move(held->second.player);
  }
  accounts_ = std::move(read);
  next_user_id_ = std::max(next, SamplePlayer::kSeedUserId + 1);
  for (auto& [id, account] : accounts_) {
    if (account.player) continue;
    // The device's fields are set aside and written back, so they hold whatever AddAccount does to
    // the entry. The entry exists already, so the map being walked does not change.
    const Account kept = {account.uuid, account.social_id, account.session, nullptr, account.pid_type, account.pid, {}};
    AddAccount(id);
    accounts_[id].uuid = kept.uuid;
    accounts_[id].social_id = kept.social_id;
    accounts_[id].session = kept.session;
    accounts_[id].pid_type = kept.pid_type;
    accounts_[id].pid = kept.pid;
  }
}

// Puts parsed parts into the live state. It can throw after some of them are in; RestoreLocked
// takes care of undoing that.
void SampleAnswers::ApplyLocked(const std::map<std::string, nlohmann::ordered_json>& parts) {
  // The accounts go first although the map would bring them in by name, since the other parts need
  // their players to exist.
  if (auto it = parts.find("accounts"); it != parts.end()) RestoreAccounts(it->second);
  for (const auto& [key, state] : parts) {
    if (key == "accounts") continue;
    if (key == "guilds") {
      guilds_->Restore(state);
      continue;
    }
    const auto [account, part] = StoreKey(key);
    int64_t id = SamplePlayer::kSeedUserId;
    if (account != "sample") {
      try {
        // "player-42" gives 42. A name that does not yield a number becomes id 0, which no account
        // has, so it ends in the error below.
        id = std::stoll(account.substr(std::string(kAccountPrefix).size()));
      } catch (const std::exception&) {
        id = 0;
      }
    }
    SamplePlayer* player = account == "sample" || account.starts_with(kAccountPrefix) ? FindPlayer(id) : nullptr;
    if (player == nullptr) throw std::runtime_error("sample server: no account " + account + " for its part " + part);
    // An unknown account stops the restore instead of being skipped, so stored data is not
    // silently left out.
    player->RestorePart(part, state);
  }
}

// Every part is read and checked before any changes; a part refused after
// others were taken puts the taken ones back.
void SampleAnswers::RestoreLocked(const std::map<std::string, std::string>& parts) {
  std::map<std::string, nlohmann::ordered_json> read;
  for (const auto& [key, text] : parts) {
    const auto [account, part] = StoreKey(key);
    // The check sees the raw text, and both it and the parsing run for all parts before the first
    // change. A part that fails here leaves nothing to undo.
    read[key] = nlohmann::ordered_json::parse(SampleStore::CheckedPart(account, part, text));
  }
  // Taken from the live state and not from the parts given, which may be only some of them.
  const std::map<std::string, std::string> undo = SnapshotLocked();
  try {
    ApplyLocked(read);
  } catch (const std::exception& e) {
    std::map<std::string, nlohmann::ordered_json> back;
    for (const auto& [key, text] : undo) back[key] = nlohmann::ordered_json::parse(text);
    // The undo snapshot has the accounts and every part of each, so a player dropped by the failed
    // attempt is made again and filled from it.
    ApplyLocked(back);
    throw std::runtime_error(std::string("sample server: stored state refused: ") + e.what());
  }
}

// Loads the stored state, adds whatever the store lacks, and only then begins saving to it. The
// store is not owned here and has to outlive its use.
void SampleAnswers::AttachStore(SampleStore* store) {
  std::lock_guard hold(mutex_);
  std::map<std::string, std::string> stored;
  const SampleStore::Parts world = store->Load("world");
  for (const auto& [part, text] : world) stored[part] = text;
  for (const auto& [part, text] : store->Load("sample")) stored[part] = text;
  // The other accounts' parts, as the account list names them.
  if (auto list = world.find("accounts"); list != world.end()) {
    // Parsed without exceptions: broken text gives a value that is no object, and the loop is
    // skipped. The same text is still restored below, and its error is raised there.
    const nlohmann::json accounts = nlohmann::json::parse(list->second, nullptr, false);
    if (accounts.is_object() && accounts.contains("accounts") && accounts["accounts"].is_array()) {
      for (const nlohmann::json& entry : accounts["accounts"]) {
        // Entries that cannot name an account are passed over, as this loop only finds out what to
        // load; RestoreAccounts is the one that judges them.
        if (!entry.is_object() || !entry.contains("user_id") || !entry["user_id"].is_number_integer()) continue;
        const int64_t id = entry["user_id"].get<int64_t>();
        // The seeded player's parts were loaded above under "sample", without a prefix.
        if (id == SamplePlayer::kSeedUserId) continue;
        for (const auto& [part, text] : store->Load(StoreAccount(id))) stored[StoreAccount(id) + "/" + part] = text;
      }
    }
  }
  // With nothing stored, the state stays as the constructor and the setters have left it.
  if (!stored.empty()) RestoreLocked(stored);
  matches_->Restore(store->LoadMatches());
  // A new store starts from the seed; an older one lacking a part gets it.
  std::map<std::string, SampleStore::Parts> missing;
  // The keys have the same form in the snapshot and in what was loaded, so a plain lookup shows
  // which parts the store has yet to get.
  for (const auto& [key, text] : SnapshotLocked()) {
    if (stored.count(key) > 0) continue;
    const auto [account, part] = StoreKey(key);
    missing[account][part] = text;
  }
  store->Save(missing);
  // Set last, so an error while loading or saving leaves the server running without a store
  // instead of with a half-read one.
  store_ = store;
}

// Finds the body for a path, or nothing if there is none to serve. The sources are asked in a
// fixed order: refusals, the computer's files, bodies set in memory, the extra bundle folder, and
// last the sample folder.
std::optional<SampleAnswers::File> SampleAnswers::Get(const std::string& path,
                                                      const std::map<std::string, std::string>& params) const {
  std::lock_guard hold(mutex_);
  if (path == "refdata") {
    auto name = params.find("name");
    if (name == params.end()) return std::nullopt;
    // The reference data comes from memory under two names, its revision and the packed tables. A
    // refusal or a replaced file does not reach it, since this branch returns before they are
    // looked at.
    if (name->second == "revision") {
      const std::vector<uint8_t> bytes = WriteRevisionBytes(kRefDataRevision);
      return File{std::string(bytes.begin(), bytes.end()), "application/octet-stream"};
    }
    if (name->second == "all_in_one") {
      return File{std::string(refdata_bundle_.begin(), refdata_bundle_.end()), "application/octet-stream"};
    }
    return std::nullopt;
  }
  // Only these two folders are open to a client; the JSON files behind the replies lie beside them
  // and stay out of reach.
  if (!SafeRelative(path) || !(path.starts_with("cdn/") || path.starts_with("texts/"))) return std::nullopt;
  if (refused_.count(path) > 0) return std::nullopt;
  // Comes before the replaced files, so a body set for one of these paths is not used.
  if (const std::string* published = computer_files_->Find(path)) return File{*published, "application/octet-stream"};
  if (auto replaced = files_.find(path); replaced != files_.end()) {
    std::string body = replaced->second;
    ReplaceAll(body, "{base}", base_);
    return File{std::move(body), ContentType(path)};
  }
  constexpr std::string_view kBundles = "cdn/asset_bundles/";
  std::filesystem::path file = sample_ / path;
  std::error_code error;
  // The extra folder is flat: "cdn/asset_bundles/a.assetbundle" is looked up as "a.assetbundle" in
  // it, while a path with a further folder is not. A bundle missing there is served from the
  // sample folder as usual.
  if (!bundles_.empty() && path.starts_with(kBundles) && path.ends_with(".assetbundle") &&
      path.find('/', kBundles.size()) == std::string::npos &&
      std::filesystem::is_regular_file(bundles_ / path.substr(kBundles.size()), error)) {
    file = bundles_ / path.substr(kBundles.size());
  }
  // The error argument keeps the test from throwing; a path that cannot be read counts as not
  // there.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  // Bundles go out byte for byte: putting in the base address or a showcase change could alter
  // bytes that only look like text.
  const bool binary = file.extension() == ".assetbundle";
  std::string body = binary ? ReadWhole(file) : Text(file);
  if (!binary) showcase_.PatchFile(path, body);
  return File{std::move(body), ContentType(file)};
}

// A second override for the same message takes the place of the first, and an empty one has no
// effect, as Answer tests for it.
void SampleAnswers::SetOverride(int32_t message_id, Reply answer) {
  std::lock_guard hold(mutex_);
  overrides_[message_id] = std::move(answer);
}

// Also empties the files set in memory, which include the two that SetTestPhase made, so the test
// phase has to be switched on again if it is still wanted.
void SampleAnswers::ClearOverrides() {
  std::lock_guard hold(mutex_);
  overrides_.clear();
  files_.clear();
  refused_.clear();
}

void SampleAnswers::Refuse(const std::string& path) {
  std::lock_guard hold(mutex_);
  refused_.insert(path);
}

// An empty path switches the extra folder off again.
void SampleAnswers::ServeBundles(std::filesystem::path folder) {
  std::lock_guard hold(mutex_);
  bundles_ = std::move(folder);
}

// The file need not exist on disk, but its path has to pass Get's tests for the folder and for
// refusals. The base address is filled in when it is served, not here.
void SampleAnswers::SetFile(const std::string& path, std::string body) {
  std::lock_guard hold(mutex_);
  files_[path] = std::move(body);
}

// Oldest first, and without the requests Note has dropped. The list is a copy that shares the
// recorded messages, so they stay alive for the caller after they leave the record.
std::vector<std::shared_ptr<MsgPackMessage>> SampleAnswers::requests() const {
  std::lock_guard hold(mutex_);
  std::vector<std::shared_ptr<MsgPackMessage>> calls;
  calls.reserve(requests_.size());
  for (const Recorded& recorded : requests_) calls.push_back(recorded.request);
  return calls;
}
