#pragma once
// The social page and the guild screens built by code, for the client's
// scene and tests: the tabbed social page with the guild search as its page
// 3 and the guild chat as its page 0 (the friends page is its page 1), the chat line input,
// the filter popup, the guild info screen, the founding and settings form
// and the emblem chooser. Every button is wired to its screen's operation.

namespace engine {
class GameObject;
}

class UIFindGuild;
class UIInputChat;
class UISocial_GuildPage;
class UIFindGuild_Option;
class UIGuild_FlagChange;
class UIGuild_Info;
class UIGuild_Setting;
class UISocial;
class UISelectEmoticon;
class UIMail;
class UIMail_Notice;
class UISocial_Friend;
class UIMail_Box;
class UIMail_RequestHelp;
class UIGuild_SupportResponse;
class UIGuild_Support;
class UIGuildshipMatch_Confirm;
class UIMailDetail;
class UISocial_InviteFriend;
class UISocial_Guild_Item;

namespace SocialSamples {

struct Screens {
  UISocial* social = nullptr;
  UIFindGuild* find_guild = nullptr;
  UIFindGuild_Option* find_option = nullptr;
  UIGuild_Info* info = nullptr;
  UIGuild_Setting* setting = nullptr;
  UIGuild_FlagChange* flag_change = nullptr;
  UISocial_GuildPage* guild_page = nullptr;
  UIInputChat* input_chat = nullptr;
  UISelectEmoticon* select_emoticon = nullptr;
  UIMail* mail = nullptr;
  UIMail_Box* mail_box = nullptr;
  UIMail_RequestHelp* mail_help = nullptr;
  UISocial_Friend* friends = nullptr;
  UIMail_Notice* mail_notice = nullptr;
  UIGuild_SupportResponse* support_response = nullptr;
  UIGuild_Support* support_request = nullptr;
  UIGuildshipMatch_Confirm* guildship_confirm = nullptr;
  UIMailDetail* mail_detail = nullptr;
  UISocial_InviteFriend* invite_friend = nullptr;
};

// Under `ui_root` (a full-screen rectangle), below its popups, notices and
// locks, not yet registered.
Screens BuildSocialScreens(engine::GameObject& ui_root);

// The guild screens alone (guild/GuildSamples.cpp), into `screens`.
void BuildGuildScreens(engine::GameObject& ui_root, Screens& screens);
// The guild chat page under the social page's page root, and the chat line
// input popup (chat/ChatSamples.cpp).
UISocial_GuildPage* BuildGuildChatPage(engine::GameObject& pages);
UIInputChat* BuildInputChat(engine::GameObject& ui_root);
// One guild row (a search or ranking row) under `parent`, hidden.
UISocial_Guild_Item* BuildGuildRow(engine::GameObject& parent, float width);

}  // namespace SocialSamples
