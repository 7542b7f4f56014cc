/*
 * Fills one chat line from a guild message: Setup writes the sender, the line and the icons, then
 * hands over to the base Setup for the height. GetTextY gives the measured height of the line's
 * text.
 */
#include "ui/screens/social/chat/UISocial_ChatItem_Conversation.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"
#include "social/messages/GuildMessage.h"
#include "ui/framework/popup/PartLink.h"

void UISocial_ChatItem_Conversation::Awake() {
  UISocial_ChatItem_Base::Awake();
  engine::GameObject& self = *gameObject();
  for (engine::Text** t : {&txt_name, &txt_authority, &txt_chat}) *t = PartLink::Own(*t, self);
  icon_honor = PartLink::Own(icon_honor, self);
  icon_league = PartLink::Own(icon_league, self);
}

void UISocial_ChatItem_Conversation::Setup(const std::shared_ptr<GuildMessage>& message, bool other) {
  if (message == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  _message = message;
  gameObject()->SetActive(true);
  const GuildMessageUserInfo& sender = message->ack_user;
  SetText(txt_name, sender.user_name);
  SetText(txt_chat, message->msg);
  SetHonor(icon_honor, sender.user_icon, {});
  SetLeague(icon_league, sender.user_league, false);
  if (other) SetText(txt_authority, StringManager::GetGuildUserGrade(sender.user_grade));
  // Runs after the texts are set, so that a reused cell is not sized by the line it showed before.
  UISocial_ChatItem_Base::Setup();
  // The arrival plays once, the first time the line is drawn on screen.
  if (message->new_message && VisibleInScene()) {
    Trigger("new");
    // The flag sits on the shared message, not the cell, so a redraw in any row plays "old"; a
    // line set up while not visible keeps it.
    message->new_message = false;
  } else {
    Trigger("old");
  }
}

float UISocial_ChatItem_Conversation::GetTextY() {
  return txt_chat != nullptr ? engine::LayoutUtility::TextPreferredSize(*txt_chat, 1) : 0.0f;
}
