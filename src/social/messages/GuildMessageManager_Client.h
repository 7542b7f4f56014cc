#pragma once
// The guild chat's two lists, made from the player's guild data: the chat
// list (lines, notices, join requests, guild-ship, replay and 3v3 banners)
// and the support list (members' open card-support requests, at most one
// per member), both keyed by the tick count of the event time (SocialTime),
// with the unseen counts of the chat badge.
//
// `SetGuildMessage` runs after every reply that brings chat or banners and
// takes in only what it has not seen: a chat row once per slot id, a banner
// or request once per key. Two different rows of one millisecond both stay:
// the later takes the next free tick. At login both lists, the handled and
// unseen keys are emptied, and the first pass takes what it finds as
// history; the seen-time preferences stay with the device.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "foundation/containers/Dictionary.h"
#include "foundation/util/Util.h"
#include "social/SocialTime.h"
#include "social/messages/GuildMessage.h"

struct GuildBanner;
struct GuildChat;
struct GuildCardSupportRequest;
class GuildDataManager;

class GuildMessageManager_Client {
 public:
  using MessageTable = Dictionary<int64_t, std::shared_ptr<GuildMessage>>;

  static constexpr int32_t _message_max_count = 150;
  static constexpr int32_t _support_message_max_count = 55;

  // Out of line: the units that include this header do not compile the
  // message tables' code again.
  ~GuildMessageManager_Client();

  static void InitSingleton();
  static GuildMessageManager_Client& instance();
  static void DestroySingleton() { instance_.reset(); }

  // ---- the pass ----
  void SetGuildMessage();
  // At login: both lists and every key list empty, `login` set.
  void OnLogin();
  void ClearChat();

  const MessageTable& dic_guild_message() const { return _dic_guild_message; }
  const MessageTable& dic_guild_message_support() const { return _dic_guild_message_support; }
  int32_t new_chat_count() const { return new_chat_count_; }
  int32_t new_support_count() const { return new_support_count_; }
  bool update_message() const { return update_message_; }
  void set_update_message(bool value) { update_message_ = value; }
  bool change_my_guild_info() const { return change_my_guild_info_; }
  void set_change_my_guild_info(bool value) { change_my_guild_info_ = value; }
  bool login() const { return login_; }
  void set_login(bool value) { login_ = value; }

  // ---- unseen counts ----
  void CheckNoti();
  void ShowChat();
  void ShowChat_Support();

  // ---- removal ----
  void RemoveMessage(int64_t key);
  void RemoveSupportMessage(int64_t key);
  void RemoveUserMessage(int32_t user_id);
  void CheckRemoveMessage(int32_t user_id, int32_t chat_type, int64_t key);
  // Trims both lists to their caps (callers' operation; the pass never trims).
  void RemoveMessage();
  void SetSupprotExceptTick(int64_t key);

  // ---- lookups: the first in table order ----
  std::shared_ptr<GuildMessageSupprot> GetSupportMessage(int32_t user_id) const;
  std::shared_ptr<GuildMessageJoinRequest> GetJoinRequestMessage(int32_t user_id) const;
  std::shared_ptr<GuildMessageGuildshipMatch> GetGuildshipMessage(int32_t banner_id) const;
  std::shared_ptr<GuildMessageWaitingRoom> GetGuildWaitingRoomMessage(int32_t banner_id, int32_t server_port,
                                                                      const std::string& room_id,
                                                                      const std::string& server_addr) const;

  // ---- one row into one message ----
  // None for a row that gives no message; the error message (kind -1) for
  // a row that cannot be read, malformed JSON or a member of the wrong kind
  // included. They also drop what the row makes obsolete.
  std::shared_ptr<GuildMessage> GetMessage(const GuildChat& row);
  std::shared_ptr<GuildMessage> GetMessage(const GuildBanner& row);
  // True, with the error message in `message`, when `node` is missing.
  static bool CheckErrorChat(const nlohmann::json* node, int32_t protocol_date,
                             std::shared_ptr<GuildMessage>& message);
  static std::shared_ptr<GuildMessage> MakeErroeMessage();
  static int32_t GetNotifyMsgType(std::string_view type);
  // A match log read by name, its "match_id" from decimal text; none when
  // that is no 64-bit integer. A member of the wrong kind throws.
  static std::shared_ptr<UserMatchLog4> ParseMatchLog(const nlohmann::json& node);

 private:
  using Found = std::optional<std::pair<int64_t, std::shared_ptr<GuildMessage>>>;
  static Found FindFirst(const MessageTable& table, const std::function<bool(const GuildMessage&)>& match);
  static int64_t FreeKey(const MessageTable& table, int64_t key);

  void LoadSeenTimes();
  void TakeChatRows(const std::vector<std::shared_ptr<GuildChat>>& rows);
  void NoteMembership(const GuildMessage& message, int64_t key);
  void DropLeftMembers(GuildDataManager& guild);
  void TakeBannerRows(const std::vector<std::shared_ptr<GuildBanner>>& rows,
                      std::vector<std::shared_ptr<GuildBanner>>& deleted);
  void TakeSupportRequests(const GuildDataManager& guild);
  std::shared_ptr<GuildMessageSupprot> AddSupportMessage(const GuildCardSupportRequest& request,
                                                         const GuildMember& member, const GuildDataManager& guild);
  void ForgetLists();

  std::shared_ptr<GuildMessage> ConvertChat(const GuildChat& row);
  std::shared_ptr<GuildMessage> ConvertNotice(const GuildChat& row, const nlohmann::json& lv1,
                                              const GuildMessageUserInfo& writer);
  std::shared_ptr<GuildMessage> ConvertBanner(const GuildBanner& row);
  std::shared_ptr<GuildMessage> JoinRequestBanner(const GuildBanner& row, const nlohmann::json& lv2,
                                                  const GuildMessageUserInfo& owner);
  std::shared_ptr<GuildMessage> GuildshipBanner(const GuildBanner& row, const nlohmann::json& lv1,
                                                const nlohmann::json& lv2, const GuildMessageUserInfo& owner);
  std::shared_ptr<GuildMessage> ReplayBanner(const GuildBanner& row, const nlohmann::json& lv1,
                                             const nlohmann::json& lv2, const GuildMessageUserInfo& owner);
  std::shared_ptr<GuildMessage> WaitingRoomBanner(const GuildBanner& row, const nlohmann::json& lv2,
                                                  const GuildMessageUserInfo& owner);
  void Prepare(GuildMessage& message, const GuildBanner& row, const GuildMessageUserInfo& owner) const;
  // Unseen when the player last looked before the row's time.
  void MarkUnseenSince(GuildMessage& message, Util::DateTime event_time) const;

  static inline std::unique_ptr<GuildMessageManager_Client> instance_;

  MessageTable _dic_guild_message;
  MessageTable _dic_guild_message_support;
  // Keys of banners and requests handled once and for all.
  std::unordered_set<int64_t> _list_except_banner;
  std::unordered_set<int64_t> _list_noti_tick;
  std::unordered_set<int64_t> _list_noti_tick_support;
  // One pass: a member who left -> the key of the latest leave notice.
  tsl::ordered_map<int32_t, int64_t> _dic_quit_user;
  // Slot ids of the chat rows taken in (whatever they gave).
  std::unordered_set<int32_t> chat_rows_taken_;
  Util::DateTime _last_chat_time = SocialTime::kMinDateTime;
  Util::DateTime _last_chat_time_support = SocialTime::kMinDateTime;
  bool login_ = true;
  bool update_message_ = false;
  bool change_my_guild_info_ = false;
  int32_t new_chat_count_ = 0;
  int32_t new_support_count_ = 0;
};
