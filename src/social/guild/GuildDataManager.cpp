/*
 * Holds the guild tables and applies synced nodes to them. Update walks a node tree, joins the
 * keys into paths and parses each leaf as a table, and Apply routes it to the player's own side or
 * the guild's side. The guild's side lives in side_, which is created by the first guild table or
 * older rows and dropped as a whole on a reset or on leaving. Chat and banner rows are kept in a
 * list for order and an index for identity, and the two must change together.
 */
#include "social/guild/GuildDataManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "net/tables/UpdateInfo.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

GuildDataManager::GuildDataManager() : user_guild_cardsupport(std::make_shared<UserGuildCardSupport>()) {}
GuildDataManager::~GuildDataManager() = default;
GuildDataManager::GuildDataManager(GuildDataManager&&) noexcept = default;
GuildDataManager& GuildDataManager::operator=(GuildDataManager&&) noexcept = default;

// ---- life cycle ----

void GuildDataManager::Reset() {
  // New objects take the place of the old ones, so whoever still holds the former user_guild keeps
  // its old values.
  user_guild = std::make_shared<UserGuild>();
  dic_user_guild_member_request = std::make_unique<Table<UserGuildMemberRequest>>();
  side_.reset();
}

// Drops only the guild's side; the player's own rows stay.
void GuildDataManager::ResetGuildData() { side_.reset(); }

void GuildDataManager::LeaveGuild() {
  // The same UserGuild object is kept and only unregistered, so its holders see the change, unlike
  // after Reset.
  if (user_guild) user_guild->UnregisterGuild();
  side_.reset();
}

// Replaces whatever guild side exists, so callers first check that side_ is null.
void GuildDataManager::initData() { side_ = std::make_unique<GuildSide>(); }

// ---- sync ----

void GuildDataManager::Update(const std::string& base_path, const SyncData& node) {
  // Keys bring their own slash, as nothing is put between the parts: "/user/guild" with "/member"
  // and then "/request" gives "/user/guild/member/request". An empty key stands for the table of
  // the node itself.
  for (const auto& [key, value] : node.map_data) {
    const std::string path = key.empty() ? base_path : base_path + key;
    if (const SyncData* child = AsSyncNode(value)) {
      Update(path, *child);
      continue;
    }
    // A table that cannot be read fails alone: the other keys still apply.
    try {
      const auto* text = value.Get<std::string>();
      // Caught just below, so a leaf of the wrong kind is logged like a table that does not parse.
      if (text == nullptr) throw TableFormatError("table entry is not text : " + value.KindName());
      if (!Apply(path, ParseTableText(*text))) engine::LogError("unknown guild sync_data element!! : {0}", path);
    } catch (const std::exception& e) {
      engine::LogError("guild sync_data not read : {0} : {1}", path, e.what());
    }
  }
  // Nested nodes raise it too, and so does a node whose tables all failed: a node with one child
  // node adds 2. Compare it for a difference; it does not count replies.
  ++revision_;
}

bool GuildDataManager::Apply(const std::string& path, const nlohmann::json& table) {
  if (path.starts_with("/user/guild")) return ApplyUserSide(path, table);
  if (path.starts_with("/guild")) return ApplyGuildSide(path, table);
  return false;
}

bool GuildDataManager::ApplyUserSide(const std::string& path, const nlohmann::json& table) {
  if (path == "/user/guild") {
    SyncDataUser_SingleRowFromTable(user_guild, table);
  } else if (path == "/user/guild/member/request") {
    if (!dic_user_guild_member_request) {
      dic_user_guild_member_request = std::make_unique<Table<UserGuildMemberRequest>>();
    }
    MultiRowDataBase::UpdateDictionary(*dic_user_guild_member_request, table);
  } else if (path == "/user/guild/cardsupport") {
    SyncDataUser_SingleRowFromTable(user_guild_cardsupport, table);
    // Has to follow the read above, so that it works on the row just received.
    user_guild_cardsupport->UpdateRemainTime();
  } else if (path == "/user/guild/cardsupport/response") {
    MultiRowDataBase::UpdateDictionary(dic_user_guild_cardsupport_response, table);
  } else {
    return false;
  }
  return true;
}

bool GuildDataManager::ApplyGuildSide(const std::string& path, const nlohmann::json& table) {
  static const std::vector<std::string> known = {
      "/guild", "/guild/desc", "/guild/setting", "/guild/member", "/guild/member/request",
      "/guild/member/invite", "/guild/member/statistics", "/guild/statistics", "/guild/blacklist",
      "/guild/cardsupport/request", "/guild/chat", "/guild/banner"};
  // Checked before initData, so an unknown path does not leave an empty guild side behind. The
  // last branch below relies on it as well: only "/guild/banner" can get there. A new path needs
  // both an entry in the list and a branch of its own, or its rows end up among the banners.
  if (std::find(known.begin(), known.end(), path) == known.end()) return false;
  if (!side_) initData();
  GuildSide& s = *side_;
  if (path == "/guild") {
    s.guild->Update(table);
  } else if (path == "/guild/desc") {
    s.guild_desc->Update(table);
  } else if (path == "/guild/setting") {
    s.guild_setting->Update(table);
  } else if (path == "/guild/member") {
    MultiRowDataBase::UpdateDictionary(s.dic_member, table);
  } else if (path == "/guild/member/request") {
    MultiRowDataBase::UpdateDictionary(s.dic_member_request, table);
  } else if (path == "/guild/member/invite") {
    MultiRowDataBase::UpdateDictionary(s.dic_member_invite, table);
  } else if (path == "/guild/member/statistics") {
    MultiRowDataBase::UpdateDictionary(s.dic_member_statistics, table);
  } else if (path == "/guild/statistics") {
    MultiRowDataBase::UpdateDictionary(s.dic_statistics, table);
  } else if (path == "/guild/blacklist") {
    MultiRowDataBase::UpdateDictionary(s.dic_blacklist, table);
  } else if (path == "/guild/cardsupport/request") {
    MultiRowDataBase::UpdateDictionary(s.dic_cardsupport, table);
  } else if (path == "/guild/chat") {
    Append(s.list_chat, s.chat_index, table);
  } else {
    Append(s.list_banner, s.banner_index, table);
  }
  return true;
}

// Slot id and event time together identify a row. Slot 7 at a new time is added as another row;
// slot 7 at a time already held updates the held one.
template <class T>
void GuildDataManager::Append(Rows<T>& rows, RowIndex<T>& index, const nlohmann::json& table) {
  for (std::shared_ptr<T>& row : UpdateInfo::GetUpdateData<T>(table)) {
    const RowId id{row->slot_id, row->event_time.time_since_epoch().count()};
    // The index takes its own reference here, before the row is moved into the list, so both point
    // to one object.
    auto [it, added] = index.try_emplace(id, row);
    if (added) {
      rows.push_back(std::move(row));
    } else {
      // The held row stays the same object: the message list and the
      // screens may hold it.
      it->second->Update(static_cast<const UserDataBase&>(*row));
    }
  }
}

// Puts older rows in front in their given order and skips those already held: [c, d] with older
// [a, b, c] becomes [a, b, c, d]. Unlike Append, a held row is not updated. The new rows are
// gathered first and inserted in one go, since inserting them singly at the front would reverse
// them.
template <class T>
void GuildDataManager::Prepend(Rows<T>& rows, RowIndex<T>& index, const Rows<T>& older) {
  Rows<T> front;
  for (const std::shared_ptr<T>& row : older) {
    const RowId id{row->slot_id, row->event_time.time_since_epoch().count()};
    if (index.try_emplace(id, row).second) front.push_back(row);
  }
  rows.insert(rows.begin(), front.begin(), front.end());
}

void GuildDataManager::PrependRows(const GuildDataManager& older) {
  if (!older.side_) return;
  if (!side_) initData();
  // The row objects are shared with the other store, not copied.
  Prepend(side_->list_chat, side_->chat_index, older.side_->list_chat);
  Prepend(side_->list_banner, side_->banner_index, older.side_->list_banner);
}

void GuildDataManager::SortBannerRows() {
  if (!side_) return;
  auto earlier = [](const std::shared_ptr<GuildBanner>& a, const std::shared_ptr<GuildBanner>& b) {
    return a->event_time < b->event_time;
  };
  Rows<GuildBanner>& rows = side_->list_banner;
  // The stable sort leaves banners with equal times in their present order.
  if (!std::is_sorted(rows.begin(), rows.end(), earlier)) std::stable_sort(rows.begin(), rows.end(), earlier);
}

// Removes the first request found for the player. False means nothing changed, either because
// there is no guild side or because the player has no request.
bool GuildDataManager::RemoveCardSupportRequestOf(int32_t user_id) {
  if (!side_) return false;
  Table<GuildCardSupportRequest>& requests = side_->dic_cardsupport;
  auto it = std::find_if(requests.begin(), requests.end(), [&](const auto& e) { return e.second->user_id == user_id; });
  if (it == requests.end()) return false;
  requests.erase(it);
  return true;
}
