/*
 * Builds the friends page and the invite popup out of plain boxes, labels and buttons, and stores
 * the parts in the fields that the screen classes work with. FriendRow makes the player's rows,
 * and UISocial_Friend later copies the logged-in one for each friend. The buttons call straight
 * into the screens, which decide what is shown.
 */
#include "ui/screens/social/friends/FriendSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/screens/social/friends/UISocial_Friend.h"
#include "ui/screens/social/guild/GuildSampleParts.h"

namespace SocialSamples {
namespace {

using namespace GuildSampleParts;

UISocial_Friend_Item* FriendRow(const std::string& name, engine::GameObject* parent, Vector2f at, float width) {
  // Ten units less than the row spacing leave a gap between neighbouring rows.
  engine::GameObject* o = Rect(name, parent, at, {width, UISocial_Friend::kRowHeight - 10});
  o->AddComponent<engine::Image>()->set_color(kBox);
  auto* row = o->AddComponent<UISocial_Friend_Item>();
  // Positions are counted from the row's centre. For a width of 1000, `left` is -500, so the rank
  // sits at -460, while the parts placed by `-left` keep to the right edge, with the points at
  // 170.
  const float left = -width / 2;
  row->rank = Label("Rank", o, {left + 40, 0}, {60, 60}, 34);
  row->picture = Box("Picture", o, {left + 120, 0}, {80, 80}, {0.5f, 0.5f, 0.6f, 1});
  row->online = Box("Online", o, {left + 150, 30}, {22, 22}, {0.3f, 0.9f, 0.4f, 1})->gameObject();
  row->user_name = Label("Name", o, {left + 380, 18}, {400, 40}, 28);
  row->user_name->set_alignment(engine::TextAnchor::MiddleLeft);
  row->guild_name = Label("Guild", o, {left + 380, -22}, {400, 32}, 20);
  row->guild_name->set_alignment(engine::TextAnchor::MiddleLeft);
  row->locale = Label("Country", o, {-left - 330, -22}, {200, 30}, 20);
  row->point = Label("Points", o, {-left - 330, 18}, {200, 40}, 28);
  // The empty action is a placeholder that UISocial_Friend_Item::Link replaces in the copied rows.
  // The player's own row keeps it, but SetupMe hides the button there.
  row->btn_profile = Tap("Profile", o, {-left - 100, 0}, {160, 70}, [] {}, "Profile");
  return row;
}

}  // namespace

UISocial_Friend* BuildFriendsPage(engine::GameObject& pages) {
  // The page root must have a RectTransform, as its size is read unchecked and the whole layout
  // derives from it. A height of 1000 puts `top` at 500 and the player's row at 420.
  const Vector2f size = pages.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("Friends", &pages, {0, 0}, size);
  auto* page = o->AddComponent<UISocial_Friend>();
  const float top = size.y / 2;
  const float width = size.x - 40;
  // This root and the logged-in one cover the same area, so only one may be active at a time;
  // UISocial_Friend::Setup sees to that.
  page->root_not_logged_in = Rect("NotLoggedIn", o, {0, 0}, size);
  page->item_my_not_logged_in = FriendRow("Me", page->root_not_logged_in, {0, top - 80}, width);
  page->btn_login_facebook = Tap("Login", page->root_not_logged_in, {0, top - 230}, {420, 90},
                                 [page] { page->OnBtnFacebook(); }, "Log in to see friends");
  engine::GameObject* developer = Rect("Developer", page->root_not_logged_in, {0, top - 380}, {width, 140});
  page->item_input_user = developer->AddComponent<UISocial_InputUser_Item>();
  Label("Label", developer, {0, 45}, {width, 40}, 24, "Battle log of a user id");
  page->item_input_user->input_field = Input("UserId", developer, {-width / 2 + 200, -20}, {340, 70});
  page->item_input_user->input_field_match_id = Input("MatchId", developer, {-width / 2 + 580, -20}, {380, 70});
  UISocial_InputUser_Item* lookup = page->item_input_user;
  Tap("Open", developer, {width / 2 - 130, -20}, {220, 70}, [lookup] { lookup->OnBtnReplay(); }, "Open");
  page->root_logged_in = Rect("LoggedIn", o, {0, 0}, size);
  page->root_item = Rect("Rows", page->root_logged_in, {0, 0}, size);
  // The row has to be a child of `root_item`: the friends' copies go there too, and their places
  // are worked out from this row's position.
  page->item_my = FriendRow("Row", page->root_item, {0, top - 80}, width);
  page->btn_logout_facebook = Tap("Logout", page->root_logged_in, {-220, -top + 70}, {380, 80},
                                  [page] { page->OnBtnFacebookLogout(); }, "Log out");
  Tap("Invite", page->root_logged_in, {220, -top + 70}, {380, 80}, [] {
    // The popup is looked up at the tap, so it may be built after this page, and without one the
    // button does nothing.
    if (UISocial_InviteFriend* invite = UISocial_InviteFriend::instance()) invite->Show();
  }, "Invite friends");
  return page;
}

UISocial_InviteFriend* BuildInviteFriend(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("InviteFriend", ui_root, {800, 600}, &background);
  // The component goes on the panel's parent, so switching the screen's object off takes the panel
  // with it.
  auto* screen = panel->parent()->AddComponent<UISocial_InviteFriend>();
  Label("Title", panel, {0, 230}, {700, 60}, 34, "Invite friends");
  screen->root_item = Rect("Rows", panel, {0, 40}, {740, 300});
  screen->root_invate_source = Rect("Row", screen->root_item, {0, 100}, {740, 90});
  auto* row = screen->root_invate_source->AddComponent<UISocial_InviteFriend_Item>();
  row->board = Box("Board", screen->root_invate_source, {0, 0}, {740, 86}, kBox);
  row->picture = Box("Picture", screen->root_invate_source, {-320, 0}, {70, 70}, {0.5f, 0.5f, 0.6f, 1});
  row->user_name = Label("Name", screen->root_invate_source, {-40, 0}, {420, 40}, 26);
  row->locale = Label("Country", screen->root_invate_source, {270, 0}, {180, 36}, 22);
  // The row stays off as a pattern; UISocial_InviteFriend_Item::Setup is what switches a row on.
  screen->root_invate_source->SetActive(false);
  Tap("Show", panel, {-180, -220}, {320, 90}, [screen] { screen->OnBtnShowInvitableFriends(); }, "Ask the network");
  Tap("Close", panel, {180, -220}, {320, 90}, [screen] { screen->OnBtnClose(); }, "Close");
  return screen;
}

}  // namespace SocialSamples
