/*
 * Builds the object tree of the mail detail popup under a UI root and hands its parts to a
 * UIMailDetail through that component's public fields. The component is added first, so the button
 * callbacks can capture it and call its handlers. Texts are placed here without content;
 * UIMailDetail writes them when a mail is shown.
 */
#include "ui/screens/social/mail/MailDetailSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"
#include "ui/screens/social/mail/UIMailDetail.h"

namespace SocialSamples {

using namespace GuildSampleParts;

UIMailDetail* BuildMailDetail(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("MailDetail", ui_root, {880, 760}, &background);
  // The component goes on the panel's parent, so switching the screen's own object on or off acts
  // on the whole popup layer and not just on the panel.
  engine::GameObject* o = panel->parent();
  auto* screen = o->AddComponent<UIMailDetail>();
  screen->background = background;
  screen->txt_title = Label("Title", panel, {0, 320}, {800, 60}, 34);
  screen->pivot_message = Rect("Message", panel, {0, 0}, {860, 600});
  // The 10 by 10 rects here are bare holders: UIMailDetail::Show just switches them off for the
  // guild mails it displays.
  screen->pivot_season_reward = Rect("SeasonReward", panel, {0, 0}, {10, 10});
  screen->root_fulltext = Rect("FullText", screen->pivot_message, {0, 0}, {10, 10});
  screen->root_reward = Rect("Reward", screen->pivot_message, {0, 0}, {10, 10});
  engine::GameObject* invite = Rect("GuildInvite", screen->pivot_message, {0, 0}, {860, 600});
  screen->root_guild_invite = invite;
  engine::GameObject* row = Rect("Guild", invite, {0, 170}, {800, 120});
  row->AddComponent<engine::Image>()->set_color(kBox);
  auto* guild = row->AddComponent<UISocial_Guild_Item>();
  guild->icon_flag_back = Box("Back", row, {-335, 0}, {100, 100}, {0.55f, 0.35f, 0.2f, 1.0f});
  guild->icon_flag_symbol = Box("Symbol", row, {-335, 0}, {60, 60}, {0.95f, 0.85f, 0.4f, 1.0f});
  guild->txt_name = Label("Name", row, {-40, 0}, {400, 60}, 32);
  guild->txt_point = Label("Points", row, {300, 0}, {160, 50}, 28);
  screen->guild_item = guild;
  screen->icon_invite_honor = Box("Honor", invite, {-330, 20}, {90, 90}, {0.5f, 0.5f, 0.6f, 1});
  screen->icon_invite_league = Box("League", invite, {-250, 40}, {44, 44}, {0.8f, 0.7f, 0.3f, 1});
  screen->txt_invite_user_name = Label("Member", invite, {0, 30}, {400, 44}, 28);
  screen->txt_invite_desc = Label("Desc", invite, {0, -60}, {760, 80}, 26);
  // Accept shares its place with Delete, and Decline with OK. UIMailDetail::Show keeps them apart:
  // type 40 gets the first pair, 41 gets Delete and OK, 42 gets Delete alone.
  screen->btn_invite_confirm = Tap("Accept", panel, {-170, -300}, {280, 90}, [screen] { screen->OnBtnInviteConfirm(true); }, "Accept");
  screen->btn_invite_deny = Tap("Decline", panel, {170, -300}, {280, 90}, [screen] { screen->OnBtnInviteConfirm(false); }, "Decline");
  screen->btn_delete = Tap("Delete", panel, {-170, -300}, {280, 90}, [screen] { screen->OnBtnDelete(); }, "Delete");
  screen->btn_ok = Tap("OK", panel, {170, -300}, {280, 90}, [screen] { screen->OnBtnOk(); }, "OK");
  screen->btn_claim = Tap("Claim", panel, {0, -300}, {280, 90}, [] {}, "Claim");
  Tap("Close", panel, {390, 330}, {80, 80}, [screen] { screen->OnBtnClose(); }, "X");
  return screen;
}

}  // namespace SocialSamples
