/*
 * Decides for a group of lobby buttons whether their news mark is lit. The refresh methods work it
 * out from player data, stored preferences and the answers of LobbyHooks::Ask, and apply it
 * through SetShown; research also weighs the points it last saw. InitSingleton installs the names
 * by which other screens request a redraw, and InitUserData brings a button to its login state.
 * Two buttons also poll in Update: research by comparing revision and points, the sub-menu once a
 * second. Research and the community widget pass their result on to the castle tab by running its
 * On or Off action.
 */
#include "ui/screens/lobby/badges/MenuBadges.h"

#include <chrono>

#include "app/MainControl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "social/notices/NoticeManager.h"
#include "social/signin/SocialControl.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/badges/BadgeParts.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/events/EventData.h"
#include "userdata/league/LeagueData.h"

namespace {

using BadgeParts::SetShown;
using BadgeParts::TutorialRemains;

// Compared with "greater than", so level 3 still hides the community badges and level 4 is the
// first to show them.
constexpr int32_t kCommunityLevel = 3;

int32_t CastleLevel() {
  // Level 0 stands for "not known yet" and lies below the community threshold, so those badges
  // stay dark until the player data is there.
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->castle_level : 0;
}

}  // namespace

// ---- battle tab ----

void UIMenu_Button_Battle::InitSingleton() {
  UISingleton<UIMenu_Button_Battle>::InitSingleton();
  SetShown(tr_get_milestone_noti, false);
  LobbyHooks::SetAction("UIMenu_Button_Battle.UpdateNoti", [this] { UpdateNoti(); });
}

void UIMenu_Button_Battle::UpdateNoti() {
  const bool claimable = LobbyHooks::Ask("MilestoneManager_Client.CanGetCount") > 0;
  // The window is 36 * 3600 = 129600 seconds: with 40 hours left a claimable milestone stays
  // unmarked, with 35 it lights the badge. Without player data the season counts as not ending.
  const bool season_ending = UserDataManager::is_instance_created() &&
                             UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kLeague) <=
                                 std::chrono::seconds(kWindowSeconds);
  SetShown(tr_get_milestone_noti, claimable && season_ending);
}

// ---- notices ----

void UIMenu_Button_Notice::InitSingleton() {
  UISingleton<UIMenu_Button_Notice>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_Notice.UpdateState", [this] { UpdateState(); });
}

// The notices are asked for 1.5 s after the login, on the root: the lobby
// may not be up yet.
void UIMenu_Button_Notice::InitUserData() {
  UISingleton<UIMenu_Button_Notice>::InitUserData();
  SetShown(noti_root, false);
  // The badge is hidden before the query starts, so a count from the previous login does not stand
  // during the wait.
  if (MainControl* root = MainControl::instance()) root->StartCoroutine(AskLater());
}

engine::Routine UIMenu_Button_Notice::AskLater() {
  co_await engine::WaitForSeconds(1.5f);
  // The button is looked up again when the answer arrives, since it may no longer exist. Success
  // or failure makes no difference: the count is read from the manager either way.
  NoticeManager::instance().getNotices([](bool) {
    if (UIMenu_Button_Notice* button = UIMenu_Button_Notice::instance()) button->UpdateState();
  });
}

void UIMenu_Button_Notice::UpdateState() {
  const int32_t unread = NoticeManager::has_instance() ? NoticeManager::instance().unread_notice_count() : 0;
  SetShown(noti_root, unread >= 1);
  // At 0 only the root is hidden; the old number stays in the text until there is a new one to
  // show.
  if (unread >= 1 && noti_count != nullptr) noti_count->set_text(std::to_string(unread));
}

// ---- options ----

void UIMenu_Button_Option::InitSingleton() {
  UISingleton<UIMenu_Button_Option>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_Option.check_n_UpdateAlarm", [this] { check_n_UpdateAlarm(); });
  LobbyHooks::SetAction("UIMenu_Button_Option.SessionLock", [this] {
    // Set before the redraw, so the alarm goes out at once. A new login does not clear it, as
    // InitUserData leaves it alone.
    session_lock = true;
    updateAlarm();
  });
}

void UIMenu_Button_Option::InitUserData() {
  UISingleton<UIMenu_Button_Option>::InitUserData();
  SetShown(alarm, false);
}

void UIMenu_Button_Option::check_n_UpdateAlarm() {
  // Comes first so that updateAlarm reads the sign-in state after the check was requested.
  if (SocialControl* social = SocialControl::instance()) social->checkPrimaryLoginStatus();
  updateAlarm();
}

void UIMenu_Button_Option::updateAlarm() {
  const SocialControl* social = SocialControl::instance();
  // Either sign-in is enough. The Facebook one is asked without an instance, so it counts even
  // when there is no SocialControl.
  const bool signed_in = (social != nullptr && social->is_primary_active()) || SocialControl::is_facebook_logged_in();
  SetShown(alarm, !signed_in && !TutorialRemains() && !session_lock);
}

// ---- research ----

void UIMenu_Button_Research::InitSingleton() {
  UISingleton<UIMenu_Button_Research>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_Research.RefreshNoti", [this] { RefreshNoti(); });
}

void UIMenu_Button_Research::InitUserData() {
  UISingleton<UIMenu_Button_Research>::InitUserData();
  SetShown(tr_noti, false);
  // Together with the two -1 values this makes points already held at login count as news: the
  // first Update with coin data sees a change and calls RefreshNoti.
  _show_noti = true;
  _skill_revision = -1;
  _last_point = -1;
}

void UIMenu_Button_Research::Update() {
  if (!UserDataManager::is_instance_created()) return;
  UserDataManager& data = UserDataManager::instance();
  const auto& coin = data.coin();
  if (coin == nullptr) return;
  // Both must differ. A coin change that leaves the skill points alone, such as a purchase in
  // another currency, does not redraw, which would put a lit badge out.
  if (data.coin_manager().revision() != _skill_revision && coin->skill_point != _last_point) RefreshNoti();
}

// Points gained while the tree is closed light the badge; the tree's own
// call, a spend or a gain while it is open put it out.
void UIMenu_Button_Research::RefreshNoti() {
  if (!UserDataManager::is_instance_created()) return;
  UserDataManager& data = UserDataManager::instance();
  const int32_t points = data.coin() != nullptr ? data.coin()->skill_point : 0;
  // With 3 points at login, -1 < 3 lights the badge. Spending one gives 2, which is no gain, so
  // the badge goes out. A later gain to 4 lights it again if the tree is closed.
  if (_last_point < points && !LobbyHooks::Shown("UIUserSkillTree")) _show_noti = true;
  _skill_revision = data.coin_manager().revision();
  _last_point = points;
  const bool shown = points >= 1 && _show_noti;
  SetShown(tr_noti, shown);
  // The castle tab's research marker is kept equal to this badge, so it is told of both outcomes.
  LobbyHooks::Run(shown ? "UIMenu_Button_CastleBottom.ResearchNoti.On" : "UIMenu_Button_CastleBottom.ResearchNoti.Off");
  // Used up by this draw: the next call shows the badge only if it finds a new gain itself. That
  // is how the tree's own call clears it.
  _show_noti = false;
}

// ---- wardrobe ----

void UIMenu_Button_Wardrobe::InitSingleton() {
  UISingleton<UIMenu_Button_Wardrobe>::InitSingleton();
  SetShown(tr_noti, false);
  LobbyHooks::SetAction("UIMenu_Button_Wardrobe.RefreshNoti", [this] { RefreshNoti(); });
}

void UIMenu_Button_Wardrobe::InitUserData() {
  UISingleton<UIMenu_Button_Wardrobe>::InitUserData();
  RefreshNoti();
}

void UIMenu_Button_Wardrobe::RefreshNoti() {
  // The conditional makes a temporary, and binding it to the reference keeps it alive for the rest
  // of the method.
  const auto& league = UserDataManager::is_instance_created() ? UserDataManager::instance().league() : nullptr;
  // Goes by the highest league on record, not the present one, so dropping back does not hide the
  // badge again.
  const bool reached = league != nullptr && league->total_season_max_league_ref_id >= kFirstLeague;
  const bool fresh =
      LobbyHooks::Ask("SkinManager_Client.CheckAllNoti") != 0 || LobbyHooks::Ask("EmoticonManager_Client.CheckNewEmoticon") != 0;
  SetShown(tr_noti, reached && fresh);
}

// ---- sub-menu ----

void UIMenu_Button_Submenu::InitSingleton() {
  UISingleton<UIMenu_Button_Submenu>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_Submenu.ToggleSubmenu", [this] { ToggleSubmenu(); });
  LobbyHooks::SetAction("UIMenu_Button_Submenu.HideSubmenu", [this] { HideSubmenu(); });
  LobbyHooks::SetAction("UIMenu_Button_Submenu.UpdateState", [this] { UpdateState(); });
}

// The row folded in; the coupon is not offered on the store's review
// server; the regional edition has neither the widget nor the video channel,
// elsewhere the widget is offered to Korean devices only.
void UIMenu_Button_Submenu::InitUserData() {
  UISingleton<UIMenu_Button_Submenu>::InitUserData();
  SetShown(noti_root, false);
  SetShown(tr_sub_menu, false);
  // The first check comes two game seconds after login; until then the badge stays hidden.
  _next_update_time = engine().time().time() + 2.0f;
  const bool review = UserDataManager::is_instance_created() && UserDataManager::instance().IsReviewServer();
  SetShown(tr_coupon, !review);
  if (UIMain::ui_brenlow) {
    SetShown(tr_plug, false);
    SetShown(tr_youtube, false);
  } else {
    SetShown(tr_youtube, true);
    // Whether the widget entry is active also matters to UpdateState, which reads it back in place
    // of testing edition and language again.
    SetShown(tr_plug, engine::Application::systemLanguage() == engine::SystemLanguage::Korean);
  }
}

void UIMenu_Button_Submenu::Update() {
  const float now = engine().time().time();
  // 0 means that no login has set a time yet, so nothing is polled before InitUserData has run.
  if (_next_update_time == 0 || now < _next_update_time) return;
  UpdateState();
  _next_update_time = now + 1.0f;
}

void UIMenu_Button_Submenu::UpdateState() {
  // All entries are put out first and lit again below, so one that has been opened since the last
  // pass goes dark.
  for (engine::GameObject* badge : arr_new_badge) SetShown(badge, false);
  bool any = false;
  if (CastleLevel() > kCommunityLevel) {
    const auto show = [&](size_t index, bool shown) {
      // The list comes from the layout and may be shorter than the fixed entry numbers. An entry
      // that is absent or null does not light the button's own badge either, as the player would
      // find nothing marked in the row.
      if (!shown || index >= arr_new_badge.size()) return;
      SetShown(arr_new_badge[index], true);
      any = any || arr_new_badge[index] != nullptr;
    };
    // A stored 0, also the default when nothing is stored, means the chat has never been opened.
    show(kChatBadge, LocalPref::getInt(Const::PrefID_FirstDiscordView, 0) == 0);
    show(kPlugBadge, tr_plug != nullptr && tr_plug->activeSelf() && LocalPref::getInt(Const::PrefID_FirstPlugView, 0) == 0);
  }
  SetShown(noti_root, any);
}

void UIMenu_Button_Submenu::ToggleSubmenu() {
  if (tr_sub_menu != nullptr) SetShown(tr_sub_menu, !tr_sub_menu->activeSelf());
}

void UIMenu_Button_Submenu::HideSubmenu() { SetShown(tr_sub_menu, false); }

// ---- community chat link ----

void UIMenu_Button_Discord::InitSingleton() { UISingleton<UIMenu_Button_Discord>::InitSingleton(); }

void UIMenu_Button_Discord::InitUserData() {
  UISingleton<UIMenu_Button_Discord>::InitUserData();
  UpdateNoti();
}

void UIMenu_Button_Discord::UpdateNoti() {
  // The same test as for the sub-menu's chat entry; the two must change together or the row and
  // the link will disagree.
  SetShown(tr_noti, CastleLevel() > kCommunityLevel && LocalPref::getInt(Const::PrefID_FirstDiscordView, 0) == 0);
}

// ---- community widget ----

void UIMenu_Button_Plug::InitSingleton() { UISingleton<UIMenu_Button_Plug>::InitSingleton(); }

void UIMenu_Button_Plug::InitUserData() {
  UISingleton<UIMenu_Button_Plug>::InitUserData();
  UpdateNoti();
}

void UIMenu_Button_Plug::UpdateNoti() {
  if (CastleLevel() <= kCommunityLevel) {
    SetShown(tr_noti, false);
    return;
  }
  // The language is tested here directly, because this button does not know whether the sub-menu
  // offers its entry.
  const bool shown = LocalPref::getInt(Const::PrefID_FirstPlugView, 0) == 0 && engine::Application::systemLanguage() == engine::SystemLanguage::Korean;
  SetShown(tr_noti, shown);
  // Feeds the extra mark of the castle tab, which counts an unopened widget as news.
  LobbyHooks::Run(shown ? "UIMenu_Button_CastleBottom.PlugView.On" : "UIMenu_Button_CastleBottom.PlugView.Off");
}

// ---- video channel ----

void UIMenu_Button_Youtube::InitSingleton() {
  UISingleton<UIMenu_Button_Youtube>::InitSingleton();
  UpdateNoti();
}

void UIMenu_Button_Youtube::UpdateNoti() { SetShown(tr_noti, false); }

// ---- daily quests ----

void UIMenu_Button_DailyQuest::InitSingleton() {
  UISingleton<UIMenu_Button_DailyQuest>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_DailyQuest.RefreshNoti", [this] { RefreshNoti(); });
}

void UIMenu_Button_DailyQuest::InitUserData() {
  UISingleton<UIMenu_Button_DailyQuest>::InitUserData();
  // Starts dark; the badge is worked out only when RefreshNoti is run, here through its hook.
  SetShown(tr_noti, false);
}

void UIMenu_Button_DailyQuest::RefreshNoti() { SetShown(tr_noti, LobbyHooks::Ask("UIDailyQuest.CheckActiveNoti") != 0); }
