/*
 * Fills two callback tables that let the login notice popup and the lobby call each other without
 * including each other. LobbyHooks entries are registered under string names, while SocialHooks
 * holds plain fields that Uninstall sets back to null. The stored lambdas capture nothing: a
 * screen is looked up at the moment of the call, and a null instance means the call is skipped or
 * answered with false. Install can therefore run before the screens exist.
 */
#include "app/assembly/lobby/LoginNoticeLink.h"

#include <string>

#include "app/config/CDNConfig.h"
#include "engine/scene/GameObject.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/notice/UILoginNotice.h"

namespace {

bool Shown(const engine::Component* screen) { return screen != nullptr && screen->gameObject()->activeSelf(); }

// A season end still presenting its rewards counts as shown.
bool Presenting() {
  // The two season-end screens also count while their is_product answer is non-zero, even if not
  // shown; the rank-up and card-pack screens count only while shown.
  return LobbyHooks::Shown("UISeasonEnd") || LobbyHooks::Ask("UISeasonEnd.is_product") != 0 ||
         LobbyHooks::Shown("UIChallengeSeasonEnd") || LobbyHooks::Ask("UIChallengeSeasonEnd.is_product") != 0 ||
         LobbyHooks::Shown("UIRankUp") || LobbyHooks::Shown("UIOpenCardPack");
}

}  // namespace

namespace LoginNoticeLink {

void Install() {
  LobbyHooks::SetAction("UILoginNotice.Check_N_Show", [] {
    if (UILoginNotice* popup = UILoginNotice::instance()) popup->Check_N_Show();
  });
  LobbyHooks::SetScreen(
      "UILoginNotice", [] { return Shown(UILoginNotice::instance()) ? 1 : 0; },
      [] {
        if (UILoginNotice* popup = UILoginNotice::instance()) popup->Show();
      },
      [] {
        // The close handler runs only for a popup that is active, so closing an already hidden one
        // does nothing.
        if (UILoginNotice* popup = UILoginNotice::instance(); Shown(popup)) popup->OnBtnClose();
      });
  SocialHooks& hooks = SocialHooks::Get();
  hooks.close_login_notice = [] {
    if (UILoginNotice* popup = UILoginNotice::instance(); Shown(popup)) popup->OnBtnClose();
  };
  // A notice picture's name is a file under the notices' folder of the CDN.
  hooks.notice_image_url = [](const std::string& name) {
    // An empty name stays empty instead of becoming a URL that names no picture.
    return name.empty() ? std::string() : CDNConfig::makeURL_Notice(true, name);
  };
  hooks.lobby_main_shown = [] { return Shown(UIMain::instance()); };
  hooks.lobby_presenting = Presenting;
  hooks.shop_tab_effect = [](bool on) {
    if (UIMenu_Button_Shop* shop = UIMenu_Button_Shop::instance()) shop->ShowEffect(on);
  };
  hooks.battle_skin_delay = [](float delay, bool active) {
    if (UIMainBattle* page = UIMainBattle::instance()) page->DelayActiveSkin(delay, active);
  };
}

void Uninstall() {
  SocialHooks& hooks = SocialHooks::Get();
  hooks.close_login_notice = nullptr;
  hooks.notice_image_url = nullptr;
  hooks.lobby_main_shown = nullptr;
  hooks.lobby_presenting = nullptr;
  hooks.shop_tab_effect = nullptr;
  hooks.battle_skin_delay = nullptr;
}

}  // namespace LoginNoticeLink
