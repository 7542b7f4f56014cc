// Feeds arbitrary requests to the sample server's answers, as its routes
// hand them over: a posted game call as the bytes of the wire (read by the
// message reader) or as a call built from the input (an operation the
// server answers, with fields it reads, each of any kind), or a file asked
// for by path and query. Every call must be answered (a refusal at worst)
// with a reply that writes; no path outside the served folders is served.
//
// Input: the first byte picks the form and the answers (bit 0: the server
// with every sample on); then
//   form 0: the request's wire bytes;
//   form 1: one byte for the operation, then fields: a name byte, a kind
//           byte (int, long, text, flag, unsigned, ints, texts, bytes of
//           a length in 2 bytes) and the value;
//   form 2: "path?name=value&..." as text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSetup.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/SampleAnswers.h"
#include "userdata/sync/BinaryData.h"

namespace {

// The operations the sample server answers, and the fields they read.
constexpr int32_t kOperations[] = {
    MessageID::Ad_Reduce_KeyRefillTime, MessageID::CardMaking_Assemble, MessageID::CardMaking_Disassemble,
    MessageID::CardPackGacha_Buy, MessageID::ChallengeMode_Begin, MessageID::ChallengeMode_BestMatch,
    MessageID::ChallengeMode_GetSeasonAccPlayTimeReward, MessageID::ChallengeMode_ScoreList,
    MessageID::ChallengeMode_Selection, MessageID::CheckLicense, MessageID::CompleteMilestoneByLeague,
    MessageID::CrownPackageFree, MessageID::EventTreasureComplete, MessageID::EventTreasureReset,
    MessageID::EventTreasureTrial, MessageID::Guild_CardSupport_Request, MessageID::Guild_CardSupport_Response,
    MessageID::Guild_Chat_PrevRecv, MessageID::Guild_Chat_Send, MessageID::Guild_Chat_Send_Emoticon,
    MessageID::Guild_Create_CheckName, MessageID::Guild_Create_Establish, MessageID::Guild_Info_Profile,
    MessageID::Guild_Info_Ranking, MessageID::Guild_Info_Statistics, MessageID::Guild_Join_Req,
    MessageID::Guild_Leave_Quit, MessageID::Guild_Search, MessageID::Guild_Set_Desc_N_Setting,
    MessageID::Honor_Icon_Change, MessageID::Honor_Icon_MissionComplete, MessageID::Honor_Story_MissionUpdate,
    MessageID::LeagueGroup_Up, MessageID::Login, MessageID::Mail_Claim, MessageID::Mail_Delete,
    MessageID::Mail_HelpRequest, MessageID::Mail_Query, MessageID::MatchLog_Query3,
    MessageID::MatchLog_Query3_byMatchID, MessageID::MatchLog_QueryReplay, MessageID::Match_Request,
    MessageID::Match_Reward_Get, MessageID::PrivateMatch_CreateRoom, MessageID::PrivateMatch_JoinRoom,
    MessageID::Profile_View, MessageID::Profile_inner_ChallengeModeRecord, MessageID::Profile_inner_IconList,
    MessageID::RankingPoint, MessageID::RouletteConsume, MessageID::Schedule_GetRemainTime,
    MessageID::Searchable_Replay_Recomm, MessageID::Searchable_Replay_Search, MessageID::SeasonHonorRank_GetDetail,
    MessageID::SeasonHonorRank_GetOverview, MessageID::Shop_Buy, MessageID::Shop_CheckPrePurchase,
    MessageID::Shop_Purchase, MessageID::SingleModeAccReward, MessageID::TimeBasedContent_Refresh,
    MessageID::Trophy_Rank, MessageID::Trophy_Reward, MessageID::TutorialStepSequence_Save,
    MessageID::UnpackKey_GetNow, MessageID::Upgrade_Card,
    MessageID::AttendanceReward,
    MessageID::AttendanceUpdate,
    MessageID::ChangeHero,
    MessageID::Friend_Query,
    MessageID::Friend_QueryShard,
    MessageID::Guild_Chat_Recv,
    MessageID::Guild_Invite_Ack,
    MessageID::Guild_Invite_Req,
    MessageID::Guild_Leave_Ban,
    MessageID::Guild_Member_UpdateRole,
    MessageID::Notice_Query,
    MessageID::QuestDailyCastle_Reward,
    MessageID::Quest_Complete,
    MessageID::RenameUser,
    MessageID::Guild_Join_Ack,
    MessageID::Guild_Join_Req_Cancle,
    MessageID::LinkDevice_FindCode,
    MessageID::LinkDevice_GenerateCode,
    MessageID::LinkDevice_Link,
    MessageID::RegistEmail,
    MessageID::UseCoupon,
    // Then every other call the client sends, whether the server answers
    // it yet or not: an answer added later is fuzzed from its first day.
    MessageID::AdGachaConsume, MessageID::BindAccount, MessageID::ChangeAgreement, MessageID::CheckSession,
    MessageID::Client_Log, MessageID::Client_Log_Statistics, MessageID::CountryCodeChange,
    MessageID::CountryCodeChangeCheck, MessageID::Emoticon_Equip, MessageID::Firebase_RegisterToken,
    MessageID::Firebase_Send, MessageID::Friend_CancelFriendshipMatch, MessageID::Friend_DenyFriendshipMatch,
    MessageID::Friend_InviteFriendshipMatch, MessageID::Friend_QueryFriendshipMatch,
    MessageID::Guild_Guildship_CancelRoom, MessageID::Guild_Guildship_CreateRoom,
    MessageID::Guild_Guildship_JoinRoom, MessageID::Guild_Info_Base, MessageID::Guild_Replay_Share,
    MessageID::Honor_Icon_MissionUpdate, MessageID::LCID_Changed, MessageID::LeaguePackage_Activate,
    MessageID::MatchLog_QueryDebug, MessageID::Match_Ping, MessageID::Match_WaitingRoomCreateByGuild,
    MessageID::NaverPLUG_Register, MessageID::PrivateMatch_CancelRoom, MessageID::Profile_inner_PrevSeasonRecord,
    MessageID::QueryExcludedCardList, MessageID::QuestDailyBattle_Accomplish, MessageID::QuestDailyBattle_Reward,
    MessageID::Quest_RenewNow, MessageID::Quest_Start, MessageID::Quest_Update, MessageID::Quest_UpdateMulti,
    MessageID::RecyclePack_ChangeAll, MessageID::RecyclePack_Complete, MessageID::Reset_Skill,
    MessageID::SeasonPackageFree, MessageID::Shop_Buy_Count, MessageID::Shop_DailyCard_BuyNormal,
    MessageID::Shop_DailyCard_BuySpecial, MessageID::Shop_Purchase_Recv, MessageID::Shop_Purchase_Recv_AcquireSlot,
    MessageID::Shop_Purchase_Recv_SetSeq, MessageID::Skin_Equip, MessageID::USerLastLoginTimeByUserID,
    MessageID::Upgrade_Cancel, MessageID::Upgrade_Complete, MessageID::Upgrade_FinishNow,
    MessageID::Upgrade_OpenSlot, MessageID::Upgrade_Skill, MessageID::Upgrade_Start,
    MessageID::UserLastLoginTimeByPID, MessageID::Withdraw,
    MessageID::MatchLog_Write,
};

// A field is picked by one byte modulo the count, so the order here decides what a saved input
// means: a name put in the middle shifts the later ones, and a changed count moves the bytes that
// wrap. With 120 names, byte 12 gives "guild_id" and byte 120 wraps to "acc_point". Past 256 names
// the last ones would be out of a single byte's reach.
constexpr std::string_view kFields[] = {
    "acc_point", "add_count", "background", "card_ref_id", "cc", "changed_icon_id", "count", "data",
    "description", "emoticon_id", "event_id", "free_roulette_consume", "guild_id", "hero_ref_id", "icon",
    "is_able_to_join", "league_point", "list_mission_ref_id", "match_id", "min_cp", "mission_no", "name",
    "platform", "product_id", "product_type", "purchase_key", "receipt", "recruitment_type", "ref_id",
    "search_conditions", "search_string", "season_acc_play_time", "season_seq", "seq", "shop_item_id", "slogan",
    "slot_id", "start", "stop", "target_user_id", "trophy_type", "type", "user_id", "value", "client_id",
    "session_id", "accept", "attendance_id", "attendance_step", "chat", "friends", "region", "req_time",
    "shard_id", "message", "email_type", "email_address", "link_code", "uuid", "fb_id",
    // The fields of the other calls.
    "ad_bonus", "banner_time", "begin_time", "card_pack_ref_id", "category", "chat_time", "client_code_version",
    "client_name", "col", "content_type", "dynm_params", "event_type", "firebase_token", "hero", "hero_id", "id",
    "key", "lcid", "limit", "long_param1", "long_param2", "map_id", "match_code", "match_type", "max_member_count",
    "min_member_count", "numeric_param1", "numeric_param2", "numeric_param3", "numeric_param4", "param1", "param2",
    "param3", "param_type", "pay_type", "pid", "pid_type", "product_count", "progress", "progress_list", "ref_type",
    "request_method", "reward_selection", "roulette_id", "row", "server_id", "skin_id", "slot_list", "sound",
    "str_param", "string_param1", "target_actor", "target_id", "time_filter", "title", "to",
    "match_log", "win", "opponent_id", "elapsed_time",
};

// Both servers are built on the first call, whichever is asked for, and then serve every later
// input. What one input changes in a server is still there for the next, so a failure may depend
// on the inputs run before it.
SampleAnswers& Answers(bool samples) {
  fuzz_setup::SilenceLog();
  fuzz_setup::RegisterClientRecords();
  // Held by a pointer that is never deleted, so no destructor runs at exit.
  static SampleAnswers* plain = [] {
    auto* answers = new SampleAnswers(PROJECT_DATA_DIR);
    answers->SetBaseUrl("https://127.0.0.1:4443");
    return answers;
  }();
  static SampleAnswers* all = [] {
    auto* answers = new SampleAnswers(PROJECT_DATA_DIR);
    answers->SetBaseUrl("https://127.0.0.1:4443");
    // The switches are set once, inside the initializer, so this server has them all on before it
    // gets its first request.
    answers->SetSeasonEnd(true);
    answers->SetQuestSamples(true);
    answers->SetNewPlayer(true);
    answers->SetChallengeSamples(true);
    answers->SetPracticeSamples(true);
    answers->SetStorySamples(true);
    return answers;
  }();
  return samples ? *all : *plain;
}

// A cursor over the input that never fails: past the end it yields zeros, so the builders below
// can read without checking lengths. It borrows the bytes and must not outlive them. The cursor
// only moves forward, and the order of the reads is the input's format.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Reads big-endian, first byte highest: 01 2D as two bytes is 301. Missing bytes count as zeros
  // at the low end, so a lone 01 read as two bytes is 256. More than 8 bytes would push the first
  // ones out of the result.
  uint64_t Number(int bytes) {
    uint64_t n = 0;
    for (int i = 0; i < bytes; ++i) n = n << 8 | Byte();
    return n;
  }
  // The length byte is a limit, not a promise: 05 61 62 at the end of the input gives "ab". A text
  // is therefore at most 255 bytes, and may hold zero bytes or broken UTF-8.
  std::string Text() {
    const size_t length = Byte();
    std::string text;
    while (text.size() < length && !empty()) text.push_back(static_cast<char>(Byte()));
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

MsgPackValue List(Bytes& in, bool texts) {
  auto list = std::make_shared<MsgPackArray>();
  // The element kind is the index of the value's variant alternative, taken from a sample value
  // instead of a written number so that it follows the variant's order. It is set before any item
  // is read, so an empty list still has its type.
  list->kind = texts ? MsgPackValue(std::string()).storage().index() : MsgPackValue(int32_t{}).storage().index();
  // At most 7 items: a count byte of 0A gives 2. The list ends early when the input does.
  for (size_t count = in.Byte() % 8; count > 0 && !in.empty(); --count) {
    if (texts) {
      list->items.emplace_back(in.Text());
    } else {
      list->items.emplace_back(static_cast<int32_t>(in.Number(4)));
    }
  }
  return MsgPackValue(std::move(list));
}

// Every kind byte maps to some value, so no input is rejected here: 0C is 12, and 12 % 8 = 4 falls
// to the default, an unsigned number.
MsgPackValue ValueOf(uint8_t kind, Bytes& in) {
  switch (kind % 8) {
    case 7: {
      // A byte payload, as the match log's report carries its log.
      auto bytes = std::make_shared<BinaryData>();
      // The length can claim up to 65535 bytes, but the payload grows one byte at a time and stops
      // with the input, so a large claim allocates no more than the input backs.
      for (size_t length = in.Number(2); bytes->data.size() < length && !in.empty();) bytes->data.push_back(in.Byte());
      return MsgPackValue::Record(std::move(bytes));
    }
    case 5:
      return List(in, false);
    case 6:
      return List(in, true);
    case 0:
      return MsgPackValue(static_cast<int32_t>(in.Number(4)));
    case 1:
      return MsgPackValue(static_cast<int64_t>(in.Number(8)));
    case 2:
      return MsgPackValue(in.Text());
    case 3:
      return MsgPackValue(in.Byte() % 2 == 1);
    default:
      return MsgPackValue(static_cast<uint32_t>(in.Number(4)));
  }
}

// The first byte names the operation, the rest is fields until the input runs out. After the
// operation, 0C 00 00 00 01 2D reads as name 12, kind 0 and four value bytes: "guild_id" = 301.
// Each turn takes at least the name byte, so the loop ends.
std::shared_ptr<MsgPackMessage> Built(Bytes& in) {
  constexpr size_t kOperationCount = sizeof kOperations / sizeof kOperations[0];
  auto request = MsgPackMessage::createReq(kOperations[in.Byte() % kOperationCount]);
  while (!in.empty()) {
    const std::string_view name = kFields[in.Byte() % (sizeof kFields / sizeof kFields[0])];
    // The kind byte is read while the arguments are evaluated, before ValueOf takes the value's
    // bytes through the same cursor.
    MsgPackValue value = ValueOf(in.Byte(), in);
    // A name the request already holds keeps its value. The duplicate has been read by then, so
    // the cursor stands at the next field either way.
    if (request->get(name) == nullptr) request->put(name, std::move(value));
  }
  return request;
}

// Splits the text by hand and decodes no escapes: "a/b?x=1&y" asks for "a/b" with x = "1" and y
// empty.
void AskFile(SampleAnswers& answers, std::string_view text) {
  const size_t query = text.find('?');
  const std::string path(text.substr(0, query));
  std::map<std::string, std::string> params;
  // The test for npos is needed: npos + 1 wraps to 0, which would take the whole path as the
  // query.
  std::string_view rest = query == std::string_view::npos ? std::string_view() : text.substr(query + 1);
  while (!rest.empty()) {
    const size_t end = rest.find('&');
    const std::string_view pair = rest.substr(0, end);
    const size_t equals = pair.find('=');
    // Only the first '=' splits, so "a=b=c" gives a the value "b=c". A repeated name keeps its
    // last value, and an empty pair, as in "x=1&&y=2", sets the empty name.
    params[std::string(pair.substr(0, equals))] =
        equals == std::string_view::npos ? std::string() : std::string(pair.substr(equals + 1));
    // Without the npos case the last pair would start again from position 0 and the loop would
    // never end.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  // Get comes first so that every path is tried, not just those with dots. The check is on the
  // text alone: a served path with ".." anywhere in it aborts, even one that stays inside a
  // folder.
  if (answers.Get(path, params) && path.find("..") != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  SampleAnswers& answers = Answers((data[0] & 1) != 0);
  // The bits above bit 0 pick the form: a first byte of 03 is form 1 on the server with every
  // sample, 04 is form 2 on the plain one.
  const int form = (data[0] >> 1) % 3;
  Bytes in(data + 1, size - 1);
  std::shared_ptr<MsgPackMessage> request;
  if (form == 0) {
    std::vector<uint8_t> bytes(data + 1, data + size);
    // The try covers the reader alone. An exception from Answer or Write below is left to escape,
    // which the fuzzer reports as a crash.
    try {
      request = MsgPackMessage::Read(bytes);
    } catch (const std::exception&) {
      return 0;  // the route answers such bytes with a refusal
    }
  } else if (form == 1) {
    request = Built(in);
  } else {
    AskFile(answers, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
  }
  // A null request ends the run quietly, as there is nothing to dereference, while a null reply
  // below counts as a failure.
  if (request == nullptr) return 0;
  std::shared_ptr<MsgPackMessage> reply = answers.Answer(*request);
  if (reply == nullptr) std::abort();
  (void)reply->Write();
  return 0;
}
