/*
 * Drives the game-mode page from login to the opening of its sub-screens. `InitUserData` decides
 * whether the challenge gate is already open; each `Show` then runs `Setup`, which refreshes the
 * counts, countdown, card and badge before the page appears. `Update` renews the countdown about
 * once a second, and a coroutine fills the card when the challenge screen's scores are in.
 * `_prev_total_league` carries the gate's state between these calls: -1 means it has opened,
 * another value is the best league seen so far.
 */
#include "ui/screens/modes/hub/UIGameMode.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/ui/text/Text.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/castle/Castle.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/text/QTextMeshPro.h"
#include "ui/screens/modes/ModesHooks.h"
#include "ui/screens/modes/challenge/ChallengeTimes.h"
#include "ui/screens/modes/challenge/UIChallengeModeInfo.h"
#include "ui/screens/modes/hub/UIChellenge_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/modes/ChallengeModeData.h"
#include "userdata/modes/SingleModeData.h"

namespace {

namespace Config = GameConst::ChallengeMode::Config;

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

void RefreshBadges() {
  if (const auto& refresh = ModesHooks::Get().refresh_menu_badges) refresh();
}

// The screens the page pushes before itself when one of them is open over it.
constexpr const char* kSubScreens[] = {"UIBestReplay",        "UIPracticeModeInfo",         "UIChallengeModeInfo",
                                       "UIChellengeModeRank", "UIChellengeModeSeason_Info", "UIBotTrainingMatch",
                                       "UIStoryPage"};

}  // namespace

float UIGameMode::Now() const { return engine().time().time(); }

// Returns 0 while there is no user or league data, which keeps the challenge gate shut for a
// needed league above 0.
int UIGameMode::BestLeague() const {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->total_season_max_league_ref_id : 0;
}

int UIGameMode::FreeEntries() const {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& mode = UserDataManager::instance().challenge_mode_data_manager().ChallengeModeData();
  return mode != nullptr ? mode->season_free_ticket : 0;
}

void UIGameMode::InitSingleton() {
  UISingleton<UIGameMode>::InitSingleton();
  // Every localized text reloads its string.
  ++QTextMeshPro::RefString_Revision;
  gameObject()->SetActive(false);
}

// Sets the gate's starting state. With a needed league of 3, a best league of 2 stores 2 and
// clears the badge, so a later rise to 3 can raise it. A best league of 5 stores -1, and the badge
// then depends on whether free entries are left.
void UIGameMode::InitUserData() {
  _challenge_need_league = _prev_total_league =
      static_cast<int>(RefChallengeModeConfig::GetValue(Config::need_league_level));
  if (tr_today_replay != nullptr) tr_today_replay->SetActive(false);
  const int best = BestLeague();
  if (best < _challenge_need_league) {
    _challenge_noti = false;
    _prev_total_league = best;
  } else {
    _prev_total_league = -1;
    _challenge_noti = FreeEntries() > 0;
  }
  UISingleton<UIGameMode>::InitUserData();
}

// `Setup` comes before the base `Show`, so the texts are already current when the page appears.
void UIGameMode::Show() {
  if (Castle* castle = Castle::instance()) castle->ShowBlurredBG();
  Setup();
  UIBase::Show();
}

// Releases the lock that `OpenSubScreen` put on the panels, so it doesn't carry over to the next
// opening.
void UIGameMode::Hide() {
  LockShowAnimation(false);
  UIBase::Hide();
}

void UIGameMode::HideNLockAni() {
  LockShowAnimation(false);
  UIBase::HideNLockAni();
}

void UIGameMode::OnEnable() {
  if (chellenge_item != nullptr) chellenge_item->OnEdgeAni();
}

// The card is hidden first because its data may be out of date; `UserScoreUpdate` shows it again
// once the scores are ready.
void UIGameMode::Setup() {
  if (chellenge_item != nullptr) chellenge_item->gameObject()->SetActive(false);
  UpateClearCount();
  const bool all_taken =
      UserDataManager::is_instance_created() && UserDataManager::instance().single_mode_data_manager().IsGetAll_AccReward();
  if (tr_bubble_free != nullptr) tr_bubble_free->SetActive(!all_taken);
  // Forgets which time span was last written, so that the refresh below isn't skipped because the
  // same span was shown at the last opening.
  _shown_remain_key = -1;
  RefreshRemainTime();
  // The challenge screen's own update has to be called before the wait below, which lasts as long
  // as this same flag stays true.
  if (UIChallengeModeInfo* challenge = UIChallengeModeInfo::instance(); challenge != nullptr && challenge->user_score_update()) {
    challenge->UserScoreUpdate();
  }
  UserScoreUpdate();
  RefreshBadges();
  SetupChallengeNoti();
}

void UIGameMode::RefreshRemainTime() {
  // Set before the early return, so a page without the text or the user data tries again a second
  // later and not in each frame.
  _next_update_time = Now() + 1.0f;
  if (txt_chellenge_remain_time == nullptr || !UserDataManager::is_instance_created()) return;
  const auto left = UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kChallenge);
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  // Formatted again only when what it shows changes: idle frames stay off the heap.
  const int64_t key = ChallengeTimes::SpanKey(seconds);
  if (key == _shown_remain_key) return;
  _shown_remain_key = key;
  txt_chellenge_remain_time->set_text(StringManager::FormatUIString(
      "LEAGUE_SEASON_REMAIN", {StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds))}));
}

// Without user data the counts keep their last values, 0 / 0 at first, and the text is still
// written.
void UIGameMode::UpateClearCount() {
  if (UserDataManager::is_instance_created()) {
    UserDataManager::instance().single_mode_data_manager().GetSinlgeModeClearCount(_clear_count, _all_star_count);
  }
  if (txt_practice_clear_count != nullptr) {
    txt_practice_clear_count->set_text(StringManager::Format(
        "<size=30>{0}</size> / {1}", {std::to_string(_clear_count), std::to_string(_all_star_count)}));
  }
}

// Waits on the root component until the challenge screen's score round trip
// is over, then fills the card.
void UIGameMode::UserScoreUpdate() {
  if (_score_wait) return;
  _score_wait = true;
  // The page can be destroyed during the wait, so the routine holds a `Ref` and tests it after
  // each resume before touching the page.
  engine::Ref<UIGameMode> self(this);
  // The reference is passed as a parameter and not captured: a coroutine copies its parameters
  // into its own frame, whereas captures would die with this temporary lambda at the end of the
  // statement.
  engine::MainControl::instance().StartCoroutine([](engine::Ref<UIGameMode> hub) -> engine::Routine {
    while (true) {
      const UIChallengeModeInfo* challenge = UIChallengeModeInfo::instance();
      if (hub.get() == nullptr) co_return;
      // A challenge screen that doesn't exist ends the wait too; the check further down then
      // leaves the card hidden.
      if (challenge == nullptr || !challenge->user_score_update()) break;
      co_await engine::NextFrame{};
    }
    UIGameMode* page = hub.get();
    // Cleared before the exits below, so that a run which finds no card or no challenge screen
    // doesn't block later calls.
    page->_score_wait = false;
    const UIChallengeModeInfo* challenge = UIChallengeModeInfo::instance();
    if (page->chellenge_item == nullptr || challenge == nullptr) co_return;
    page->chellenge_item->Setup(challenge->this_season_hero_score().get(), challenge->this_season_hero_id(),
                                challenge->my_rank());
    page->chellenge_item->OnEdgeAni();
  }(self));
}

// Raises the badge when the best league first reaches the needed one. With 3 needed and 1
// remembered, a best of 2 is just remembered; a best of 3 stores -1 and raises the badge, whether
// or not free entries are left. From then on the -1 skips this block, so a badge cleared by
// entering the mode isn't raised again until `InitUserData` runs anew.
void UIGameMode::SetupChallengeNoti() {
  const int best = BestLeague();
  if (_prev_total_league != -1 && best > _prev_total_league) {
    _prev_total_league = best;
    if (best >= _challenge_need_league) {
      _prev_total_league = -1;
      _challenge_noti = true;
      RefreshBadges();
    }
  }
  if (txt_challenge_need_castle_level != nullptr) txt_challenge_need_castle_level->gameObject()->SetActive(false);
  const int free = FreeEntries();
  if (tr_free_count_root != nullptr) tr_free_count_root->SetActive(free > 0);
  // With no free entries the text keeps its old content, which can't be seen because its root was
  // hidden just above.
  if (free > 0 && txt_chellenge_free_entrance_count != nullptr) {
    const int grant = static_cast<int>(RefChallengeModeConfig::GetValue(Config::season_free_enter_count));
    txt_chellenge_free_entrance_count->set_text(
        StringManager::FormatUIString("MODE_CHALLENGE_FREE", {std::to_string(free), std::to_string(grant)}));
  }
  if (tr_noti_challenge != nullptr) tr_noti_challenge->SetActive(_challenge_noti);
}

// The sub-screen is shown before the page pushes itself. An absent hook skips the showing, but the
// lock and the push still happen.
void UIGameMode::OpenSubScreen(const char* screen) {
  if (const auto& show = ModesHooks::Get().show_screen) show(screen);
  LockShowAnimation(true);
  PushTurnOn();
}

void UIGameMode::OnBtnGameMode(int game_mode) {
  switch (game_mode) {
    case ReplayMode:
      if (_best_repaly_active) {
        OpenSubScreen("UIBestReplay");
      } else {
        Sound(Const::UISound_Default_Touch01);
        if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString("ALARM_MAIN_NOT_YET"));
      }
      return;
    case TrainingMode:
      OpenSubScreen("UIBotTrainingMatch");
      return;
    case PracticeMode:
      OpenSubScreen("UIPracticeModeInfo");
      return;
    case ChallengeMode:
      // Compares the current best league and not the remembered one, so the entry opens as soon as
      // the league is reached, even if the badge logic hasn't run since.
      if (BestLeague() >= _challenge_need_league) {
        // The flag has to fall before `RefreshBadges`, so that whatever the hook reads from this
        // page is already the cleared state.
        _challenge_noti = false;
        if (tr_noti_challenge != nullptr) tr_noti_challenge->SetActive(false);
        RefreshBadges();
        if (UIChallengeModeInfo* challenge = UIChallengeModeInfo::instance()) challenge->Show();
        LockShowAnimation(true);
        PushTurnOn();
      } else {
        Sound(Const::UISound_Default_Touch01);
        if (UIInform* inform = UIInform::instance()) {
          inform->Single(UIInform::Type_Warn, StringManager::FormatUIString(
                                                  "CARD_INFO_NOT_LOCK_DESC", {StringManager::GetLeagueName(_challenge_need_league)}));
        }
      }
      return;
    default:
      return;
  }
}

void UIGameMode::OnBtnBackToCastle() {
  LockShowAnimation(false);
  if (const auto& open = ModesHooks::Get().open_menu_tab) open(0);
}

void UIGameMode::LockShowAnimation(bool lock_ani) {
  for (ShowAnimation* panel : gameObject()->GetComponentsInChildren<ShowAnimation>(true)) panel->lock_appear = lock_ani;
}

// An inactive page first lets the listed screens push themselves and goes last. While it is still
// active, as when a tap opens a sub-screen from it, the loop is skipped and just the page is
// pushed. The challenge screen is asked directly and must be active itself; the other names go to
// the hook without such a check.
void UIGameMode::PushTurnOn() {
  if (!gameObject()->activeSelf()) {
    for (const char* screen : kSubScreens) {
      if (std::string_view(screen) == "UIChallengeModeInfo") {
        UIChallengeModeInfo* challenge = UIChallengeModeInfo::instance();
        if (challenge != nullptr && challenge->gameObject()->activeSelf()) challenge->PushTurnOn();
      } else if (const auto& push = ModesHooks::Get().push_screen) {
        push(screen);
      }
    }
  }
  UIBase::PushTurnOn();
}

void UIGameMode::Update() {
  // The time is 0 until the first `Setup`, so nothing is refreshed for a page that hasn't been
  // opened yet.
  if (_next_update_time > 0.0f && Now() >= _next_update_time) RefreshRemainTime();
}
