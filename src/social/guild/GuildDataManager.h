#pragma once
// The client's copy of one guild and, in the player's own instance, the
// player's membership-side records, filled from the sync tables under
// "/guild" and "/user/guild".
//
// Two sides: the user side (membership, own join requests, card-support
// state, cards given) and the guild side (the guild, its description and
// settings, the keyed tables, chat and banner rows). The guild side exists
// whole or not at all: the first guild row creates all of it (`initData`),
// `ResetGuildData` and `LeaveGuild` drop all of it, leaving the user side.
//
// Chat and banner rows are appended in arrival order, except that a row
// whose slot id and event time are held already replaces the held row in
// place: every poll sends the newest rows again, and the lists would
// otherwise grow all session.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "foundation/util/Util.h"
#include "social/SocialTime.h"
#include "social/guild/GuildRecords.h"
#include "social/guild/GuildTableRecords.h"

class SyncData;

class GuildDataManager {
 public:
  template <class T>
  using Table = tsl::ordered_map<int32_t, std::shared_ptr<T>>;
  template <class T>
  using Rows = std::vector<std::shared_ptr<T>>;

  // Only the card-support state and the response table exist at first.
  GuildDataManager();
  // Out of line: units that hold or drop a store do not compile the tables'
  // code again.
  ~GuildDataManager();
  GuildDataManager(GuildDataManager&&) noexcept;
  GuildDataManager& operator=(GuildDataManager&&) noexcept;

  // ---- life cycle and sync ----
  void Update(const std::string& base_path, const SyncData& node);
  // At login: a new membership row and own-request table, no guild side.
  void Reset();
  void ResetGuildData();
  void LeaveGuild();
  void initData();
  // Chat and banner rows of an older page (another instance) go before the
  // held ones, in their order; rows held already are left out.
  void PrependRows(const GuildDataManager& older);

  // ---- accessors (null or nothing while absent) ----
  const std::shared_ptr<UserGuild>& User_Guild() const { return user_guild; }
  const std::shared_ptr<UserGuildCardSupport>& User_Guild_CardSupport() const { return user_guild_cardsupport; }
  const Table<UserGuildCardSupportResponse>& User_Guild_CardSupport_Response() const {
    return dic_user_guild_cardsupport_response;
  }
  const Table<UserGuildMemberRequest>* User_Guild_Member_Request() const { return dic_user_guild_member_request.get(); }
  const Table<GuildCardSupportRequest>* Guild_CardSupport_Request() const {
    return side_ ? &side_->dic_cardsupport : nullptr;
  }
  std::shared_ptr<Guild> join_guild() const { return side_ ? side_->guild : nullptr; }
  std::shared_ptr<GuildDesc> join_guild_desc() const { return side_ ? side_->guild_desc : nullptr; }
  std::shared_ptr<GuildSetting> join_guild_setting() const { return side_ ? side_->guild_setting : nullptr; }
  const Rows<GuildChat>* list_chatitem() const { return side_ ? &side_->list_chat : nullptr; }
  const Rows<GuildBanner>* list_banneritem() const { return side_ ? &side_->list_banner : nullptr; }
  const Table<GuildMember>* GetGuildMember() const { return side_ ? &side_->dic_member : nullptr; }
  const Table<GuildMemberRequest>* GetGuildMemberRequest() const {
    return side_ ? &side_->dic_member_request : nullptr;
  }
  const Table<GuildMemberInvite>* GetGuildMemberInvite() const { return side_ ? &side_->dic_member_invite : nullptr; }
  const Table<GuildMemberStatistics>* GetGuildMemberStatistics() const {
    return side_ ? &side_->dic_member_statistics : nullptr;
  }
  const Table<GuildStatistics>* GetGuildStatics() const { return side_ ? &side_->dic_statistics : nullptr; }
  const Table<GuildBlacklist>* GetGuildBlacklist() const { return side_ ? &side_->dic_blacklist : nullptr; }
  int32_t revision() const { return revision_; }
  int32_t request_count() const {
    return dic_user_guild_member_request ? static_cast<int32_t>(dic_user_guild_member_request->size()) : 0;
  }
  Util::DateTime make_time() const { return make_time_; }
  void set_make_time(Util::DateTime time) { make_time_ = time; }
  bool is_too_old() const;

  // ---- queries: first match in table order ----
  std::shared_ptr<GuildMember> GetGuildMember(int32_t user_id) const;
  std::shared_ptr<GuildMember> GetGuildMember_Representation() const;
  std::shared_ptr<GuildMemberStatistics> GetMemberStatistics(int32_t user_id) const;
  std::shared_ptr<GuildStatistics> GetCurrentSequenceStatic(int32_t statistics_type) const;
  int32_t Response_Count(int32_t user_id, int32_t request_sequence) const;
  bool CheckBlackList(int32_t user_id) const;
  bool CheckUserGuildMemberRequest(int32_t guild_id) const;
  bool CheckMemeberRequest(int32_t user_id, int32_t type) const;
  Util::DateTime GetMinChatTime() const;
  Util::DateTime GetMinBannerTime() const;

  // Banner rows by event time, earliest first (a stable sort; a sorted list
  // is only checked).
  void SortBannerRows();
  // Drops the first open card-support request of that user (a member who
  // left); false when there is none.
  bool RemoveCardSupportRequestOf(int32_t user_id);

 private:
  // A chat or banner row: its slot id and event time.
  struct RowId {
    int32_t slot_id = 0;
    int64_t ticks = 0;
    bool operator==(const RowId&) const = default;
  };
  struct RowIdHash {
    size_t operator()(const RowId& id) const {
      return std::hash<int64_t>{}(id.ticks * 31 + id.slot_id);
    }
  };
  template <class T>
  using RowIndex = std::unordered_map<RowId, std::shared_ptr<T>, RowIdHash>;

  struct GuildSide {
    std::shared_ptr<Guild> guild = std::make_shared<Guild>();
    std::shared_ptr<GuildDesc> guild_desc = std::make_shared<GuildDesc>();
    std::shared_ptr<GuildSetting> guild_setting = std::make_shared<GuildSetting>();
    Table<GuildBlacklist> dic_blacklist;
    Table<GuildMember> dic_member;
    Table<GuildMemberRequest> dic_member_request;
    Table<GuildMemberInvite> dic_member_invite;
    Table<GuildMemberStatistics> dic_member_statistics;
    Table<GuildStatistics> dic_statistics;
    Table<GuildCardSupportRequest> dic_cardsupport;
    Rows<GuildChat> list_chat;
    Rows<GuildBanner> list_banner;
    // The held chat and banner rows by slot id and event time.
    RowIndex<GuildChat> chat_index;
    RowIndex<GuildBanner> banner_index;
  };

  // One table by its full path; false for a path it does not know.
  bool Apply(const std::string& path, const nlohmann::json& table);
  bool ApplyUserSide(const std::string& path, const nlohmann::json& table);
  bool ApplyGuildSide(const std::string& path, const nlohmann::json& table);
  template <class T>
  static void Append(Rows<T>& rows, RowIndex<T>& index, const nlohmann::json& table);
  template <class T>
  static void Prepend(Rows<T>& rows, RowIndex<T>& index, const Rows<T>& older);
  template <class T>
  static Util::DateTime MinTime(const Rows<T>* rows);

  // User side.
  std::shared_ptr<UserGuild> user_guild;
  std::shared_ptr<UserGuildCardSupport> user_guild_cardsupport;
  std::unique_ptr<Table<UserGuildMemberRequest>> dic_user_guild_member_request;
  Table<UserGuildCardSupportResponse> dic_user_guild_cardsupport_response;
  // Guild side; null while absent.
  std::unique_ptr<GuildSide> side_;

  int32_t revision_ = 0;
  Util::DateTime make_time_ = SocialTime::kMinDateTime;
};
