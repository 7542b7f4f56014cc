/*
 * Wires the quest and attendance screens to the rest of the lobby by filling two kinds of slot:
 * named entries in the LobbyHooks registry, and typed callbacks such as those of QuestHooks. The
 * lambdas capture nothing and look up their target when they run, so Install does not need the
 * screens to exist yet. When a target is missing, actions do nothing and queries give a fallback
 * such as 0, -1 or kNoRecord. Install runs the groups one after another, and Uninstall empties the
 * typed callbacks so that other code stops calling in here.
 */
#include "app/assembly/lobby/QuestLobbyLink.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "app/platform/AdManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/services/UserMatchProgression.h"
#include "net/client/HttpClient.h"
#include "ui/battle/overlays/UIActorBubble.h"
#include "ui/battle/overlays/UIActorQuest.h"
#include "ui/castle/Castle.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/history/UIBattleLog.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/badges/ProgressBadges.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/battletab/UIQuestInfo_Item.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/quests/QuestHooks.h"
#include "ui/screens/quests/attendance/UIEventReward2.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/effects/UIScreenFade.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/quests/bubbles/UIActorQuestRoot.h"
#include "ui/screens/quests/daily/UIDailyQuest.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"
#include "ui/framework/popup/UIPopupReplaceQuest.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/RouletteAttendanceData.h"

namespace {

// Answer of the remaining-time queries when there is nothing to measure. Zero or a negative time
// is a real answer, so neither could serve as the mark.
constexpr int kNoRecord = INT_MIN;

// Takes null so that callers can pass instance() straight in. It reads activeInHierarchy, so a
// screen whose own flag is on still counts as hidden while a parent object is inactive.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// Narrows a duration to the int that a query returns, dropping any part of a millisecond:
// 1,999,999 ns gives 1. The lower bound is INT_MIN + 1 so that no real time can equal kNoRecord.
// The upper bound is reached after about 24.8 days: 30 days is 2,592,000,000 ms and comes back as
// 2,147,483,647.
int Ms(std::chrono::nanoseconds d) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  return static_cast<int>(std::clamp<int64_t>(ms, INT_MIN + 1, INT_MAX));
}

// Shared by the battle page's quest rows and the castle's bubbles, which differ in what they do
// around it. Without a detail screen the request is dropped.
void ShowDetail(const std::shared_ptr<UserQuest>& quest) {
  if (UIQuestInfoDetail_2* detail = UIQuestInfoDetail_2::instance()) detail->Show(quest);
}

void InstallDaily() {
  // The three callbacks are, in order, the shown test, the opening and the closing. Closing checks
  // Shown first, so a close by name does not start the hide animation of a screen that is already
  // off.
  LobbyHooks::SetScreen(
      "UIDailyQuest", [] { return Shown(UIDailyQuest::instance()) ? 1 : 0; },
      [] {
        if (UIDailyQuest* d = UIDailyQuest::instance()) d->Show();
      },
      [] {
        if (UIDailyQuest* d = UIDailyQuest::instance(); Shown(d)) d->HideNLockAni();
      });
  // A caller must compare with kNoRecord before using the number as a countdown, since it is what
  // comes back while the screen does not exist.
  LobbyHooks::SetQuery("UIDailyQuest.CastleQuestRenewRemainMs", [] {
    UIDailyQuest* d = UIDailyQuest::instance();
    return d != nullptr ? Ms(d->remain_castle_quest_renew()) : kNoRecord;
  });
  // The null test comes first and short-circuits, so a missing screen reads as 0, the same as
  // having nothing to announce.
  LobbyHooks::SetQuery("UIDailyQuest.CheckActiveNoti", [] { return UIDailyQuest::instance() != nullptr && UIDailyQuest::instance()->CheckActiveNoti() ? 1 : 0; });
  LobbyHooks::SetQuery("UIDailyQuest.CheckNewNoti", [] { return UIDailyQuest::instance() != nullptr && UIDailyQuest::instance()->CheckNewNoti() ? 1 : 0; });
  // The same banner check serves three moments, told apart by its first argument: login here,
  // match and replay further down. Login and replay start with no delay.
  LobbyHooks::SetAction("UIDailyQuest.CheckNShowCompleteBanner", [] {
    if (UIDailyQuest* d = UIDailyQuest::instance()) d->CheckNShowCompleteBanner(UIDailyQuest::login, 0.0f);
  });
  LobbyHooks::SetAction("UIDailyQuest.DailyReset", [] {
    // Only sets the flag on the screen; the refresh and the renewal time have their own entries
    // below.
    if (UIDailyQuest* d = UIDailyQuest::instance()) d->set_dailt_reset(true);
  });
  LobbyHooks::SetAction("UIDailyQuest.RefreshDailyQuest", [] {
    if (UIDailyQuest* d = UIDailyQuest::instance()) d->RefreshDailyQuest();
  });
  LobbyHooks::SetAction("UIDailyQuest.SetRenewTime", [] {
    if (UIDailyQuest* d = UIDailyQuest::instance()) d->SetRenewTime();
  });
  // A daily castle quest accomplished, and an attendance reward taken, drop
  // their banners in.
  QuestHooks& h = QuestHooks::Get();
  // The slot arrives by value and is moved on, so the hook keeps no share of it after the call.
  h.castle_banner = [](std::shared_ptr<const UserQuestDailyCastleSlot> slot, float delay) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->SpawnNotiBanner(std::move(slot), delay);
  };
  h.attendance_banner = [](std::shared_ptr<const UserAttendanceSlot> slot, float delay) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->SpawnNotiBanner(std::move(slot), delay);
  };
  // Unlike login and replay, the match result passes its own delay, which lets it time the banners
  // against what it is showing.
  UIMatchOver::hooks().daily_quest_banners = [](float delay) {
    if (UIDailyQuest* d = UIDailyQuest::instance()) d->CheckNShowCompleteBanner(UIDailyQuest::match, delay);
  };
  // Closed on the battle tab, the daily quests give back the screens they
  // were pushed over.
  h.show_stacked = [] { TurnOnManager::Show_UI(); };
  UserMatchProgression::replay_banner = [] {
    if (UIDailyQuest* d = UIDailyQuest::instance()) d->CheckNShowCompleteBanner(UIDailyQuest::replay, 0.0f);
  };
}

void InstallDetail() {
  // The opening callback is empty on purpose: Show needs a quest, and an opening by name carries
  // no argument. The screen is opened through ShowDetail instead, while the shown test and the
  // closing work by name as usual.
  LobbyHooks::SetScreen(
      "UIQuestInfoDetail_2", [] { return Shown(UIQuestInfoDetail_2::instance()) ? 1 : 0; }, [] {},
      [] {
        if (UIQuestInfoDetail_2* d = UIQuestInfoDetail_2::instance(); Shown(d)) d->OnClose();
      });
  UIPopupReplaceQuest::hooks().quest_renew_now = [](int32_t slot, int32_t ref, int32_t seq, int32_t pay,
                                                    std::function<void(std::shared_ptr<MsgPackMessage>)> done) {
    if (HttpClient* client = HttpClient::instance_if_any()) client->Quest_RenewNow(slot, ref, seq, pay, std::move(done));
  };
  // The replacement's video: once watched, the video service has the popup
  // send the replacement; skipped or unavailable, `cancel` gives the button back.
  UIPopupReplaceQuest::hooks().show_video = [](int32_t, std::function<void()> cancel) {
    // `cancel` goes one way only: it is handed to the ad manager, or called at once when there is
    // none. It is tested before the call because calling an empty std::function throws. The slot
    // number is not needed and is ignored.
    if (AdManager* ads = AdManager::instance()) {
      ads->ShowContentForVideoReward(AdManager::VideoRewardType::QuestReplace, std::move(cancel));
    } else if (cancel) {
      cancel();
    }
  };
  // A quest replaced for another closes the detail of the one it replaced.
  UIPopupReplaceQuest::hooks().hide_quest_detail = [] {
    // Uses Hide, where the closing by name above goes through OnClose. Keep the two apart when
    // changing either.
    if (UIQuestInfoDetail_2* d = UIQuestInfoDetail_2::instance(); Shown(d)) d->Hide();
  };
  LobbyHooks::SetAction("UIQuestInfoDetail_2.PushTurnOn", [] {
    if (UIQuestInfoDetail_2* d = UIQuestInfoDetail_2::instance(); Shown(d)) d->PushTurnOn();
  });
  // A row on the battle page opens the detail first and then has the page run its PushTurnOn,
  // reached by name through the registry.
  UIQuestInfo_Item::show_detail = [](const std::shared_ptr<UserQuest>& quest) {
    ShowDetail(quest);
    LobbyHooks::Run("UIMainBattle.PushTurnOn");
  };
  // From a castle bubble the side menu's left buttons are locked before the detail opens, and the
  // battle page is not pushed. A missing side menu does not stop the detail.
  UIActorQuest::open_detail = [](const std::shared_ptr<UserQuest>& quest) {
    if (UISideMenu* side = UISideMenu::instance()) side->LockAppear_LeftBtns(true);
    ShowDetail(quest);
  };
}

void InstallAttendance() {
  LobbyHooks::SetScreen(
      "UIEventReward2", [] { return Shown(UIEventReward2::instance()) ? 1 : 0; },
      [] {
        if (UIEventReward2* b = UIEventReward2::instance()) b->Show();
      },
      [] {
        if (UIEventReward2* b = UIEventReward2::instance(); Shown(b)) b->OnBtnClose();
      });
  LobbyHooks::SetQuery("UIEventReward2.AttendanceRemainMs", [] {
    UIEventReward2* b = UIEventReward2::instance();
    // Two cases give the same answer: no attendance screen, or a screen with no current board.
    // Both must be ruled out before the board is read.
    if (b == nullptr || b->current_attendance() == nullptr) return kNoRecord;
    return Ms(b->current_attendance()->next_remain_time());
  });
  LobbyHooks::SetQuery("UIEventReward2.ShowProduct", [] { return UIEventReward2::instance() != nullptr && UIEventReward2::instance()->show_product() ? 1 : 0; });
  LobbyHooks::SetQuery("UIEventReward2.getAttendanceNoticeState", [] {
    return UIEventReward2::instance() != nullptr && UIEventReward2::instance()->getAttendanceNoticeState() ? 1 : 0;
  });
  LobbyHooks::SetAction("UIEventReward2.ProductAttendance", [] {
    if (UIEventReward2* b = UIEventReward2::instance()) b->ProductAttendance();
  });
  LobbyHooks::SetAction("UIEventReward2.RefreshProductState", [] {
    if (UIEventReward2* b = UIEventReward2::instance()) b->RefreshProductState();
  });
  // The attendance button's icon and badge follow the first open board.
  LobbyHooks::SetQuery("UIEventReward2.FirstOpenBoardSeed", [] {
    const std::shared_ptr<UserAttendance> board = UIEventReward2::FirstOpenBoard();
    // -1 means that no board is open. Otherwise the caller gets the board's seed.
    return board != nullptr ? board->seed : -1;
  });
  LobbyHooks::SetQuery("UIEventReward2.FirstOpenBoardClaimable", [] {
    const std::shared_ptr<UserAttendance> board = UIEventReward2::FirstOpenBoard();
    // Looks the board up again instead of relying on the seed query, so the two can be asked in
    // either order. No open board counts as nothing to claim.
    return board != nullptr && UIEventReward2::HasClaimable(board->attend_id) ? 1 : 0;
  });
}

void InstallBubbles() {
  LobbyHooks::SetAction("UIActorQuestRoot.RemoveAll_ActorRow", [] {
    if (UIActorQuestRoot* root = UIActorQuestRoot::instance()) root->RemoveAll_ActorRow();
  });
  Castle::hooks().callback_add_actor = [](int32_t ref_id, engine::GameObject* actor) {
    if (UIActorQuestRoot* root = UIActorQuestRoot::instance()) root->Add(ref_id, actor);
  };
  Castle::hooks().callback_remove_actor = [](engine::GameObject* actor) {
    if (UIActorQuestRoot* root = UIActorQuestRoot::instance()) root->Remove(actor);
  };
  // Both layers of bubbles go while a fade covers the lobby; no start pass
  // runs meanwhile either.
  UIScreenFade::hooks().show_bubbles = [](bool shown) {
    // The two roots are tested separately, so one that is missing does not keep the other from
    // being switched.
    if (UIActorQuestRoot* root = UIActorQuestRoot::instance()) root->gameObject()->SetActive(shown);
    if (UIActorBubbleRoot* root = UIActorBubbleRoot::instance()) root->gameObject()->SetActive(shown);
  };
}

// The screens' own hooks, filled with the lobby's services.
void InstallServices() {
  // This is the same QuestHooks object that InstallDaily writes to. The two functions set
  // different members, so neither overwrites the other.
  QuestHooks& h = QuestHooks::Get();
  h.menu_press = [](int tab) {
    if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(tab);
  };
  // Without a menu this answers 0, while the season screens' selected_menu answers -1 in the same
  // case. Code moved between the two must not mix up these fallbacks.
  h.current_tab = [] { return UIMenu::instance() != nullptr ? UIMenu::instance()->CurrentSelectedMenu() : 0; };
  h.open_lucky_spin = [] { LobbyHooks::Run("UICashShop.OnBtnLuckySpin"); };
  h.open_castle_management = [] {
    if (UISideMenu* side = UISideMenu::instance()) side->OnBtnManagementCastle();
  };
  // The player's own battle log, on its best-replay page.
  h.open_best_replay = [] {
    UIBattleLog* log = UIBattleLog::instance();
    if (log == nullptr) return;
    // The log is opened for this client's own id before the best-replay page is asked for, since
    // that request acts on the log just shown.
    log->Show(HttpClient::instance().ClientID(), 0);
    log->DelayShow_BestReplay();
  };
  h.open_practice = [] { LobbyHooks::Run("UIGameMode.OnBtnGameMode_Practice"); };
  h.shop_package_badge = [](bool allowed) {
    if (UIMenu_Button_Shop* shop = UIMenu_Button_Shop::instance()) shop->ActivePackageNoti(allowed);
  };
  h.refresh_badges = [] {
    LobbyHooks::Run("UIMenu_Button_DailyQuest.RefreshNoti");
    LobbyHooks::Run("UIMenu_Button_CastleBottom.RefreshExNotiCount");
  };
  h.attendance_badge = [](bool on) {
    if (UIMenu_Button_Attendance* button = UIMenu_Button_Attendance::instance()) button->RefreshNotice(on);
  };
  h.account_lock_save = [] {
    if (UIAccount* account = UIAccount::instance()) account->LockUpdate_SaveValue();
  };
  h.account_obtain_increase = [](int32_t type, int32_t n) {
    if (UIAccount* account = UIAccount::instance()) account->SetupObainIncrease(type, n);
  };
  h.prepare_card_state = [] { LobbyHooks::Run("UIOpenCardPack.PrepareCardState"); };
  h.prepare_upgrade_info = [] { LobbyHooks::Run("UIUpgradeComplete.PrepareUpgradeInfo"); };
  // Null while the main screen does not exist, so whoever uses it as a host has to check it first.
  h.routine_host = []() -> engine::Component* { return UIMain::instance(); };
  h.battle_page_active = [] { return Shown(UIMainBattle::instance()); };
  h.battle_page_update_quest_info = [] { LobbyHooks::Run("UIMainBattle.UpdateQuestInfo"); };
  h.tutorial_remaining = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
  h.side_ui = [](bool shown) {
    if (UISideMenu* side = UISideMenu::instance()) side->ShowSideUI(shown);
  };
  h.search_shown = [] { return LobbyHooks::Shown("UISearchOpponent"); };
  h.card_pack_tooltip_open = [](int32_t pack, int32_t league, engine::RectTransform* over) {
    if (UICardPackInfo* info = UICardPackInfo::instance()) {
      // `over` may be null, and then the tooltip is set up with no anchor. The test is needed
      // because transform() would otherwise be called through a null pointer.
      info->SetUp(pack, league, over != nullptr ? &over->transform() : nullptr, false, -1);
    }
  };
  h.card_pack_tooltip_close = [] {
    if (UICardPackInfo* info = UICardPackInfo::instance(); Shown(info)) info->gameObject()->SetActive(false);
  };
  h.card_pack_tooltip_shown = [] { return Shown(UICardPackInfo::instance()); };
  h.card_pack_tooltip_listen = [](bool listen) {
    UICardPackInfo* info = UICardPackInfo::instance();
    if (info == nullptr) return;
    // Adding and removing name the same event and the same game object. If one of them changes,
    // the other must follow, or the tooltip stays registered for touches.
    if (listen) {
      UITouchManager::instance().AddObject(UITouchManager::touch_down, info->gameObject());
    } else {
      UITouchManager::instance().RemoveObject(UITouchManager::touch_down, info->gameObject());
    }
  };
  h.menu_canvas_skin = [] {
    if (UIMenu* menu = UIMenu::instance()) menu->SetupCanvasSkin();
  };
  h.menu_restore_layer = [] {
    if (UIMenu* menu = UIMenu::instance(); Shown(menu)) menu->RestoreLayer();
  };
  h.menu_current_page = [] { return UIMenuPage::instance() != nullptr ? UIMenuPage::instance()->GetCurPage() : 0; };
  h.open_wardrobe = [](int32_t hero_id, int32_t skin_id, QuestHooks::Action closed) {
    UIWardrobe* wardrobe = UIWardrobe::instance();
    if (wardrobe == nullptr) return;
    // The wardrobe is shown first, then the hero's skin is selected on it, and the closing
    // callback is set last. If the skin selector is missing, the wardrobe still opens and the
    // callback is still set. With no wardrobe at all, `closed` is dropped without being called.
    wardrobe->Show(0);
    if (UIHeroSkin_Select* select = UIHeroSkin_Select::instance()) select->SelectSkin(hero_id, skin_id);
    wardrobe->set_close_call_back(std::move(closed));
  };
  // The attendance banner waits for these, and for a season that has just
  // changed (its season-end screen is about to come).
  h.result_screen_shown = [] {
    const UserDataManager& data = UserDataManager::instance();
    // One true condition is enough, and the tests stop there: with UIRankUp on screen, the season
    // checks are not made. A season change counts even though no screen is up yet, which closes
    // the gap before the season-end screen appears.
    return LobbyHooks::Shown("UIOpenCardPack") || LobbyHooks::Shown("UIRankUp") || LobbyHooks::Shown("UISeasonEnd") ||
           LobbyHooks::Shown("UIChallengeSeasonEnd") || data.IsChangeSeason(UserDataManager::kLeague) ||
           data.IsChangeSeason(UserDataManager::kChallenge) || LobbyHooks::Shown("UIShopNotice");
  };
}

}  // namespace

namespace QuestLobbyLink {

void Install() {
  InstallDaily();
  InstallDetail();
  InstallAttendance();
  InstallBubbles();
  InstallServices();
  InstallRewards();
}

void Uninstall() {
  // The rewards part is taken down first, while the QuestHooks entries are still in place.
  UninstallRewards();
  QuestHooks::Get() = {};
  // These slots belong to other screens, so only the members set in this file are emptied, not the
  // whole hook objects as with QuestHooks. A callback added above on one of these classes
  // therefore needs its own line here.
  UIMatchOver::hooks().daily_quest_banners = {};
  UIQuestInfo_Item::show_detail = {};
  UIActorQuest::open_detail = {};
  Castle::hooks().callback_add_actor = {};
  Castle::hooks().callback_remove_actor = {};
  UIScreenFade::hooks().show_bubbles = {};
  UserMatchProgression::replay_banner = {};
  UIPopupReplaceQuest::hooks().hide_quest_detail = {};
  UIPopupReplaceQuest::hooks().quest_renew_now = {};
  UIPopupReplaceQuest::hooks().show_video = {};
}

}  // namespace QuestLobbyLink
