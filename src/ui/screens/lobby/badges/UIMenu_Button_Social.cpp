/*
 * Keeps the social tab's friendship button and chat badge current by querying the server. Update
 * sends both kinds of query, and each has its own flag that allows one in flight at a time. Every
 * query carries the generation_ of its login, so a reply that arrives after the next InitUserData
 * is dropped. Chat replies run in a loop: the rows are applied, the cursor and the next poll time
 * are set by UpdateLastChatValue, and then the unread count is shown. A poll time of zero means
 * that chat is not polled.
 */
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildRecords.h"
#include "social/guild/GuildTableRecords.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"

namespace {

constexpr int kMaxShownCount = 99;

float Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

// A server interval in whole seconds; an absent key (-1) takes the default,
// and none is shorter than the floor.
float ChatInterval(int32_t sent, float fallback) {
  // Zero counts as a sent value and is raised to the floor, which keeps the poll from running on
  // nearly every frame.
  if (sent < 0) return fallback;
  return std::max(static_cast<float>(sent), UIMenu_Button_Social::kMinChatSeconds);
}

bool ChatOnScreen() {
  // One of these three screens being up is enough to choose the shorter-lived active interval over
  // the inactive one.
  return LobbyHooks::Ask("UISocial_GuildPage.ActiveInHierarchy") != 0 || LobbyHooks::Shown("UIGuild_Support") ||
         LobbyHooks::Shown("UIGuild_SupportResponse");
}

}  // namespace

void UIMenu_Button_Social::InitSingleton() {
  UISingleton<UIMenu_Button_Social>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_Social.UpdateFriendshipMatch", [] {
    if (instance() != nullptr) instance()->UpdateFriendshipMatch();
  });
  LobbyHooks::SetAction("UIMenu_Button_Social.UpdateChatSucceeded", [] {
    if (instance() != nullptr) instance()->UpdateChatSucceeded();
  });
  LobbyHooks::SetAction("UIMenu_Button_Social.RefreshChatNow", [] {
    if (instance() != nullptr) instance()->RefreshChatUpdateTime(0.0f);
  });
}

bool UIMenu_Button_Social::IsGuildMember() {
  const auto& guild = SocialData::guild_data_manager().User_Guild();
  // A guild record with id 0 counts as no guild, the same as a missing record.
  return guild != nullptr && guild->guild_id > 0;
}

void UIMenu_Button_Social::InitUserData() {
  // Replies still under way for the previous login no longer match and return before clearing
  // their flags, so the in-flight flags have to be reset here.
  ++generation_;
  _user_friendship_match = UserDataManager::instance().friendship_match();
  _update_friendship_match = false;
  _updating_friendship_match = false;
  _call_receive_chat = false;
  if (IsGuildMember()) _next_update_time_chat = Now() + 1.0f;
  _login = true;
  UpdateState();
  InActiveNoti();
}

// A query asked while one is in flight or offline waits for its turn, so
// an invitation is never left unseen.
void UIMenu_Button_Social::Update() {
  // The request flag is cleared before sending, so a request made during the query sets it again
  // and is sent once the reply is in. While offline the flag simply stays set.
  if (_update_friendship_match && !_updating_friendship_match && HttpClient::instance().is_online()) {
    _update_friendship_match = false;
    SendFriendshipQuery();
  }
  if (_call_receive_chat) return;
  // Zero is tested apart because it means switched off; as a plain time it would look long
  // overdue.
  if (_next_update_time_chat != 0.0f && _next_update_time_chat < Now()) ReceiveChat();
}

void UIMenu_Button_Social::SendFriendshipQuery() {
  _updating_friendship_match = true;
  const uint32_t generation = generation_;
  HttpClient::instance().Friend_QueryFriendshipMatch([generation](std::shared_ptr<MsgPackMessage> reply) {
    UIMenu_Button_Social* self = instance();
    // A query sent under generation 4 is ignored once a login has made it 5. It must also leave
    // the flag alone, which by then may belong to a query of the new login.
    if (self == nullptr || generation != self->generation_) return;
    self->_updating_friendship_match = false;
    if (reply != nullptr) self->OnFriendshipReply(*reply);
  });
}

void UIMenu_Button_Social::OnFriendshipReply(const MsgPackMessage& reply) {
  // A failed reply keeps the match data and the button as they were.
  if (reply.failed()) return;
  UserDataManager& data = UserDataManager::instance();
  data.PostProcess_QueryFriendshipMatch(reply);
  // Read back only after the reply has been processed, since the processing is what updates the
  // user data.
  _user_friendship_match = data.friendship_match();
  UpdateState();
}

void UIMenu_Button_Social::UpdateState() {
  if (btn_friendship_match == nullptr) return;
  // The button needs a match with status 2; no match, or another status, hides it.
  btn_friendship_match->SetActive(_user_friendship_match != nullptr && _user_friendship_match->status == 2);
}

void UIMenu_Button_Social::ReceiveChat() {
  if (!IsGuildMember()) return;
  // Set before sending. While it is set, Update starts no second poll and RefreshChatUpdateTime
  // leaves the time alone.
  _call_receive_chat = true;
  const uint32_t generation = generation_;
  HttpClient::instance().Guild_Chat_Recv(_last_chat_slot_id, _last_event_time,
                                         [generation](std::shared_ptr<MsgPackMessage> reply) {
                                           UIMenu_Button_Social* self = instance();
                                           if (self == nullptr || generation != self->generation_) return;
                                           // Has to be cleared before OnChatReply: the next poll
                                           // is scheduled through RefreshChatUpdateTime, which
                                           // returns at once while the flag is set.
                                           self->_call_receive_chat = false;
                                           if (reply != nullptr) self->OnChatReply(*reply);
                                         });
}

// The cursor moves after this reply's rows are in, so the next poll asks
// only for what came after them.
void UIMenu_Button_Social::OnChatReply(const MsgPackMessage& reply) {
  if (reply.failed()) {
    engine::LogWarning("Chat_Recv failed {0}", reply.error_code());
    // A failed poll brings no rows but still passes through here, because this is what schedules
    // the next attempt.
    UpdateLastChatValue();
    return;
  }
  LobbyReply::ApplySyncData(reply, "Chat_Recv");
  UpdateLastChatValue();
  UpdateChatSucceeded();
}

void UIMenu_Button_Social::UpdateLastChatValue() {
  const auto& intervals = UserDataManager::instance().refresh_interval();
  const int32_t active = intervals != nullptr ? intervals->GuildChatActive() : -1;
  const int32_t inactive = intervals != nullptr ? intervals->GuildChatDeactive() : -1;
  const auto* rows = SocialData::guild_data_manager().list_chatitem();
  if (rows == nullptr) {
    // With no list at all the cursor goes back to the very beginning.
    _last_chat_slot_id = 0;
    _last_event_time = Util::DateTime::min();
  } else {
    // The newest row by event time, the higher slot among equal times.
    for (const auto& row : *rows) {
      if (row == nullptr) continue;
      // The rows need not be sorted, and the cursor only moves forward here. From 10:00 and slot
      // 7, a row at 10:00 with slot 9 is taken, while one at 09:59 with slot 12 is not.
      if (row->event_time > _last_event_time ||
          (row->event_time == _last_event_time && row->slot_id > _last_chat_slot_id)) {
        _last_event_time = row->event_time;
        _last_chat_slot_id = row->slot_id;
      }
    }
  }
  RefreshChatUpdateTime(ChatOnScreen() ? ChatInterval(active, kActiveChatSeconds)
                                       : ChatInterval(inactive, kInactiveChatSeconds));
}

void UIMenu_Button_Social::RefreshChatUpdateTime(float delay_time) {
  // A poll in flight schedules its successor when its reply is handled, so a request to poll now
  // has no effect in the meantime.
  if (_call_receive_chat) return;
  if (!IsGuildMember()) {
    // Leaving the guild ends the polling here, and the badge goes with it.
    _next_update_time_chat = 0.0f;
    InActiveNoti();
    return;
  }
  _next_update_time_chat = Now() + delay_time;
}

void UIMenu_Button_Social::UpdateChatSucceeded() {
  GuildMessageManager_Client& messages = GuildMessageManager_Client::instance();
  // Must run first, since the update flag and the unread count are read from the manager
  // afterwards.
  messages.SetGuildMessage();
  if (messages.update_message()) {
    LobbyHooks::Run("UIGuild_SupportResponse.RefreshMessage");
    LobbyHooks::Run("UISocial_GuildPage.RefreshMessage");
  }
  CheckChatNoti();
  // Cleared last, after the screens have been refreshed, so the same messages do not trigger
  // another refresh.
  messages.set_update_message(false);
}

void UIMenu_Button_Social::CheckChatNoti() { ShowChatCount(GuildMessageManager_Client::instance().new_chat_count()); }

void UIMenu_Button_Social::ShowChatCount(int count) {
  // The count is kept even when the badge object is missing.
  _noti_chat_count = count;
  if (tr_chat_noti == nullptr) return;
  tr_chat_noti->SetActive(count >= 1);
  if (count < 1 || txt_chat_noti_count == nullptr) return;
  // 99 is shown as it is and 100 becomes "99+". At zero the method has already returned, so the
  // old text stays on the hidden badge.
  txt_chat_noti_count->set_text(count > kMaxShownCount ? std::string("99+") : std::to_string(count));
}

void UIMenu_Button_Social::InActiveNoti() {
  // Hides the badge only; the stored count is unchanged, and the next ShowChatCount decides anew.
  if (tr_chat_noti != nullptr) tr_chat_noti->SetActive(false);
}
