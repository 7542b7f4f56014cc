// Every request builder, as the server decodes what it posts: the message
// id, the head, the keys in the order the server reads them with their wire
// forms, whether the call waits with the time-out, and that the triage sees
// the reply. Then the builders that update a record of their own.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "net/http/MessageID.h"
#include "net/constants/NetConst.h"
#include "net_client/ClientFixture.h"
#include "net_client/WireText.h"
#include "engine/app/DeviceInfo.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "userdata/sync/DirtyRecords.h"

namespace {

using namespace net_client_test;
using Cb = HttpClient::Callback;

// Calls the HttpClient request builders and decodes the bytes they post into key and value texts,
// which are compared with the expected list, order included. Most builders sit in one table and
// are run by a single loop; those with a different head, address or argument order have a table of
// their own. The closing tests cover the birth date, which depends on stored preferences, and the
// builders that clear the dirty marks of a record. Replies come from reply_, and each round
// empties posted_ first, so indexes into it count from that round's first call.
constexpr bool kTimeout = true;
// In the plain table this is used by the purchase calls and by several calls that open or hand out
// goods, such as CardPackGacha_Buy, TrophyReward and RecyclePack_Complete. A builder that moves
// from one group to the other has to change its row as well.
constexpr bool kNoTimeout = false;

// Key names the decoder shows by name.
const std::vector<std::string> kNames = {
    "acc_point", "accept", "ad_bonus", "add_count", "attendance_id", "attendance_step", "background", "banner_time",
    "begin_time", "bind_type", "birth_day", "card_pack_ref_id", "card_ref_id", "category", "cc", "changed_icon_id",
    "chat_time", "client_code_version", "client_id", "client_name", "client_version", "col", "content_type",
    "count", "data", "description", "dynm_params", "email_address", "email_type", "emoticon_id", "event_id",
    "event_type", "fb_id", "firebase_token", "force_selected_user_id", "free_roulette_consume",
    "friend_firebase_token", "friend_user_id", "friends", "guild_id", "hero", "hero_id", "hero_ref_id", "icon",
    "id", "is_able_to_join", "key", "lcid", "league_point", "limit", "link_code", "list_mission_ref_id",
    "long_param1", "long_param2", "map_id", "match_code", "match_id", "match_type", "max_member_count", "message",
    "message_id", "min_cp", "min_member_count", "mission_no", "name", "nighttime_push", "noti_data", "noti_icon",
    "noti_message", "noti_sound", "noti_title", "numeric_param1", "numeric_param2", "numeric_param3",
    "numeric_param4", "operating_system", "param1", "param2", "param3", "param_type", "pay_type", "pid", "pid_type",
    "platform", "privacy_policy_revision", "product_count", "product_id", "product_type", "progress",
    "progress_list", "protocol_date", "purchase_key", "push", "receipt", "recruitment_type", "ref_id", "ref_type",
    "refdata_revision", "region", "req_time", "request_method", "request_msg", "reward_selection", "roulette_id",
    "row", "search_conditions", "search_string", "season_acc_play_time", "season_seq", "select_hero", "seq",
    "server_id", "session_id", "shard_id", "shop_item_id", "skin_id", "slogan", "slot_id", "slot_list", "sound",
    "start", "stop", "str_param", "string_param1", "target_actor", "target_id", "target_user_id", "targeting_ad",
    "time_filter", "title", "to", "trophy_type", "type", "under_sixteen", "user_id", "uuid", "value"};

// One row for each builder that takes a callback and sends the common head. The rows are filled by
// position, so a new field belongs at the end or every row has to change.
struct BuilderCase {
  const char* name;
  // The id leads the expected head. Two builders may send the same keys and differ only here, as
  // Upgrade_Complete and Upgrade_Cancel do with their slot_id.
  int32_t id;
  // Receives the callback from the loop instead of making its own, so the test can tell whether
  // the reply got past the triage.
  std::function<void(HttpClient&, Cb)> call;
  // Each value is a type letter and its text: i for int32, u for uint32, l for int64, s for
  // string, b for bool, a[...] for an array. A map shows as a bare m, without its contents. The
  // letter is part of the comparison, so 101 sent as an int64 would give "l:101" and fail against
  // "i:101".
  WireEntries keys;  // after the head
  bool timeout;
};

// A small map for the builders that take a message as a parameter. The decoder shows it as "m"
// only, so the rows prove that a map is sent under the right key, not what is in it.
std::shared_ptr<MsgPackMessage> Nested() {
  auto nested = std::make_shared<MsgPackMessage>();
  nested->put("count", MsgPackValue(int32_t{1}));
  return nested;
}

// Arguments are numbered by their place: the third is 103, "s3", 5000000003 or a time ending in 3,
// depending on its type. Two swapped arguments therefore show up in the expected keys. When adding
// a row, keep this numbering, and list the keys in the order they are sent, which need not be the
// order of the arguments.
std::vector<BuilderCase> PlainBuilders() {
  // The large numbers are chosen for their width. 5000000001 doesn't fit in 32 bits, so a match id
  // cut to int32 would decode to another number. 2147483649 is one more than 2 to the power of 31:
  // it fits a uint32 but would turn negative as an int32.
  return {
      {"RenameUser", MessageID::RenameUser, [](HttpClient& c, Cb cb) { c.RenameUser(std::string("s1"), cb); },
       {{"name", "s:s1"}}, kTimeout},
      {"Withdraw", MessageID::Withdraw, [](HttpClient& c, Cb cb) { c.Withdraw(cb); },
       {}, kTimeout},
      {"UseCoupon", MessageID::UseCoupon, [](HttpClient& c, Cb cb) { c.UseCoupon(std::string("s1"), cb); },
       {{"value", "s:s1"}}, kTimeout},
      {"CheckSession", MessageID::CheckSession, [](HttpClient& c, Cb cb) { c.CheckSession(cb); },
       {}, kTimeout},
      {"LCIDChanged", MessageID::LCID_Changed, [](HttpClient& c, Cb cb) { c.LCIDChanged(101, cb); },
       {{"lcid", "i:101"}}, kTimeout},
      {"QueryExcludedCardList", MessageID::QueryExcludedCardList,
       [](HttpClient& c, Cb cb) { c.QueryExcludedCardList(cb); },
       {}, kTimeout},
      {"CountryCodeChange", MessageID::CountryCodeChange,
       [](HttpClient& c, Cb cb) { c.CountryCodeChange(std::string("s1"), cb); },
       {{"cc", "s:s1"}}, kTimeout},
      {"CountryCodeChangeCheck", MessageID::CountryCodeChangeCheck,
       [](HttpClient& c, Cb cb) { c.CountryCodeChangeCheck(cb); },
       {}, kTimeout},
      {"GetRemainScheduleTime", MessageID::Schedule_GetRemainTime,
       [](HttpClient& c, Cb cb) { c.GetRemainScheduleTime(101, cb); },
       {{"content_type", "i:101"}}, kTimeout},
      {"SaveTutorialStepSequence", MessageID::TutorialStepSequence_Save,
       [](HttpClient& c, Cb cb) { c.SaveTutorialStepSequence(101, cb); },
       {{"seq", "i:101"}}, kTimeout},
      {"RefreshTimeBasedContent", MessageID::TimeBasedContent_Refresh,
       [](HttpClient& c, Cb cb) { c.RefreshTimeBasedContent(uint32_t{2147483649u}, cb); },
       {{"value", "u:2147483649"}}, kTimeout},
      {"Firebase_Send", MessageID::Firebase_Send,
       [](HttpClient& c, Cb cb) {
         // Six strings in a row, which the compiler can't tell apart when two are swapped. Their
         // numbers can: "s:s2" must arrive under title and "s:s3" under message.
         c.Firebase_Send(std::string("s1"), std::string("s2"), std::string("s3"), std::string("s4"), std::string("s5"),
           std::string("s6"), cb); },
       {{"to", "s:s1"}, {"title", "s:s2"}, {"message", "s:s3"}, {"sound", "s:s4"}, {"icon", "s:s5"},
        {"data", "s:s6"}}, kTimeout},
      {"RegisterFirebaseToken", MessageID::Firebase_RegisterToken,
       [](HttpClient& c, Cb cb) { c.RegisterFirebaseToken(std::string("s1"), cb); },
       {{"firebase_token", "s:s1"}}, kTimeout},
      {"LinkDevice_GenerateCode", MessageID::LinkDevice_GenerateCode,
       [](HttpClient& c, Cb cb) { c.LinkDevice_GenerateCode(cb); },
       {}, kTimeout},
      {"LinkDevice_FindCode", MessageID::LinkDevice_FindCode,
       [](HttpClient& c, Cb cb) { c.LinkDevice_FindCode(std::string("s1"), cb); },
       {{"link_code", "s:s1"}}, kTimeout},
      {"LinkDevice_Link", MessageID::LinkDevice_Link,
       [](HttpClient& c, Cb cb) { c.LinkDevice_Link(std::string("s1"), cb); },
       {{"link_code", "s:s1"}}, kTimeout},
      {"UserLastLoginTimeByPID", MessageID::UserLastLoginTimeByPID,
       [](HttpClient& c, Cb cb) { c.UserLastLoginTimeByPID(101, std::string("s2"), cb); },
       {{"pid_type", "i:101"}, {"pid", "s:s2"}}, kTimeout},
      {"UserLastLoginTimeByUserID", MessageID::USerLastLoginTimeByUserID,
       [](HttpClient& c, Cb cb) { c.UserLastLoginTimeByUserID(101, cb); },
       {{"user_id", "i:101"}}, kTimeout},
      {"Register_NaverPLUG", MessageID::NaverPLUG_Register, [](HttpClient& c, Cb cb) { c.Register_NaverPLUG(cb); },
       {}, kTimeout},
      {"RegistEmail", MessageID::RegistEmail, [](HttpClient& c, Cb cb) { c.RegistEmail(101, std::string("s2"), cb); },
       {{"email_type", "i:101"}, {"email_address", "s:s2"}}, kTimeout},
      {"GetMatchReward", MessageID::Match_Reward_Get, [](HttpClient& c, Cb cb) { c.GetMatchReward(101, cb); },
       {{"slot_id", "i:101"}}, kTimeout},
      {"RequestMatch", MessageID::Match_Request, [](HttpClient& c, Cb cb) { c.RequestMatch(101, Nested(), 103, cb); },
       {{"match_type", "i:101"}, {"dynm_params", "m"}, {"client_code_version", "i:103"}}, kTimeout},
      {"Friend_QueryFriendshipMatch", MessageID::Friend_QueryFriendshipMatch,
       [](HttpClient& c, Cb cb) { c.Friend_QueryFriendshipMatch(cb); },
       {}, kTimeout},
      {"Friend_DenyFriendshipMatch", MessageID::Friend_DenyFriendshipMatch,
       [](HttpClient& c, Cb cb) { c.Friend_DenyFriendshipMatch(int64_t{5000000001}, 102, cb); },
       {{"match_id", "l:5000000001"}, {"server_id", "i:102"}}, kTimeout},
      {"Friend_CancelFriendshipMatch", MessageID::Friend_CancelFriendshipMatch,
       [](HttpClient& c, Cb cb) { c.Friend_CancelFriendshipMatch(101, int64_t{5000000002}, cb); },
       {{"server_id", "i:101"}, {"match_id", "l:5000000002"}}, kTimeout},
      {"PrivateMatch_CreateRoom", MessageID::PrivateMatch_CreateRoom,
       [](HttpClient& c, Cb cb) { c.PrivateMatch_CreateRoom(101, 102, 103, cb); },
       {{"match_type", "i:101"}, {"map_id", "i:102"}, {"client_code_version", "i:103"}}, kTimeout},
      {"PrivateMatch_JoinRoom", MessageID::PrivateMatch_JoinRoom,
       [](HttpClient& c, Cb cb) { c.PrivateMatch_JoinRoom(std::string("s1"), 102, cb); },
       {{"match_code", "s:s1"}, {"client_code_version", "i:102"}}, kTimeout},
      {"PrivateMatch_CancelRoom", MessageID::PrivateMatch_CancelRoom,
       [](HttpClient& c, Cb cb) { c.PrivateMatch_CancelRoom(101, int64_t{5000000002}, cb); },
       {{"server_id", "i:101"}, {"match_id", "l:5000000002"}}, kTimeout},
      {"QueryMatchLog", MessageID::MatchLog_Query3,
       [](HttpClient& c, Cb cb) { c.QueryMatchLog(101, Util::DateTimeFromUnixTimestamp(1700000000002), 103, cb); },
       {{"user_id", "i:101"}, {"begin_time", "l:1700000000002"}, {"limit", "i:103"}}, kTimeout},
      {"QueryMatchLogReplay", MessageID::MatchLog_QueryReplay,
       [](HttpClient& c, Cb cb) { c.QueryMatchLogReplay(101, int64_t{5000000002}, 103, cb); },
       {{"user_id", "i:101"}, {"match_id", "l:5000000002"}, {"request_method", "i:103"}}, kTimeout},
      {"QueryMatchLogDebug", MessageID::MatchLog_QueryDebug,
       [](HttpClient& c, Cb cb) {
         // The keys don't follow the arguments here. The match id is the third argument and the
         // limit the fourth, but limit is sent first, so "i:104" stands before "l:5000000003".
         c.QueryMatchLogDebug(101, Util::DateTimeFromUnixTimestamp(1700000000002), int64_t{5000000003}, 104, cb); },
       {{"user_id", "i:101"}, {"begin_time", "l:1700000000002"}, {"limit", "i:104"},
        {"match_id", "l:5000000003"}}, kTimeout},
      {"QueryMatchLogByMatchID", MessageID::MatchLog_Query3_byMatchID,
       [](HttpClient& c, Cb cb) { c.QueryMatchLogByMatchID(101, int64_t{5000000002}, cb); },
       {{"user_id", "i:101"}, {"match_id", "l:5000000002"}}, kTimeout},
      {"ProfileView", MessageID::Profile_View, [](HttpClient& c, Cb cb) { c.ProfileView(101, cb); },
       {{"user_id", "i:101"}}, kTimeout},
      {"Profile_inner_ChallengeModeRecord", MessageID::Profile_inner_ChallengeModeRecord,
       [](HttpClient& c, Cb cb) { c.Profile_inner_ChallengeModeRecord(101, cb); },
       {{"user_id", "i:101"}}, kTimeout},
      {"Profile_inner_PrevSeasonRecord", MessageID::Profile_inner_PrevSeasonRecord,
       [](HttpClient& c, Cb cb) { c.Profile_inner_PrevSeasonRecord(101, cb); },
       {{"user_id", "i:101"}}, kTimeout},
      {"Profile_inner_IconList", MessageID::Profile_inner_IconList,
       [](HttpClient& c, Cb cb) { c.Profile_inner_IconList(101, cb); },
       {{"user_id", "i:101"}}, kTimeout},
      {"TrophyRank", MessageID::Trophy_Rank, [](HttpClient& c, Cb cb) { c.TrophyRank(cb); },
       {}, kTimeout},
      {"Searchable_Replay_Search", MessageID::Searchable_Replay_Search,
       [](HttpClient& c, Cb cb) { c.Searchable_Replay_Search(ReplaySearchConditions{}, cb); },
       {{"search_conditions", "m"}}, kTimeout},
      {"Searchable_Replay_Recomm", MessageID::Searchable_Replay_Recomm,
       [](HttpClient& c, Cb cb) { c.Searchable_Replay_Recomm(ReplaySearchConditions{}, cb); },
       {{"search_conditions", "m"}}, kTimeout},
      {"SeasonHonorRank_GetOverview", MessageID::SeasonHonorRank_GetOverview,
       [](HttpClient& c, Cb cb) { c.SeasonHonorRank_GetOverview(cb); },
       {{"type", "i:1"}}, kTimeout},
      {"SeasonHonorRank_GetDetail", MessageID::SeasonHonorRank_GetDetail,
       [](HttpClient& c, Cb cb) { c.SeasonHonorRank_GetDetail(SeasonSequence{1, 2019, 3}, cb); },
       {{"season_seq", "m"}}, kTimeout},
      {"ChallengeMode_Begin", MessageID::ChallengeMode_Begin, [](HttpClient& c, Cb cb) { c.ChallengeMode_Begin(cb); },
       {}, kTimeout},
      {"ChallengeMode_Selection", MessageID::ChallengeMode_Selection,
       [](HttpClient& c, Cb cb) { c.ChallengeMode_Selection(101, cb); },
       {{"ref_id", "i:101"}}, kTimeout},
      {"ChallengeMode_ScoreList", MessageID::ChallengeMode_ScoreList,
       [](HttpClient& c, Cb cb) { c.ChallengeMode_ScoreList(cb); },
       {}, kTimeout},
      {"ChallengeMode_BestMatch", MessageID::ChallengeMode_BestMatch,
       [](HttpClient& c, Cb cb) { c.ChallengeMode_BestMatch(101, 102, cb); },
       {{"user_id", "i:101"}, {"ref_id", "i:102"}}, kTimeout},
      {"ChallengeMode_GetSeasonAccPlayTimeReward", MessageID::ChallengeMode_GetSeasonAccPlayTimeReward,
       [](HttpClient& c, Cb cb) { c.ChallengeMode_GetSeasonAccPlayTimeReward(101, cb); },
       {{"season_acc_play_time", "i:101"}}, kTimeout},
      {"SingleModeAccReward", MessageID::SingleModeAccReward,
       [](HttpClient& c, Cb cb) { c.SingleModeAccReward(101, cb); },
       {{"acc_point", "i:101"}}, kTimeout},
      {"Client_Log", MessageID::Client_Log,
       [](HttpClient& c, Cb cb) {
         // Four int32 values, two int64 values and a string. The first argument goes to
         // param_type, so the numbered keys lag by one: param1 carries 102, the second argument.
         c.Client_Log(101, 102, 103, 104, int64_t{5000000005}, int64_t{5000000006}, std::string("s7"), cb); },
       {{"param_type", "i:101"}, {"param1", "i:102"}, {"param2", "i:103"}, {"param3", "i:104"},
        {"long_param1", "l:5000000005"}, {"long_param2", "l:5000000006"}, {"str_param", "s:s7"}}, kTimeout},
      {"Client_Log_Statistics", MessageID::Client_Log_Statistics,
       [](HttpClient& c, Cb cb) {
         // The four int64 parameters begin at the fifth argument, so numeric_param1 carries
         // 5000000005 and numeric_param4 carries 5000000008. The string closes the list as the
         // ninth argument, under string_param1.
         c.Client_Log_Statistics(101, 102, 103, 104, int64_t{5000000005}, int64_t{5000000006}, int64_t{5000000007},
           int64_t{5000000008}, std::string("s9"), cb); },
       {{"event_type", "i:101"}, {"param_type", "i:102"}, {"ref_type", "i:103"}, {"ref_id", "i:104"},
        {"numeric_param1", "l:5000000005"}, {"numeric_param2", "l:5000000006"}, {"numeric_param3", "l:5000000007"},
        {"numeric_param4", "l:5000000008"}, {"string_param1", "s:s9"}}, kTimeout},
      {"ShopBuy", MessageID::Shop_Buy, [](HttpClient& c, Cb cb) { c.ShopBuy(101, 102, cb); },
       {{"product_type", "i:101"}, {"shop_item_id", "i:102"}}, kTimeout},
      {"ShopBuyCount", MessageID::Shop_Buy_Count, [](HttpClient& c, Cb cb) { c.ShopBuyCount(101, 102, 103, cb); },
       {{"product_type", "i:101"}, {"shop_item_id", "i:102"}, {"product_count", "i:103"}}, kTimeout},
      {"Shop_CheckPrePurchase", MessageID::Shop_CheckPrePurchase,
       [](HttpClient& c, Cb cb) { c.Shop_CheckPrePurchase(std::string("s1"), cb); },
       {{"purchase_key", "s:s1"}}, kNoTimeout},
      {"Shop_Purchase", MessageID::Shop_Purchase,
       [](HttpClient& c, Cb cb) { c.Shop_Purchase(std::string("s1"), std::string("s2"), std::string("s3"), cb); },
       {{"platform", "s:s1"}, {"purchase_key", "s:s2"}, {"receipt", "s:s3"}}, kNoTimeout},
      {"Shop_Purchase_Recv_AcquireSlot", MessageID::Shop_Purchase_Recv_AcquireSlot,
       [](HttpClient& c, Cb cb) { c.Shop_Purchase_Recv_AcquireSlot(std::string("s1"), cb); },
       {{"data", "s:s1"}}, kNoTimeout},
      {"Shop_Purchase_Recv_SetSeq", MessageID::Shop_Purchase_Recv_SetSeq,
       [](HttpClient& c, Cb cb) { c.Shop_Purchase_Recv_SetSeq(101, 102, cb); },
       {{"slot_id", "i:101"}, {"seq", "i:102"}}, kNoTimeout},
      {"Shop_Purchase_Recv", MessageID::Shop_Purchase_Recv, [](HttpClient& c, Cb cb) { c.Shop_Purchase_Recv(101, cb); },
       {{"slot_id", "i:101"}}, kNoTimeout},
      {"CardShop_BuyNormal", MessageID::Shop_DailyCard_BuyNormal,
       [](HttpClient& c, Cb cb) { c.CardShop_BuyNormal(101, 102, cb); },
       {{"ref_id", "i:101"}, {"count", "i:102"}}, kTimeout},
      {"CardShop_BuySpecial", MessageID::Shop_DailyCard_BuySpecial,
       [](HttpClient& c, Cb cb) { c.CardShop_BuySpecial(101, cb); },
       {{"slot_id", "i:101"}}, kTimeout},
      {"CardPackGacha_Buy", MessageID::CardPackGacha_Buy,
       [](HttpClient& c, Cb cb) { c.CardPackGacha_Buy(101, 102, cb); },
       {{"ref_id", "i:101"}, {"count", "i:102"}}, kNoTimeout},
      {"UnpackKey_GetNow", MessageID::UnpackKey_GetNow, [](HttpClient& c, Cb cb) { c.UnpackKey_GetNow(cb); },
       {}, kTimeout},
      {"ReduceKeyRefillTime", MessageID::Ad_Reduce_KeyRefillTime,
       [](HttpClient& c, Cb cb) { c.ReduceKeyRefillTime(cb); },
       {}, kTimeout},
      {"LeaguePackage_Activate", MessageID::LeaguePackage_Activate,
       [](HttpClient& c, Cb cb) { c.LeaguePackage_Activate(101, cb); },
       {{"ref_id", "i:101"}}, kNoTimeout},
      {"AdGachaConsume", MessageID::AdGachaConsume, [](HttpClient& c, Cb cb) { c.AdGachaConsume(cb); },
       {}, kTimeout},
      {"RouletteConsume", MessageID::RouletteConsume, [](HttpClient& c, Cb cb) { c.RouletteConsume(101, true, cb); },
       {{"roulette_id", "i:101"}, {"free_roulette_consume", "b:true"}}, kTimeout},
      {"RecyclePack_Complete", MessageID::RecyclePack_Complete,
       [](HttpClient& c, Cb cb) { c.RecyclePack_Complete(101, cb); },
       {{"card_pack_ref_id", "i:101"}}, kNoTimeout},
      {"RecyclePack_ChangeAll", MessageID::RecyclePack_ChangeAll,
       [](HttpClient& c, Cb cb) { c.RecyclePack_ChangeAll(101, cb); },
       {{"card_pack_ref_id", "i:101"}}, kNoTimeout},
      {"CrownPackageFree", MessageID::CrownPackageFree, [](HttpClient& c, Cb cb) { c.CrownPackageFree(101, cb); },
       {{"product_id", "i:101"}}, kNoTimeout},
      {"SeasonPackageFree", MessageID::SeasonPackageFree, [](HttpClient& c, Cb cb) { c.SeasonPackageFree(101, cb); },
       {{"product_id", "i:101"}}, kNoTimeout},
      {"Upgrade_Start", MessageID::Upgrade_Start, [](HttpClient& c, Cb cb) { c.Upgrade_Start(101, 102, 103, cb); },
       {{"slot_id", "i:101"}, {"type", "i:102"}, {"target_id", "i:103"}}, kTimeout},
      {"Upgrade_Complete", MessageID::Upgrade_Complete, [](HttpClient& c, Cb cb) { c.Upgrade_Complete(101, cb); },
       {{"slot_id", "i:101"}}, kTimeout},
      {"Upgrade_Cancel", MessageID::Upgrade_Cancel, [](HttpClient& c, Cb cb) { c.Upgrade_Cancel(101, cb); },
       {{"slot_id", "i:101"}}, kTimeout},
      {"Upgrade_FinishNow", MessageID::Upgrade_FinishNow, [](HttpClient& c, Cb cb) { c.Upgrade_FinishNow(101, cb); },
       {{"slot_id", "i:101"}}, kTimeout},
      {"Upgrade_OpenSlot", MessageID::Upgrade_OpenSlot, [](HttpClient& c, Cb cb) { c.Upgrade_OpenSlot(101, cb); },
       {{"slot_id", "i:101"}}, kTimeout},
      {"Upgrade_Card", MessageID::Upgrade_Card, [](HttpClient& c, Cb cb) { c.Upgrade_Card(101, cb); },
       {{"card_ref_id", "i:101"}}, kTimeout},
      {"CardMaking_Disassemble_Req", MessageID::CardMaking_Disassemble,
       [](HttpClient& c, Cb cb) { c.CardMaking_Disassemble_Req(101, 102, cb); },
       {{"ref_id", "i:101"}, {"count", "i:102"}}, kTimeout},
      {"CardMaking_Assemble_Req", MessageID::CardMaking_Assemble,
       [](HttpClient& c, Cb cb) { c.CardMaking_Assemble_Req(101, 102, cb); },
       {{"ref_id", "i:101"}, {"count", "i:102"}}, kTimeout},
      {"Skin_EquipSkin", MessageID::Skin_Equip, [](HttpClient& c, Cb cb) { c.Skin_EquipSkin(101, 102, cb); },
       {{"target_actor", "i:101"}, {"skin_id", "i:102"}}, kTimeout},
      {"Skin_EquipEmoticon", MessageID::Emoticon_Equip,
       [](HttpClient& c, Cb cb) { c.Skin_EquipEmoticon(std::vector<int32_t>{1, 2}, cb); },
       {{"emoticon_id", "a[i:1,i:2]"}}, kTimeout},
      {"Upgrade_Skill", MessageID::Upgrade_Skill, [](HttpClient& c, Cb cb) { c.Upgrade_Skill(101, cb); },
       {{"id", "i:101"}}, kTimeout},
      {"Reset_Skill", MessageID::Reset_Skill, [](HttpClient& c, Cb cb) { c.Reset_Skill(cb); },
       {}, kTimeout},
      {"Quest_Start", MessageID::Quest_Start, [](HttpClient& c, Cb cb) { c.Quest_Start(101, 102, 103, cb); },
       {{"slot_id", "i:101"}, {"ref_id", "i:102"}, {"seq", "i:103"}}, kTimeout},
      {"Quest_Update", MessageID::Quest_Update, [](HttpClient& c, Cb cb) { c.Quest_Update(101, 102, cb); },
       {{"slot_id", "i:101"}, {"progress", "i:102"}}, kTimeout},
      {"Quest_RenewNow", MessageID::Quest_RenewNow,
       [](HttpClient& c, Cb cb) { c.Quest_RenewNow(101, 102, 103, 104, cb); },
       {{"slot_id", "i:101"}, {"ref_id", "i:102"}, {"seq", "i:103"}, {"pay_type", "i:104"}}, kTimeout},
      {"QuestDailyBattle_Reward", MessageID::QuestDailyBattle_Reward,
       [](HttpClient& c, Cb cb) { c.QuestDailyBattle_Reward(101, cb); },
       {{"slot_id", "i:101"}}, kTimeout},
      {"QuestDailyCastle_Reward", MessageID::QuestDailyCastle_Reward,
       [](HttpClient& c, Cb cb) { c.QuestDailyCastle_Reward(101, cb); },
       {{"slot_id", "i:101"}}, kTimeout},
      {"TrophyReward", MessageID::Trophy_Reward, [](HttpClient& c, Cb cb) { c.TrophyReward(101, 102, cb); },
       {{"trophy_type", "i:101"}, {"ref_id", "i:102"}}, kNoTimeout},
      {"Honor_Icon_MissionUpdate", MessageID::Honor_Icon_MissionUpdate,
       [](HttpClient& c, Cb cb) { c.Honor_Icon_MissionUpdate(Nested(), cb); },
       {{"dynm_params", "m"}}, kTimeout},
      {"Honor_Icon_MissionComplete", MessageID::Honor_Icon_MissionComplete,
       [](HttpClient& c, Cb cb) { c.Honor_Icon_MissionComplete(std::vector<int32_t>{1, 2}, cb); },
       {{"list_mission_ref_id", "a[i:1,i:2]"}}, kTimeout},
      {"Honor_Story_MissionUpdate", MessageID::Honor_Story_MissionUpdate,
       [](HttpClient& c, Cb cb) { c.Honor_Story_MissionUpdate(101, 102, 103, cb); },
       {{"hero_ref_id", "i:101"}, {"mission_no", "i:102"}, {"add_count", "i:103"}}, kTimeout},
      {"Honor_Icon_Change", MessageID::Honor_Icon_Change, [](HttpClient& c, Cb cb) { c.Honor_Icon_Change(101, cb); },
       {{"changed_icon_id", "i:101"}}, kTimeout},
      {"LeagueGroupUp", MessageID::LeagueGroup_Up, [](HttpClient& c, Cb cb) { c.LeagueGroupUp(cb); },
       {}, kTimeout},
      {"CompleteMilestone_byLeague", MessageID::CompleteMilestoneByLeague,
       [](HttpClient& c, Cb cb) { c.CompleteMilestone_byLeague(101, 102, cb); },
       {{"league_point", "i:101"}, {"reward_selection", "i:102"}}, kTimeout},
      {"AttendanceUpdate", MessageID::AttendanceUpdate, [](HttpClient& c, Cb cb) { c.AttendanceUpdate(cb); },
       {}, kTimeout},
      {"AttendanceRewards", MessageID::AttendanceReward,
       [](HttpClient& c, Cb cb) { c.AttendanceRewards(101, 102, cb); },
       {{"attendance_id", "i:101"}, {"attendance_step", "i:102"}}, kTimeout},
      {"EventTreasureTrial", MessageID::EventTreasureTrial,
       [](HttpClient& c, Cb cb) { c.EventTreasureTrial(101, 102, 103, cb); },
       {{"event_id", "i:101"}, {"col", "i:102"}, {"row", "i:103"}}, kTimeout},
      {"EventTreasureReset", MessageID::EventTreasureReset, [](HttpClient& c, Cb cb) { c.EventTreasureReset(101, cb); },
       {{"event_id", "i:101"}}, kTimeout},
      {"EventTreasureComplete", MessageID::EventTreasureComplete,
       [](HttpClient& c, Cb cb) { c.EventTreasureComplete(101, cb); },
       {{"event_id", "i:101"}}, kTimeout},
      {"Guild_Create_CheckName", MessageID::Guild_Create_CheckName,
       [](HttpClient& c, Cb cb) { c.Guild_Create_CheckName(std::string("s1"), cb); },
       {{"name", "s:s1"}}, kTimeout},
      {"Guild_Create_Establish", MessageID::Guild_Create_Establish,
       [](HttpClient& c, Cb cb) {
         // Icon and background are both int32, as are recruitment type and minimum cp, and slogan
         // and description are both strings. Only the numbering shows a swap inside one of these
         // pairs.
         c.Guild_Create_Establish(101, 102, std::string("s3"), std::string("s4"), 105, 106, std::string("s7"), cb); },
       {{"icon", "i:101"}, {"background", "i:102"}, {"slogan", "s:s3"}, {"description", "s:s4"},
        {"recruitment_type", "i:105"}, {"min_cp", "i:106"}, {"cc", "s:s7"}}, kTimeout},
      {"Guild_Set_Desc_N_Setting", MessageID::Guild_Set_Desc_N_Setting,
       [](HttpClient& c, Cb cb) {
         // Sends the same seven keys in the same order as Guild_Create_Establish; the message id
         // is all that tells the two requests apart. A key added to one of them doesn't reach the
         // other by itself, so each has its own row.
         c.Guild_Set_Desc_N_Setting(101, 102, std::string("s3"), std::string("s4"), 105, 106, std::string("s7"),
           cb); },
       {{"icon", "i:101"}, {"background", "i:102"}, {"slogan", "s:s3"}, {"description", "s:s4"},
        {"recruitment_type", "i:105"}, {"min_cp", "i:106"}, {"cc", "s:s7"}}, kTimeout},
      {"Guild_Leave_Quit", MessageID::Guild_Leave_Quit, [](HttpClient& c, Cb cb) { c.Guild_Leave_Quit(cb); },
       {}, kTimeout},
      {"Guild_Leave_Ban", MessageID::Guild_Leave_Ban, [](HttpClient& c, Cb cb) { c.Guild_Leave_Ban(101, cb); },
       {{"target_user_id", "i:101"}}, kTimeout},
      {"Guild_Member_UpdateRole", MessageID::Guild_Member_UpdateRole,
       [](HttpClient& c, Cb cb) { c.Guild_Member_UpdateRole(101, true, cb); },
       {{"target_user_id", "i:101"}, {"data", "b:true"}}, kTimeout},
      {"Guild_Join_Req", MessageID::Guild_Join_Req, [](HttpClient& c, Cb cb) { c.Guild_Join_Req(101, cb); },
       {{"guild_id", "i:101"}}, kTimeout},
      {"Guild_Join_Req_Cancle", MessageID::Guild_Join_Req_Cancle,
       [](HttpClient& c, Cb cb) { c.Guild_Join_Req_Cancle(101, cb); },
       {{"guild_id", "i:101"}}, kTimeout},
      {"Guild_Join_Ack", MessageID::Guild_Join_Ack, [](HttpClient& c, Cb cb) { c.Guild_Join_Ack(101, 102, true, cb); },
       {{"target_user_id", "i:101"}, {"slot_id", "i:102"}, {"accept", "b:true"}}, kTimeout},
      {"Guild_Invite_Req", MessageID::Guild_Invite_Req, [](HttpClient& c, Cb cb) { c.Guild_Invite_Req(101, cb); },
       {{"target_user_id", "i:101"}}, kTimeout},
      {"Guild_Invite_Ack", MessageID::Guild_Invite_Ack, [](HttpClient& c, Cb cb) { c.Guild_Invite_Ack(101, true, cb); },
       {{"slot_id", "i:101"}, {"accept", "b:true"}}, kTimeout},
      {"Guild_Info_Base", MessageID::Guild_Info_Base,
       [](HttpClient& c, Cb cb) { c.Guild_Info_Base(std::vector<std::string>{"x1", "y1"}, cb); },
       {{"key", "a[s:x1,s:y1]"}}, kTimeout},
      {"Guild_Info_Profile", MessageID::Guild_Info_Profile, [](HttpClient& c, Cb cb) { c.Guild_Info_Profile(101, cb); },
       {{"guild_id", "i:101"}}, kTimeout},
      {"Guild_Search", MessageID::Guild_Search,
       [](HttpClient& c, Cb cb) { c.Guild_Search(std::string("s1"), 102, 103, 104, std::string("s5"), true, cb); },
       {{"search_string", "s:s1"}, {"min_member_count", "i:102"}, {"max_member_count", "i:103"}, {"min_cp", "i:104"},
        {"cc", "s:s5"}, {"is_able_to_join", "b:true"}}, kTimeout},
      {"Guild_Info_Statistics", MessageID::Guild_Info_Statistics,
       [](HttpClient& c, Cb cb) { c.Guild_Info_Statistics(101, cb); },
       {{"guild_id", "i:101"}}, kTimeout},
      {"Guild_Info_Ranking", MessageID::Guild_Info_Ranking,
       [](HttpClient& c, Cb cb) { c.Guild_Info_Ranking(101, 102, 103, 104, cb); },
       {{"start", "i:101"}, {"stop", "i:102"}, {"type", "i:103"}, {"ref_id", "i:104"}}, kTimeout},
      {"Guild_Chat_Recv", MessageID::Guild_Chat_Recv,
       [](HttpClient& c, Cb cb) { c.Guild_Chat_Recv(101, Util::DateTimeFromUnixTimestamp(1700000000002), cb); },
       {{"slot_id", "i:101"}, {"req_time", "l:1700000000002"}}, kTimeout},
      {"Guild_Chat_Send", MessageID::Guild_Chat_Send,
       [](HttpClient& c, Cb cb) {
         // The time goes out as an int64 count of milliseconds, the same number it was made from:
         // 1700000000002 comes back as "l:1700000000002". Being the second argument, it ends in 2.
         c.Guild_Chat_Send(101, Util::DateTimeFromUnixTimestamp(1700000000002), std::string("s3"), cb); },
       {{"slot_id", "i:101"}, {"req_time", "l:1700000000002"}, {"data", "s:s3"}}, kTimeout},
      {"Guild_Chat_Send_Emoticon", MessageID::Guild_Chat_Send_Emoticon,
       [](HttpClient& c, Cb cb) {
         // The call takes no text, yet the data key is still sent, empty, between the time and the
         // emoticon id. The third argument thus lands in the fourth key after the head.
         c.Guild_Chat_Send_Emoticon(101, Util::DateTimeFromUnixTimestamp(1700000000002), 103, cb); },
       {{"slot_id", "i:101"}, {"req_time", "l:1700000000002"}, {"data", "s:"}, {"emoticon_id", "i:103"}}, kTimeout},
      {"Guild_CardSupport_Request", MessageID::Guild_CardSupport_Request,
       [](HttpClient& c, Cb cb) {
         // Starts with the same three keys as Guild_Chat_Send, slot, time and text, and adds the
         // ref_id behind them.
         c.Guild_CardSupport_Request(101, Util::DateTimeFromUnixTimestamp(1700000000002), std::string("s3"), 104,
           cb); },
       {{"slot_id", "i:101"}, {"req_time", "l:1700000000002"}, {"data", "s:s3"}, {"ref_id", "i:104"}}, kTimeout},
      {"Guild_CardSupport_Response", MessageID::Guild_CardSupport_Response,
       [](HttpClient& c, Cb cb) {
         // Unlike its neighbours it sends no data key. Three int32 values follow the time, and
         // 103, 104 and 105 keep ref_id, target_user_id and seq apart.
         c.Guild_CardSupport_Response(101, Util::DateTimeFromUnixTimestamp(1700000000002), 103, 104, 105, cb); },
       {{"slot_id", "i:101"}, {"req_time", "l:1700000000002"}, {"ref_id", "i:103"}, {"target_user_id", "i:104"},
        {"seq", "i:105"}}, kTimeout},
      {"Guild_Replay_Share", MessageID::Guild_Replay_Share,
       [](HttpClient& c, Cb cb) {
         // The match id is the only int64 here besides the time. It comes last and must keep its
         // full width, which 5000000005 checks.
         c.Guild_Replay_Share(101, Util::DateTimeFromUnixTimestamp(1700000000002), std::string("s3"), 104,
           int64_t{5000000005}, cb); },
       {{"slot_id", "i:101"}, {"req_time", "l:1700000000002"}, {"data", "s:s3"}, {"target_user_id", "i:104"},
        {"match_id", "l:5000000005"}}, kTimeout},
      {"GuildshipMatch_CreateRoom", MessageID::Guild_Guildship_CreateRoom,
       [](HttpClient& c, Cb cb) {
         // Four int32 values follow the text: match type, map, hero and client version. The
         // request to join a room sends just the match code and the version, so the slot and the
         // time belong to creating and cancelling only.
         c.GuildshipMatch_CreateRoom(101, Util::DateTimeFromUnixTimestamp(1700000000002), std::string("s3"), 104, 105,
           106, 107, cb); },
       {{"slot_id", "i:101"}, {"req_time", "l:1700000000002"}, {"data", "s:s3"}, {"match_type", "i:104"},
        {"map_id", "i:105"}, {"hero_id", "i:106"}, {"client_code_version", "i:107"}}, kTimeout},
      {"GuildshipMatch_JoinRoom", MessageID::Guild_Guildship_JoinRoom,
       [](HttpClient& c, Cb cb) { c.GuildshipMatch_JoinRoom(std::string("s1"), 102, cb); },
       {{"match_code", "s:s1"}, {"client_code_version", "i:102"}}, kTimeout},
      {"GuildshipMatch_CancelRoom", MessageID::Guild_Guildship_CancelRoom,
       [](HttpClient& c, Cb cb) {
         // Names the room by slot and time alone. PrivateMatch_CancelRoom, by contrast, sends a
         // server id and a match id.
         c.GuildshipMatch_CancelRoom(101, Util::DateTimeFromUnixTimestamp(1700000000002), cb); },
       {{"slot_id", "i:101"}, {"req_time", "l:1700000000002"}}, kTimeout},
      {"Guild_Chat_PrevRecv", MessageID::Guild_Chat_PrevRecv,
       [](HttpClient& c, Cb cb) {
         // The two times differ by a single millisecond, just enough to show which one went to
         // chat_time and which to banner_time.
         c.Guild_Chat_PrevRecv(Util::DateTimeFromUnixTimestamp(1700000000001),
           Util::DateTimeFromUnixTimestamp(1700000000002), cb); },
       {{"chat_time", "l:1700000000001"}, {"banner_time", "l:1700000000002"}}, kTimeout},
      {"Friend_QueryShard", MessageID::Friend_QueryShard,
       [](HttpClient& c, Cb cb) { c.Friend_QueryShard(std::vector<std::string>{"x1", "y1"}, cb); },
       {{"friends", "a[s:x1,s:y1]"}}, kTimeout},
      {"Friend_Query", MessageID::Friend_Query,
       [](HttpClient& c, Cb cb) { c.Friend_Query(std::string("s1"), 102, std::vector<int32_t>{3, 4}, cb); },
       {{"region", "s:s1"}, {"shard_id", "i:102"}, {"friends", "a[i:3,i:4]"}}, kTimeout},
      {"Notice_Query", MessageID::Notice_Query,
       [](HttpClient& c, Cb cb) { c.Notice_Query(101, int64_t{5000000002}, cb); },
       {{"type", "i:101"}, {"time_filter", "l:5000000002"}}, kTimeout},
      {"Mail_Query", MessageID::Mail_Query, [](HttpClient& c, Cb cb) { c.Mail_Query(cb); },
       {}, kTimeout},
      {"Mail_Delete", MessageID::Mail_Delete, [](HttpClient& c, Cb cb) { c.Mail_Delete(101, cb); },
       {{"slot_id", "i:101"}}, kTimeout},
      {"Mail_Claim", MessageID::Mail_Claim, [](HttpClient& c, Cb cb) { c.Mail_Claim(101, cb); },
       {{"slot_id", "i:101"}}, kTimeout},
      {"Mail_HelpRequest", MessageID::Mail_HelpRequest,
       [](HttpClient& c, Cb cb) { c.Mail_HelpRequest(101, std::string("s2"), cb); },
       {{"category", "i:101"}, {"message", "s:s2"}}, kTimeout},
  };
}

// Adds a fixed session to the shared client fixture, so that the head of each request is known in
// advance.
class RequestBuilders : public ClientFixture {
 protected:
  RequestBuilders() {
    ScriptReplies();
    // These two numbers must match the ones in HeadOf. Change them together, or every request with
    // a head fails.
    Client().SetClientSession(77, 88);
  }
  // Decodes the request as the server would, from the written bytes and not from the message
  // object, so key order and number types are those on the wire. An index past the posted requests
  // throws, hence the size checks before it is used.
  WireEntries Sent(size_t i) const { return DecodeWire(posted_.at(i).request->Write(), kNames); }
  // The common head has five entries: the id, the two session numbers, the reference data revision
  // and a fixed number. The revision is asked for on each call, so a change of the loaded data
  // doesn't break the tests.
  WireEntries HeadOf(int32_t id) { return Head(id, 77, 88, RefDataManager::current_revision(), 20191216); }
};

TEST_F(RequestBuilders, EveryPlainBuilderPostsItsKeysInOrder) {
  // A session-lost reply: a triaged call never reaches its callback.
  reply_ = [] { return Result(NetConst::ErrorCode::CLIENT_SESSION_INVALID); };
  // Kept in a variable because its size is needed again after the loop, for the number of popups.
  std::vector<BuilderCase> cases = PlainBuilders();
  for (const BuilderCase& c : cases) {
    SCOPED_TRACE(c.name);
    posted_.clear();
    // The popup of the row before is still open, and while it is, no further one is counted.
    // Without this call session_lost would stop at 1 and the total at the end couldn't match.
    Client().ConfirmPopup();
    bool called = false;
    // The callback only raises a flag. The reply is a lost session, which the triage keeps to
    // itself, so a raised flag means that this builder handed its reply straight to the caller.
    c.call(Client(), [&called](std::shared_ptr<MsgPackMessage>) { called = true; });
    // Stops the test when nothing, or more than one request, was posted, since the lines below
    // read the first entry.
    ASSERT_EQ(posted_.size(), 1u);
    WireEntries expected = HeadOf(c.id);
    // The row's own keys go behind the head. For RenameUser that makes five head entries and then
    // name with "s:s1"; for Withdraw, which has no keys, the head is the whole list.
    expected.insert(expected.end(), c.keys.begin(), c.keys.end());
    // Compares the full lists, so a missing key, an extra key, a changed order or another number
    // type all fail.
    EXPECT_EQ(Sent(0), expected);
    EXPECT_EQ(posted_[0].check_timeout, c.timeout);
    // Plain builders all post to the game server's address; the one that takes an address of its
    // own is tested separately.
    EXPECT_EQ(posted_[0].url, Client().current_server_url());
    EXPECT_FALSE(called);
  }
  // One popup for each row. Together with the flag that stayed down, this proves that every reply
  // went through the triage and wasn't simply lost.
  EXPECT_EQ(host_.session_lost, static_cast<int>(cases.size()));
}

TEST_F(RequestBuilders, BuildersWithKeysOfTheirOwn) {
  using Entries = WireEntries;
  // Captures the fixture to reach HeadOf, which needs the current revision. It is a helper and not
  // part of the loop because not every row has a head: Match_Ping and CheckLicense send only the
  // message id in front of their keys.
  auto with_head = [this](int32_t id, Entries keys) {
    Entries out = HeadOf(id);
    out.insert(out.end(), keys.begin(), keys.end());
    return out;
  };
  struct Case {
    const char* name;
    // Takes no callback, unlike the plain table: these rows pass a null one or leave it out, and
    // are only about what is sent. Whether the triage sees the reply isn't checked here.
    std::function<void(HttpClient&)> call;
    // The complete list, with the head where there is one, so the loop can compare it as it
    // stands.
    Entries sent;
    bool timeout;
    // Filled only for Match_Ping, which posts to the address it is given. Its type argument, 3, is
    // not among the keys it sends.
    std::string url;  // empty: the game server
  } cases[] = {
      {"RankingPoint", [](HttpClient& c) { c.RankingPoint(1, 2, 3, 4, nullptr); },
       with_head(5, {{"start", "i:1"}, {"stop", "i:2"}, {"type", "i:3"}, {"ref_id", "i:4"}}), kTimeout, ""},
      {"Match_Ping: no head, another URL, type not sent",
       [](HttpClient& c) { c.Match_Ping("https://ping.test/p", 3, int64_t{5000000000}, nullptr); },
       {{"message_id", "i:112"}, {"value", "l:5000000000"}}, kTimeout, "https://ping.test/p"},
      {"RequestCreateRoom", [](HttpClient& c) { c.RequestCreateRoom(12, 9, nullptr); },
       with_head(113, {{"match_type", "i:12"}, {"client_code_version", "i:9"}}), kTimeout, ""},
      {"Friend_InviteFriendshipMatch: own name first, map last",
       [](HttpClient& c) {
         // The map id is the first argument but the last key: 5 arrives as map_id behind the
         // client version 8. The client_name in front is no argument at all; the client adds it by
         // itself. The short texts all differ, so the five notification strings can't trade places
         // unseen.
         c.Friend_InviteFriendshipMatch(5, 6, "tok", 7, "req", "t", "m", "snd", "ic", "dat", 8, nullptr);
       },
       with_head(142, {{"client_name", "s:me"},
                       {"friend_user_id", "i:6"},
                       {"friend_firebase_token", "s:tok"},
                       {"select_hero", "i:7"},
                       {"request_msg", "s:req"},
                       {"noti_title", "s:t"},
                       {"noti_message", "s:m"},
                       {"noti_sound", "s:snd"},
                       {"noti_icon", "s:ic"},
                       {"noti_data", "s:dat"},
                       {"client_code_version", "i:8"},
                       {"map_id", "i:5"}}),
       kTimeout, ""},
      {"Quest_Complete: the advert bonus as an int32", [](HttpClient& c) { c.Quest_Complete(4, nullptr, true); },
       with_head(72, {{"slot_id", "i:4"}, {"ad_bonus", "i:1"}}), kTimeout, ""},
      {"Quest_Complete without the advert", [](HttpClient& c) { c.Quest_Complete(4, nullptr, false); },
       with_head(72, {{"slot_id", "i:4"}, {"ad_bonus", "i:0"}}), kTimeout, ""},
      {"QuestDailyBattle_Accomplish", [](HttpClient& c) { c.QuestDailyBattle_Accomplish({3, 1}, nullptr); },
       with_head(75, {{"slot_list", "a[i:3,i:1]"}}), kTimeout, ""},
      {"BindAccount: id 11 like Upgrade_Complete", [](HttpClient& c) { c.BindAccount(55, nullptr); },
       with_head(11, {{"pid_type", "i:2"},
                      {"pid", "s:secret-pid"},
                      {"uuid", "s:" + Client().getUUID()},
                      {"fb_id", "s:secret-fb"},
                      {"force_selected_user_id", "i:55"},
                      {"bind_type", "i:1"}}),
       kTimeout, ""},
      {"CheckLicense: no head",
       [](HttpClient& c) { c.CheckLicense(nullptr); },
       {{"message_id", "i:16"},
        {"operating_system", "s:" + engine::DeviceInfo::OperatingSystem()},
        {"client_version", "s:1.2.3"},
        {"cc", "s:KR"}},
       kTimeout, ""},
      {"ChangeAgreement: defaults", [](HttpClient& c) { c.ChangeAgreement(); },
       with_head(17, {{"privacy_policy_revision", "i:1"},
                      {"push", "i:1"},
                      {"nighttime_push", "i:1"},
                      {"under_sixteen", "i:0"},
                      {"birth_day", "i:0"},
                      {"targeting_ad", "i:0"}}),
       kTimeout, ""},
  };
  // The Quest_Complete rows run once with the advert and once without: the flag is sent as the
  // int32 1 or 0. That differs from RouletteConsume in the plain table, whose flag goes out as a
  // bool.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    posted_.clear();
    c.call(Client());
    ASSERT_EQ(posted_.size(), 1u);
    EXPECT_EQ(Sent(0), c.sent);
    EXPECT_EQ(posted_[0].check_timeout, c.timeout);
    // An empty url in a row stands for the game server, so only a row with another target needs to
    // name one.
    EXPECT_EQ(posted_[0].url, c.url.empty() ? Client().current_server_url() : c.url);
  }
}

TEST_F(RequestBuilders, BirthDayOnlyUnderSixteen) {
  const int64_t stored = 946684800000;  // 2000-01-01
  // Stored once and left alone. In the rounds below only the under-sixteen setting changes, so
  // whether the date is sent depends on that setting and not on whether a date exists.
  LocalPref::setDateTime(Const::PrefID_GDPR_PrivacyPolicy_BirthDay, Util::DateTimeFromUnixTimestamp(stored));
  struct Case {
    // Only the value 1 sends the date; 0 and 2 both send a zero. Testing for "not zero" instead of
    // "equal to 1" would let the date out for 2, which is why that row is here.
    int32_t under_sixteen;
    // The type changes along with the value: a plain zero goes out as an int32, the real date as
    // an int64 in milliseconds, "l:946684800000".
    std::string birth_day;
  } cases[] = {{0, "i:0"}, {2, "i:0"}, {1, "l:" + std::to_string(stored)}};
  for (const Case& c : cases) {
    // Makes the requests of this round entries 0 and 1: the agreement change first, then the
    // login. Both carry the birth date and must follow the same rule.
    posted_.clear();
    LocalPref::setInt(Const::PrefID_GDPR_PrivacyPolicy_UnderSixteen, c.under_sixteen);
    Client().ChangeAgreement();
    Client().Login(nullptr);
    for (size_t i = 0; i < 2; ++i) {
      WireEntries sent = Sent(i);
      // Looks the key up by name, so the test doesn't depend on where each of the two requests
      // places it.
      auto found = std::find_if(sent.begin(), sent.end(), [](const auto& e) { return e.first == "birth_day"; });
      // Must stop the test, as the next line reads through the iterator and the end can't be read.
      ASSERT_NE(found, sent.end());
      // Prints the setting when the check fails, since this loop has no trace naming the round.
      EXPECT_EQ(found->second, c.birth_day) << c.under_sixteen;
    }
  }
}

TEST_F(RequestBuilders, DirtyMarksClearOnlyWhenTheServerTookTheChange) {
  // 1 is success and 11 an ordinary failure that the triage lets through. A code such as 6 would
  // not do: the triage would hold the reply back and the builders' own handling of a failure would
  // not run.
  for (int32_t result : {1, 11}) {
    SCOPED_TRACE(result);
    // The result is captured by value, so the scripted reply stays valid after the round ends. The
    // call behind the loop still uses the last one.
    reply_ = [result] { return Result(result); };
    // Opened anew in each round, so messages logged in one can't count in the other.
    engine::LogCapture log;
    // The records are made afresh for each result and marked by hand. The marks must be set before
    // the calls, otherwise the success round would find them clear without the builders having
    // done anything.
    UserGameData game_data;
    game_data.hero = 3;
    game_data.setDirty();
    UserQuest one, two, three;
    for (UserQuest* q : {&one, &two, &three}) q->setDirty();
    // Slot and progress differ for each quest, so the requests show whose values were sent.
    one.slot_id = 1, one.progress = 10;
    two.slot_id = 2, two.progress = 20;
    three.slot_id = 3, three.progress = 30;
    posted_.clear();
    // The builders get the records themselves and change their marks when the reply is in. The
    // scripted reply arrives inside the call, so these locals are still alive then and the marks
    // can be checked right after.
    Client().ChangeHero(game_data);
    Client().Quest_Update(one);
    // Takes pointers, so the marks cleared are those of two and three and not of copies. The
    // single quest went out in the call before, and its mark must follow its own reply.
    Client().Quest_UpdateMulti({&two, &three});
    ASSERT_EQ(posted_.size(), 3u);
    // Looks only at the last entry; the head in front of it is covered by the other tests.
    EXPECT_EQ(Sent(0).back(), (std::pair<std::string, std::string>{"hero", "i:3"}));
    EXPECT_EQ(Sent(1).back(), (std::pair<std::string, std::string>{"progress", "i:10"}));
    WireEntries multi = Sent(2);
    // The head fills places 0 to 4, so 5 is the first key of the request itself.
    EXPECT_EQ(multi[5], (std::pair<std::string, std::string>{"slot_list", "a[i:2,i:3]"}));
    // Slots and progress travel as two lists matched by place: slot 2 with 20, slot 3 with 30.
    // Both must be built in the same order, or a quest would get another one's progress.
    EXPECT_EQ(multi[6], (std::pair<std::string, std::string>{"progress_list", "a[i:20,i:30]"}));
    // On any result but success the marks must stay set, so that the change still counts as
    // unsent. Clearing them on a failure would drop it without a trace.
    const bool kept = result != 1;
    // The list type is spelled out because the pointers are of two different record types, from
    // which the compiler can't deduce a common one. Through DirtyMark all four go through the same
    // check.
    for (const DirtyMark* mark : std::initializer_list<const DirtyMark*>{&game_data, &one, &two, &three}) {
      EXPECT_EQ(mark->is_dirty(), kept);
    }
    // The failure texts are tied to the marks: each must be logged exactly when the change was
    // refused and be absent after a success.
    EXPECT_EQ(log.Contains(engine::LogLevel::kError, "ChangeHero fail"), kept);
    EXPECT_EQ(log.Contains(engine::LogLevel::kError, "update quest fail"), kept);
    // The text is matched letter by letter, spelling included, so it has to stay the same as the
    // one the client logs.
    EXPECT_EQ(log.Contains(engine::LogLevel::kError, "update quest multi fali"), kept);
  }
  posted_.clear();
  // With no quests the request is still posted, with both lists present and empty. The keys keep
  // their places, so the server reads the same layout as with a full list.
  Client().Quest_UpdateMulti({});
  WireEntries empty = Sent(0);
  EXPECT_EQ(empty[5].second, "a[]");
  EXPECT_EQ(empty[6].second, "a[]");
}

}  // namespace
