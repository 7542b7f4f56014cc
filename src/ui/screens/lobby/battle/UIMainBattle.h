#pragma once
// The lobby's battle page (menu page 3): its panels in one array, driven
// through their base; which of its six timelines plays after a redraw; the
// early-access heroes of casual matches; the hero model shown or hidden at
// once or after a delay; its place on the turn-on stack; the rookie-league
// check. The page installs the
// lobby's entries that reach it and its panels. It owns the lobby's offer
// panel: the offers are gathered again when the page shows and when the
// package data changes, and the panel turns and shows on each frame the page
// is up.

#include <functional>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class PlayableDirector;
}  // namespace engine

class MainBattleBase;
class RefLeague;
class UIMainBattle_QuestInfo;
class MainBattle_BattleButton;
class MainBattle_SelectedHero;
class MainBattle_UserInfo;
class UIMenu_Item_Panel;

class UIMainBattle : public UISingleton<UIMainBattle> {
 public:
  // The page's timelines by index.
  static constexpr int t_normal = 0;
  static constexpr int t_rank_win = 1;
  static constexpr int t_tuto_1 = 2;
  static constexpr int t_tuto_2 = 3;
  static constexpr int t_tuto_3 = 4;
  static constexpr int t_tuto_4 = 5;
  // On a narrow screen three panels sit this far to the right.
  static constexpr float kNarrowShift = 30.0f;

  std::vector<MainBattleBase*> mainbattle_bases;
  MainBattle_BattleButton* mainbattle_battlebutton = nullptr;
  MainBattle_SelectedHero* mainbattle_selected_hero = nullptr;
  MainBattle_UserInfo* mainbattle_userinfo = nullptr;
  UIMainBattle_QuestInfo* mainbattle_questInfo = nullptr;
  UIMenu_Item_Panel* item_panel = nullptr;
  std::vector<engine::PlayableDirector*> playable_directors;
  std::vector<int> list_earlyaccess_hero;
  // The milestone road's score presentation is running (set by the road).
  bool is_product = false;
  // The page is drawn; cleared while it waits on the turn-on stack, so that
  // coming back redraws it.
  bool init_main_battle = true;

  // The milestone road, built with its own feature: its start for the
  // account, its redraw, its data
  // cleared at an account reset, its page refresh, the tutorial's score
  // presentation, the season-change replay and the scroll to a page that
  // holds a league point. Each may be empty.
  struct MilestoneRoad {
    std::function<void()> init;
    std::function<void()> update;
    std::function<void()> clear_data;
    std::function<void()> refresh_page;
    std::function<void()> tutorial_produce;
    std::function<void()> show_reactivated;
    std::function<void(int page, int point)> scroll_to_page;
  };
  MilestoneRoad milestone;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void ComeBackTurnOn() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void PushTurnOn() override;

  void UpdateMainBattle();
  void UpdateQuestInfo();
  void UpdateSelectedHero();
  void UpdateBattleButtons();
  void UpdateUserInfo();
  void UpdateMilestone();
  void ResetAccount();
  void RefreshPage();
  void UpdateTutotorialProduce();
  void ShowReactivatedMilestones();
  void ShowRanking();
  void PlayTimeLine(int timeLine_index);
  void PlayTutorialEndAnim();
  void OnAnimEventUpdateHeroMask(int start);
  // Starts the rookie-league check when the account has played three
  // matches in its league group (or never counted).
  void Check_n_RookiePopup();
  const RefLeague* ref_regular_league() const { return _ref_regular_league; }
  int user_league_point() const { return _user_league_point; }

  // Start-up's shift of three panels on a narrow screen (width / height
  // below 0.56).
  void MoveForNarrowScreen();
  void InitPanels();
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
  int _user_league_point = 0;
  const RefLeague* _cur_ref_league = nullptr;
  const RefLeague* _ref_regular_league = nullptr;
  engine::RoutineHandle skin_routine_;
  engine::Component* skin_host_ = nullptr;
  engine::RoutineHandle rookie_routine_;
  // The package data's revision the offers were gathered at.
  int offers_revision_ = -1;
  void UpdateOfferPanel();
  engine::Routine DelayedSkin(float delay, bool active);
  void FillEarlyAccessHeroes();
  void RememberLeague();
  void UpdateTimeline();
  int CheckTutotrial(int cur_timeline);
  void StopTimelines();
  engine::Routine _Check_n_RookiePopup();
};
