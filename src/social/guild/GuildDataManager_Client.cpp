// The update flags, the own-guild refresh and the fetch of any guild.
#include "social/guild/GuildDataManager_Client.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstGuild.h"
#include "refdata/guild/RefGuildConfig.h"
#include "social/SocialData.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/DueTime.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

// The reply's "/guild" branch; null when it has none.
const SyncData* GuildBranch(const MsgPackMessage& reply) {
  // Each step may come up empty: no sync value, a value that is not a sync node, or a node without
  // the child. All three end as null.
  const MsgPackValue* value = reply.get(NetConst::Message_SyncData);
  const SyncData* root = value != nullptr ? AsSyncNode(*value) : nullptr;
  return root != nullptr ? root->Child("guild") : nullptr;
}

bool Failed(const std::shared_ptr<MsgPackMessage>& reply) { return reply == nullptr || reply->failed(); }

// A missing reply gives 0, so a logged code of 0 can mean that no reply came at all.
int32_t Code(const std::shared_ptr<MsgPackMessage>& reply) { return reply != nullptr ? reply->error_code() : 0; }

}  // namespace

GuildDataManager_Client::~GuildDataManager_Client() = default;

void GuildDataManager_Client::InitSingleton() {
  if (instance_ == nullptr) instance_ = std::make_unique<GuildDataManager_Client>();
}

GuildDataManager_Client& GuildDataManager_Client::instance() {
  InitSingleton();
  return *instance_;
}

// ---- update flags ----

void GuildDataManager_Client::SetupUpdateInfo() {
  // Clearing first lets this run again without doubling the entries. Their order is that of
  // `Full_Path`, which the `Index` constants rely on.
  _list_update_info.clear();
  for (std::string_view path : GameConst::Guild::InfoBase::Full_Path) {
    _list_update_info.push_back(GuildUpdateInfo{std::string(path), true});
  }
  // The membership row comes with every reply; it is asked for only when
  // someone flags it.
  _list_update_info[GameConst::Guild::InfoBase::Index::Guild_UserGuild].need_update = false;
}

// No list and an empty list differ: `nullopt` sets every entry, an empty span changes nothing.
void GuildDataManager_Client::SetNeedUpdateGuildInfo(std::optional<std::span<const int32_t>> indexes,
                                                     bool need_update) {
  if (!indexes) {
    for (GuildUpdateInfo& info : _list_update_info) info.need_update = need_update;
    return;
  }
  for (int32_t index : *indexes) {
    if (index >= 0 && index < static_cast<int32_t>(_list_update_info.size())) {
      _list_update_info[static_cast<size_t>(index)].need_update = need_update;
    }
  }
}

// Adds to `paths` without emptying it. A second call with nothing flagged in between adds no path,
// which is how `RefreshMyGuildData` finds that there is nothing to ask.
void GuildDataManager_Client::FiterUpdatePath(std::vector<std::string>& paths) {
  for (GuildUpdateInfo& info : _list_update_info) {
    if (info.need_update) paths.push_back(info.str_full_path);
    info.need_update = false;
  }
}

// If a refresh is already in flight, the call below returns at once and the flag stays set for the
// next refresh.
void GuildDataManager_Client::RefreshSelect_Update_GuildData(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(_list_update_info.size())) return;
  _list_update_info[static_cast<size_t>(index)].need_update = true;
  RefreshMyGuildData(false);
}

// ---- the own guild ----

void GuildDataManager_Client::RefreshMyGuildData(bool must_update) {
  // The mark covers both requests of a refresh, the base info and then the statistics, so flags
  // set meanwhile wait their turn.
  if (call_my_guild_info_) return;
  const std::shared_ptr<UserGuild>& user_guild = SocialData::guild_data_manager().User_Guild();
  const bool member = user_guild && user_guild->IsGuildMember();
  // Without a guild the flags are dropped rather than kept for later, unless the caller insists
  // with `must_update`.
  if (!member && !must_update) {
    SetNeedUpdateGuildInfo(std::nullopt, false);
    return;
  }
  my_guild_id_ = user_guild ? user_guild->guild_id : 0;
  std::vector<std::string> paths;
  FiterUpdatePath(paths);
  // This return must stay ahead of the in-flight mark: with no request sent, no reply would come
  // to lower it.
  if (paths.empty()) return;
  call_my_guild_info_ = true;
  // `self` is only compared until `Current` has confirmed that it is still the live instance, and
  // the captured login count turns away replies meant for an earlier login.
  auto on_reply = [self = this, login = login_count_](std::shared_ptr<MsgPackMessage> reply) {
    // The service may have gone (tests, shutdown), or a login come, before
    // the answer.
    if (Current(self, login)) self->OnBaseReply(reply);
  };
  HttpClient::instance().Guild_Info_Base(paths, std::move(on_reply));
}

// The sync data is applied before the guild is read, since the own guild id is taken from the
// refreshed store. An id of 0 ends the refresh here, without a statistics request.
void GuildDataManager_Client::OnBaseReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (Failed(reply)) {
    engine::LogError("InfoBase failed : {0}", Code(reply));
    call_my_guild_info_ = false;
    return;
  }
  const MsgPackValue* sync = reply->get(NetConst::Message_SyncData);
  UserDataManager::instance().SyncData(sync != nullptr ? AsSyncNode(*sync) : nullptr);
  const std::shared_ptr<GuildDataManager>& mine = SocialData::guild_data_manager_ptr();
  std::shared_ptr<Guild> guild = mine->join_guild();
  my_guild_id_ = guild ? guild->guild_id : 0;
  if (my_guild_id_ == 0) {
    call_my_guild_info_ = false;
    return;
  }
  // The data is ignored, so the update callback runs whether the statistics arrived or failed.
  StatisticsStep(my_guild_id_, mine, [self = this](const std::shared_ptr<GuildDataManager>&) {
    if (!self->call_back_update_) return;
    // Moved out and cleared before the call, so it runs once and may register a successor that is
    // not wiped afterwards.
    CompleteGuildUpdate callback = std::move(self->call_back_update_);
    self->call_back_update_ = nullptr;
    callback();
  });
}

// Files the live store itself, not a copy, in the cache with a new lifetime, so `GetGuildData` for
// the own guild hands out the same object the rest of the client reads.
void GuildDataManager_Client::UpdateMyGuildInfo() {
  const std::shared_ptr<GuildDataManager>& mine = SocialData::guild_data_manager_ptr();
  my_guild_id_ = mine->User_Guild() ? mine->User_Guild()->guild_id : 0;
  _dic_guild_data.erase(my_guild_id_);
  mine->set_make_time(ExpiryFromNow());
  _dic_guild_data[my_guild_id_] = mine;
  const auto& game = UserDataManager::instance().game_data();
  if (game) {
    // When the member table has no row for the player, the row held before stays. This must
    // precede `RefreshAuthority`, which reads the grade from it.
    if (std::shared_ptr<GuildMember> me = mine->GetGuildMember(game->user_id)) my_info_ = std::move(me);
  }
  RefreshAuthority();
  RefreshSupportLeague();
}

// Raising the count is what makes replies still under way fail `Current`. Callbacks waiting for a
// fetch are dropped without being called.
void GuildDataManager_Client::OnLogin() {
  ++login_count_;
  call_my_guild_info_ = false;
  _list_call_guild_id.clear();
  _dic_guild_data_callback.clear();
  call_back_update_ = nullptr;
  my_guild_id_ = 0;
  my_info_.reset();
  _dic_authority.clear();
  ref_support_league_.reset();
}

void GuildDataManager_Client::Quit_Guild() {
  // Must run while `my_guild_id_` is still set, because it picks the cache entry by that id; after
  // the reset below it would look for guild 0.
  RemoveMyGuildData();
  _dic_authority.clear();
  my_guild_id_ = 0;
  my_info_.reset();
  ref_support_league_.reset();
  GuildMessageManager_Client::instance().ClearChat();
}

// ---- any guild ----

bool GuildDataManager_Client::IsFetching(int32_t guild_id) const {
  // Covers fetches begun by `GetGuildData` only; a refresh of the own guild is not listed.
  return std::find(_list_call_guild_id.begin(), _list_call_guild_id.end(), guild_id) != _list_call_guild_id.end();
}

// A fresh cache entry is answered before this returns; otherwise the callback runs when the fetch
// completes. Callers must cope with both.
void GuildDataManager_Client::GetGuildData(int32_t guild_id, GuildDataCallback callback) {
  if (auto it = _dic_guild_data.find(guild_id); it != _dic_guild_data.end()) {
    if (!it->second->is_too_old()) {
      // The local copy keeps the store alive even if the callback drops the cache entry.
      std::shared_ptr<GuildDataManager> data = it->second;
      if (callback) callback(data);
      return;
    }
    _dic_guild_data.erase(it);
  }
  if (IsFetching(guild_id)) {
    _dic_guild_data_callback[guild_id].push_back(std::move(callback));
    return;
  }
  _list_call_guild_id.push_back(guild_id);
  // The first asker's callback travels with the request, not in the waiting list, so
  // `CompleteFetch` can answer it ahead of those who joined later.
  HttpClient::instance().Guild_Info_Profile(
      guild_id, [self = this, login = login_count_, guild_id,
                 callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
        if (!Current(self, login)) return;
        if (Failed(reply)) {
          engine::LogError("Guild_Profile failed : {0}", Code(reply));
          self->CompleteFetch(guild_id, nullptr, callback);
          return;
        }
        self->OnProfileReply(guild_id, reply, callback);
      });
}

void GuildDataManager_Client::OnProfileReply(int32_t guild_id, const std::shared_ptr<MsgPackMessage>& reply,
                                             const GuildDataCallback& callback) {
  const SyncData* branch = GuildBranch(*reply);
  if (branch == nullptr) {
    engine::LogError("Guild_Profile failed : no guild data, guild_id : {0}", guild_id);
    call_my_guild_info_ = false;
    CompleteFetch(guild_id, nullptr, callback);
    return;
  }
  // The own guild is read into the live store. Any other guild gets a new one, so a holder of an
  // expired store does not see it change.
  std::shared_ptr<GuildDataManager> target =
      guild_id == my_guild_id_ ? SocialData::guild_data_manager_ptr() : std::make_shared<GuildDataManager>();
  target->Update("/guild", *branch);
  target->set_make_time(ExpiryFromNow());
  // Nothing is cached yet; `OnStatisticsReply` does that once the second request has succeeded.
  StatisticsStep(guild_id, target, callback);
}

// With the cache entry gone, the data must come from the server, though a fetch already in flight
// is joined rather than repeated.
void GuildDataManager_Client::RefreshGuildInfo(int32_t guild_id, GuildDataCallback callback) {
  RemoveGuildData(guild_id);
  GetGuildData(guild_id, std::move(callback));
}

// The closure shares ownership of `target`, which may have no other holder until the reply is
// handled.
void GuildDataManager_Client::StatisticsStep(int32_t guild_id, std::shared_ptr<GuildDataManager> target,
                                             GuildDataCallback done) {
  HttpClient::instance().Guild_Info_Statistics(
      guild_id, [self = this, login = login_count_, guild_id, target = std::move(target),
                 done = std::move(done)](std::shared_ptr<MsgPackMessage> reply) {
        if (Current(self, login)) self->OnStatisticsReply(guild_id, target, done, reply);
      });
}

void GuildDataManager_Client::OnStatisticsReply(int32_t guild_id, const std::shared_ptr<GuildDataManager>& target,
                                                const GuildDataCallback& done,
                                                const std::shared_ptr<MsgPackMessage>& reply) {
  // Cleared first, so that the callbacks below may refresh again.
  call_my_guild_info_ = false;
  if (Failed(reply)) {
    engine::LogError("Statistics failed   code : {0}", Code(reply));
    // Callers get null even when the profile part had arrived: a fetch delivers both parts or
    // nothing.
    CompleteFetch(guild_id, nullptr, done);
    return;
  }
  const SyncData* branch = GuildBranch(*reply);
  if (branch == nullptr) {
    engine::LogError("Statistics failed : no guild data, guild_id : {0}", guild_id);
    CompleteFetch(guild_id, nullptr, done);
    return;
  }
  target->Update("/guild", *branch);
  std::shared_ptr<Guild> guild = target->join_guild();
  // Compares the id in the received data, not the one asked for. For the own guild,
  // `UpdateMyGuildInfo` does the caching and also renews the rights and the donation row.
  if (guild && my_guild_id_ != 0 && guild->guild_id == my_guild_id_) {
    UpdateMyGuildInfo();
  } else {
    _dic_guild_data[guild_id] = target;
  }
  // Comes after the caching, so a callback that asks for this guild again finds the entry.
  CompleteFetch(guild_id, target, done);
}

void GuildDataManager_Client::CompleteFetch(int32_t guild_id, const std::shared_ptr<GuildDataManager>& data,
                                            const GuildDataCallback& done) {
  // The fetch ends before anyone hears of it: a callback that asks for the
  // guild again starts a new fetch instead of waiting for this one.
  std::vector<GuildDataCallback> waiting;
  if (auto it = _dic_guild_data_callback.find(guild_id); it != _dic_guild_data_callback.end()) {
    // The list is moved out because the entry is erased before the callbacks run, and they may add
    // a new one under the same id.
    waiting = std::move(it.value());
    _dic_guild_data_callback.erase(it);
  }
  // The own refresh also ends here without having listed its id; the erase then simply finds
  // nothing to remove.
  std::erase(_list_call_guild_id, guild_id);
  if (done) done(data);
  for (const GuildDataCallback& callback : waiting) {
    if (callback) callback(data);
  }
}

// A setting of 300.7 seconds becomes 300, then 300000 ms. A setting that is not finite counts as
// 0, so the data is due at once.
Util::DateTime GuildDataManager_Client::ExpiryFromNow() const {
  const float seconds = RefGuildConfig::GetValue(Const::Retry_Interval_Receive_Call_Guild_Data);
  // Whole seconds, held to a span the clock can add.
  const double whole = std::isfinite(seconds) ? std::trunc(static_cast<double>(seconds)) : 0.0;
  const double ms = std::clamp(whole * 1000.0, -9.0e15, 9.0e15);
  return DueTime::FromNow(static_cast<int64_t>(ms));
}
