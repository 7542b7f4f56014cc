/*
 * Runs the lobby's battle page: it passes account setup and redraws on to the panels and the
 * milestone callbacks, keeps the offer panel current and decides when the hero model may show.
 * InitUserData prepares the page for an account, Show draws it, and PushTurnOn and ComeBackTurnOn
 * take it off the screen and back. The flag init_main_battle ties these together: PushTurnOn
 * clears it, which makes OnEnable redraw the panels and UpdateTimeline stop the timelines without
 * starting one. Other screens reach the page by name through the hooks installed here.
 */
#include "ui/screens/lobby/battle/UIMainBattle.h"

#include <algorithm>
#include <initializer_list>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/match/RefMatchConfig.h"
#include "ui/framework/widgets/layout/NarrowScreen.h"
#include "ui/screens/lobby/UIMain.h"
#include "refdata/league/RefLeague.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"
#include "ui/screens/lobby/battle/UIMainBattle_QuestInfo.h"
#include "ui/screens/lobby/items/UIMenu_Item_Panel.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PackageDataManager.h"

// The page starts hidden and appears through Show. The narrow-screen shift belongs here because it
// must be applied a single time.
void UIMainBattle::InitSingleton() {
  UISingleton<UIMainBattle>::InitSingleton();
  gameObject()->SetActive(false);
  MoveForNarrowScreen();
  InstallHooks();
}

void UIMainBattle::MoveForNarrowScreen() {
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr || !NarrowScreen::Is(e->screen())) return;
  for (MainBattleBase* panel : std::initializer_list<MainBattleBase*>{
           mainbattle_battlebutton, mainbattle_selected_hero, mainbattle_userinfo}) {
    if (panel == nullptr) continue;
    engine::Transform& t = panel->gameObject()->transform();
    const Vector3f at = t.localPosition();
    // The shift is added to the present position, so running this again would move the panels
    // twice as far.
    t.SetLocalPosition({at.x + kNarrowShift, at.y, at.z});
  }
}

// Prepares the page for the account now loaded; it draws no timeline itself.
void UIMainBattle::InitUserData() {
  InitPanels();
  init_main_battle = true;
  // Sets the baseline for UpdateTimeline. If the old value were 0 and the account had 1200 points,
  // the first redraw would take the difference for a win and could play the rank-win timeline.
  RememberLeague();
  _ref_regular_league = RefDataManager::GetRefData<RefLeague>(
      static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::regular_league_begin_id)));
  FillEarlyAccessHeroes();
  // Another account's offers go; the next frame gathers this one's.
  if (item_panel != nullptr) item_panel->RemoveItem();
  // -1 differs from the revision the package data reports, so UpdateOfferPanel gathers the offers
  // again once the page is active.
  offers_revision_ = -1;
}

// The heroes among the casual mode's early-access cards, once per run.
void UIMainBattle::FillEarlyAccessHeroes() {
  // An empty list is the sign of "not filled yet", so when no hero was found the cards are simply
  // looked through again on the next call.
  if (!list_earlyaccess_hero.empty()) return;
  for (int32_t key : Const::MatchConfig_Casual_EarlyAccessCards) {
    const auto id = static_cast<int32_t>(RefMatchConfig::GetValueWithDefault(key, 0.0f));
    // Zero, also the default for a missing key, means that the card slot is unused.
    if (id == 0) continue;
    const RefActor* actor = RefDataManager::GetRefData<RefActor>(id);
    if (actor != nullptr && actor->type == GameConst::RefActor::Type::hero) list_earlyaccess_hero.push_back(id);
  }
}

void UIMainBattle::InitPanels() {
  // The panels in this list are called without a null check, here and in the other loops over it,
  // so it must hold real panels. The milestone callbacks are optional and are tested before each
  // call.
  for (MainBattleBase* panel : mainbattle_bases) panel->InitMainBattle();
  if (milestone.init) milestone.init();
}

void UIMainBattle::UpdateMainBattle() {
  for (MainBattleBase* panel : mainbattle_bases) panel->UpdateMainBattle();
  if (milestone.update) milestone.update();
  // The model is asked for after the panels have drawn the selected hero, and not while the shop
  // notice is up, since the notice covers it.
  if (mainbattle_selected_hero != nullptr && !LobbyHooks::Shown("UIShopNotice")) {
    mainbattle_selected_hero->ActiveSkin(true);
  }
  // UpdateTimeline reads init_main_battle, so the flag is set after it. Set earlier, a page
  // returning from the stack would start a timeline instead of just stopping them.
  UpdateTimeline();
  init_main_battle = true;
}

namespace {
void UpdatePanel(MainBattleBase* panel) {
  if (panel != nullptr) panel->UpdateMainBattle();
}
}  // namespace

// These redraw one panel each, for callers that know what changed; a panel the page lacks is
// skipped.
void UIMainBattle::UpdateQuestInfo() { UpdatePanel(mainbattle_questInfo); }
void UIMainBattle::UpdateSelectedHero() { UpdatePanel(mainbattle_selected_hero); }
void UIMainBattle::UpdateBattleButtons() { UpdatePanel(mainbattle_battlebutton); }
void UIMainBattle::UpdateUserInfo() { UpdatePanel(mainbattle_userinfo); }
void UIMainBattle::UpdateMilestone() {
  if (milestone.update) milestone.update();
}
void UIMainBattle::ResetAccount() {
  if (milestone.clear_data) milestone.clear_data();
}
void UIMainBattle::RefreshPage() {
  if (milestone.refresh_page) milestone.refresh_page();
}
void UIMainBattle::UpdateTutotorialProduce() {
  if (milestone.tutorial_produce) milestone.tutorial_produce();
}
void UIMainBattle::ShowReactivatedMilestones() {
  if (milestone.show_reactivated) milestone.show_reactivated();
}

// Makes the panels forget what they have drawn, so that their next update does not skip data with
// an unchanged revision.
void UIMainBattle::ResetRevision() {
  for (MainBattleBase* panel : mainbattle_bases) panel->ResetRevision();
}

// Opens the page and redraws all of it. The model's lock is released first, because
// UpdateMainBattle asks for the model further down.
void UIMainBattle::Show() {
  UISingleton<UIMainBattle>::Show();
  if (mainbattle_selected_hero != nullptr) {
    mainbattle_selected_hero->lock_active_hero_skin = false;
    // The page opens without a timeline: the model rests cut by the hero
    // mask as an opening's end would leave it.
    mainbattle_selected_hero->OnAnimEventUpdateHeroMaskWhenEnd();
  }
  UpdateMainBattle();
  RefreshOffers();
}

// Back from the turn-on stack: the panels were left as drawn; the page is
// redrawn (all but the road) and its timelines stopped.
void UIMainBattle::OnEnable() {
  // A set flag means the page is already drawn or Show is taking care of it; a cleared one means
  // PushTurnOn put it away.
  if (init_main_battle) return;
  UpdateQuestInfo();
  UpdateSelectedHero();
  UpdateUserInfo();
  UpdateBattleButtons();
  UpdateTimeline();
  init_main_battle = true;
}

void UIMainBattle::OnDisable() {
  // The tutorial screen is closed along with the page only when it is up and finished; an
  // unfinished one stays open.
  if (LobbyHooks::Shown("UITutorial_TEST") && LobbyHooks::Ask("UITutorial_TEST.IsTutorialFinished") != 0) {
    LobbyHooks::Run("UITutorial_TEST.ClearEffects");
    LobbyHooks::Close("UITutorial_TEST");
  }
}

// Takes the page off the screen for one opened over it. The flag is cleared before the base call,
// so that the next OnEnable finds it cleared and redraws, and the model is hidden at once.
void UIMainBattle::PushTurnOn() {
  if (gameObject()->activeSelf()) {
    init_main_battle = false;
    DelayActiveSkin(0.0f, false);
    UISingleton<UIMainBattle>::PushTurnOn();
    return;
  }
  // Covered already: the screens over it take its place on the stack.
  LobbyHooks::Run("UIWinnerCardpack.PushTurnOn");
  LobbyHooks::Run("UIQuestInfoDetail_2.PushTurnOn");
  LobbyHooks::Run("UIRanking.PushTurnOn");
  if (LobbyHooks::Shown("UICardInfo")) LobbyHooks::Close("UICardInfo");
}

// The model follows 0.2 seconds after the page. The wait is requested while the page may still be
// inactive, which DelayActiveSkin handles by running it on the main screen when that is active.
void UIMainBattle::ComeBackTurnOn() {
  DelayActiveSkin(0.2f, true);
  UISingleton<UIMainBattle>::ComeBackTurnOn();
  for (MainBattleBase* panel : mainbattle_bases) panel->Show();
}

// Opens the ranking directly, without the tutorial and rank-up checks that the player panel's
// button makes.
void UIMainBattle::ShowRanking() {
  LobbyHooks::Show("UIRanking");
  PushTurnOn();
}

void UIMainBattle::Update() {
  if (!gameObject()->activeInHierarchy()) return;
  UpdateOfferPanel();
}

void UIMainBattle::RefreshOffers() {
  if (item_panel == nullptr) return;
  UserDataManager& data = UserDataManager::instance();
  const PackageDataManager& packages = data.package_data_manager();
  // The revision is noted as the offers are gathered, so UpdateOfferPanel does not gather them
  // again until the package data changes.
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

// Runs each frame while the page is active. Offers are gathered again on a changed revision only,
// but the remaining times and the panel's visibility are refreshed every time.
void UIMainBattle::UpdateOfferPanel() {
  if (item_panel == nullptr) return;
  if (offers_revision_ != UserDataManager::instance().package_data_manager().revision()) RefreshOffers();
  item_panel->UpdatePanelTime();
  item_panel->CheckShow();
}

// Shows or hides the hero model now or after a delay, with at most one wait pending: a newer
// request that gets through replaces the older one. Requests to hide pass the shop notice check,
// requests to show do not.
void UIMainBattle::DelayActiveSkin(float delay, bool active) {
  // The shop notice covers the model: it is not shown under it.
  if (active && (LobbyHooks::Shown("UIShopNotice") || LobbyHooks::Ask("UIShopNotice.HasNewItem") != 0)) return;
  if (delay <= 0.0f) {
    // A pending wait has to be stopped first. If the page comes back and is pushed again within
    // 0.2 seconds, the earlier request would otherwise show the model after it was hidden here.
    if (skin_host_ != nullptr) skin_host_->StopCoroutine(skin_routine_);
    if (mainbattle_selected_hero != nullptr) mainbattle_selected_hero->ActiveSkin(active);
    return;
  }
  // The lobby's main screen hosts the wait: the page may be hidden now.
  UIMain* main = UIMain::instance();
  engine::Component* host =
      main != nullptr && main->gameObject()->activeInHierarchy() ? static_cast<engine::Component*>(main) : this;
  // With neither the main screen nor the page active there is nothing to run the wait on, so the
  // request is dropped.
  if (!host->gameObject()->activeInHierarchy()) return;
  // The old wait is stopped on the component that started it, which may differ from the new host;
  // that is why skin_host_ is kept beside the routine.
  if (skin_host_ != nullptr) skin_host_->StopCoroutine(skin_routine_);
  skin_host_ = host;
  skin_routine_ = host->StartCoroutine(DelayedSkin(delay, active));
}

engine::Routine UIMainBattle::DelayedSkin(float delay, bool active) {
  co_await engine::WaitForSeconds(delay);
  if (mainbattle_selected_hero != nullptr) mainbattle_selected_hero->ActiveSkin(active);
}

// Answers from the list that InitUserData fills; before that, no hero counts as early access.
bool UIMainBattle::IsEarlyAccessHero(int hero) const {
  return std::find(list_earlyaccess_hero.begin(), list_earlyaccess_hero.end(), hero) != list_earlyaccess_hero.end();
}

// The points stand at the cut-line of the first regular league while the
// player is still in the rookie group.
bool UIMainBattle::IsRankUpInRookieLeague() const {
  // The comparison below is for equality: with the cut-line at 1000, a rookie with 1000 points
  // qualifies, one with 999 or 1001 does not. Without the regular league's row or league data the
  // answer is no.
  if (_ref_regular_league == nullptr) return false;
  const auto& league = UserDataManager::instance().league();
  return league != nullptr && league->cur_league_group_id == GameConst::Trophy::League::LeagueGroup::rookie_group &&
         league->cur_point == _ref_regular_league->cutline_point;
}

// Registers the page under fixed names, which callers must spell the same way. The functions hold
// no pointer to the page but look up instance() on each call, so they do nothing when there is no
// page. For the "shown" question the page's own active flag counts, even if a parent is inactive.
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
  // Setting the flag while the page is put away makes the next OnEnable skip its redraw, and lets
  // UpdateTimeline choose a timeline again.
  LobbyHooks::SetAction("UIMainBattle.SetInitMainBattle", [] {
    if (instance() != nullptr) instance()->init_main_battle = true;
  });
  LobbyHooks::SetAction("UIMainBattle.Check_n_RookiePopup", [] {
    if (instance() != nullptr) instance()->Check_n_RookiePopup();
  });
  LobbyHooks::SetAction("UIMainBattle.PlayTutorialEndAnim", [] {
    if (instance() != nullptr) instance()->PlayTutorialEndAnim();
  });
  LobbyHooks::SetAction("UIMainBattle.UpdateQuestInfo", [] {
    if (instance() != nullptr) instance()->UpdateQuestInfo();
  });
  LobbyHooks::SetAction("UIMainBattle.ShowRanking", [] {
    if (instance() != nullptr) instance()->ShowRanking();
  });
  // The season-end screen's reset and the milestone road's scroll end.
  LobbyHooks::SetAction("UIMainBattle_QuestInfo.UpdateUserLeagueGroup", [] {
    if (instance() != nullptr && instance()->mainbattle_questInfo != nullptr) {
      instance()->mainbattle_questInfo->UpdateUserLeagueGroup();
    }
  });
  LobbyHooks::SetAction("UIMainBattle_QuestInfo.SetEnableScrollButton", [] {
    if (instance() != nullptr && instance()->mainbattle_questInfo != nullptr) {
      instance()->mainbattle_questInfo->SetEnableScrollButton();
    }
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
    // Missing coin data counts as zero guards, so it too is a change if guards were known before.
    const int now = coin != nullptr ? coin->penalty_guard : 0;
    if (now == button->known_guards) return;
    button->known_guards = now;
    // The effect is reset only on a visible page, but the guard display is refreshed in both
    // cases. From 1 known guard to 2 on a hidden page, the new count is drawn without the effect's
    // reset.
    if (page->gameObject()->activeInHierarchy()) page->mainbattle_battlebutton->ResetPGEffet();
    page->mainbattle_battlebutton->RefreshPenaltyGuard();
  });
}
