#pragma once
// The single client of the game server. It holds the server URL and the
// session, builds every request with the common head ("message_id",
// "client_id", "session_id", "refdata_revision", "protocol_date"), posts it
// through the pooled HTTP job on worker 0 and triages the reply in one
// place before the caller's callback: a lost session (6) and maintenance
// (19) open their popups and never reach the caller, a lost connection (71)
// on a configured server waits for the server status, protocol-date
// refusals (1000-1099) open the update popup, 200 shows the server's text.
// There are no retries: a caller that wants to try again sends anew.
//
// Start-up: prepareServerUrl -> CheckLicense -> Login -> SetClientSession.
// A login reply may name the player's primary game server; the client
// caches it per configured server, answers 73 and the start-up runs again,
// now against the primary. Only a primary on the configured scheme and on
// a configured host is followed.
//
// Main thread only, but for the name resolution and the HTTP work.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/util/Util.h"
#include "net/http/MsgPackMessage.h"
#include "net/client/HttpClientHost.h"
#include "userdata/battlelog/ReplaySearchConditions.h"
#include "userdata/league/SeasonSequence.h"

struct UserGameData;
struct UserQuest;

class HttpClient : public engine::Component {
 public:
  using Callback = std::function<void(std::shared_ptr<MsgPackMessage>)>;
  // How a request leaves: the HTTP job by default; tests put their own.
  using Transport = std::function<void(const std::string& url, std::shared_ptr<MsgPackMessage> request,
                                       bool check_timeout, Callback on_reply)>;

  // Creates the client on a scene object "HttpClient" on first use.
  static HttpClient& instance();
  // The client if it was made, else nullptr; never makes one.
  static HttpClient* instance_if_any() { return instance_; }
  // The installed host, or the one that does nothing.
  static HttpClientHost& host();
  // The reply's int32 "result"; 72 when it has none.
  static int32_t ResultCode(const MsgPackMessage& reply);
  // The reply's "error_message" text; empty when absent or not text.
  static std::string ErrorText(const MsgPackMessage& reply);
  // Nullptr: back to the do-nothing host. The host must outlive its use.
  static void SetHost(HttpClientHost* host);
  // Empty: back to the HTTP job.
  static void SetTransport(Transport transport);

  // The instance goes with its scene object, whichever way that goes.
  ~HttpClient() override;
  void Init();

  int32_t ClientID() const { return client_id_; }
  int32_t SessionID() const { return session_id_; }
  bool is_online() const { return is_online_; }
  int32_t user_grade() const { return user_grade_; }
  int32_t purchase_force_complete() const { return purchase_force_complete_; }
  const std::string& current_server_url() const { return server_url_; }
  int32_t protocol_date() const { return protocol_date_; }

  // ---- start-up ----
  // Chooses the URL every request goes to: the configured server's, or the
  // cached primary server's. The callback runs on the main thread.
  void prepareServerUrl(std::function<void()> callback);
  // The login itself: no head, no time-out, no triage.
  void Login(Callback callback);
  // Consent and country (16).
  void CheckLicense(Callback callback);
  // Binds the platform account (11).
  void BindAccount(int32_t force_selected_user_id, Callback callback);
  // Sends the stored agreement choices (17); a failure is only logged.
  void ChangeAgreement();
  void SetClientSession(int32_t client_id, int32_t session_id);
  void setOffline() { is_online_ = false; }
  void ClearPurchaseForceComplete() { purchase_force_complete_ = 0; }
  std::string getUUID() const;
  // The preference key of the primary-server cache of the configured server.
  int32_t makePrimaryGSCacheKey() const;
  // The session-lost or maintenance popup was confirmed: the next one may
  // open again.
  void ConfirmPopup();

  // ---- sending ----
  std::shared_ptr<MsgPackMessage> createReq(int32_t message_id) const;
  // With the time-out of the settings (10 s), then the triage.
  void Call(std::shared_ptr<MsgPackMessage> request, Callback callback);
  // The same without the time-out: purchase, pack and reward steps.
  void CallWithNoTimeout(std::shared_ptr<MsgPackMessage> request, Callback callback);
  void ProcessAck(std::shared_ptr<MsgPackMessage> reply, const Callback& callback);

  // ---- requests whose keys are not plain arguments ----
  // The record's hero; clears its dirty mark once the server took it.
  void ChangeHero(UserGameData& game_data);
  // Logs its line first.
  void RankingPoint(int32_t start, int32_t stop, int32_t type, int32_t ref_id, Callback callback);
  // Posted to `ping_url` without the head and without triage; `type` is not
  // sent.
  void Match_Ping(const std::string& ping_url, int32_t type, int64_t time, Callback callback);
  // Team-match room: no triage, the callback gets the raw reply.
  void RequestCreateRoom(int32_t match_type, int32_t client_code_version, Callback callback);
  // "client_name" (the player's own) first and "map_id" last.
  void Friend_InviteFriendshipMatch(int32_t map_id, int32_t friend_user_id, const std::string& friend_firebase_token,
                                    int32_t select_hero, const std::string& request_msg, const std::string& noti_title,
                                    const std::string& noti_message, const std::string& noti_sound,
                                    const std::string& noti_icon, const std::string& noti_data,
                                    int32_t client_code_version, Callback callback);
  // The record's progress; clears its dirty mark once the server took it.
  void Quest_Update(UserQuest& user_quest);
  void Quest_Complete(int32_t slot_id, Callback callback, bool ad);
  // Two parallel arrays in list order; clears every quest's dirty mark once
  // the server took them. The quests must outlive the call.
  void Quest_UpdateMulti(const std::vector<UserQuest*>& quest_list);
  void QuestDailyBattle_Accomplish(const std::vector<int32_t>& slot_ids, Callback callback);

  // ---- Account, device and settings ----
  void RenameUser(const std::string& name, Callback callback);
  void Withdraw(Callback callback);
  void UseCoupon(const std::string& code, Callback callback);
  void CheckSession(Callback callback);
  void LCIDChanged(int32_t lcid, Callback callback);
  void QueryExcludedCardList(Callback callback);
  void CountryCodeChange(const std::string& cc, Callback callback);
  void CountryCodeChangeCheck(Callback callback);
  void GetRemainScheduleTime(int32_t content_type, Callback callback);
  void SaveTutorialStepSequence(int32_t step_seq, Callback callback);
  void RefreshTimeBasedContent(uint32_t content_bitmask, Callback callback);
  void Firebase_Send(const std::string& to, const std::string& title, const std::string& message,
                     const std::string& sound, const std::string& icon, const std::string& data, Callback callback);
  void RegisterFirebaseToken(const std::string& token, Callback callback);
  void LinkDevice_GenerateCode(Callback callback);
  void LinkDevice_FindCode(const std::string& link_code, Callback callback);
  void LinkDevice_Link(const std::string& link_code, Callback callback);
  void UserLastLoginTimeByPID(int32_t pid_type, const std::string& pid, Callback callback);
  void UserLastLoginTimeByUserID(int32_t user_id, Callback callback);
  void Register_NaverPLUG(Callback callback);
  void RegistEmail(int32_t email_type, const std::string& email_address, Callback callback);

  // ---- Matches, rooms, match logs, profiles, rankings, modes and client logs ----
  void GetMatchReward(int32_t slot_id, Callback callback);
  void RequestMatch(int32_t match_type, std::shared_ptr<MsgPackMessage> dynm_params, int32_t client_code_version,
                    Callback callback);
  void Friend_QueryFriendshipMatch(Callback callback);
  void Friend_DenyFriendshipMatch(int64_t match_id, int32_t server_id, Callback callback);
  void Friend_CancelFriendshipMatch(int32_t server_id, int64_t match_id, Callback callback);
  void PrivateMatch_CreateRoom(int32_t match_type, int32_t map_id, int32_t client_code_version, Callback callback);
  void PrivateMatch_JoinRoom(const std::string& match_code, int32_t client_code_version, Callback callback);
  void PrivateMatch_CancelRoom(int32_t server_id, int64_t match_id, Callback callback);
  void QueryMatchLog(int32_t user_id, Util::DateTime begin_time, int32_t limit, Callback callback);
  void QueryMatchLogReplay(int32_t user_id, int64_t match_id, int32_t request_method, Callback callback);
  void QueryMatchLogDebug(int32_t user_id, Util::DateTime begin_time, int64_t match_id, int32_t limit,
                          Callback callback);
  void QueryMatchLogByMatchID(int32_t user_id, int64_t match_id, Callback callback);
  void ProfileView(int32_t user_id, Callback callback);
  void Profile_inner_ChallengeModeRecord(int32_t user_id, Callback callback);
  void Profile_inner_PrevSeasonRecord(int32_t user_id, Callback callback);
  void Profile_inner_IconList(int32_t user_id, Callback callback);
  void TrophyRank(Callback callback);
  void Searchable_Replay_Search(const ReplaySearchConditions& search_conditions, Callback callback);
  void Searchable_Replay_Recomm(const ReplaySearchConditions& search_conditions, Callback callback);
  void SeasonHonorRank_GetOverview(Callback callback);
  void SeasonHonorRank_GetDetail(const SeasonSequence& season_seq, Callback callback);
  void ChallengeMode_Begin(Callback callback);
  void ChallengeMode_Selection(int32_t ref_id, Callback callback);
  void ChallengeMode_ScoreList(Callback callback);
  void ChallengeMode_BestMatch(int32_t user_id, int32_t hero_ref_id, Callback callback);
  void ChallengeMode_GetSeasonAccPlayTimeReward(int32_t season_acc_play_time, Callback callback);
  void SingleModeAccReward(int32_t acc_point, Callback callback);
  void Client_Log(int32_t param_type, int32_t param1, int32_t param2, int32_t param3, int64_t long_param1,
                  int64_t long_param2, const std::string& str_param, Callback callback);
  void Client_Log_Statistics(int32_t event_type, int32_t param_type, int32_t ref_type, int32_t ref_id,
                             int64_t numeric_param1, int64_t numeric_param2, int64_t numeric_param3,
                             int64_t numeric_param4, const std::string& string_param1, Callback callback);

  // ---- Shop and store purchases (the purchase, pack and reward steps wait without time-out) ----
  void ShopBuy(int32_t product_type, int32_t shop_item_id, Callback callback);
  void ShopBuyCount(int32_t product_type, int32_t shop_item_id, int32_t product_count, Callback callback);
  void Shop_CheckPrePurchase(const std::string& purchase_key, Callback callback);
  void Shop_Purchase(const std::string& platform, const std::string& purchase_key, const std::string& receipt,
                     Callback callback);
  void Shop_Purchase_Recv_AcquireSlot(const std::string& purchase_key, Callback callback);
  void Shop_Purchase_Recv_SetSeq(int32_t slot_id, int32_t seq, Callback callback);
  void Shop_Purchase_Recv(int32_t slot_id, Callback callback);
  void CardShop_BuyNormal(int32_t ref_id, int32_t count, Callback callback);
  void CardShop_BuySpecial(int32_t slot_id, Callback callback);
  void CardPackGacha_Buy(int32_t gacha_ref_id, int32_t gacha_count, Callback callback);
  void UnpackKey_GetNow(Callback callback);
  void ReduceKeyRefillTime(Callback callback);
  void LeaguePackage_Activate(int32_t league_ref_id, Callback callback);
  void AdGachaConsume(Callback callback);
  void RouletteConsume(int32_t roulette_id, bool free_roulette_consume, Callback callback);
  void RecyclePack_Complete(int32_t card_pack_ref_id, Callback callback);
  void RecyclePack_ChangeAll(int32_t card_pack_ref_id, Callback callback);
  void CrownPackageFree(int32_t product_id, Callback callback);
  void SeasonPackageFree(int32_t product_id, Callback callback);

  // ---- Cards, skills, skins and emoticons ----
  void Upgrade_Start(int32_t slot_id, int32_t type, int32_t target_id, Callback callback);
  void Upgrade_Complete(int32_t slot_id, Callback callback);
  void Upgrade_Cancel(int32_t slot_id, Callback callback);
  void Upgrade_FinishNow(int32_t slot_id, Callback callback);
  void Upgrade_OpenSlot(int32_t slot_id, Callback callback);
  void Upgrade_Card(int32_t card_ref_id, Callback callback);
  void CardMaking_Disassemble_Req(int32_t card_ref_id, int32_t count, Callback callback);
  void CardMaking_Assemble_Req(int32_t card_ref_id, int32_t count, Callback callback);
  void Skin_EquipSkin(int32_t target_actor, int32_t skin_id, Callback callback);
  void Skin_EquipEmoticon(const std::vector<int32_t>& array_emoticon_id, Callback callback);
  void Upgrade_Skill(int32_t id, Callback callback);
  void Reset_Skill(Callback callback);

  // ---- Quests, honor, trophies, league steps, attendance and event boards ----
  void Quest_Start(int32_t slot_id, int32_t ref_id, int32_t seq, Callback callback);
  void Quest_Update(int32_t slot_id, int32_t progress, Callback callback);
  void Quest_RenewNow(int32_t slot_id, int32_t ref_id, int32_t seq, int32_t pay_type, Callback callback);
  void QuestDailyBattle_Reward(int32_t slot_id, Callback callback);
  void QuestDailyCastle_Reward(int32_t slot_id, Callback callback);
  void TrophyReward(int32_t trophy_type, int32_t ref_id, Callback callback);
  void Honor_Icon_MissionUpdate(std::shared_ptr<MsgPackMessage> update_list, Callback callback);
  void Honor_Icon_MissionComplete(const std::vector<int32_t>& list_mission_ref_id, Callback callback);
  void Honor_Story_MissionUpdate(int32_t hero_ref_id, int32_t mission_no, int32_t add_count, Callback callback);
  void Honor_Icon_Change(int32_t changed_icon_id, Callback callback);
  void LeagueGroupUp(Callback callback);
  void CompleteMilestone_byLeague(int32_t league_point, int32_t reward_selection, Callback callback);
  void AttendanceUpdate(Callback callback);
  void AttendanceRewards(int32_t attendance_id, int32_t attendance_step, Callback callback);
  void EventTreasureTrial(int32_t event_id, int32_t col, int32_t row, Callback callback);
  void EventTreasureReset(int32_t event_id, Callback callback);
  void EventTreasureComplete(int32_t event_id, Callback callback);

  // ---- Guild membership, settings and information ----
  void Guild_Create_CheckName(const std::string& name, Callback callback);
  void Guild_Create_Establish(int32_t icon, int32_t background, const std::string& slogan,
                              const std::string& description, int32_t recruitment_type, int32_t min_cp,
                              const std::string& cc, Callback callback);
  void Guild_Set_Desc_N_Setting(int32_t icon, int32_t background, const std::string& slogan,
                                const std::string& description, int32_t recruitment_type, int32_t min_cp,
                                const std::string& cc, Callback callback);
  void Guild_Leave_Quit(Callback callback);
  void Guild_Leave_Ban(int32_t target_user_id, Callback callback);
  void Guild_Member_UpdateRole(int32_t target_user_id, bool is_promote, Callback callback);
  void Guild_Join_Req(int32_t guild_id, Callback callback);
  void Guild_Join_Req_Cancle(int32_t guild_id, Callback callback);
  void Guild_Join_Ack(int32_t target_user_id, int32_t slot_id, bool accept, Callback callback);
  void Guild_Invite_Req(int32_t target_user_id, Callback callback);
  void Guild_Invite_Ack(int32_t invite_mail_slot_id, bool accept, Callback callback);
  void Guild_Info_Base(const std::vector<std::string>& array_full_path, Callback callback);
  void Guild_Info_Profile(int32_t guild_id, Callback callback);
  void Guild_Search(const std::string& search_string, int32_t min_member_count, int32_t max_member_count,
                    int32_t min_cp, const std::string& cc, bool is_able_to_join, Callback callback);
  void Guild_Info_Statistics(int32_t guild_id, Callback callback);
  void Guild_Info_Ranking(int32_t start, int32_t stop, int32_t type, int32_t ref_id, Callback callback);

  // ---- Guild chat, card support, shared replays and guild match rooms (after the chat position pair) ----
  void Guild_Chat_Recv(int32_t latest_slot_id, Util::DateTime latest_event_time, Callback callback);
  void Guild_Chat_Send(int32_t latest_slot_id, Util::DateTime latest_event_time, const std::string& message,
                       Callback callback);
  void Guild_Chat_Send_Emoticon(int32_t latest_slot_id, Util::DateTime latest_event_time, int32_t emoticon_id,
                                Callback callback);
  void Guild_CardSupport_Request(int32_t latest_slot_id, Util::DateTime latest_event_time, const std::string& message,
                                 int32_t card_ref_id, Callback callback);
  void Guild_CardSupport_Response(int32_t latest_slot_id, Util::DateTime latest_event_time, int32_t card_ref_id,
                                  int32_t request_user_id, int32_t request_sequnece, Callback callback);
  void Guild_Replay_Share(int32_t latest_slot_id, Util::DateTime latest_event_time, const std::string& message,
                          int32_t target_user_id, int64_t match_id, Callback callback);
  void GuildshipMatch_CreateRoom(int32_t latest_slot_id, Util::DateTime latest_event_time, const std::string& message,
                                 int32_t match_type, int32_t map_id, int32_t hero_id, int32_t client_code_version,
                                 Callback callback);
  void GuildshipMatch_JoinRoom(const std::string& match_code, int32_t client_code_version, Callback callback);
  void GuildshipMatch_CancelRoom(int32_t latest_slot_id, Util::DateTime latest_event_time, Callback callback);
  void Guild_Chat_PrevRecv(Util::DateTime chat_time, Util::DateTime banner_time, Callback callback);

  // ---- Friends, mail and notices ----
  void Friend_QueryShard(const std::vector<std::string>& friends, Callback callback);
  void Friend_Query(const std::string& region_name, int32_t shard_id, const std::vector<int32_t>& friends,
                    Callback callback);
  void Notice_Query(int32_t type, int64_t time_filter, Callback callback);
  void Mail_Query(Callback callback);
  void Mail_Delete(int32_t slot_id, Callback callback);
  void Mail_Claim(int32_t slot_id, Callback callback);
  void Mail_HelpRequest(int32_t category, const std::string& Message, Callback callback);

 private:
  // createReq(message_id) with the fields put in the order given: name,
  // value, name, value ... Each value goes as its kind travels (a date-time
  // as Unix milliseconds, a uint32 unsigned, lists as arrays).
  template <class... Fields>
  std::shared_ptr<MsgPackMessage> Request(int32_t message_id, Fields&&... fields) const {
    auto request = createReq(message_id);
    PutFields(*request, std::forward<Fields>(fields)...);
    return request;
  }
  static void PutFields(MsgPackMessage&) {}
  template <class Value, class... Rest>
  static void PutFields(MsgPackMessage& request, const char* name, Value&& value, Rest&&... rest) {
    request.put(std::string_view(name), std::forward<Value>(value));
    PutFields(request, std::forward<Rest>(rest)...);
  }

  // The URL, the session and the popups are the client's; the rest is
  // what the login said.
  static void Post(const std::string& url, std::shared_ptr<MsgPackMessage> request, bool check_timeout,
                   Callback on_reply);
  // Removes the primary-server cache of the configured server, if any.
  void DropPrimaryCache(const char* why);
  // Whether a primary server the login named (or the cache held) may be
  // followed: the configured scheme and a configured host.
  bool IsAllowedPrimary(const std::string& url) const;
  void OnLoginReply(std::shared_ptr<MsgPackMessage> reply, const Callback& callback);
  void ShowSessionLost();
  void ShowMaintenance();
  // The agreement keys of login and ChangeAgreement.
  void PutAgreement(MsgPackMessage& request) const;

  static HttpClient* instance_;

  std::string server_url_;
  int32_t client_id_ = 0;
  int32_t session_id_ = 0;
  int32_t protocol_date_ = 0;
  bool is_online_ = false;
  bool is_cached_url_ = false;
  // The last login answered 73: a second redirect in a row is not followed.
  bool redirected_ = false;
  int32_t user_grade_ = 0;
  int32_t purchase_force_complete_ = 0;
  bool popup_open_ = false;
};
