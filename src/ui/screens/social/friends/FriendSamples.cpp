#include "ui/screens/social/friends/FriendSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/social/friends/UISocial_Friend.h"
#include "ui/screens/social/guild/GuildSampleParts.h"

namespace SocialSamples {
namespace {

using namespace GuildSampleParts;

UISocial_Friend_Item* FriendRow(const std::string& name, engine::GameObject* parent, Vector2f at, float width) {
  engine::GameObject* o = Rect(name, parent, at, {width, UISocial_Friend::kRowHeight - 10});
  o->AddComponent<engine::Image>()->set_color(kBox);
  auto* row = o->AddComponent<UISocial_Friend_Item>();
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
  row->btn_profile = Tap("Profile", o, {-left - 100, 0}, {160, 70}, [] {}, "Profile");
  return row;
}

}  // namespace

UISocial_Friend* BuildFriendsPage(engine::GameObject& pages) {
  const Vector2f size = pages.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("Friends", &pages, {0, 0}, size);
  auto* page = o->AddComponent<UISocial_Friend>();
  const float top = size.y / 2;
  const float width = size.x - 40;
  page->root_not_logged_in = Rect("NotLoggedIn", o, {0, 0}, size);
  page->item_my_not_logged_in = FriendRow("Me", page->root_not_logged_in, {0, top - 80}, width);
  page->btn_login_facebook = Tap("Login", page->root_not_logged_in, {0, top - 230}, {420, 90},
                                 [page] { page->OnBtnFacebook(); }, "Log in to see friends");
  page->item_input_user = Rect("Developer", page->root_not_logged_in, {0, top - 360}, {width, 100});
  Label("Label", page->item_input_user, {0, 0}, {width, 60}, 24, "Battle log of a user id");
  page->root_logged_in = Rect("LoggedIn", o, {0, 0}, size);
  page->root_item = Rect("Rows", page->root_logged_in, {0, 0}, size);
  page->item_my = FriendRow("Row", page->root_item, {0, top - 80}, width);
  return page;
}

}  // namespace SocialSamples
