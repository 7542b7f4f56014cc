/*
 * Shows a request to join and sends the member's answer. Setup keeps the message and its slot id,
 * which OnBtnConfirm later sends with the sender's user id. The buttons are disabled from the
 * press on; a failed reply enables them again, and so does the next Setup with a join request.
 */
#include "ui/screens/social/chat/UISocial_ChatItem_JoinRequest.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "social/messages/GuildMessage.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/social/guild/GuildScreenKit.h"

void UISocial_ChatItem_JoinRequest::Awake() {
  UISocial_ChatItem_Base::Awake();
  engine::GameObject& self = *gameObject();
  txt_request_user_name = PartLink::Own(txt_request_user_name, self);
  icon_honor = PartLink::Own(icon_honor, self);
  icon_league = PartLink::Own(icon_league, self);
  // A copy's buttons answer through the copy.
  for (size_t i = 0; i < arr_btn.size(); ++i) {
    arr_btn[i] = PartLink::Own(arr_btn[i], self);
    if (arr_btn[i] == nullptr) continue;
    // Cleared before adding, so that one press runs one handler, bound to this cell. Button 0
    // accepts; a button at any other index refuses.
    arr_btn[i]->RemoveAllListeners();
    const bool accept = i == 0;
    arr_btn[i]->AddListener([this, accept] { OnBtnConfirm(accept); });
  }
}

void UISocial_ChatItem_JoinRequest::EnableBtn(bool enable) {
  for (engine::Button* b : arr_btn) {
    if (b != nullptr) b->set_interactable(enable);
  }
}

void UISocial_ChatItem_JoinRequest::Setup(const std::shared_ptr<GuildMessage>& message) {
  if (message == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  const auto* request = dynamic_cast<const GuildMessageJoinRequest*>(message.get());
  // A message of another kind changes nothing, not even the active state, so a cell hidden
  // beforehand stays hidden.
  if (request == nullptr) return;
  // The cell is reused, and an earlier answer may have left its buttons disabled.
  EnableBtn(true);
  _message = message;
  gameObject()->SetActive(true);
  _slot_id = request->slot_id;
  const GuildMessageUserInfo& sender = message->ack_user;
  SetText(txt_request_user_name, GuildScreenKit::Format("GUILD_ALARM_REQUEST", {sender.user_name}));
  // Unlike a chat line, the arrival here does not wait for the cell to be visible, but it does
  // need an animator; without one the message stays new.
  const bool arrival = new_chat_ani != nullptr && message->new_message;
  Trigger(arrival ? "idle" : "old");
  if (arrival) message->new_message = false;
  SetHonor(icon_honor, sender.user_icon, "icon_profile_01");
  SetLeague(icon_league, sender.user_league, true);
}

void UISocial_ChatItem_JoinRequest::OnBtnConfirm(bool accept) {
  HttpClient* client = GuildScreenKit::Client();
  if (_message == nullptr || client == nullptr) return;
  EnableBtn(false);
  // The reply may come after the cell is gone, so the callback holds a Ref and tests the pointer
  // before touching the buttons.
  engine::Ref<UISocial_ChatItem_JoinRequest> self(this);
  client->Guild_Join_Ack(_message->ack_user.user_id, _slot_id, accept, [self](std::shared_ptr<MsgPackMessage> reply) {
    UISocial_ChatItem_JoinRequest* cell = self.get();
    if (!GuildScreenKit::Succeeded(reply)) {
      // A failure can still carry result 200; its error_message is then a text key to show as a
      // warning. With no reply at all, -1 is logged.
      if (reply != nullptr && reply->getLong("result") == 200) {
        const MsgPackValue* text = reply->get("error_message");
        const std::string* key = text != nullptr ? text->Get<std::string>() : nullptr;
        if (key != nullptr) GuildScreenKit::Warn(*key);
      }
      engine::LogError(" Join_Ack failed : {0}", reply != nullptr ? reply->getLong("result") : -1);
      if (cell != nullptr) cell->EnableBtn(true);
      return;
    }
    GuildScreenKit::ApplySync(reply);
    const MsgPackValue* not_match = reply->get("is_not_match");
    const bool* already = not_match != nullptr ? not_match->Get<bool>() : nullptr;
    // Only adds a warning: the reply counts as a success, so the poll and the page update below
    // still run.
    if (already != nullptr && *already) GuildScreenKit::Warn("GUILD_MESSAGE_ALREADY");
    if (const auto& poll = SocialHooks::Get().chat_poll_in) poll(1.0f);
    if (UISocial_GuildPage* page = UISocial_GuildPage::instance()) {
      page->set_update_chat_state(UISocial_GuildPage::update_send_chat);
    }
  });
}
