#pragma once
// The one road to guild data on the game server, and the player's standing
// in the own guild.
//
// - The own guild is kept current by asking only for the sync paths flagged
//   stale (`Guild_Info_Base`, 520), then the guild statistics (524).
// - Any guild is fetched (`Guild_Info_Profile`, 521, then 524) into a
//   `GuildDataManager`, cached for the configured lifetime; concurrent asks
//   for one guild share one fetch and are answered in call order.
// - The player's rights follow the grade (`RefGuildMemberAuthority`); the
//   most cards of a rarity the player may give follow the donation row
//   (`RefGuildCardSupportLeague`), rarities 1 and 2 scaled by research 9.
//
// A successful 521 or 524 reply without a "/guild" branch completes the
// fetch with none (logged), like a failure: its waiters are answered and the
// guild leaves the fetches in flight. A login starts afresh: the standing of
// the account before, its refresh and fetches in flight are forgotten, and
// their answers, should they still come, change nothing (a reply the client
// triage keeps from its caller, such as a lost session, would otherwise hold
// the refresh off for the rest of the run). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "social/guild/GuildDataManager.h"

class MsgPackMessage;
class RefGuildCardSupportLeague;

struct GuildUpdateInfo {
  std::string str_full_path;
  bool need_update = true;
};

class GuildDataManager_Client {
 public:
  using GuildDataCallback = std::function<void(std::shared_ptr<GuildDataManager>)>;
  using CompleteGuildUpdate = std::function<void()>;

  // Out of line: the units that include this header do not compile the
  // cached stores' code again.
  ~GuildDataManager_Client();

  static void InitSingleton();
  static GuildDataManager_Client& instance();
  static bool has_instance() { return instance_ != nullptr; }
  static void DestroySingleton() { instance_.reset(); }

  // ---- update flags of the own guild's info paths ----
  void InitValue() { SetupUpdateInfo(); }
  // Indexes outside the list are skipped; none: every entry.
  void SetNeedUpdateGuildInfo(std::optional<std::span<const int32_t>> indexes, bool need_update);
  // Appends the flagged paths in index order and clears every flag.
  void FiterUpdatePath(std::vector<std::string>& paths);
  void RefreshSelect_Update_GuildData(int32_t index);
  const std::vector<GuildUpdateInfo>& update_infos() const { return _list_update_info; }

  // ---- fetching ----
  void RefreshMyGuildData(bool must_update);
  void GetGuildData(int32_t guild_id, GuildDataCallback callback);
  void RefreshGuildInfo(int32_t guild_id, GuildDataCallback callback);
  void UpdateMyGuildInfo();
  void RemoveGuildData(int32_t guild_id) { _dic_guild_data.erase(guild_id); }
  void RemoveGuildData() { _dic_guild_data.clear(); }
  void RemoveMyGuildData() { RemoveGuildData(my_guild_id_); }
  void Quit_Guild();
  // At login, before the login's sync data.
  void OnLogin();
  void set_call_back_update(CompleteGuildUpdate callback) { call_back_update_ = std::move(callback); }

  // ---- the player's standing ----
  bool GetAuthority(int32_t authority_id) const;
  void RefreshAuthority();
  void RefreshSupportLeague();
  // The held donation row, loaded first when none is held; null without one.
  std::shared_ptr<const RefGuildCardSupportLeague> ref_support_league();
  int32_t GetSupportRarityCount(int32_t rarity);
  int32_t GetRarityResponseCount(int32_t rarity) const;

  bool call_my_guild_info() const { return call_my_guild_info_; }
  int32_t my_guild_id() const { return my_guild_id_; }
  const std::shared_ptr<GuildMember>& my_info() const { return my_info_; }
  bool IsFetching(int32_t guild_id) const;
  bool IsCached(int32_t guild_id) const { return _dic_guild_data.contains(guild_id); }

 private:
  void SetupUpdateInfo();
  void OnProfileReply(int32_t guild_id, const std::shared_ptr<MsgPackMessage>& reply,
                      const GuildDataCallback& callback);
  void OnBaseReply(const std::shared_ptr<MsgPackMessage>& reply);
  // The statistics of the guild into `target`; `done` runs when the fetch
  // of that guild completes, with the data or none.
  void StatisticsStep(int32_t guild_id, std::shared_ptr<GuildDataManager> target, GuildDataCallback done);
  void OnStatisticsReply(int32_t guild_id, const std::shared_ptr<GuildDataManager>& target,
                         const GuildDataCallback& done, const std::shared_ptr<MsgPackMessage>& reply);
  void CompleteFetch(int32_t guild_id, const std::shared_ptr<GuildDataManager>& data, const GuildDataCallback& done);
  Util::DateTime ExpiryFromNow() const;
  // The rarity's value times research 9 for rarities 1 and 2, truncated.
  static int32_t Scaled(int32_t rarity, int32_t base);

  // Whether an answer still belongs to the current login.
  static bool Current(const GuildDataManager_Client* self, uint32_t login) {
    return instance_.get() == self && self->login_count_ == login;
  }

  static inline std::unique_ptr<GuildDataManager_Client> instance_;
  uint32_t login_count_ = 0;

  bool call_my_guild_info_ = false;
  int32_t my_guild_id_ = 0;
  std::shared_ptr<GuildMember> my_info_;
  std::shared_ptr<const RefGuildCardSupportLeague> ref_support_league_;
  int32_t warned_support_league_id_ = INT32_MIN;
  std::vector<GuildUpdateInfo> _list_update_info;
  tsl::ordered_map<int32_t, bool> _dic_authority;
  tsl::ordered_map<int32_t, std::shared_ptr<GuildDataManager>> _dic_guild_data;
  std::vector<int32_t> _list_call_guild_id;
  tsl::ordered_map<int32_t, std::vector<GuildDataCallback>> _dic_guild_data_callback;
  CompleteGuildUpdate call_back_update_;
};
