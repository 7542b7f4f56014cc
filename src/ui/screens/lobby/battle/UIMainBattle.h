#pragma once
// The lobby's battle page (menu page 3): its panels in one array, driven
// through their base; the early-access heroes of casual matches; the hero
// model shown or hidden at once or after a delay. The page installs the
// lobby's entries that reach it and its panels. It owns the lobby's offer
// panel: the offers are gathered again when the page shows and when the
// package data changes, and the panel turns and shows on each frame the page
// is up.

#include <vector>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

class MainBattleBase;
class MainBattle_BattleButton;
class MainBattle_SelectedHero;
class MainBattle_UserInfo;
class UIMenu_Item_Panel;

class UIMainBattle : public UISingleton<UIMainBattle> {
 public:
  std::vector<MainBattleBase*> mainbattle_bases;
  MainBattle_BattleButton* mainbattle_battlebutton = nullptr;
  MainBattle_SelectedHero* mainbattle_selected_hero = nullptr;
  MainBattle_UserInfo* mainbattle_userinfo = nullptr;
  UIMenu_Item_Panel* item_panel = nullptr;
  std::vector<int> list_earlyaccess_hero;
  // The page's own presentation is running.
  bool is_product = false;
  // The panels are initialised again at the next update.
  bool init_main_battle = false;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void ComeBackTurnOn() override;
  void Update() override;

  void InitPanels();
  void UpdatePanels();
  void ResetRevision();
  void DelayActiveSkin(float delay, bool active);
  bool IsEarlyAccessHero(int hero) const;
  // The player's points stand at the rookie league's cut-line (group 1).
  bool IsRankUpInRookieLeague() const;
  // The lobby's entries of the page and its panels.
  void InstallHooks();
  // The league packages, scheduled package groups and rotating-shop offers
  // on sale, handed to the offer panel.
  void RefreshOffers();

 private:
  engine::RoutineHandle skin_routine_;
  // The package data's revision the offers were gathered at.
  int offers_revision_ = -1;
  void UpdateOfferPanel();
  engine::Routine DelayedSkin(float delay, bool active);
};
