/*
 * Sends chat lines and emoticons, loads older messages and opens the support and guildship panels.
 * A successful send goes through AfterSend, which merges the reply's data, rebuilds the messages
 * and then refreshes the list. Scrolling back goes from OnMoveScroll to OnPrevReply, which puts
 * the older rows in front of the stored ones. The network callbacks hold a Ref to the page and
 * test it, since the page may be gone when a reply comes.
 */
#include "ui/screens/social/chat/UISocial_GuildPage.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConst.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/widgets/input/GuildMessageCheck.h"
#include "ui/framework/widgets/input/UIInputChat.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

namespace Authority = GameConst::Guild::MemberAuthority;

// Falls back to 0 when the hook is not set, so a send can still be made; LastEventTime falls back
// to a default DateTime in the same way.
int32_t LastSlot() {
  const auto& slot = SocialHooks::Get().chat_last_slot_id;
  return slot ? slot() : 0;
}

Util::DateTime LastEventTime() {
  const auto& ms = SocialHooks::Get().chat_last_event_ms;
  return ms ? Util::DateTimeFromUnixTimestamp(ms()) : Util::DateTime{};
}

bool Allowed(int32_t authority) {
  return GuildDataManager_Client::instance().GetAuthority(authority);
}

}  // namespace

bool UISocial_GuildPage::CheckMessage(std::string& check_message, int min_count) {
  return GuildMessageCheck::CheckMessage(check_message, min_count);
}

void UISocial_GuildPage::OnBtnWriting() {
  GuildScreenKit::Sound(Const::UISound_CardOpen);
  // The permission is checked before the input opens, so a member without it gets the warning and
  // cannot start a line.
  if (!Allowed(Authority::auth_chat)) {
    GuildScreenKit::Warn("GUILD_ALARM_PERMISSION");
    return;
  }
  UIInputChat* input = UIInputChat::instance();
  if (input == nullptr) return;
  input->Show(StringManager::FindUIString("GUILD_CHAT_POPUP"), [this](const std::string& line) { SendChat(line); },
              _chat_max_count, {}, false, 1);
}

// The order matters: the reply's data must be in the store before SetGuildMessage rebuilds the
// messages from it, and the index must be renewed before the list scrolls. The update state is set
// ahead of both list calls.
void UISocial_GuildPage::AfterSend(const std::shared_ptr<MsgPackMessage>& reply) {
  GuildScreenKit::ApplySync(reply);
  if (const auto& update = SocialHooks::Get().chat_update_last_value) update();
  GuildMessageManager_Client::instance().SetGuildMessage();
  _update_chat_state = update_send_chat;
  UpdateMessageIndex();
  SetSrollToCell(-1);
}

void UISocial_GuildPage::SendChat(const std::string& message) {
  GuildScreenKit::Client()->Guild_Chat_Send(
      LastSlot(), LastEventTime(), message, [page = engine::Ref<UISocial_GuildPage>(this)](auto reply) {
        UISocial_GuildPage* p = page.get();
        if (p != nullptr) {
          if (GuildScreenKit::Succeeded(reply)) {
            p->AfterSend(reply);
          } else {
            GuildScreenKit::LogFailure("UIInputChat Guild_Chat_Send ack.failed", reply);
          }
        }
        // Outside the page test, so the input closes after a success, after a failure and also
        // when the page is gone.
        if (UIInputChat* input = UIInputChat::instance()) input->OnCancel();
      });
}

void UISocial_GuildPage::SendEmoticon(int32_t emoticon_id, std::function<void()> complete) {
  // The lock and the loading display go up before the request; this method does not take them down
  // itself but leaves that to `complete`.
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Show();
  if (UINetworkLoading* loading = UINetworkLoading::instance()) loading->Show();
  GuildScreenKit::Client()->Guild_Chat_Send_Emoticon(
      LastSlot(), LastEventTime(), emoticon_id,
      [page = engine::Ref<UISocial_GuildPage>(this), complete = std::move(complete)](auto reply) {
        UISocial_GuildPage* p = page.get();
        if (p != nullptr && GuildScreenKit::Succeeded(reply)) p->AfterSend(reply);
        // Called once either way, so that the lock and the loading close.
        if (complete) complete();
      });
}

void UISocial_GuildPage::OnMoveScroll() {
  // Asks for older messages only when the chat position is below zero, and no more once a reply
  // has brought no older rows.
  if (_not_call_prev_chat || ChatPosition() >= 0.0f) return;
  GuildDataManager* mine = GuildScreenKit::MyStore();
  if (mine == nullptr) return;
  if (UINetworkLoading* loading = UINetworkLoading::instance()) loading->Show();
  // The store's smallest chat and banner times tell the server where the loaded history begins.
  GuildScreenKit::Client()->Guild_Chat_PrevRecv(mine->GetMinChatTime(), mine->GetMinBannerTime(),
                                                [page = engine::Ref<UISocial_GuildPage>(this)](auto reply) {
                                                  if (UISocial_GuildPage* p = page.get()) p->OnPrevReply(reply);
                                                });
}

void UISocial_GuildPage::OnPrevReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (UINetworkLoading* loading = UINetworkLoading::instance()) loading->Hide();
  if (!GuildScreenKit::Succeeded(reply)) {
    engine::LogError("PrevRecv error");
    return;
  }
  // Counted before the older rows are merged: with 30 messages held, the offset is 30, whatever
  // the reply adds.
  _prev_update_offset = static_cast<int>(GuildMessageManager_Client::instance().dic_guild_message().Count());
  // The reply is read into a temporary store first, so that its rows can be checked and then
  // prepended, leaving the page's own store untouched until then.
  GuildDataManager older;
  const MsgPackValue* sync = reply->get(NetConst::Message_SyncData);
  const SyncData* root = sync != nullptr ? AsSyncNode(*sync) : nullptr;
  if (const SyncData* guild = root != nullptr ? root->Child("guild") : nullptr) older.Update("/guild", *guild);
  // Either list is enough: a reply with banners but no chat lines still counts as older history.
  const bool rows = (older.list_chatitem() != nullptr && !older.list_chatitem()->empty()) ||
                    (older.list_banneritem() != nullptr && !older.list_banneritem()->empty());
  GuildDataManager* mine = GuildScreenKit::MyStore();
  if (!rows || mine == nullptr) {
    // An empty reply marks the end of the history and stops further requests from OnMoveScroll. A
    // failed reply returns earlier without setting this, so scrolling can ask again.
    _not_call_prev_chat = true;
    return;
  }
  mine->PrependRows(older);
  // Set before the rebuild, so that the refresh sees that rows were added in front and not sent.
  _update_chat_state = update_prev_call;
  // With the hook set, the rebuild and refresh are left to it; running the branch below as well
  // would do the work twice.
  if (const auto& rebuilt = SocialHooks::Get().chat_update_succeeded) {
    rebuilt();
  } else {
    // Until the lobby's social tab rebuilds and refreshes: the same here.
    GuildMessageManager_Client::instance().SetGuildMessage();
    UpdateMessageIndex();
    SetSrollToCell(-1);
  }
}

void UISocial_GuildPage::OnBtnSelectEmoticon() {
  if (const auto& open = SocialHooks::Get().open_emoticon_select) open();
}

// Each step is skipped on its own when its hook or screen is missing; the support chat is shown
// either way, and the notification check comes after it.
void UISocial_GuildPage::OnBtnSupport() {
  GuildScreenKit::Sound(Const::UISound_CardOpen);
  const SocialHooks& hooks = SocialHooks::Get();
  if (hooks.open_support_response) hooks.open_support_response();
  if (UISocial* social = UISocial::instance()) {
    // Set before PushTurnOn, so that the lock is already in place when the social screen is turned
    // on.
    if (social->show_animation != nullptr) social->show_animation->lock_appear = true;
    social->PushTurnOn();
  }
  GuildMessageManager_Client::instance().ShowChat_Support();
  if (hooks.chat_check_noti) hooks.chat_check_noti();
}

void UISocial_GuildPage::OnBtnGuildShipMatch() {
  GuildScreenKit::Sound(Const::UISound_CardOpen);
  // Guildship has an authority of its own, so a member allowed to chat may still be refused here.
  if (!Allowed(Authority::auth_guildship)) {
    GuildScreenKit::Warn("GUILD_ALARM_PERMISSION");
    return;
  }
  if (const auto& open = SocialHooks::Get().open_guildship_request) open();
}
