// The pass that turns the player's guild rows into the two message lists.
#include "social/messages/GuildMessageManager_Client.h"

#include <chrono>

#include "engine/log/Log.h"
#include "foundation/pools/ListCache.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstGuild.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "userdata/LocalPref.h"

namespace ChatType = GameConst::Guild::ChatType;
namespace BannerType = GameConst::Guild::Banner::Type;

namespace {

// A waiting room older than this is over.
constexpr auto kWaitingRoomLifetime = std::chrono::minutes(60);

// Lets SetGuildMessage treat a list that is not there like one without rows.
template <class T>
bool Empty(const std::vector<T>* rows) {
  return rows == nullptr || rows->empty();
}

}  // namespace

GuildMessageManager_Client::~GuildMessageManager_Client() = default;

// Creates the one instance on the first call and leaves it alone on later ones, so calling it
// again does no harm.
void GuildMessageManager_Client::InitSingleton() {
  if (instance_ == nullptr) instance_ = std::make_unique<GuildMessageManager_Client>();
}

GuildMessageManager_Client& GuildMessageManager_Client::instance() {
  InitSingleton();
  return *instance_;
}

// One pass over chat rows, banners and support requests, in that order. It can run repeatedly on
// the same tables: taken slots, noted banner keys and request sequences keep old rows from being
// filed twice.
void GuildMessageManager_Client::SetGuildMessage() {
  GuildDataManager& guild = SocialData::guild_data_manager();
  // Banners depend on their order: a join request has to be taken before the banner that answers
  // it.
  guild.SortBannerRows();
  const auto* chats = guild.list_chatitem();
  const auto* banners = guild.list_banneritem();
  const auto* requests = guild.Guild_CardSupport_Request();
  // Returns without touching `login_`, so the login pass is the first one that finds any rows.
  if (Empty(chats) && Empty(banners) && (requests == nullptr || requests->empty())) return;

  LoadSeenTimes();
  _dic_quit_user.clear();
  if (chats != nullptr) TakeChatRows(*chats);
  // Needs the leaves gathered from the chat rows, and must run before TakeSupportRequests reads
  // the requests.
  DropLeftMembers(guild);
  PooledList<std::shared_ptr<GuildBanner>> deleted;
  if (banners != nullptr) TakeBannerRows(*banners, *deleted);
  TakeSupportRequests(guild);
  // Deletions wait until the end so that they also reach messages filed earlier in this same pass.
  for (const auto& banner : *deleted) {
    CheckRemoveMessage(banner->owner_user_id, banner->banner_type, SocialTime::MessageKey(banner->event_time));
  }
  // Counts only after the removals, so deleted messages are not included. `login_` falls last
  // because the steps above read it.
  CheckNoti();
  login_ = false;
}

void GuildMessageManager_Client::LoadSeenTimes() {
  // Without a stored time, now is used, so older messages count as seen. The support list falls
  // back on the chat's time.
  _last_chat_time = LocalPref::getDateTimePrivate(Const::PrefID_GuildLastChatTime, Util::UtcNow());
  _last_chat_time_support = LocalPref::getDateTimePrivate(Const::PrefID_GuildLastChatTime_Support, _last_chat_time);
}

// Gives the first free key at or after the wanted one: with 100 and 101 taken, 100 becomes 102.
// Messages of the same moment are thus all kept.
int64_t GuildMessageManager_Client::FreeKey(const MessageTable& table, int64_t key) {
  while (table.ContainsKey(key)) ++key;
  return key;
}

void GuildMessageManager_Client::MarkUnseenSince(GuildMessage& message, Util::DateTime event_time) const {
  // Equal times count as unseen: with a last look at 10:00, a message of 10:00 is unseen and one
  // of 9:59 is left as it is. The flag is never raised here.
  if (_last_chat_time <= event_time) message.show_message = false;
}

// ---- chat rows ----

void GuildMessageManager_Client::TakeChatRows(const std::vector<std::shared_ptr<GuildChat>>& rows) {
  for (const std::shared_ptr<GuildChat>& row : rows) {
    // The slot is noted before the row is read, so rows that fail or give no message are not tried
    // again in later passes.
    if (!chat_rows_taken_.insert(row->slot_id).second) continue;
    std::shared_ptr<GuildMessage> message = GetMessage(*row);
    if (!message) continue;
    message->Update(row->protocol_date, row->event_time, row->slot_id);
    message->new_message = !login_;
    const int64_t key = FreeKey(_dic_guild_message, SocialTime::MessageKey(row->event_time));
    _dic_guild_message.TryAdd(key, message);
    // Only written lines and emoticons can become unseen here; notices and error messages do not
    // raise the count.
    if (message->chat_type == ChatType::Message || message->chat_type == ChatType::Emoticon) {
      MarkUnseenSince(*message, row->event_time);
    }
    NoteMembership(*message, key);
    update_message_ = true;
  }
}

// Leaves and returns of one pass. At login they are history: the member
// table the login brought already tells who is in the guild.
void GuildMessageManager_Client::NoteMembership(const GuildMessage& message, int64_t key) {
  if (login_) return;
  const int32_t user_id = message.ack_user.user_id;
  // Keeps the latest leave of each player, so the order in which the rows arrive does not matter.
  if (message.chat_type == ChatType::Quit) {
    auto it = _dic_quit_user.find(user_id);
    if (it == _dic_quit_user.end()) {
      _dic_quit_user.emplace(user_id, key);
    } else if (it->second < key) {
      it.value() = key;
    }
  } else if (message.chat_type == ChatType::Join) {
    auto it = _dic_quit_user.find(user_id);
    // Only a join later than the leave cancels it. A leave at 100 and a join at 120 clear the
    // entry; a join at 90 does not.
    if (it != _dic_quit_user.end() && it->second < key) _dic_quit_user.erase(it);
  }
}

// The map now holds only players who left and did not return in this pass.
void GuildMessageManager_Client::DropLeftMembers(GuildDataManager& guild) {
  for (const auto& [user_id, key] : _dic_quit_user) {
    RemoveUserMessage(user_id);
    engine::LogWarning(" ++++ RemoveSupportMessage : {0}", user_id);
    // Or the request below would bring the support message back.
    guild.RemoveCardSupportRequestOf(user_id);
  }
}

// ---- banner rows ----

void GuildMessageManager_Client::TakeBannerRows(const std::vector<std::shared_ptr<GuildBanner>>& rows,
                                                std::vector<std::shared_ptr<GuildBanner>>& deleted) {
  for (const std::shared_ptr<GuildBanner>& row : rows) {
    const int32_t kind = row->banner_type;
    // Support requests are read from their own table by TakeSupportRequests.
    if (kind == BannerType::cardsupport) continue;
    const int64_t key = SocialTime::MessageKey(row->event_time);
    if (kind == BannerType::replay_share && _dic_guild_message.ContainsKey(key)) continue;
    // Each banner once: the same banner sent again, or updated, keeps its
    // event time. A shared replay too, or one removed would come back.
    if (!_list_except_banner.insert(key).second) continue;
    // Set aside for SetGuildMessage to apply. Its key is already noted, so the deletion is not
    // repeated in the next pass.
    if (row->banner_status == GameConst::Guild::Banner::Status::deleted) {
      deleted.push_back(row);
      continue;
    }
    std::shared_ptr<GuildMessage> message = GetMessage(*row);
    // A null result may still have changed the list, for instance by removing an answered join
    // request.
    if (!message) continue;
    message->Update(row->protocol_date, row->event_time, row->slot_id);
    // The age is measured from the event time, so Update has to come first. A room of exactly 60
    // minutes is still kept.
    if (kind == BannerType::waiting_room && message->make_time() > kWaitingRoomLifetime) continue;
    int64_t message_key = SocialTime::MessageKey(message->event_time);
    // Tested after GetMessage, which may have freed this key by removing the older message of the
    // same banner.
    if (_dic_guild_message.ContainsKey(message_key)) {
      engine::LogWarning("message_key2 overlap");
      message_key = FreeKey(_dic_guild_message, message_key);
    }
    _dic_guild_message.TryAdd(message_key, message);
  }
}

// ---- card-support requests ----

void GuildMessageManager_Client::TakeSupportRequests(const GuildDataManager& guild) {
  const auto* requests = guild.Guild_CardSupport_Request();
  if (requests == nullptr) return;
  for (const auto& [slot, request] : *requests) {
    if (request->user_id == 0) continue;
    std::shared_ptr<GuildMember> member = guild.GetGuildMember(request->user_id);
    // A request whose owner is not in the member table is passed over, and its key is not noted,
    // so it can still be taken in a later pass.
    if (!member) continue;
    const int64_t key = SocialTime::MessageKey(request->event_time);
    // Covers requests that were replaced or were already filled at login.
    if (_list_except_banner.contains(key)) continue;
    if (login_ && request->request_card_amount == request->response_card_amount) {
      _list_except_banner.insert(key);  // filled before the player came
      continue;
    }
    // The sequence number decides. With 4 kept, a 5 replaces the message, a 3 is ignored, and
    // another 4 only updates the amount if it changed.
    std::shared_ptr<GuildMessageSupprot> kept = GetSupportMessage(request->user_id);
    if (!kept) {
      kept = AddSupportMessage(*request, *member, guild);
    } else if (kept->request_sequence < request->request_sequence) {
      // The member asked again: the old request is done with.
      Found held = FindFirst(_dic_guild_message_support, [&](const GuildMessage& m) { return &m == kept.get(); });
      // Must come before the removal, as it looks the message up by this key. The key was found by
      // pointer because FreeKey may have moved it away from the request's time.
      SetSupprotExceptTick(held->first);
      RemoveSupportMessage(held->first);
      kept = AddSupportMessage(*request, *member, guild);
    } else if (kept->request_sequence > request->request_sequence) {
      continue;
    } else if (kept->response_card_amount != request->response_card_amount) {
      // Changed in place: the message keeps its key, and with it its position and its noted unseen
      // state.
      kept->UpdateValue(*request);
      update_message_ = true;
    }
    // Strictly older than the last look counts as seen; a request of that very moment keeps its
    // flag.
    if (kept->event_time < _last_chat_time_support) kept->show_message = true;
  }
}

std::shared_ptr<GuildMessageSupprot> GuildMessageManager_Client::AddSupportMessage(
    const GuildCardSupportRequest& request, const GuildMember& member, const GuildDataManager& guild) {
  auto message = std::make_shared<GuildMessageSupprot>();
  message->Setup(request, member, guild);
  // Two members may ask at the same moment, so the later one filed takes the next free key.
  const int64_t key = FreeKey(_dic_guild_message_support, SocialTime::MessageKey(request.event_time));
  _dic_guild_message_support.TryAdd(key, message);
  update_message_ = true;
  return message;
}

// ---- resets ----

void GuildMessageManager_Client::ForgetLists() {
  // Forgetting the noted keys and slots matters as much as clearing the lists: otherwise the next
  // pass would skip the rows it should file again. `login_` is left to the callers.
  _dic_guild_message.Clear();
  _dic_guild_message_support.Clear();
  _list_except_banner.clear();
  _list_noti_tick.clear();
  _list_noti_tick_support.clear();
  _dic_quit_user.clear();
  chat_rows_taken_.clear();
  new_chat_count_ = 0;
  new_support_count_ = 0;
}

// The next pass with rows then treats them as history: nothing is flagged new, and leaves and
// joins change no guild data.
void GuildMessageManager_Client::OnLogin() {
  ForgetLists();
  login_ = true;
}

// Unlike OnLogin, this leaves `login_` as it is. With both stored times at the minimum,
// LoadSeenTimes gives a last look before any message, so chat lines taken again count as unseen.
void GuildMessageManager_Client::ClearChat() {
  ForgetLists();
  LocalPref::setDateTimePrivate(Const::PrefID_GuildLastChatTime, SocialTime::kMinDateTime);
  LocalPref::setDateTimePrivate(Const::PrefID_GuildLastChatTime_Support, SocialTime::kMinDateTime);
}
