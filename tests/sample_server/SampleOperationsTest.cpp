// Every operation of the client's message table against the sample server:
// each gets an answer from the sample data and the player's state (a reply
// with something in it, or a refusal with the error code the player's
// state calls for), unless the table below says why a plain success is
// the whole answer. An operation added to the message table without a row
// here fails the test.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/SampleAnswers.h"
#include "userdata/battlelog/ReplaySearchConditions.h"
#include "userdata/sync/SyncData.h"

namespace {

using Error = NetConst::ErrorCode;

// Sets how a reply is judged. Answer wants success with content, Refusal wants failure with one
// exact code, and Plain wants success without content. A Plain row therefore fails as soon as its
// operation starts to send data, and has to be turned into an Answer row.
enum class Expect { Answer, Refusal, Plain };

// One row of the expectations, filled positionally by the three builders below, so a reordered
// member must be reordered there too. The texts are bare pointers that the row does not own; the
// string literals used in the table live as long as the program.
struct Operation {
  const char* name;
  Expect expect;
  // The refusal's code; for a plain success, why nothing more is due.
  int32_t code = 0;
  // Only a Plain row is checked for a reason. For a refusal the text is there for the reader of
  // the table: the test neither compares nor prints it.
  const char* why = "";
  // What the request carries besides its message id. Left empty, the bare id is sent, which is
  // what many refusals below are about, such as a lookup with no user named.
  std::vector<std::pair<const char*, MsgPackValue>> fields = {};
};

// Code and reason stay at 0 and empty, since the test reads neither for this kind.
Operation Answer(const char* name, std::vector<std::pair<const char*, MsgPackValue>> fields = {}) {
  return {name, Expect::Answer, 0, "", std::move(fields)};
}
// The code is compared exactly, so a refusal for another cause fails the row. It is either a named
// error code or the plain number the operation answers with.
Operation Refusal(const char* name, int32_t code, const char* why,
                  std::vector<std::pair<const char*, MsgPackValue>> fields = {}) {
  return {name, Expect::Refusal, code, why, std::move(fields)};
}
// The reason is a required argument, and the test also rejects an empty one, so nobody can silence
// a missing answer by calling it plain without saying why.
Operation Plain(const char* name, const char* why, std::vector<std::pair<const char*, MsgPackValue>> fields = {}) {
  return {name, Expect::Plain, 0, why, std::move(fields)};
}

// Builds an integer list as a message value: Ints({1, 3}) becomes an array of the two items 1 and
// 3, tagged as integers.
MsgPackValue Ints(std::vector<int32_t> values) {
  auto list = std::make_shared<MsgPackArray>();
  // The tag is the variant index that an int32_t value gets, taken from a sample value so that it
  // follows the order of the variant's types. It is set apart from the items, so even an empty
  // list says what it would hold.
  list->kind = MsgPackValue(int32_t{}).storage().index();
  for (int32_t v : values) list->items.emplace_back(v);
  return MsgPackValue(std::move(list));
}
// The same for strings, with the tag taken from a sample string. The argument is a copy of its
// own, so its strings can be moved into the items.
MsgPackValue Texts(std::vector<std::string> values) {
  auto list = std::make_shared<MsgPackArray>();
  list->kind = MsgPackValue(std::string()).storage().index();
  for (auto& v : values) list->items.emplace_back(std::move(v));
  return MsgPackValue(std::move(list));
}

// Replay search conditions of a league, any map, hero and result.
MsgPackValue Conditions(int32_t league) {
  // Only the league is set; what the record holds by default stands for the rest of the search.
  auto conditions = std::make_shared<ReplaySearchConditions>();
  conditions->league_id = league;
  return MsgPackValue::Record(std::move(conditions));
}

// The message table as the client declares it: name -> id.
std::vector<std::pair<std::string, int32_t>> MessageTable() {
  // The header is read as text while the test runs, found relative to the data directory, so a
  // newly declared id is noticed without touching this test. A file that cannot be opened gives an
  // empty text and so an empty table, which the size check in the test catches.
  std::ifstream in(std::string(PROJECT_DATA_DIR) + "/../src/net/http/MessageID.h");
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  // Matches one exact spelling: single spaces, a decimal number and a semicolon right after it. A
  // constant declared as "static constexpr int32_t Foo = 12;" yields Foo and 12, while one written
  // in hexadecimal or as an expression is passed over and never tested.
  const std::regex entry(R"(static constexpr int32_t (\w+) = (\d+);)");
  std::vector<std::pair<std::string, int32_t>> table;
  // The matches point into the source text and the iterator refers to the pattern, so both are
  // named locals that outlive the loop. A default-built iterator marks the end.
  for (auto it = std::sregex_iterator(source.begin(), source.end(), entry); it != std::sregex_iterator(); ++it) {
    // A vector keeps the header's order and lets two names share one id; a map keyed by id would
    // drop one of them.
    table.emplace_back((*it)[1], std::stoi((*it)[2]));
  }
  return table;
}

// A reply with something past its result: a key of its own, or sync data
// that is not empty.
bool HasContent(const MsgPackMessage& reply) {
  // A reply without a map counts as empty rather than as an error.
  const MsgPackMessage::Map* entries = reply.param_map();
  if (entries == nullptr) return false;
  for (const auto& [key, value] : *entries) {
    // The result is required of every reply by the test, so it says nothing about content.
    if (key == NetConst::Message_Result) continue;
    // Any other key counts whatever its value, so an empty list under a key of its own still makes
    // an answer. Only sync data is looked into.
    if (key != NetConst::Message_SyncData) return true;
    // Sync data that is no such record, or whose map is empty, does not settle the matter: the
    // loop goes on, since a later key may still count.
    std::shared_ptr<SyncData> sync = value.AsRecord<SyncData>();
    if (sync != nullptr && !sync->map_data.empty()) return true;
  }
  return false;
}

// Words a reply for the failure messages. Failure is looked at first, so a refusal is shown with
// its code and text and is never described by its content.
std::string Describe(const MsgPackMessage& reply) {
  if (reply.failed()) return "refusal " + std::to_string(reply.error_code()) + " " + reply.error_message().value_or("");
  return HasContent(reply) ? "an answer" : "a plain success";
}

// Declared ahead so that the test can stand above the long table it reads.
const std::vector<Operation>& Operations();

// One server object takes every call, so what an operation changes is still there for the next
// ones. The calls run in the order of the header, not of the rows below; moving an id in the
// header can therefore change what a later operation answers, while moving a row changes nothing.
TEST(SampleOperationsTest, EveryOperationIsAnsweredAsTheTableExpects) {
  SampleAnswers answers(PROJECT_DATA_DIR);
  answers.SetBaseUrl("https://127.0.0.1:4443");
  answers.SetQuestSamples(true);
  std::map<std::string, const Operation*> by_name;
  // The pointers lead into the one static table, which outlives the map. If a name has two rows
  // the later one wins, and a row whose name the header does not declare is never reached.
  for (const Operation& op : Operations()) by_name[op.name] = &op;
  const auto table = MessageTable();
  // Without this floor an unreadable header, or one whose spelling the pattern no longer matches,
  // would leave nothing to loop over and the test would pass without one call.
  ASSERT_GT(table.size(), 100u) << "the message table was not read";
  for (const auto& [name, id] : table) {
    auto row = by_name.find(name);
    if (row == by_name.end()) {
      // Reports and goes on, so a single run lists all the operations that lack a row.
      ADD_FAILURE() << name << " (" << id << ") has no row in the operations table";
      continue;
    }
    const Operation& op = *row->second;
    MsgPackMessage request;
    // The id alone does not always tell operations apart: BindAccount and Upgrade_Complete share
    // one, and it is the slot_id field of the latter that makes the server treat it as an upgrade.
    request.put(NetConst::Message_ID, MsgPackValue(id));
    for (const auto& [field, value] : op.fields) request.put(std::string_view(field), value);
    const std::shared_ptr<MsgPackMessage> reply = answers.Call(request);
    // These two checks stop the whole test, because the ones after them dereference the reply and
    // judge its result.
    ASSERT_NE(reply, nullptr) << name;
    ASSERT_TRUE(reply->contains(NetConst::Message_Result)) << name;
    switch (op.expect) {
      case Expect::Answer:
        // Success and content are tested together; the description in the message then tells which
        // of the two was missing.
        EXPECT_TRUE(reply->succeeded() && HasContent(*reply)) << name << " got " << Describe(*reply);
        break;
      case Expect::Refusal:
        EXPECT_TRUE(reply->failed() && reply->error_code() == op.code) << name << " got " << Describe(*reply);
        break;
      case Expect::Plain:
        // Content is as wrong here as a refusal: the row claims that nothing is due.
        EXPECT_TRUE(reply->succeeded() && !HasContent(*reply)) << name << " got " << Describe(*reply);
        // Compares the characters, not the pointers, so any empty text is caught.
        EXPECT_STRNE(op.why, "") << name;
        break;
    }
  }
}

// The table is built at the first call and the same vector is handed out by reference each time,
// which keeps the row pointers held by the test valid. Rows are found by name, so their order here
// is only for reading.
const std::vector<Operation>& Operations() {
  // Expected codes follow the player's state at the moment of the call. Founding a guild costs
  // 5,000 gold against the 2,500 held, so it is refused for gold; the purchase mailbox refuses
  // slot 1 because nothing has filled it yet, and the row that sets a sequence on slot 1 counts on
  // it being filled by then. A change to the sample data or to the seeded player can thus turn
  // rows that look unrelated.
  static const std::vector<Operation> operations = {
      Answer("ProtocolVersion"),  // the login's id
      Answer("Login"),
      Plain("SearchOpponent", "a search the match request answers; nothing of the player changes"),
      Answer("ChangeHero", {{"hero", MsgPackValue(int32_t{1008})}}),
      Answer("RenameUser", {{"name", MsgPackValue(std::string("Owl"))}}),
      Answer("RankingPoint"),
      Plain("Withdraw", "the account closes; the client logs out and keeps nothing"),
      Refusal("UseCoupon", Error::INVALID_PARAM, "no such coupon"),
      Plain("CheckSession", "the session stands; nothing changes"),
      Refusal("Upgrade_Start", Error::NOT_IMPLEMENTED, "no research slots: the client neither sends it nor reads a table of them"),
      Plain("BindAccount", "the id of Upgrade_Complete, told apart by its keys"),
      Refusal("Upgrade_Complete", Error::NOT_IMPLEMENTED, "no research slots (a slot named: not an account binding)", {{"slot_id", MsgPackValue(int32_t{1})}}),
      Refusal("Upgrade_Cancel", Error::NOT_IMPLEMENTED, "no research slots"),
      Refusal("Upgrade_FinishNow", Error::NOT_IMPLEMENTED, "no research slots"),
      Refusal("Upgrade_OpenSlot", Error::NOT_IMPLEMENTED, "no research slots"),
      Refusal("Upgrade_Card", 3, "a card the player lacks"),
      Answer("CheckLicense"),
      Plain("ChangeAgreement", "the consent is recorded; nothing to sync"),
      Plain("LCID_Changed", "the language is the client's; the server notes it"),
      Plain("QueryExcludedCardList", "no card is excluded in the sample"),
      Refusal("CountryCodeChange", Error::INVALID_PARAM, "no country named"),
      Answer("CountryCodeChangeCheck"),
      Refusal("MatchLog_Write", Error::INVALID_PARAM, "no match log (SampleMatchesTest reports matches)"),
      Answer("MatchLog_Query3"),
      Answer("MatchLog_QueryReplay", {{"match_id", MsgPackValue(int64_t{9001})}}),
      Plain("MatchLog_QueryDebug", "an operator's query"),
      Answer("MatchLog_Query3_byMatchID"),
      Plain("Shop_Buy", "gold rows only; product 0 is none of them"),
      Refusal("Shop_Purchase", 3, "a receipt of no platform"),
      Refusal("Shop_CheckPrePurchase", 3, "no such product"),
      Refusal("Shop_Purchase_Recv", Error::INVALID_PARAM, "the purchase mailbox holds no slot 1 yet", {{"slot_id", MsgPackValue(int32_t{1})}}),
      Refusal("Shop_Buy_Count", Error::NOT_ENOUGH_CASH, "the sample player holds no rubies",
              {{"product_type", MsgPackValue(int32_t{19})}, {"shop_item_id", MsgPackValue(int32_t{10101})}, {"product_count", MsgPackValue(int32_t{500})}}),
      Answer("Shop_Purchase_Recv_AcquireSlot", {{"data", MsgPackValue(std::string("sample.ruby.small"))}}),
      Answer("Shop_Purchase_Recv_SetSeq", {{"slot_id", MsgPackValue(int32_t{1})}, {"seq", MsgPackValue(int32_t{3})}}),
      Answer("Profile_View", {{"user_id", MsgPackValue(int32_t{9101})}}),
      Refusal("Profile_inner_ChallengeModeRecord", 5, "player 0 does not exist"),
      Answer("Profile_inner_PrevSeasonRecord", {{"user_id", MsgPackValue(int32_t{9101})}}),
      Refusal("Profile_inner_IconList", 3, "player 0 does not exist"),
      Answer("Schedule_GetRemainTime"),
      Refusal("Quest_Start", Error::INVALID_CONDITION, "slot 1's quest runs",
              {{"slot_id", MsgPackValue(int32_t{1})}, {"ref_id", MsgPackValue(int32_t{102})}, {"seq", MsgPackValue(int32_t{12})}}),
      Answer("Quest_Update", {{"slot_id", MsgPackValue(int32_t{1})}, {"progress", MsgPackValue(int32_t{2})}}),
      Answer("Quest_Complete", {{"slot_id", MsgPackValue(int32_t{2})}}),
      Answer("Quest_RenewNow", {{"slot_id", MsgPackValue(int32_t{2})}, {"ref_id", MsgPackValue(int32_t{202})},
                                {"seq", MsgPackValue(int32_t{12})}, {"pay_type", MsgPackValue(int32_t{0})}}),
      Answer("Quest_UpdateMulti", {{"slot_list", Ints({1, 3})}, {"progress_list", Ints({3, 1})}}),
      Answer("QuestDailyBattle_Accomplish", {{"slot_list", Ints({1})}}),
      Answer("QuestDailyBattle_Reward", {{"slot_id", MsgPackValue(int32_t{3})}}),
      Answer("QuestDailyCastle_Reward", {{"slot_id", MsgPackValue(int32_t{1})}}),
      Answer("Shop_DailyCard_BuyNormal", {{"ref_id", MsgPackValue(int32_t{100})}, {"count", MsgPackValue(int32_t{10})}}),
      Refusal("Shop_DailyCard_BuySpecial", Error::ALREADY_COMPLETED, "slot 3 is sold out", {{"slot_id", MsgPackValue(int32_t{3})}}),
      Answer("CardPackGacha_Buy"),
      Plain("TutorialStepSequence_Save", "the sample player is past the tutorial (--new-player keeps steps)"),
      Answer("Match_Reward_Get"),
      Answer("Match_Request"),
      Plain("Match_Ping", "a latency probe: the round trip is the answer"),
      Refusal("Match_WaitingRoomCreateByGuild", Error::INVALID_CONDITION, "no match server runs here to hold the room"),
      Answer("TimeBasedContent_Refresh"),
      Answer("UnpackKey_GetNow"),
      Answer("Friend_QueryShard", {{"friends", Texts({"sample_fb_9101"})}}),
      Answer("Friend_Query", {{"region", MsgPackValue(std::string("local"))}, {"shard_id", MsgPackValue(int32_t{1})}, {"friends", Ints({9101})}}),
      Refusal("Friend_InviteFriendshipMatch", Error::INVALID_CONDITION,
              "no match server runs here to play it (SampleMatchRoomsTest plays one)"),
      Answer("Friend_QueryFriendshipMatch"),
      Plain("Friend_DenyFriendshipMatch", "a refused invitation leaves nothing to sync"),
      Plain("Friend_CancelFriendshipMatch", "a cancelled invitation leaves nothing to sync"),
      Answer("Notice_Query"),
      Answer("Ad_Reduce_KeyRefillTime"),
      Answer("Mail_Query"),
      Refusal("Mail_Delete", 18, "slot 0 holds no mail"),
      Answer("Mail_Claim", {{"slot_id", MsgPackValue(int32_t{11})}}),
      Plain("Mail_HelpRequest", "the request is filed for the operators"),
      Refusal("Trophy_Reward", 3, "trophy 0 does not exist"),
      Answer("Trophy_Rank"),
      Refusal("LeaguePackage_Activate", Error::INVALID_CONDITION, "the sample player was never offered league 4's package",
              {{"ref_id", MsgPackValue(int32_t{4})}}),
      Plain("Firebase_Send", "a push to another player: nothing of the sender's changes"),
      Plain("Firebase_RegisterToken", "the push token is kept for pushes; nothing to sync"),
      Plain("Client_Log", "a log line the server keeps"),
      Plain("Client_Log_Statistics", "a statistic the server keeps"),
      Answer("PrivateMatch_CreateRoom"),
      Answer("PrivateMatch_JoinRoom"),
      Plain("PrivateMatch_CancelRoom", "a cancelled room leaves nothing to sync"),
      Answer("LinkDevice_GenerateCode"),
      Refusal("LinkDevice_FindCode", Error::INVALID_PARAM, "no code given"),
      Refusal("LinkDevice_Link", Error::INVALID_PARAM, "no code given"),
      Refusal("UserLastLoginTimeByPID", Error::INVALID_PARAM, "no login named that platform account",
              {{"pid_type", MsgPackValue(int32_t{1})}, {"pid", MsgPackValue(std::string("nobody"))}}),
      Answer("USerLastLoginTimeByUserID", {{"user_id", MsgPackValue(int32_t{7001})}}),
      Plain("NaverPLUG_Register", "the community widget's sign-up; nothing to sync"),
      Answer("Brenlow_Account_Link_Reward"),
      Refusal("AdGachaConsume", Error::NOT_IMPLEMENTED, "no card pack for a video: the client never sends it"),
      Answer("RouletteConsume"),
      Answer("AttendanceUpdate"),
      Answer("AttendanceReward", {{"attendance_id", MsgPackValue(int32_t{1})}, {"attendance_step", MsgPackValue(int32_t{3})}}),
      Plain("ChallengeMode_Begin", "the challenge mode opens with --challenge"),
      Plain("ChallengeMode_Selection", "the challenge mode opens with --challenge"),
      Plain("ChallengeMode_ScoreList", "the challenge mode opens with --challenge"),
      Plain("ChallengeMode_BestMatch", "the challenge mode opens with --challenge"),
      Plain("ChallengeMode_GetSeasonAccPlayTimeReward", "the challenge mode opens with --challenge"),
      Answer("Searchable_Replay_Search", {{"search_conditions", Conditions(3)}}),
      Refusal("Searchable_Replay_Recomm", Error::REPLAY_SEARCH_CONDITION_FAILED, "no conditions"),
      Plain("Honor_Icon_MissionUpdate", "progress the client reports; the claim syncs"),
      Refusal("Honor_Icon_MissionComplete", 3, "no mission named"),
      Plain("Honor_Story_MissionUpdate", "the hero stories open with --story"),
      Refusal("Honor_Icon_Change", 17, "icon 0 does not exist"),
      Refusal("CardChange_Purchase_Slot", Error::NOT_IMPLEMENTED, "no card exchange: the client builds no such request"),
      Refusal("CardChange_Regist_Card", Error::NOT_IMPLEMENTED, "no card exchange"),
      Refusal("CardChange_Refund_Card", Error::NOT_IMPLEMENTED, "no card exchange"),
      Refusal("CardChange_Rewrad_Card", Error::NOT_IMPLEMENTED, "no card exchange"),
      Refusal("CardMaking_Disassemble", 3, "a card the player lacks"),
      Refusal("CardMaking_Assemble", 3, "a card the player lacks"),
      Answer("SeasonHonorRank_GetOverview"),
      Answer("SeasonHonorRank_GetDetail"),
      Refusal("RecyclePack_Complete", Error::NOT_IMPLEMENTED, "no recycle packs: the client never sends it"),
      Refusal("RecyclePack_ChangeAll", Error::NOT_IMPLEMENTED, "no recycle packs"),
      Refusal("CrownPackageFree", 3, "product 0 is no free crown step"),
      Refusal("SeasonPackageFree", 3, "the sample's shop sells no season package"),
      Plain("SingleModeAccReward", "the practice stars open with --practice"),
      Refusal("EventTreasureTrial", 8, "event 0 does not run"),
      Refusal("EventTreasureReset", 8, "event 0 does not run"),
      Refusal("EventTreasureComplete", 8, "event 0 does not run"),
      Answer("Skin_Equip", {{"target_actor", MsgPackValue(int32_t{1000})}, {"skin_id", MsgPackValue(int32_t{0})}}),
      Answer("Emoticon_Equip", {{"emoticon_id", Ints({0, 0, 0, 0})}}),
      Answer("LeagueGroup_Up"),
      Refusal("RegistEmail", Error::INVALID_PARAM, "no address given"),
      Answer("CompleteMilestoneByLeague"),
      Answer("Upgrade_Skill", {{"id", MsgPackValue(int32_t{1})}}),
      Refusal("Reset_Skill", Error::NOT_ENOUGH_CASH, "the reset costs rubies the seed lacks"),
      Answer("Guild_Create_CheckName"),
      Refusal("Guild_Create_Establish", Error::NOT_ENOUGH_GOLD, "a founding costs 5,000 gold, the seed holds 2,500"),
      Refusal("Guild_Set_Desc_N_Setting", 18, "the player founded no guild: it is in none"),
      Answer("Guild_Leave_Quit"),
      Refusal("Guild_Leave_Ban", 18, "the player is in no guild"),
      Answer("Guild_Info_Base"),
      Answer("Guild_Info_Profile", {{"guild_id", MsgPackValue(int32_t{301})}}),
      Answer("Guild_Search"),
      Answer("Guild_Info_Statistics", {{"guild_id", MsgPackValue(int32_t{301})}}),
      Refusal("Guild_Member_UpdateRole", 18, "the player is in no guild"),
      Answer("Guild_Info_Ranking"),
      Refusal("Guild_Join_Req", 18, "guild 0 does not exist"),
      Refusal("Guild_Join_Req_Cancle", 18, "the player asked to join no guild"),
      Refusal("Guild_Join_Ack", 18, "the player is in no guild"),
      Refusal("Guild_Invite_Req", 18, "the player is in no guild"),
      Answer("Guild_Invite_Ack", {{"slot_id", MsgPackValue(int32_t{13})}, {"accept", MsgPackValue(false)}}),
      Plain("Guild_Chat_Recv", "the player is in no guild: no rows past the cursor"),
      Refusal("Guild_Chat_Send", 18, "the player is in no guild"),
      Refusal("Guild_Chat_Send_Emoticon", 18, "the player is in no guild"),
      Plain("Guild_Chat_PrevRecv", "nothing older than the rows the player holds"),
      Refusal("Guild_CardSupport_Request", 18, "the player is in no guild"),
      Refusal("Guild_CardSupport_Response", 18, "the player is in no guild"),
      Refusal("Guild_Replay_Share", 18, "the player is in no guild"),
      Refusal("Guild_Guildship_CreateRoom", 18, "the player is in no guild"),
      Refusal("Guild_Guildship_JoinRoom", 18, "the player is in no guild"),
      Plain("Guild_Guildship_CancelRoom", "a cancelled room leaves nothing to sync"),
  };
  return operations;
}

}  // namespace
