/*
 * Works out the next tap afresh from whatever screens are showing, so the caller asks again after
 * each tap and no progress is stored here. NextTap first holds everything back while a search or a
 * waiting screen is up, then passes to the inviting or the accepting side. Both go from the
 * deepest screen back to the lobby, and null means there is nothing to tap at the moment.
 */
#include "tools/client/ClientFriendshipTaps.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Confirm.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Waiting.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/friends/UISocial_Friend.h"
#include "ui/screens/social/profile/UIProfileMenu.h"

namespace client_friendship {
namespace {

bool Active(const engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }

template <class Screen>
bool Shown(const Screen* s) {
  return s != nullptr && Active(s->gameObject());
}

// The first active object of that name under `root`, depth first.
engine::GameObject* Find(engine::GameObject& root, const std::string& name) {
  // The root itself is never matched. An inactive child is skipped with all that is under it, so a
  // hidden copy of a control cannot be found.
  for (int i = 0; i < root.childCount(); ++i) {
    engine::GameObject* child = root.GetChild(i);
    if (!child->activeSelf()) continue;
    if (child->name() == name) return child;
    if (engine::GameObject* found = Find(*child, name)) return found;
  }
  return nullptr;
}

engine::GameObject* Tappable(engine::Button* b) {
  return b != nullptr && Active(b->gameObject()) && b->interactable() ? b->gameObject() : nullptr;
}

// The lobby's social tab.
engine::GameObject* SocialTab() {
  UIMenu* lobby = UIMenu::instance();
  UIMenu_Button* tab = Shown(lobby) ? lobby->btns_menu_bottom[UIMenuPage::kSocial] : nullptr;
  return tab != nullptr && Active(tab->gameObject()) ? tab->gameObject() : nullptr;
}

// The request screen is tested before the profile menu, and that before the social page, because
// an earlier screen may still be active beneath a later one.
engine::GameObject* NextInvite(bool& last) {
  if (UIFriendshipMatch_Request* request = UIFriendshipMatch_Request::instance(); Shown(request)) {
    last = true;
    return Find(*request->gameObject(), "Request");
  }
  if (UIProfileMenu* menu = UIProfileMenu::instance(); Shown(menu)) {
    // While the menu shows without its friendly match entry, the answer is null; falling through
    // would tap the page behind the menu.
    return Active(menu->menu_friendship_match) ? menu->menu_friendship_match : nullptr;
  }
  UISocial* social = UISocial::instance();
  if (!Shown(social)) return SocialTab();
  // The friends page, then its first friend's profile button.
  constexpr int kFriendsTab = 1;
  if (social->current_tab() != kFriendsTab) {
    return kFriendsTab < static_cast<int>(social->btn_tabs.size()) ? Tappable(social->btn_tabs[kFriendsTab]) : nullptr;
  }
  const UISocial_Friend* friends = UISocial_Friend::instance();
  if (!Shown(friends)) return nullptr;
  for (UISocial_Friend_Item* item : friends->item_list()) {
    // The first shown row with friend data settles it: if its profile button cannot be tapped, the
    // result is null and later rows are not tried.
    if (item != nullptr && item->friend_game_data() != nullptr && Shown(item)) return Tappable(item->btn_profile);
  }
  return nullptr;
}

engine::GameObject* NextAccept(bool& last) {
  if (UIFriendshipMatch_Confirm* confirm = UIFriendshipMatch_Confirm::instance(); Shown(confirm)) {
    last = true;
    engine::GameObject* accept = Find(*confirm->gameObject(), "Confirm");
    // The object found by name must carry the Button itself, active and interactable. Otherwise
    // the result is null although `last` is already set, so `last` means something only with a
    // control returned.
    return accept != nullptr && Tappable(accept->GetComponent<engine::Button>()) != nullptr ? accept : nullptr;
  }
  // The proposal is in: the social page, on opening, brings its answer
  // screen up.
  const UIMenu_Button_Social* badge = UIMenu_Button_Social::instance();
  if (badge == nullptr || !Active(badge->btn_friendship_match) || Shown(UISocial::instance())) return nullptr;
  return SocialTab();
}

}  // namespace

engine::GameObject* NextTap(Role role, bool& last) {
  last = false;
  // Nothing over a search or a proposal already on its way.
  if (Shown(UISearchOpponent::instance()) || Shown(UIFriendshipMatch_Waiting::instance())) return nullptr;
  return role == Role::Invite ? NextInvite(last) : NextAccept(last);
}

}  // namespace client_friendship
