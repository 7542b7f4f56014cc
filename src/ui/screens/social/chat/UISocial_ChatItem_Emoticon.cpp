/*
 * Fills an emoticon cell from a message: the picture comes from a hook that maps the emoticon id
 * to a sprite name, and the rest from the sender's data.
 */
#include "ui/screens/social/chat/UISocial_ChatItem_Emoticon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"
#include "social/messages/GuildMessage.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/social/SocialHooks.h"

void UISocial_ChatItem_Emoticon::Awake() {
  UISocial_ChatItem_Base::Awake();
  engine::GameObject& self = *gameObject();
  txt_name = PartLink::Own(txt_name, self);
  txt_authority = PartLink::Own(txt_authority, self);
  icon_honor = PartLink::Own(icon_honor, self);
  icon_league = PartLink::Own(icon_league, self);
  emoticon_item = PartLink::Own(emoticon_item, self);
}

void UISocial_ChatItem_Emoticon::Setup(const std::shared_ptr<GuildMessage>& message) {
  if (message == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  _message = message;
  const auto* emoticon = dynamic_cast<const GuildMessageEmoticon*>(message.get());
  const auto& lookup = SocialHooks::Get().emoticon_sprite;
  // The name ends up empty for a message of another kind and for an unset hook; the image is then
  // disabled below instead of keeping a reused cell's last picture.
  const std::string sprite = emoticon != nullptr && lookup ? lookup(emoticon->emoticon_id) : std::string();
  if (emoticon_item != nullptr) {
    emoticon_item->set_sprite(sprite);
    emoticon_item->set_enabled(!sprite.empty());
  }
  gameObject()->SetActive(true);
  const GuildMessageUserInfo& sender = message->ack_user;
  SetText(txt_name, sender.user_name);
  SetHonor(icon_honor, sender.user_icon, {});
  SetLeague(icon_league, sender.user_league, false);
  SetText(txt_authority, StringManager::GetGuildUserGrade(sender.user_grade));
  // Copied before the flag is cleared: the first setup of a new message gives true, a second setup
  // of the same message false.
  played_start_ = message->new_message;
  message->new_message = false;
  UpdateCreationTime();
}
