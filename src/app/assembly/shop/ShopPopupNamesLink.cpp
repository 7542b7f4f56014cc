// The lobby names the shop's popups ask and run: the carousel holds back
// for the login notice and the battle page's presentations and puts the
// battle page's hero model and the shop tab's effect away while it shows;
// the VIP popup gives the lucky spin its effects and the battle page its
// hero model back on close; the package detail waits for the account bar.
// A VIP piece in the mail opens the VIP popup to claim it.

#include "app/assembly/shop/ShopLobbyLink.h"

#include "ui/screens/events/spin/UILuckySpin.h"
#include "social/mail/UserMail.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/shop/popups/UIMonthlyAmount.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/notice/UILoginNotice.h"
#include "ui/screens/stats/season/UISeasonEnd.h"
#include "ui/screens/stats/season/UISeasonEndChallenge.h"

namespace {

template <class Screen>
bool Active(const Screen* screen) {
  return screen != nullptr && screen->gameObject()->activeSelf();
}

void BattlePageSkin(float delay, bool active) {
  UIMainBattle* page = UIMainBattle::instance();
  if (Active(page)) page->DelayActiveSkin(delay, active);
}

void ShopTabEffect(bool shown) {
  if (UIMenu_Button_Shop* tab = UIMenu_Button_Shop::instance()) tab->ShowEffect(shown);
}

}  // namespace

namespace ShopLobbyLink {

void InstallPopupNames() {
  LobbyHooks::SetQuery("UILoginNotice.CheckShow", [] { return UILoginNotice::CheckShow() ? 1 : 0; });
  LobbyHooks::SetQuery("UIMainBattle.is_product", [] {
    const UIMainBattle* page = UIMainBattle::instance();
    return page != nullptr && page->is_product ? 1 : 0;
  });
  LobbyHooks::SetQuery("UISeasonEnd.is_product", [] {
    const UISeasonEnd* screen = UISeasonEnd::instance();
    return screen != nullptr && screen->is_product ? 1 : 0;
  });
  LobbyHooks::SetQuery("UIChallengeSeasonEnd.is_product", [] {
    const UISeasonEndChallenge* screen = UISeasonEndChallenge::instance();
    return screen != nullptr && screen->is_product ? 1 : 0;
  });
  LobbyHooks::SetQuery("UIAccount.IsLockUpdate", [] {
    const UIAccount* account = UIAccount::instance();
    return account != nullptr && account->IsLockUpdate() ? 1 : 0;
  });
  LobbyHooks::SetAction("UIMainBattle.HideSkin", [] { BattlePageSkin(0.0f, false); });
  LobbyHooks::SetAction("UIMainBattle.ShowSkin", [] { BattlePageSkin(0.0f, true); });
  LobbyHooks::SetAction("UIMainBattle.DelayActiveSkin", [] { BattlePageSkin(0.2f, true); });
  LobbyHooks::SetAction("UIMenu_Button_Shop.HideEffect", [] { ShopTabEffect(false); });
  LobbyHooks::SetAction("UIMenu_Button_Shop.ShowEffect", [] { ShopTabEffect(true); });
  LobbyHooks::SetAction("UILuckySpin.ShowEffects", [] {
    UILuckySpin* spin = UILuckySpin::instance();
    if (Active(spin)) spin->EnableEffect(true);
  });
  // The mail's reward id is the piece; its slot is what the claim sends.
  SocialHooks::Get().open_monthly_vip = [](const std::shared_ptr<UserMail>& mail) {
    UIMonthlyAmount* popup = UIMonthlyAmount::instance();
    if (mail != nullptr && popup != nullptr) popup->Show(mail->reward_id, mail->slot_id);
  };
}

}  // namespace ShopLobbyLink
