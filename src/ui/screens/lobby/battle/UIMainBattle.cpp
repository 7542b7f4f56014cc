#include "ui/screens/lobby/battle/UIMainBattle.h"

#include <algorithm>

#include "refdata/constants/GameConstMatch.h"
#include "refdata/league/RefLeague.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"
#include "ui/screens/lobby/items/UIMenu_Item_Panel.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PackageDataManager.h"

void UIMainBattle::InitSingleton() {
  UISingleton<UIMainBattle>::InitSingleton();
  gameObject()->SetActive(false);
  InstallHooks();
}

void UIMainBattle::InitUserData() {
  InitPanels();
  init_main_battle = false;
  // Another account's offers go; the next frame gathers this one's.
  if (item_panel != nullptr) item_panel->RemoveItem();
  offers_revision_ = -1;
}

void UIMainBattle::InitPanels() {
  for (MainBattleBase* panel : mainbattle_bases) panel->InitMainBattle();
}

void UIMainBattle::UpdatePanels() {
  if (init_main_battle) {
    init_main_battle = false;
    InitPanels();
  }
  for (MainBattleBase* panel : mainbattle_bases) panel->UpdateMainBattle();
}

void UIMainBattle::ResetRevision() {
  for (MainBattleBase* panel : mainbattle_bases) panel->ResetRevision();
}

void UIMainBattle::Show() {
  UISingleton<UIMainBattle>::Show();
  UpdatePanels();
  RefreshOffers();
  if (mainbattle_selected_hero == nullptr) return;
  mainbattle_selected_hero->lock_active_hero_skin = false;
  // The page opens without a timeline: the model rests cut by the hero mask
  // as an opening's end would leave it.
  mainbattle_selected_hero->OnAnimEventUpdateHeroMaskWhenEnd();
  // The shop notice covers the model; it shows again when the notice goes.
  if (!LobbyHooks::Shown("UIShopNotice")) mainbattle_selected_hero->ActiveSkin(true);
}

void UIMainBattle::ComeBackTurnOn() {
  UISingleton<UIMainBattle>::ComeBackTurnOn();
  for (MainBattleBase* panel : mainbattle_bases) panel->Show();
}

void UIMainBattle::Update() {
  if (!gameObject()->activeInHierarchy()) return;
  if (init_main_battle) UpdatePanels();
  UpdateOfferPanel();
}

void UIMainBattle::RefreshOffers() {
  if (item_panel == nullptr) return;
  UserDataManager& data = UserDataManager::instance();
  const PackageDataManager& packages = data.package_data_manager();
  offers_revision_ = packages.revision();
  // A row already in the panel is kept; the panel drops the ended ones itself.
  for (const auto& [id, row] : packages.PackageMap()) {
    if (row != nullptr) item_panel->AddPanel(row, nullptr, nullptr);
  }
  for (const auto& [id, row] : packages.ScheduledPackageMap()) {
    if (row != nullptr) item_panel->AddPanel(nullptr, row, nullptr);
  }
  item_panel->AddCircularShop();
}

void UIMainBattle::UpdateOfferPanel() {
  if (item_panel == nullptr) return;
  if (offers_revision_ != UserDataManager::instance().package_data_manager().revision()) RefreshOffers();
  item_panel->UpdatePanelTime();
  item_panel->CheckShow();
}

void UIMainBattle::DelayActiveSkin(float delay, bool active) {
  StopCoroutine(skin_routine_);
  if (delay <= 0.0f) {
    if (mainbattle_selected_hero != nullptr) mainbattle_selected_hero->ActiveSkin(active);
    return;
  }
  skin_routine_ = StartCoroutine(DelayedSkin(delay, active));
}

engine::Routine UIMainBattle::DelayedSkin(float delay, bool active) {
  co_await engine::WaitForSeconds(delay);
  if (mainbattle_selected_hero != nullptr) mainbattle_selected_hero->ActiveSkin(active);
}

bool UIMainBattle::IsEarlyAccessHero(int hero) const {
  return std::find(list_earlyaccess_hero.begin(), list_earlyaccess_hero.end(), hero) != list_earlyaccess_hero.end();
}

// The rookie league is the first league of the rookie group; its cut-line is
// where the next league begins.
bool UIMainBattle::IsRankUpInRookieLeague() const {
  const auto& league = UserDataManager::instance().league();
  if (league == nullptr || league->cur_league_group_id != GameConst::Trophy::League::LeagueGroup::rookie_group) return false;
  const auto& leagues = RefLeague::league_list();
  const auto next = std::find_if(leagues.begin(), leagues.end(),
                                 [](const RefLeague* row) { return row->group_id != GameConst::Trophy::League::LeagueGroup::rookie_group; });
  return next != leagues.end() && league->cur_point == (*next)->cutline_point;
}

void UIMainBattle::InstallHooks() {
  LobbyHooks::SetScreen(
      "UIMainBattle", [] { return instance() != nullptr && instance()->gameObject()->activeSelf() ? 1 : 0; },
      [] {
        if (instance() != nullptr) instance()->Show();
      },
      [] {
        if (instance() != nullptr) instance()->HideNLockAni();
      },
      [] {
        if (instance() != nullptr) instance()->Show();
      });
  LobbyHooks::SetAction("UIMainBattle.SetInitMainBattle", [] {
    if (instance() != nullptr) instance()->init_main_battle = true;
  });
  LobbyHooks::SetAction("UIMainBattle.ComeBackTurnOn", [] {
    if (instance() != nullptr) instance()->ComeBackTurnOn();
  });
  LobbyHooks::SetAction("MainBattle_UserInfo.UpdateUserUnpackKey", [] {
    if (instance() != nullptr && instance()->mainbattle_userinfo != nullptr) {
      instance()->mainbattle_userinfo->UpdateUserUnpackKey();
    }
  });
  LobbyHooks::SetAction("MainBattle_UserInfo.CheckUnpackKeyBuff", [] {
    if (instance() != nullptr && instance()->mainbattle_userinfo != nullptr) {
      instance()->mainbattle_userinfo->CheckUnpackKeyBuff();
    }
  });
  // The penalty-guard refresh: a changed count replays the gain on the page.
  LobbyHooks::SetAction("MainBattle.RefreshPenaltyGuard", [] {
    UIMainBattle* page = instance();
    if (page == nullptr || page->mainbattle_battlebutton == nullptr) return;
    MainBattle_BattleButton* button = page->mainbattle_battlebutton;
    const auto& coin = UserDataManager::instance().coin();
    const int now = coin != nullptr ? coin->penalty_guard : 0;
    if (now == button->known_guards) return;
    button->known_guards = now;
    if (page->gameObject()->activeInHierarchy()) page->mainbattle_battlebutton->ResetPGEffet();
    page->mainbattle_battlebutton->RefreshPenaltyGuard();
  });
}
