// Two players on one sample server: each device that logs in is an account
// of its own; a call is of the player its session names, so one player's
// calls never read or change another's state; and two players find each
// other by their social ids, share a guild by an invitation and read each
// other's chat lines, over the server's own sockets.

#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "sample_server/SampleReplyTables.h"
#include "social/friends/FriendRecords.h"
#include "support/SampleWallet.h"
#include "tools/sample_server/answers/player/SampleAccountBinds.h"
#include "tools/sample_server/answers/player/SampleSettings.h"
#include "tools/sample_server/answers/social/SampleMail.h"
#include "userdata/RewardRecords.h"
#include "userdata/account/UserGameData.h"
#include "userdata/sync/ClientSyncData.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/net/SampleGameServer.h"

namespace {

using samplereply::Cell;
using samplereply::Table;
using Error = NetConst::ErrorCode;
using Field = std::pair<const char*, MsgPackValue>;

// Builds a typed list of texts. `kind` is the index of the element's type among the value's
// alternatives; taking it from a sample value keeps it right if their order changes, and sets it
// for an empty list too.
MsgPackValue Texts(std::vector<std::string> values) {
  auto list = std::make_shared<MsgPackArray>();
  list->kind = MsgPackValue(std::string()).storage().index();
  for (auto& v : values) list->items.emplace_back(std::move(v));
  return MsgPackValue(std::move(list));
}
// The same list for int32 elements: Ints({1, 2}) holds two items and the kind of an int32 value.
// The kind must agree with the items put in, which is why texts and numbers have a builder each.
MsgPackValue Ints(std::vector<int32_t> values) {
  auto list = std::make_shared<MsgPackArray>();
  list->kind = MsgPackValue(int32_t{}).storage().index();
  for (int32_t v : values) list->items.emplace_back(v);
  return MsgPackValue(std::move(list));
}

// One client as the server sees it: its device, and the ids its login gave.
struct Client {
  std::string uuid;
  std::string social_id;
  // Both ids stay 0 until LogIn fills them. Client{"device-bo", "social-bo"} sets the first two
  // members only, so a client that never logged in names no account.
  int32_t user_id = 0;
  int32_t session = 0;
};

MsgPackMessage Request(int32_t id, const Client* client, const std::vector<Field>& fields = {}) {
  MsgPackMessage request;
  request.put(NetConst::Message_ID, MsgPackValue(id));
  // A null client sends neither id, as a device does before it has logged in. A given client sends
  // whatever ids it holds, right or wrong, and the tests of refused sessions rely on that.
  if (client != nullptr) {
    request.put(NetConst::Message_ClientID, MsgPackValue(client->user_id));
    request.put(NetConst::Message_SessionID, MsgPackValue(client->session));
  }
  for (const auto& [name, value] : fields) request.put(std::string_view(name), value);
  return request;
}

// Logs `client` in through `call`, keeping the ids the reply gives.
void LogIn(Client& client, const std::function<std::shared_ptr<MsgPackMessage>(const MsgPackMessage&)>& call) {
  // `call` is how the request travels, so the same login serves the answers called directly and
  // the server reached over its sockets. The request names the device, and the social id only when
  // there is one.
  std::vector<Field> fields = {{"uuid", MsgPackValue(client.uuid)}};
  if (!client.social_id.empty()) fields.emplace_back("fb_id", MsgPackValue(client.social_id));
  const std::shared_ptr<MsgPackMessage> reply = call(Request(MessageID::Login, nullptr, fields));
  // A failed ASSERT returns from this function alone and leaves the client's ids as they were.
  // `post` gives null when the connection or the HTTP status fails, hence the null check before
  // the reply is read.
  ASSERT_TRUE(reply != nullptr && reply->succeeded());
  client.user_id = static_cast<int32_t>(reply->getLong("client_id"));
  // A login opens a new session and ends the account's earlier one. Any test that logs a device in
  // by another way must store the new session itself before using the Client again.
  client.session = static_cast<int32_t>(reply->getLong(NetConst::Message_SessionID));
}

// The snapshot's parts of one account: the seeded player's by their bare
// names, another's under "player-ID/".
std::map<std::string, std::string> PartsOf(const std::map<std::string, std::string>& snapshot, int32_t user_id) {
  std::map<std::string, std::string> parts;
  const std::string prefix = "player-" + std::to_string(user_id) + "/";
  for (const auto& [key, text] : snapshot) {
    // The guilds and the account list are shared by all players and belong to neither side. For
    // 7001 "mail" is taken and "player-7002/mail" is not; for 7002 it is the reverse. The slash
    // that ends the prefix keeps player 7002 from matching the keys of a player 70021. Keys are
    // returned whole, prefix included.
    const bool seeded = key.find('/') == std::string::npos && key != "guilds" && key != "accounts";
    if (user_id == 7001 ? seeded : key.starts_with(prefix)) parts[key] = text;
  }
  return parts;
}

// Two logged-in players over answers called directly, with no sockets and no store attached, so
// the state lives in memory and each test starts from the seed. Ann logs in first and so takes the
// seeded account 7001; Bo's device gets a new one. Tests that expect 7001 or "Sample Player" rest
// on that order. Call sends the ids held in the Client, and those must be refreshed after each
// login.
class SampleTwoPlayersTest : public ::testing::Test {
 protected:
  SampleTwoPlayersTest() : answers(PROJECT_DATA_DIR) {
    answers.SetBaseUrl("https://127.0.0.1:4443");
    answers.SetQuestSamples(true);
    auto call = [this](const MsgPackMessage& request) { return answers.Call(request); };
    LogIn(ann, call);
    LogIn(bo, call);
  }
  std::shared_ptr<MsgPackMessage> Call(const Client& client, int32_t id, const std::vector<Field>& fields = {}) {
    return answers.Call(Request(id, &client, fields));
  }

  SampleAnswers answers;
  Client ann{"device-ann", "social-ann"};
  Client bo{"device-bo", "social-bo"};
};

TEST_F(SampleTwoPlayersTest, EachDeviceIsAnAccountOfItsOwnAndALoginAgainIsTheSameOne) {
  EXPECT_EQ(ann.user_id, 7001) << "the first device takes the seeded player";
  EXPECT_NE(bo.user_id, ann.user_id);
  EXPECT_NE(bo.session, ann.session);
  const int32_t first_session = ann.session;
  LogIn(ann, [this](const MsgPackMessage& request) { return answers.Call(request); });
  EXPECT_EQ(ann.user_id, 7001);
  // The stale client differs from the live one in its session alone, so the refusal can only be
  // about the session.
  Client stale = ann;
  stale.session = first_session;
  EXPECT_EQ(Call(stale, MessageID::Mail_Query)->error_code(), Error::CLIENT_SESSION_INVALID)
      << "a login again ends the earlier session";
  // This login names the device and no social id, and still opens Bo's account: the uuid alone is
  // enough to find it.
  const auto game = Table(*answers.Call(Request(MessageID::Login, nullptr, {{"uuid", MsgPackValue(bo.uuid)}})),
                          "/user/game");
  EXPECT_EQ(Cell(game, "user_id"), bo.user_id);
}

TEST_F(SampleTwoPlayersTest, ACallOfNoSessionOrAnotherAccountsIsRefused) {
  Client forged = bo;
  forged.user_id = ann.user_id;  // Bo's session naming Ann's account
  Client unknown = ann;
  unknown.session = ann.session == 1 || bo.session == 1 ? 2 : 1;  // a session never opened
  // A mail claim is tried because it would show: had either call gone through, slot 11 would be
  // gone from a mailbox. The query at the end finds it still first in Ann's.
  for (const Client* client : {&forged, &unknown}) {
    EXPECT_EQ(Call(*client, MessageID::Mail_Claim, {{"slot_id", MsgPackValue(int32_t{11})}})->error_code(),
              Error::CLIENT_SESSION_INVALID);
  }
  // Once a device has logged in, a call of no session reaches no player;
  // the consent asked before a login still answers.
  EXPECT_EQ(answers.Call(Request(MessageID::Mail_Query, nullptr))->error_code(), Error::CLIENT_SESSION_INVALID);
  EXPECT_TRUE(answers.Call(Request(MessageID::CheckLicense, nullptr))->succeeded());
  // Ann's mail part is there under its bare name, so PartsOf picks out something real for the
  // seeded player.
  EXPECT_EQ(PartsOf(answers.Snapshot(), ann.user_id).count("mail"), 1u);
  const auto mails = Table(*Call(ann, MessageID::Mail_Query), "/user/mail");
  EXPECT_EQ(mails.at("r").at(0).at(0), 11) << "nothing refused took Ann's mail";
}

// Each call of Bo's changes Bo's state at most: Ann's parts stay as they
// were, and what Bo reads back is Bo's.
TEST_F(SampleTwoPlayersTest, OnePlayersCallsNeverReadOrChangeAnothersState) {
  struct Operation {
    const char* name;
    int32_t id;
    std::vector<Field> fields;
  };
  // Nothing is restored between these calls, so they build on each other and must all succeed in
  // this order. Claim, delete and refusal each name a mail of their own (11, 12, 13), and the
  // invitation is refused before Bo joins a guild.
  const std::vector<Operation> operations = {
      {"card level-up", MessageID::Upgrade_Card, {{"card_ref_id", MsgPackValue(int32_t{102})}}},
      {"mail claim", MessageID::Mail_Claim, {{"slot_id", MsgPackValue(int32_t{11})}}},
      {"mail delete", MessageID::Mail_Delete, {{"slot_id", MsgPackValue(int32_t{12})}}},
      {"castle quest claim", MessageID::QuestDailyCastle_Reward, {{"slot_id", MsgPackValue(int32_t{1})}}},
      {"quest claim", MessageID::Quest_Complete, {{"slot_id", MsgPackValue(int32_t{2})}}},
      {"attendance claim", MessageID::AttendanceReward,
       {{"attendance_id", MsgPackValue(int32_t{1})}, {"attendance_step", MsgPackValue(int32_t{3})}}},
      {"rename", MessageID::RenameUser, {{"name", MsgPackValue(std::string("Bo the Bold"))}}},
      {"hero change", MessageID::ChangeHero, {{"hero", MsgPackValue(int32_t{1000})}}},
      {"lucky spin", MessageID::RouletteConsume, {}},
      {"invitation refused", MessageID::Guild_Invite_Ack,
       {{"slot_id", MsgPackValue(int32_t{13})}, {"accept", MsgPackValue(false)}}},
      {"guild joined", MessageID::Guild_Join_Req, {{"guild_id", MsgPackValue(int32_t{301})}}},
  };
  // Logging Ann in ends her session, so the new one is stored at once; otherwise her calls at the
  // end of the test would be refused as stale.
  auto log_in_ann = [this] {
    auto reply = answers.Call(Request(MessageID::Login, nullptr, {{"uuid", MsgPackValue(ann.uuid)}}));
    ann.session = static_cast<int32_t>(reply->getLong(NetConst::Message_SessionID));
    return reply;
  };
  const std::string ann_gold = Cell(Table(*log_in_ann(), "/user/game"), "gold");
  for (const Operation& op : operations) {
    // Both snapshots are taken anew for each call. One taken before the loop would let an earlier
    // call's change stand for a later call that did nothing.
    const auto ann_before = PartsOf(answers.Snapshot(), ann.user_id);
    const auto bo_before = PartsOf(answers.Snapshot(), bo.user_id);
    const auto reply = Call(bo, op.id, op.fields);
    ASSERT_TRUE(reply->succeeded()) << op.name << ": " << reply->error_message().value_or("");
    EXPECT_EQ(PartsOf(answers.Snapshot(), ann.user_id), ann_before) << op.name << " changed Ann's state";
    // Joining is recorded in the shared guilds part, which PartsOf leaves out, so Bo's own parts
    // need not change with it.
    if (op.id != MessageID::Guild_Join_Req) {
      EXPECT_NE(PartsOf(answers.Snapshot(), bo.user_id), bo_before) << op.name << " changed nothing of Bo's";
    }
    const auto game = Table(*reply, "/user/game");
    // Not every reply syncs a game row. Table gives null when the node is absent and Cell gives
    // null when the column is, so the owner is checked just where one is named.
    if (!game.is_null() && Cell(game, "user_id") != nullptr) {
      EXPECT_EQ(Cell(game, "user_id"), bo.user_id) << op.name << " synced another's game row";
    }
  }
  // What Bo spent and claimed is Bo's alone.
  const auto ann_login = log_in_ann();
  EXPECT_EQ(Cell(Table(*ann_login, "/user/game"), "gold"), ann_gold);
  EXPECT_EQ(Cell(Table(*ann_login, "/user/game"), "name"), "Sample Player");
  // Bo claimed, deleted or refused mails 11, 12 and 13 of his own copy of the seeded mailbox.
  // Ann's copy still counts four.
  EXPECT_EQ(Table(*Call(ann, MessageID::Mail_Query), "/user/mail").at("r").size(), 4u);
  // The castle slot Bo has claimed is claimed again by each of them: Ann's succeeds and Bo's is
  // refused, so the claim is remembered by player and not by slot.
  EXPECT_TRUE(Call(ann, MessageID::QuestDailyCastle_Reward, {{"slot_id", MsgPackValue(int32_t{1})}})->succeeded())
      << "Bo's claim is not Ann's";
  EXPECT_EQ(Call(bo, MessageID::QuestDailyCastle_Reward, {{"slot_id", MsgPackValue(int32_t{1})}})->error_code(),
            Error::ALREADY_COMPLETED);
  // Bo's guild is not Ann's: Ann is in none.
  EXPECT_EQ(Call(ann, MessageID::Guild_Chat_Send, {{"data", MsgPackValue(std::string("hello?"))}})->error_code(),
            18);
}

// Every call of the client's that names an id (a slot, a card, a quest, a
// guild, a match, an event, a product, a code, or a player: Ann's, where
// it names one), made by Bo, who is in the sample guild: Ann's parts stay
// as they were, but for the one part a call is meant to reach (an
// invitation into her mailbox), and so do her account's device and
// session; Bo's answer carries none of Ann's secrets (her device, her
// e-mail address, her link code), and a game row it syncs is Bo's. Each
// call starts from the same state.
TEST_F(SampleTwoPlayersTest, EveryCallNamingAnIdKeepsToItsCallersState) {
  // Bo joins first so that the guild calls below get past the check for membership and reach the
  // code that handles the ids they name.
  ASSERT_TRUE(Call(bo, MessageID::Guild_Join_Req, {{"guild_id", MsgPackValue(int32_t{301})}})->succeeded());
  const std::string email = "ann.private@example.com";
  ASSERT_TRUE(Call(ann, MessageID::RegistEmail,
                   {{"email_type", MsgPackValue(int32_t{1})}, {"email_address", MsgPackValue(email)}})
                  ->succeeded());
  const auto issued = Call(ann, MessageID::LinkDevice_GenerateCode);
  ASSERT_TRUE(issued->succeeded());
  const std::string code = *issued->get("link_code")->Get<std::string>();
  // Texts that only Ann's account should know. Her user id and social id are not among them,
  // because the calls below send those themselves and an answer may well name them.
  const std::vector<std::string> secrets = {ann.uuid, email, code};

  // The id sent wherever a call can name a player, so each such call points at someone other than
  // its caller. The match id and the times are sent as 64-bit values, unlike the int32 of the
  // other ids.
  const MsgPackValue annId(ann.user_id);
  const MsgPackValue match(int64_t{1000001});
  const MsgPackValue time(int64_t{1'700'000'000'000});
  auto i32 = [](int32_t v) { return MsgPackValue(v); };
  auto text = [](const char* v) { return MsgPackValue(std::string(v)); };
  struct Operation {
    const char* name;
    int32_t id;
    std::vector<Field> fields;
    // Null for a call that must leave all of Ann's parts alone. A named part has to change, and is
    // then left out of the comparison.
    const char* reaches = nullptr;  // the part of Ann's the call is meant to change
  };
  using M = MessageID;
  // Many of these may be refused, as "NOPE1234" and "ROOM1" are codes this test never had issued.
  // That is no failure here: a refusal has to keep Ann's state and secrets apart just as a success
  // does, and only those are checked. A new call that names an id belongs in this list.
  const std::vector<Operation> operations = {
      {"ranking", M::RankingPoint, {{"start", i32(0)}, {"stop", i32(10)}, {"type", i32(1)}, {"ref_id", i32(1)}}},
      {"friendship match invite", M::Friend_InviteFriendshipMatch,
       {{"map_id", i32(1)}, {"friend_user_id", annId}, {"select_hero", i32(1000)}}},
      {"friendship match deny", M::Friend_DenyFriendshipMatch, {{"match_id", match}, {"server_id", i32(1)}}},
      {"friendship match cancel", M::Friend_CancelFriendshipMatch, {{"server_id", i32(1)}, {"match_id", match}}},
      {"tutorial step", M::TutorialStepSequence_Save, {{"seq", i32(3)}}},
      {"link code found", M::LinkDevice_FindCode, {{"link_code", text("NOPE1234")}}},
      {"link code linked", M::LinkDevice_Link, {{"link_code", text("NOPE1234")}}},
      {"last login of a player", M::USerLastLoginTimeByUserID, {{"user_id", annId}}},
      {"last login by platform id", M::UserLastLoginTimeByPID, {{"pid_type", i32(1)}, {"pid", text("social-ann")}}},
      {"account bound", M::BindAccount,
       {{"pid_type", i32(1)}, {"pid", text("social-bo")}, {"uuid", MsgPackValue(bo.uuid)},
        {"force_selected_user_id", annId}, {"bind_type", i32(1)}}},
      {"match reward", M::Match_Reward_Get, {{"slot_id", i32(1)}}},
      {"private room", M::PrivateMatch_CreateRoom, {{"match_type", i32(1)}, {"map_id", i32(1)}}},
      {"private room joined", M::PrivateMatch_JoinRoom, {{"match_code", text("ROOM1")}}},
      {"private room cancelled", M::PrivateMatch_CancelRoom, {{"server_id", i32(1)}, {"match_id", match}}},
      {"battle log", M::MatchLog_Query3, {{"user_id", annId}, {"begin_time", time}, {"limit", i32(20)}}},
      {"battle log replay", M::MatchLog_QueryReplay, {{"user_id", annId}, {"match_id", match}}},
      {"battle log debug", M::MatchLog_QueryDebug, {{"user_id", annId}, {"match_id", match}}},
      {"battle log by match", M::MatchLog_Query3_byMatchID, {{"user_id", annId}, {"match_id", match}}},
      {"profile", M::Profile_View, {{"user_id", annId}}},
      {"profile challenge record", M::Profile_inner_ChallengeModeRecord, {{"user_id", annId}}},
      {"profile last season", M::Profile_inner_PrevSeasonRecord, {{"user_id", annId}}},
      {"profile icons", M::Profile_inner_IconList, {{"user_id", annId}}},
      {"challenge chosen", M::ChallengeMode_Selection, {{"ref_id", i32(1)}}},
      {"challenge best match", M::ChallengeMode_BestMatch, {{"user_id", annId}, {"ref_id", i32(1000)}}},
      {"guild ban", M::Guild_Leave_Ban, {{"target_user_id", annId}}},
      {"guild role", M::Guild_Member_UpdateRole, {{"target_user_id", annId}, {"data", MsgPackValue(true)}}},
      {"guild join cancelled", M::Guild_Join_Req_Cancle, {{"guild_id", i32(302)}}},
      {"guild join answered", M::Guild_Join_Ack,
       {{"target_user_id", annId}, {"slot_id", i32(1)}, {"accept", MsgPackValue(true)}}},
      {"guild invitation", M::Guild_Invite_Req, {{"target_user_id", annId}}, "mail"},
      {"guild invitation answered", M::Guild_Invite_Ack, {{"slot_id", i32(13)}, {"accept", MsgPackValue(true)}}},
      {"guild profile", M::Guild_Info_Profile, {{"guild_id", i32(301)}}},
      {"guild statistics", M::Guild_Info_Statistics, {{"guild_id", i32(301)}}},
      {"guild ranking", M::Guild_Info_Ranking, {{"start", i32(0)}, {"stop", i32(10)}, {"type", i32(1)}, {"ref_id", i32(1)}}},
      {"guild chat", M::Guild_Chat_Recv, {{"slot_id", i32(0)}, {"req_time", time}}},
      {"guild chat line", M::Guild_Chat_Send, {{"slot_id", i32(0)}, {"req_time", time}, {"data", text("hi")}}},
      {"guild emoticon", M::Guild_Chat_Send_Emoticon,
       {{"slot_id", i32(0)}, {"req_time", time}, {"data", text("")}, {"emoticon_id", i32(1)}}},
      {"guild card asked", M::Guild_CardSupport_Request, {{"slot_id", i32(0)}, {"req_time", time}, {"ref_id", i32(101)}}},
      {"guild card given", M::Guild_CardSupport_Response,
       {{"slot_id", i32(0)}, {"req_time", time}, {"ref_id", i32(101)}, {"target_user_id", annId}, {"seq", i32(1)}}},
      {"guild replay shared", M::Guild_Replay_Share,
       {{"slot_id", i32(0)}, {"req_time", time}, {"data", text("look")}, {"target_user_id", annId}, {"match_id", match}}},
      {"guild match room", M::Guild_Guildship_CreateRoom,
       {{"slot_id", i32(0)}, {"req_time", time}, {"match_type", i32(1)}, {"map_id", i32(1)}, {"hero_id", i32(1000)}}},
      {"guild match room joined", M::Guild_Guildship_JoinRoom, {{"match_code", text("ROOM1")}}},
      {"guild match room cancelled", M::Guild_Guildship_CancelRoom, {{"slot_id", i32(0)}, {"req_time", time}}},
      {"friends", M::Friend_Query, {{"region", text("kr")}, {"shard_id", i32(1)}, {"friends", Ints({ann.user_id})}}},
      {"friends by social id", M::Friend_QueryShard, {{"friends", Texts({ann.social_id})}}},
      {"mail claim", M::Mail_Claim, {{"slot_id", i32(11)}}},
      {"mail delete", M::Mail_Delete, {{"slot_id", i32(12)}}},
      {"quest progress", M::Quest_Update, {{"slot_id", i32(1)}, {"progress", i32(1)}}},
      {"quest claim", M::Quest_Complete, {{"slot_id", i32(2)}}},
      {"quest start", M::Quest_Start, {{"slot_id", i32(1)}, {"ref_id", i32(1)}, {"seq", i32(1)}}},
      {"quest renewed", M::Quest_RenewNow, {{"slot_id", i32(1)}, {"ref_id", i32(1)}, {"seq", i32(1)}, {"pay_type", i32(1)}}},
      {"daily battle quests", M::QuestDailyBattle_Accomplish, {{"slot_list", Ints({1, 2})}}},
      {"daily battle quest claim", M::QuestDailyBattle_Reward, {{"slot_id", i32(1)}}},
      {"castle quest claim", M::QuestDailyCastle_Reward, {{"slot_id", i32(1)}}},
      {"shop buy", M::Shop_Buy, {{"product_type", i32(1)}, {"shop_item_id", i32(1)}}},
      {"shop buy count", M::Shop_Buy_Count, {{"product_type", i32(1)}, {"shop_item_id", i32(1)}, {"product_count", i32(1)}}},
      {"pre-purchase", M::Shop_CheckPrePurchase, {{"purchase_key", text("sample.ruby.small")}}},
      {"purchase mailbox slot", M::Shop_Purchase_Recv_AcquireSlot, {{"data", text("sample.ruby.small")}}},
      {"purchase mailbox seq", M::Shop_Purchase_Recv_SetSeq, {{"slot_id", i32(1)}, {"seq", i32(1)}}},
      {"purchase mailbox", M::Shop_Purchase_Recv, {{"slot_id", i32(1)}}},
      {"daily card", M::Shop_DailyCard_BuyNormal, {{"ref_id", i32(101)}, {"count", i32(1)}}},
      {"daily special card", M::Shop_DailyCard_BuySpecial, {{"slot_id", i32(1)}}},
      {"card pack", M::CardPackGacha_Buy, {{"ref_id", i32(1)}, {"count", i32(1)}}},
      {"league package", M::LeaguePackage_Activate, {{"ref_id", i32(1)}}},
      {"lucky spin", M::RouletteConsume, {{"roulette_id", i32(1)}, {"free_roulette_consume", MsgPackValue(true)}}},
      {"recycled pack", M::RecyclePack_Complete, {{"card_pack_ref_id", i32(1)}}},
      {"recycled packs changed", M::RecyclePack_ChangeAll, {{"card_pack_ref_id", i32(1)}}},
      {"crown package", M::CrownPackageFree, {{"product_id", i32(1)}}},
      {"season package", M::SeasonPackageFree, {{"product_id", i32(1)}}},
      {"research started", M::Upgrade_Start, {{"slot_id", i32(1)}, {"type", i32(1)}, {"target_id", i32(1)}}},
      {"research done", M::Upgrade_Complete, {{"slot_id", i32(1)}}},
      {"research cancelled", M::Upgrade_Cancel, {{"slot_id", i32(1)}}},
      {"research finished now", M::Upgrade_FinishNow, {{"slot_id", i32(1)}}},
      {"research slot opened", M::Upgrade_OpenSlot, {{"slot_id", i32(2)}}},
      {"card level-up", M::Upgrade_Card, {{"card_ref_id", i32(102)}}},
      {"skill level-up", M::Upgrade_Skill, {{"id", i32(1)}}},
      {"card broken up", M::CardMaking_Disassemble, {{"ref_id", i32(101)}, {"count", i32(1)}}},
      {"card made", M::CardMaking_Assemble, {{"ref_id", i32(101)}, {"count", i32(1)}}},
      {"skin", M::Skin_Equip, {{"target_actor", i32(1000)}, {"skin_id", i32(1)}}},
      {"emoticons", M::Emoticon_Equip, {{"emoticon_id", Ints({1, 2})}}},
      {"trophy claim", M::Trophy_Reward, {{"trophy_type", i32(1)}, {"ref_id", i32(1)}}},
      {"icon missions", M::Honor_Icon_MissionComplete, {{"list_mission_ref_id", Ints({1})}}},
      {"story mission", M::Honor_Story_MissionUpdate, {{"hero_ref_id", i32(1000)}, {"mission_no", i32(1)}, {"add_count", i32(1)}}},
      {"icon", M::Honor_Icon_Change, {{"changed_icon_id", i32(1)}}},
      {"milestone", M::CompleteMilestoneByLeague, {{"league_point", i32(100)}, {"reward_selection", i32(0)}}},
      {"attendance claim", M::AttendanceReward, {{"attendance_id", i32(1)}, {"attendance_step", i32(3)}}},
      {"treasure dig", M::EventTreasureTrial, {{"event_id", i32(1)}, {"col", i32(0)}, {"row", i32(0)}}},
      {"treasure reset", M::EventTreasureReset, {{"event_id", i32(1)}}},
      {"treasure done", M::EventTreasureComplete, {{"event_id", i32(1)}}},
  };
  // Taken after both logins, the guild joining, the e-mail address and the link code, so each call
  // starts with Ann's secrets in place and with the sessions that `ann` and `bo` hold.
  const std::map<std::string, std::string> start = answers.Snapshot();
  const auto ann_start = PartsOf(start, ann.user_id);
  // Ann's row of the account list: her device and her session.
  auto account_of_ann = [this](const std::map<std::string, std::string>& snapshot) {
    // The account list is a shared part that PartsOf leaves out, so Ann's row is fetched from it
    // and compared as text. A row that vanished reads "none" and differs from the one at the
    // start.
    const nlohmann::json list = nlohmann::json::parse(snapshot.at("accounts"));
    for (const auto& account : list.at("accounts")) {
      if (account.at("user_id") == ann.user_id) return account.dump();
    }
    return std::string("none");
  };
  const std::string ann_account = account_of_ann(start);
  int answered = 0;
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.name);
    // Undoes whatever the call before did. Without it a claim or purchase could decide how a later
    // call is answered, and a change to Ann would be reported again under each name that follows.
    answers.Restore(start);
    const auto reply = Call(bo, op.id, op.fields);
    answered += reply->succeeded() ? 1 : 0;
    const auto after = answers.Snapshot();
    EXPECT_EQ(account_of_ann(after), ann_account) << "changed Ann's account";
    auto ann_after = PartsOf(after, ann.user_id);
    auto ann_expected = ann_start;
    // For the invitation, the mail part must differ from the start and is then erased on both
    // sides, so the equality below still covers the rest of Ann's parts. A mistyped part name
    // makes at() throw, so the exception is never skipped silently.
    if (op.reaches != nullptr) {
      const std::string part = op.reaches;
      EXPECT_NE(ann_after.at(part), ann_start.at(part)) << "the call did not reach Ann";
      ann_after.erase(part);
      ann_expected.erase(part);
    }
    EXPECT_EQ(ann_after, ann_expected) << "changed Ann's state";
    // The search runs over the reply as it would be sent. MessagePack writes a string's bytes as
    // they are, so a secret is found in whatever field, nested record or error text it sits.
    const std::vector<uint8_t> wire = reply->Write();
    const std::string bytes(wire.begin(), wire.end());
    for (const std::string& secret : secrets) {
      EXPECT_EQ(bytes.find(secret), std::string::npos) << "Bo's answer holds Ann's " << secret;
    }
    const auto game = Table(*reply, "/user/game");
    if (!game.is_null() && Cell(game, "user_id") != nullptr) {
      EXPECT_EQ(Cell(game, "user_id"), bo.user_id) << "synced another's game row";
    }
  }
  // The number of calls that succeeded goes into the test's report and is not checked, so it can
  // show that most calls are refused without failing the test.
  RecordProperty("calls_answered", answered);
}

// Bo's guild invites Ann again and again: one invitation of it waits in her
// mailbox; once she has answered it, the next comes.
TEST_F(SampleTwoPlayersTest, InvitationsSentAgainAndAgainLeaveOneInTheMailbox) {
  ASSERT_TRUE(Call(bo, MessageID::Guild_Join_Req, {{"guild_id", MsgPackValue(int32_t{301})}})->succeeded());
  // Lists the slots of the mails of type 40, the guild invitations, in the order the mailbox gives
  // them. The mailbox is read anew on each use.
  auto invitations = [&] {
    std::vector<int32_t> slots;
    const auto mail = Table(*Call(ann, MessageID::Mail_Query), "/user/mail");
    for (size_t row = 0; row < mail.at("r").size(); ++row) {
      if (Cell(mail, "type", row) == 40) slots.push_back(Cell(mail, "slot_id", row).get<int32_t>());
    }
    return slots;
  };
  // The seeded mailbox may hold invitations already, so the checks count from this number and not
  // from zero.
  const size_t seeded = invitations().size();
  // Each repeat is answered as a success although it adds nothing, so the inviting player sees no
  // error when an invitation already waits.
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(Call(bo, MessageID::Guild_Invite_Req, {{"target_user_id", MsgPackValue(ann.user_id)}})->succeeded());
  }
  const std::vector<int32_t> waiting = invitations();
  ASSERT_EQ(waiting.size(), seeded + 1);
  // The last slot listed is taken as the one Bo's guild sent, which relies on new mail coming
  // after the seeded ones. Refusing it frees the place, and the next invitation arrives.
  ASSERT_TRUE(Call(ann, MessageID::Guild_Invite_Ack,
                   {{"slot_id", MsgPackValue(waiting.back())}, {"accept", MsgPackValue(false)}})
                  ->succeeded());
  EXPECT_EQ(invitations().size(), seeded);
  ASSERT_TRUE(Call(bo, MessageID::Guild_Invite_Req, {{"target_user_id", MsgPackValue(ann.user_id)}})->succeeded());
  EXPECT_EQ(invitations().size(), seeded + 1);
}

// A player in a guild founds no other and joins none: founding again and
// again would add guilds without end, and a joining player would be listed
// in two guilds, or twice in one.
TEST_F(SampleTwoPlayersTest, APlayerInAGuildFoundsAndJoinsNoOther) {
  // Compares the list of guilds alone and not the whole part, so what else the part keeps does not
  // count. A second membership or a new guild would change this text.
  auto guilds = [this] { return nlohmann::json::parse(answers.Snapshot().at("guilds")).at("guilds").dump(); };
  ASSERT_TRUE(Call(bo, MessageID::Guild_Join_Req, {{"guild_id", MsgPackValue(int32_t{301})}})->succeeded());
  const std::string joined = guilds();
  for (int i = 0; i < 20; ++i) {
    // The name check passes even for a player in a guild; it is the founding that is refused. Both
    // calls are made in each round because the founding request carries no name and relies on the
    // name checked before it.
    ASSERT_TRUE(Call(bo, MessageID::Guild_Create_CheckName, {{"name", MsgPackValue("Bo's " + std::to_string(i))}})
                    ->succeeded());
    EXPECT_EQ(Call(bo, MessageID::Guild_Create_Establish, {{"icon", MsgPackValue(int32_t{1})}})->error_code(), 18);
    EXPECT_EQ(Call(bo, MessageID::Guild_Join_Req, {{"guild_id", MsgPackValue(int32_t{301})}})->error_code(), 18);
  }
  EXPECT_EQ(guilds(), joined);
  // Out of it, and with the founding's price, Bo founds one.
  ASSERT_TRUE(Call(bo, MessageID::Guild_Leave_Quit)->succeeded());
  // Bo has left his guild, but the seed's 2500 gold is short of the price of 5000. Setting exactly
  // 5000 shows that the price itself is enough.
  SampleWallet::SetGold(answers, bo.user_id, 5000);
  ASSERT_TRUE(Call(bo, MessageID::Guild_Create_CheckName, {{"name", MsgPackValue(std::string("Bo's own"))}})->succeeded());
  EXPECT_TRUE(Call(bo, MessageID::Guild_Create_Establish, {{"icon", MsgPackValue(int32_t{1})}})->succeeded());
}

// A founding costs the guild's price in gold: a player short of it is
// refused NOT_ENOUGH_GOLD and nothing changes; one who holds it pays it,
// and the reply syncs the wallet after.
TEST_F(SampleTwoPlayersTest, AFoundingChargesItsPriceAndAPlayerShortOfItFoundsNone) {
  ASSERT_TRUE(Call(bo, MessageID::Guild_Create_CheckName, {{"name", MsgPackValue(std::string("Bo's own"))}})->succeeded());
  // Taken after the name check, so the comparison covers the refused founding alone.
  const auto before = answers.Snapshot();
  EXPECT_EQ(Call(bo, MessageID::Guild_Create_Establish, {{"icon", MsgPackValue(int32_t{1})}})->error_code(),
            NetConst::ErrorCode::NOT_ENOUGH_GOLD)
      << "the seed's 2,500 gold";
  EXPECT_EQ(answers.Snapshot(), before);
  // 5200 less the price of 5000 leaves the 200 read below. The name is not checked again: the
  // refused founding left the checked one standing.
  SampleWallet::SetGold(answers, bo.user_id, 5200);
  const auto founded = Call(bo, MessageID::Guild_Create_Establish, {{"icon", MsgPackValue(int32_t{1})}});
  ASSERT_TRUE(founded->succeeded());
  EXPECT_EQ(Cell(Table(*founded, "/user/game"), "gold"), "200");
  EXPECT_NE(Cell(Table(*founded, "/guild"), "guild_id"), 0);
  // Read back by a fresh login as well, since the reply to the founding shows the new sum whether
  // or not it was kept.
  const auto game = Table(*answers.Call(Request(MessageID::Login, nullptr, {{"uuid", MsgPackValue(bo.uuid)}})),
                          "/user/game");
  EXPECT_EQ(Cell(game, "gold"), "200") << "the price stays paid";
}

// The copies of card `ref_id` the player holds, by the login.
int64_t Copies(const MsgPackMessage& login, int32_t ref_id) {
  // Finds the card's row in the "/user/card" table and gives its count. A card with no row counts
  // 0, the same as a row with no copies left. The reply must carry that table, as logins do and as
  // polls that bring a gift do; on a null table at() throws.
  const auto cards = Table(login, "/user/card");
  for (size_t row = 0; row < cards.at("r").size(); ++row) {
    if (Cell(cards, "ref_id", row) == ref_id) return Cell(cards, "count", row).get<int64_t>();
  }
  return 0;
}

// The senders named by the poll's notices of cards given.
std::vector<int64_t> Givers(const MsgPackMessage& poll) {
  std::vector<int64_t> givers;
  const auto notices = Table(poll, "/user/notify");
  // A poll with nothing to tell has no notify table, which means no givers and not an error.
  if (notices.is_null()) return givers;
  for (size_t row = 0; row < notices.at("r").size(); ++row) {
    // The data cell is itself a JSON text inside the table, so it is parsed a second time before
    // its fields can be read.
    const auto data = nlohmann::json::parse(Cell(notices, "data", row).get<std::string>());
    EXPECT_EQ(data["data_lv1"]["type"], "cardsupport_response");
    givers.push_back(data["data_lv1"]["response_user_id"].get<int64_t>());
  }
  return givers;
}

// Ann asks the sample guild for copies of a card: the members answer one
// copy an event, up to what she asked; each copy reaches her cards and is
// told once, by its giver.
TEST_F(SampleTwoPlayersTest, TheGuildsMembersAnswerThePlayersOwnCardRequest) {
  int64_t now = 1'800'000'000'000;
  // The clock is a variable the test moves by hand, so no real time passes. One event falls every
  // 10,000 ms of it: adding 30,000 makes three.
  answers.SetChatter(10'000, [&] { return now; });
  ASSERT_TRUE(Call(ann, MessageID::Guild_Join_Req, {{"guild_id", MsgPackValue(int32_t{301})}})->succeeded());
  const int64_t before = Copies(*Call(ann, MessageID::Login), 101);
  // The login made for the count above ended Ann's session, so she logs in again before her
  // request.
  LogIn(ann, [this](const MsgPackMessage& request) { return answers.Call(request); });
  ASSERT_TRUE(Call(ann, MessageID::Guild_CardSupport_Request, {{"ref_id", MsgPackValue(int32_t{101})}})->succeeded());
  auto poll = [&] { return Call(ann, MessageID::Guild_Chat_Recv, {{"slot_id", MsgPackValue(int32_t{0})}}); };
  // Polled once before the clock moves, so the 30,000 ms that follow are counted from the time of
  // the request.
  poll();
  now += 30'000;  // three events
  const auto first = poll();
  // The givers come in the order their gifts were made, one for each event, and the count on Ann's
  // request rises by the same three.
  EXPECT_EQ(Givers(*first), (std::vector<int64_t>{9102, 9103, 9101}));
  const auto own = Table(*first, "/guild/cardsupport/request");
  bool seen = false;
  for (size_t row = 0; row < own.at("r").size(); ++row) {
    // The table lists other members' requests too, so rows that are not Ann's are passed over;
    // `seen` then makes sure that hers was among them.
    if (Cell(own, "user_id", row) != ann.user_id) continue;
    seen = true;
    EXPECT_EQ(Cell(own, "response_card_amount", row), 3);
  }
  EXPECT_TRUE(seen) << "the poll brings Ann's own request as answered so far";
  EXPECT_EQ(Copies(*first, 101), before + 3);
  EXPECT_TRUE(Givers(*poll()).empty()) << "each gift is told once";
  // Time for ten more events, yet two gifts come: three were given, and the request is full at
  // five. The login below confirms it with five copies more than before.
  now += 100'000;  // past what she asked
  EXPECT_EQ(Givers(*poll()).size(), 2u);
  LogIn(ann, [this](const MsgPackMessage& request) { return answers.Call(request); });
  EXPECT_EQ(Copies(*answers.Call(Request(MessageID::Login, nullptr, {{"uuid", MsgPackValue(ann.uuid)}})), 101),
            before + 5);
}

// Bo answers Ann's request: the copy leaves Bo's day and reaches Ann, told
// as Bo's.
TEST_F(SampleTwoPlayersTest, ACardOneGivesReachesTheOthersRequest) {
  // With 0 the sample's own members stay silent, so the single gift Ann is told of can only be
  // Bo's.
  answers.SetChatter(0);
  for (const Client* player : {&ann, &bo}) {
    ASSERT_TRUE(Call(*player, MessageID::Guild_Join_Req, {{"guild_id", MsgPackValue(int32_t{301})}})->succeeded());
  }
  const auto asked = Call(ann, MessageID::Guild_CardSupport_Request, {{"ref_id", MsgPackValue(int32_t{101})}});
  const auto request = Table(*asked, "/guild/cardsupport/request");
  // A request is named by the player who asked and by its sequence number, which the reply to the
  // asking carries. It is read as 64 bits and sent as int32.
  const auto given = Call(bo, MessageID::Guild_CardSupport_Response,
                          {{"target_user_id", MsgPackValue(ann.user_id)},
                           {"seq", MsgPackValue(static_cast<int32_t>(Cell(request, "request_sequence").get<int64_t>()))}});
  ASSERT_TRUE(given->succeeded()) << given->error_message().value_or("");
  const auto poll = Call(ann, MessageID::Guild_Chat_Recv, {{"slot_id", MsgPackValue(int32_t{0})}});
  EXPECT_EQ(Givers(*poll), (std::vector<int64_t>{bo.user_id}));
  EXPECT_EQ(Copies(*poll, 101), 4) << "the seed's 3 and Bo's copy";
  // The notice goes to the one who asked; Bo's own poll tells him of no gift.
  EXPECT_TRUE(Givers(*Call(bo, MessageID::Guild_Chat_Recv, {{"slot_id", MsgPackValue(int32_t{0})}})).empty());
}

// A donation costs the donor the copy it gives and pays the donor the
// reward of the card's rarity (card 101, rarity 1: 10 gold), kept over a
// login; a donor with no copy left is refused, and the request, the cards
// and the wallet stay as they were.
TEST_F(SampleTwoPlayersTest, AGivenCopyLeavesTheDonorsCardsAndPaysItsRaritysReward) {
  answers.SetChatter(0);
  for (const Client* player : {&ann, &bo}) {
    ASSERT_TRUE(Call(*player, MessageID::Guild_Join_Req, {{"guild_id", MsgPackValue(int32_t{301})}})->succeeded());
  }
  const auto asked = Call(ann, MessageID::Guild_CardSupport_Request, {{"ref_id", MsgPackValue(int32_t{101})}});
  const auto seq = static_cast<int32_t>(Cell(Table(*asked, "/guild/cardsupport/request"), "request_sequence").get<int64_t>());
  // The same fields serve all four gifts, so the last one is refused for Bo's lack of copies and
  // not for a different request.
  const std::vector<Field> give = {{"target_user_id", MsgPackValue(ann.user_id)}, {"seq", MsgPackValue(seq)}};
  // The wallet's gold travels as text, so it is turned into a number before the reward is added to
  // it.
  const auto gold = [](const MsgPackMessage& reply) { return std::stoll(Cell(Table(reply, "/user/game"), "gold").get<std::string>()); };
  // Bo's login, whose session the calls after use.
  const auto login = [&] {
    std::shared_ptr<MsgPackMessage> reply = answers.Call(Request(MessageID::Login, nullptr, {{"uuid", MsgPackValue(bo.uuid)}}));
    bo.session = static_cast<int32_t>(reply->getLong(NetConst::Message_SessionID));
    return reply;
  };
  const int64_t copies = Copies(*login(), 101);
  const int64_t wallet = gold(*login());
  ASSERT_EQ(copies, 3) << "the seed's copies";

  const auto given = Call(bo, MessageID::Guild_CardSupport_Response, give);
  ASSERT_TRUE(given->succeeded()) << given->error_message().value_or("");
  EXPECT_EQ(Copies(*given, 101), copies - 1);
  EXPECT_EQ(gold(*given), wallet + 10);
  // Reads the reward with the client's own decoder and record types, so a reply the client could
  // not show would fail here even if its tables were right.
  const auto reward = ClientSyncData::GetSyncDataSingle<ExchangeResult>(NetConst::Message_CommonOutput, *given);
  ASSERT_NE(reward, nullptr);
  ASSERT_NE(reward->reward_data_set, nullptr);
  EXPECT_EQ(reward->reward_data_set->reward_gold, 10) << "the fly-in's reward";
  EXPECT_EQ(Copies(*login(), 101), copies - 1) << "kept";
  EXPECT_EQ(gold(*login()), wallet + 10);

  // Bo gives the two copies left; a fourth gift finds none.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(Call(bo, MessageID::Guild_CardSupport_Response, give)->succeeded());
  const auto refused = Call(bo, MessageID::Guild_CardSupport_Response, give);
  EXPECT_EQ(refused->error_code(), 18);
  EXPECT_EQ(Copies(*login(), 101), 0);
  // Three gifts at 10 gold each make 30; the refused fourth paid nothing. Ann's request below
  // likewise stands at three and not four.
  EXPECT_EQ(gold(*login()), wallet + 30);
  const auto poll = Call(ann, MessageID::Guild_Chat_Recv, {{"slot_id", MsgPackValue(int32_t{0})}});
  const auto request = Table(*poll, "/guild/cardsupport/request");
  ASSERT_FALSE(request.is_null());
  for (size_t row = 0; row < request.at("r").size(); ++row) {
    if (Cell(request, "user_id", row) == ann.user_id) {
      EXPECT_EQ(Cell(request, "response_card_amount", row), 3);
    }
  }
}

// Bo asks to join Ann's guild, which examines its members: Ann's chat
// shows the request, Ann accepts, and Bo is in and told so. A request
// taken back, or answered already, admits nobody.
TEST_F(SampleTwoPlayersTest, AJoinRequestReachesTheGuildAndItsAnswerTheAskingPlayer) {
  answers.SetChatter(0);
  // The founding costs 5000 and the seed gives less, so the wallet is filled first.
  SampleWallet::SetGold(answers, ann.user_id, 5000);
  ASSERT_TRUE(Call(ann, MessageID::Guild_Create_CheckName, {{"name", MsgPackValue(std::string("Gatekeepers"))}})->succeeded());
  const auto founded = Call(ann, MessageID::Guild_Create_Establish,
                            {{"icon", MsgPackValue(int32_t{1})}, {"recruitment_type", MsgPackValue(int32_t{2})}});
  const int32_t guild = Cell(Table(*founded, "/guild"), "guild_id").get<int32_t>();
  auto poll = [&](const Client& player) {
    return Call(player, MessageID::Guild_Chat_Recv, {{"slot_id", MsgPackValue(int32_t{0})}});
  };
  // Looks at the newest banner alone, the last row, and gives its slot while the request in it is
  // unanswered. No banners, or a last one that is already answered, gives 0; callers read 0 as
  // "nothing to answer".
  auto request_slot = [&](const MsgPackMessage& reply) {
    const auto banners = Table(reply, "/guild/banner");
    if (banners.is_null()) return int32_t{0};
    const auto data = nlohmann::json::parse(Cell(banners, "data", banners.at("r").size() - 1).get<std::string>());
    const auto& request = data.at("data_lv1").at("data_lv2");
    return request.at("accept") == false ? request.at("slot_id").get<int32_t>() : 0;
  };
  const std::vector<Field> join = {{"guild_id", MsgPackValue(guild)}};
  ASSERT_TRUE(Call(bo, MessageID::Guild_Join_Req, join)->succeeded());
  EXPECT_EQ(Call(bo, MessageID::Guild_Chat_Send, {{"data", MsgPackValue(std::string("hi"))}})->error_code(), 18)
      << "asking is not joining";
  // The request is taken back by the guild's id alone, since a player is not told the slot it has
  // in the guild's chat.
  ASSERT_TRUE(Call(bo, MessageID::Guild_Join_Req_Cancle, join)->succeeded());
  const int32_t taken_back = request_slot(*poll(ann));
  EXPECT_EQ(taken_back, 0) << "the last banner answers the request taken back";

  ASSERT_TRUE(Call(bo, MessageID::Guild_Join_Req, join)->succeeded());
  const int32_t slot = request_slot(*poll(ann));
  ASSERT_NE(slot, 0) << "Ann's chat shows Bo's request";
  const std::vector<Field> accept = {{"target_user_id", MsgPackValue(bo.user_id)},
                                     {"slot_id", MsgPackValue(slot)},
                                     {"accept", MsgPackValue(true)}};
  // Bo answers his own request first, while it still waits. The refusal must leave it open, for
  // Ann sends exactly the same fields next and is accepted.
  EXPECT_EQ(Call(bo, MessageID::Guild_Join_Ack, accept)->error_code(), 18) << "only a member answers";
  const auto accepted = Call(ann, MessageID::Guild_Join_Ack, accept);
  ASSERT_TRUE(accepted->succeeded());
  // The founder and Bo.
  EXPECT_EQ(Cell(Table(*accepted, "/guild"), "member_cur_count"), 2);
  // Answering twice is no error: the reply carries "is_not_match" in its place. Two members who
  // answer at about the same time thus meet no failure, and Bo is not admitted twice.
  EXPECT_TRUE(Call(ann, MessageID::Guild_Join_Ack, accept)->get("is_not_match") != nullptr) << "answered already";
  const auto told = Table(*poll(bo), "/user/notify");
  ASSERT_FALSE(told.is_null());
  const auto notice = nlohmann::json::parse(Cell(told, "data").get<std::string>());
  EXPECT_EQ(notice["data_lv1"]["type"], "join_ack");
  EXPECT_EQ(notice["data_lv1"]["data_lv2"]["type"], "accept");
  EXPECT_TRUE(Call(bo, MessageID::Guild_Chat_Send, {{"data", MsgPackValue(std::string("in!"))}})->succeeded());

  // Banned, Bo is out; his client polls no chat then, and his next login
  // tells him.
  ASSERT_TRUE(Call(ann, MessageID::Guild_Leave_Ban, {{"target_user_id", MsgPackValue(bo.user_id)}})->succeeded());
  EXPECT_EQ(Call(bo, MessageID::Guild_Chat_Send, {{"data", MsgPackValue(std::string("?"))}})->error_code(), 18);
  // The ban is told in the login's reply. This login ends the session `bo` holds, so no call of
  // his may follow here.
  const auto login = answers.Call(Request(MessageID::Login, nullptr, {{"uuid", MsgPackValue(bo.uuid)}}));
  const auto left = Table(*login, "/user/notify");
  ASSERT_FALSE(left.is_null());
  EXPECT_EQ(nlohmann::json::parse(Cell(left, "data").get<std::string>())["data_lv1"]["type"], "leave");
}

// Ann moves her account to Bo's device by a link code: the new device
// finds the account by it, links, and logs in as Ann; the code is spent,
// and the old device is a new player at its next login.
TEST_F(SampleTwoPlayersTest, ALinkCodeMovesAnAccountToANewDevice) {
  const auto issued = Call(ann, MessageID::LinkDevice_GenerateCode);
  ASSERT_TRUE(issued->succeeded());
  const std::string code = *issued->get("link_code")->Get<std::string>();
  EXPECT_EQ(code.size(), 8u);
  EXPECT_GT(issued->getLong("link_code_expire_remain_tick"), 0);
  // One set of fields for finding and for linking, so every later refusal is about who asks, or
  // when, and not about another code.
  const std::vector<Field> named = {{"link_code", MsgPackValue(code)}};
  EXPECT_EQ(Call(bo, MessageID::LinkDevice_FindCode, {{"link_code", MsgPackValue(std::string("NOPE1234"))}})->error_code(),
            Error::INVALID_PARAM);
  EXPECT_EQ(Call(ann, MessageID::LinkDevice_FindCode, named)->error_code(), Error::INVALID_PARAM) << "one's own code";
  const auto found = Call(bo, MessageID::LinkDevice_FindCode, named);
  ASSERT_TRUE(found->succeeded());
  // Before linking, the new device is shown whose account the code opens, decoded here into the
  // client's own record type.
  const auto data = found->get("export_user_data")->AsRecord<UserGameData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->name, "Sample Player");
  ASSERT_TRUE(Call(bo, MessageID::LinkDevice_Link, named)->succeeded());
  // Linking ends the session of the device that linked. Its next call is refused until it logs in
  // again, and that login opens the moved account.
  EXPECT_EQ(Call(bo, MessageID::LinkDevice_FindCode, named)->error_code(), Error::CLIENT_SESSION_INVALID)
      << "the linking device logs in again";
  auto call = [this](const MsgPackMessage& request) { return answers.Call(request); };
  const int32_t bo_before = bo.user_id;
  LogIn(bo, call);
  EXPECT_EQ(bo.user_id, 7001) << "Bo's device is Ann's account now";
  EXPECT_EQ(Call(bo, MessageID::LinkDevice_FindCode, named)->error_code(), Error::INVALID_PARAM) << "spent";
  // Ann's old device is linked to no account any more, so its login makes a new one: neither 7001
  // nor the account Bo's device had before.
  LogIn(ann, call);
  EXPECT_NE(ann.user_id, 7001);
  EXPECT_NE(ann.user_id, bo_before) << "the old device is a new player";

  SampleMail mail;
  nlohmann::ordered_json game;
  SampleSettings settings(mail, game);
  // The expiry is tried on settings built on their own, where the time is passed in. Issued at
  // 1000, a code is valid up to 1000 + kLinkValidMs - 1 and expired at 1000 + kLinkValidMs: the
  // end of the period is no longer part of it.
  const std::string fresh = settings.IssueLink(1'000);
  EXPECT_EQ(settings.LinkOf(fresh, 1'000 + SampleSettings::kLinkValidMs - 1), SampleSettings::Link::kValid);
  EXPECT_EQ(settings.LinkOf(fresh, 1'000 + SampleSettings::kLinkValidMs), SampleSettings::Link::kExpired);
}

// A game-services account is bound to the first account that binds it; a
// bind of another account then finds it held and names the holder, and the
// player's choice binds it again: for the caller's own id it moves to the
// caller, for the holder's id the caller's device moves to the holder's
// account. Under the old-account switch a new one is found held by an older
// account, made once for it.
TEST_F(SampleTwoPlayersTest, APlatformAccountHeldByAnotherIsBoundToTheAccountThePlayerChooses) {
  // `forced` is the account the player chose when told of a conflict, and -1 while no choice has
  // been made. The social id goes along with each bind, so the reply can name the holder of that
  // one too.
  auto bind = [this](const Client& client, const std::string& pid, int32_t forced) {
    return Call(client, MessageID::BindAccount,
                {{"pid_type", MsgPackValue(int32_t{2})}, {"pid", MsgPackValue(pid)}, {"uuid", MsgPackValue(client.uuid)},
                 {"fb_id", MsgPackValue(client.social_id)}, {"force_selected_user_id", MsgPackValue(forced)},
                 {"bind_type", MsgPackValue(int32_t{1})}});
  };
  ASSERT_TRUE(bind(ann, "g-1", -1)->succeeded()) << "nobody held it";
  ASSERT_TRUE(bind(ann, "g-1", -1)->succeeded()) << "held by the caller";
  const auto held = bind(bo, "g-1", -1);
  // On a conflict nothing is bound. The reply names the account that holds each platform id, Ann
  // for "g-1" and Bo for his own social id, and brings the holder's game data for the player to
  // choose by.
  ASSERT_EQ(held->error_code(), 60);
  EXPECT_EQ(held->getLong("old_user_pid_type"), 2);
  EXPECT_EQ(*held->get("old_user_pid")->Get<std::string>(), "g-1");
  EXPECT_EQ(held->getLong("google_bind"), ann.user_id);
  EXPECT_EQ(held->getLong("facebook_bind"), bo.user_id) << "Bo's Facebook id is Bo's login's";
  const auto old = held->get("old_user_game_data")->AsRecord<UserGameData>();
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->user_id, ann.user_id);
  EXPECT_EQ(old->name, "Sample Player");

  // A choice counts only if it names the caller or the holder. 424242 is neither and is refused,
  // so no request can move a binding to an account outside the conflict.
  EXPECT_EQ(bind(bo, "g-1", 424242)->error_code(), Error::INVALID_PARAM) << "an id holding nothing";
  ASSERT_TRUE(bind(bo, "g-1", bo.user_id)->succeeded()) << "Bo keeps his account";
  // Ann asks again without a choice, and the conflict now names Bo. That shows the binding has
  // moved and was not copied.
  EXPECT_EQ(bind(ann, "g-1", -1)->getLong("google_bind"), bo.user_id) << "it moved to Bo";
  ASSERT_TRUE(bind(ann, "g-1", bo.user_id)->succeeded()) << "Ann takes Bo's account";
  auto call = [this](const MsgPackMessage& request) { return answers.Call(request); };
  const int32_t bo_id = bo.user_id;
  // The choice moved Ann's device, not the session she had. She must log in again before her
  // client carries the id of the chosen account, and then "g-1" is held by the caller.
  LogIn(ann, call);
  EXPECT_EQ(ann.user_id, bo_id) << "Ann's device opens the account she chose";
  ASSERT_TRUE(bind(ann, "g-1", -1)->succeeded());

  answers.SetOldAccount(true);
  // Nobody holds "g-2", so without the switch this would bind at once, as "g-1" did at first. With
  // it, an older account is made as the holder and the conflict arises.
  const auto found = bind(ann, "g-2", -1);
  ASSERT_EQ(found->error_code(), 60);
  const auto older = found->get("old_user_game_data")->AsRecord<UserGameData>();
  ASSERT_NE(older, nullptr);
  EXPECT_EQ(older->name, SampleAccountBinds::kOldAccountName);
  EXPECT_NE(older->user_id, ann.user_id);
  // time() counts seconds, so it is brought to milliseconds before a day, 86,400,000 ms, is taken
  // off. The made account's last login must lie more than a day back.
  EXPECT_LT(found->getLong("old_user_last_login_time"), ::time(nullptr) * int64_t{1000} - 86'400'000)
      << "its last login long ago";
  const auto again = bind(ann, "g-2", -1);
  ASSERT_EQ(again->error_code(), 60);
  EXPECT_EQ(again->get("old_user_game_data")->AsRecord<UserGameData>()->user_id, older->user_id) << "made once";
}

// Logins of ever new devices stop at the server's bound of accounts; the
// devices it knows still log in.
TEST_F(SampleTwoPlayersTest, NewDevicesPastTheBoundOfAccountsAreRefused) {
  int32_t refused_at = 0;
  // The loop ends at the first refusal. The limit of 1100 keeps it from running on if none comes;
  // refused_at then stays 0 and the check below fails.
  for (int32_t i = 0; i < 1100 && refused_at == 0; ++i) {
    const auto reply = answers.Call(Request(MessageID::Login, nullptr, {{"uuid", MsgPackValue("device-" + std::to_string(i))}}));
    if (reply->failed()) {
      EXPECT_EQ(reply->error_code(), Error::REACH_TO_LIMIT);
      refused_at = i;
    }
  }
  // Ann's and Bo's accounts exist already. Device 0 makes the third and device 997 the thousandth,
  // so device 998 is the first one refused.
  EXPECT_EQ(refused_at, 998) << "1000 accounts: the seeded player, Bo's and 998 more";
  auto call = [this](const MsgPackMessage& request) { return answers.Call(request); };
  const int32_t ann_id = ann.user_id;
  // Ann's device logs in with the list full: the bound applies to making an account, not to
  // opening one.
  LogIn(ann, call);
  EXPECT_EQ(ann.user_id, ann_id);
}

// Two clients over the server's sockets: they find each other by their
// social ids, Ann founds a guild and invites Bo, whose mailbox brings the
// invitation; Bo accepts, and each reads the other's line in the chat.
TEST(SampleTwoPlayersLoopbackTest, TwoClientsBecomeFriendsAndChatInOneGuild) {
  SampleGameServer server(PROJECT_DATA_DIR);
  // Set before the server starts, so no sample member speaks. The chat is compared below line for
  // line, and one line more would fail it.
  server.answers().SetChatter(0);
  server.Start();
  // Sends each request over a TLS connection of its own, as separate clients would. The
  // certificate is not verified, as the server is the test's own on the loopback address. A failed
  // connection or any status but 200 gives null. The return type is written out because a lambda
  // cannot deduce one type from nullptr and a shared pointer.
  auto post = [&](const MsgPackMessage& request) -> std::shared_ptr<MsgPackMessage> {
    httplib::SSLClient client("127.0.0.1", server.port());
    client.enable_server_certificate_verification(false);
    const std::vector<uint8_t> bytes = request.Write();
    auto reply = client.Post("/game", std::string(bytes.begin(), bytes.end()), "application/octet-stream");
    if (!reply || reply->status != 200) return nullptr;
    return MsgPackMessage::Read({reinterpret_cast<const uint8_t*>(reply->body.data()), reply->body.size()});
  };
  auto call = [&](const Client& client, int32_t id, const std::vector<Field>& fields = {}) {
    std::shared_ptr<MsgPackMessage> reply = post(Request(id, &client, fields));
    // A lost reply is reported with the call's id, and an empty message takes its place, so the
    // test can go on reading without touching a null pointer.
    EXPECT_NE(reply, nullptr) << id;
    return reply != nullptr ? reply : std::make_shared<MsgPackMessage>();
  };
  Client ann{"device-ann", "social-ann"};
  Client bo{"device-bo", "social-bo"};
  LogIn(ann, post);
  LogIn(bo, post);
  ASSERT_NE(ann.user_id, bo.user_id);

  // Friends: each social id is found with its game id and then its data.
  const auto shards = call(ann, MessageID::Friend_QueryShard, {{"friends", Texts({"social-bo"})}});
  // AsArray gives a pointer into the reply and owns nothing, so the reply is kept in `shards` for
  // as long as the list is read.
  const MsgPackArray* found = shards->get("friend_shard_datas")->AsArray();
  ASSERT_TRUE(found != nullptr && found->items.size() == 1u);
  const auto friends = call(ann, MessageID::Friend_Query,
                            {{"region", MsgPackValue(std::string("local"))},
                             {"shard_id", MsgPackValue(int32_t{1})},
                             {"friends", Ints({bo.user_id})}});
  const MsgPackArray* data = friends->get("friends")->AsArray();
  ASSERT_TRUE(data != nullptr && data->items.size() == 1u) << "Bo's game data";

  // Ann founds a guild and invites Bo.
  SampleWallet::SetGold(server.answers(), ann.user_id, 5000);
  ASSERT_TRUE(call(ann, MessageID::Guild_Create_CheckName, {{"name", MsgPackValue(std::string("Night Pair"))}})
                  ->succeeded());
  ASSERT_TRUE(call(ann, MessageID::Guild_Create_Establish,
                   {{"icon", MsgPackValue(int32_t{1})},
                    {"background", MsgPackValue(int32_t{1})},
                    {"recruitment_type", MsgPackValue(int32_t{3})}})
                  ->succeeded());
  ASSERT_TRUE(call(ann, MessageID::Guild_Invite_Req, {{"target_user_id", MsgPackValue(bo.user_id)}})->succeeded());
  const auto mails = Table(*call(bo, MessageID::Mail_Query), "/user/mail");
  int32_t invitation = 0;
  for (size_t row = 0; row < mails.at("r").size(); ++row) {
    // Slot 13 is the invitation every seeded mailbox holds, so it is passed over. Without that, Bo
    // could accept the sample's invitation and never enter Ann's guild.
    if (Cell(mails, "type", row) == 40 && Cell(mails, "slot_id", row) != 13) invitation = Cell(mails, "slot_id", row);
  }
  ASSERT_NE(invitation, 0) << "Ann's invitation in Bo's mailbox";
  const auto joined = call(bo, MessageID::Guild_Invite_Ack,
                           {{"slot_id", MsgPackValue(invitation)}, {"accept", MsgPackValue(true)}});
  ASSERT_TRUE(joined->succeeded()) << joined->error_message().value_or("");
  EXPECT_EQ(Cell(Table(*joined, "/guild"), "name"), "Night Pair");
  // The guild's nodes as either of them reads them: both are members.
  for (const Client* member : {&ann, &bo}) {
    // The request names the nodes it wants by their paths. Both players ask, since each reads the
    // guild through an account of their own and must see the same two members.
    const auto base = call(*member, MessageID::Guild_Info_Base, {{"key", Texts({"/guild/member"})}});
    EXPECT_EQ(Cell(Table(*base, "/guild"), "member_cur_count"), 2);
    EXPECT_EQ(Table(*base, "/guild/member").at("r").size(), 2u);
  }

  // Each reads the other's line.
  ASSERT_TRUE(call(ann, MessageID::Guild_Chat_Send, {{"data", MsgPackValue(std::string("welcome, Bo"))}})->succeeded());
  ASSERT_TRUE(call(bo, MessageID::Guild_Chat_Send, {{"data", MsgPackValue(std::string("thanks, Ann"))}})->succeeded());
  for (const Client* reader : {&ann, &bo}) {
    const auto chat = Table(*call(*reader, MessageID::Guild_Chat_Recv, {{"slot_id", MsgPackValue(int32_t{0})}}),
                            "/guild/chat");
    ASSERT_FALSE(chat.is_null());
    std::vector<std::string> lines;
    for (const auto& row : chat.at("r")) {
      // The fourth cell of a chat row is the line's own JSON text. What a player said is under
      // "msg"; a line without it is told by its type.
      const auto line = nlohmann::json::parse(row.at(3).get<std::string>());
      const auto& lv1 = line.at("data_lv1");
      // A member's joining is told by the guild, in no one's words.
      const std::string said = lv1.contains("msg") ? lv1.at("msg").get<std::string>() : lv1.at("type").get<std::string>();
      // Sender and words are joined into one text, as in "7002:thanks, Ann" for a player 7002, so
      // a line credited to the wrong player fails as surely as one with the wrong words.
      lines.push_back(lv1.at("common_user_info").at("user_id").dump() + ":" + said);
    }
    // The whole chat in order: Bo's joining comes first, because he accepted before either spoke.
    // Ann's founding leaves no line. Both readers must get the same list.
    EXPECT_EQ(lines, (std::vector<std::string>{std::to_string(bo.user_id) + ":join_guild",
                                               std::to_string(ann.user_id) + ":welcome, Bo",
                                               std::to_string(bo.user_id) + ":thanks, Ann"}));
  }
  // And Ann's friend list now names Bo's guild.
  const auto again = call(ann, MessageID::Friend_Query,
                          {{"region", MsgPackValue(std::string("local"))},
                           {"shard_id", MsgPackValue(int32_t{1})},
                           {"friends", Ints({bo.user_id})}});
  // The last reply has arrived, so the server can stop before it is examined; nothing below needs
  // a connection.
  server.Stop();
  const MsgPackArray* listed = again->get("friends")->AsArray();
  ASSERT_TRUE(listed != nullptr && listed->items.size() == 1u);
  const std::shared_ptr<FriendGameData> record = listed->items[0].AsRecord<FriendGameData>();
  ASSERT_NE(record, nullptr);
  // Bo's account is not the seeded one, so it bears the name made from its id. The guild's name
  // shows that friend data follows a membership gained after the first query.
  EXPECT_EQ(record->name, "Player " + std::to_string(bo.user_id));
  EXPECT_EQ(record->guild_name, "Night Pair");
}

}  // namespace
