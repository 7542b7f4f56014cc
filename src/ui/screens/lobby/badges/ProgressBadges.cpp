/*
 * Keeps the badges and pictures of the achievement, ranking, story and attendance buttons current.
 * Achievements and ranking poll a revision in Update and redraw when it moves; story and
 * attendance wait for their screens to call through LobbyHooks. Most of the facts are asked from
 * those screens by name, with -1 as the answer for "nothing there", while ranking reads the league
 * data itself. The achievement count is also passed to the castle tab, which adds it to its own
 * mark.
 */
#include "ui/screens/lobby/badges/ProgressBadges.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/IconData.h"
#include "refdata/league/RefLeague.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/badges/BadgeParts.h"
#include "ui/screens/lobby/badges/CastleBadges.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

using BadgeParts::SetShown;
using BadgeParts::TutorialRemains;

void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  // A missing sprite leaves the present picture in place instead of blanking it.
  if (image != nullptr && sprite != nullptr) image->set_sprite(sprite->name);
}

}  // namespace

// ---- achievements: the trophy and honour counters come from their screens ----

void UIMenu_Button_Achievement::InitSingleton() {
  UISingleton<UIMenu_Button_Achievement>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_Achievement.ResetRevision", [this] { ResetRevision(); });
}

void UIMenu_Button_Achievement::InitUserData() {
  UISingleton<UIMenu_Button_Achievement>::InitUserData();
  // Hidden here directly, because RefreshCompleteState changes nothing during the tutorial.
  SetShown(tr_new, false);
  ResetRevision();
}

void UIMenu_Button_Achievement::Update() {
  constexpr int kNone = -1;
  const int trophies = LobbyHooks::Ask("TrophyData.Revision", kNone);
  const int icons = LobbyHooks::Ask("HonorData.PlayerIconMissionRevision", kNone);
  const int stories = LobbyHooks::Ask("HonorData.StoryMissionRevision", kNone);
  // -1 is the fallback for a revision nobody supplies, and such a source must not cause a redraw
  // every frame. The story revision is looked at only when the icon revision is there. With 7
  // remembered, an answer of 8 redraws and one of -1 does not.
  if ((trophies != kNone && trophies != _revision) ||
      (icons != kNone && (icons != _player_icon_mission_revision || stories != _story_mission_revision))) {
    UpdateState();
  }
}

void UIMenu_Button_Achievement::UpdateState() {
  const int count = LobbyHooks::Ask("UIAchievement.CheckComplete");
  // Noted before the badge is drawn, so one change leads to one redraw, even when the tutorial
  // keeps the badge as it is.
  _revision = LobbyHooks::Ask("TrophyData.Revision", -1);
  _player_icon_mission_revision = LobbyHooks::Ask("HonorData.PlayerIconMissionRevision", -1);
  _story_mission_revision = LobbyHooks::Ask("HonorData.StoryMissionRevision", -1);
  RefreshCompleteState(count);
}

// Unchanged during the tutorial.
void UIMenu_Button_Achievement::RefreshCompleteState(int complete_count) {
  if (TutorialRemains()) return;
  // Finished achievements, player icon news or a cleared story each light the badge on their own.
  SetShown(tr_new, complete_count > 0 || LobbyHooks::Ask("UIAchievement.show_player_icon_noti") != 0 ||
                       LobbyHooks::Ask("UIStory.active_clear_noti") != 0);
  if (UIMenu_Button_CastleBottom* castle = UIMenu_Button_CastleBottom::instance()) {
    // Only the count is passed on, since the castle tab asks for the icon and story news itself.
    castle->RefreshAchievementCount(complete_count);
  }
}

void UIMenu_Button_Achievement::ResetRevision() {
  // Draws nothing itself: the next Update finds a difference in any revision that is supplied and
  // redraws then.
  _revision = -1;
  _player_icon_mission_revision = -1;
  _story_mission_revision = -1;
}

// ---- ranking ----

void UIMenu_Button_Ranking::InitUserData() {
  UISingleton<UIMenu_Button_Ranking>::InitUserData();
  const auto& league = UserDataManager::is_instance_created() ? UserDataManager::instance().league() : nullptr;
  // -1 when there is no league yet, so league data arriving later is noticed by Update.
  _revision = league != nullptr ? league->revision() : -1;
  UpdateState();
}

void UIMenu_Button_Ranking::Update() {
  if (!UserDataManager::is_instance_created()) return;
  const auto& league = UserDataManager::instance().league();
  if (league == nullptr || league->revision() == _revision) return;
  _revision = league->revision();
  UpdateState();
}

void UIMenu_Button_Ranking::UpdateState() {
  const auto& league = UserDataManager::is_instance_created() ? UserDataManager::instance().league() : nullptr;
  if (league == nullptr) return;
  // Without a reference row the old icons stay, but the score below is still brought up to date.
  if (const RefLeague* row = league->cur_ref_league()) {
    SetSprite(icon_league_set[0], row->icon_sprite());
    SetSprite(icon_league_set[1], row->icon_sprite_sword());
    SetSprite(icon_league_set[2], row->icon_sprite_sword());
  }
  if (txt_score != nullptr) txt_score->set_text(NumberFormat::Format(static_cast<double>(league->cur_point), "N0"));
}

// ---- story: drawn at login and whenever the story screen asks ----

void UIMenu_Button_Story::InitSingleton() {
  UISingleton<UIMenu_Button_Story>::InitSingleton();
  LobbyHooks::SetAction("UIMenu_Button_Story.RefreshNotiState", [this] { RefreshNotiState(); });
}

void UIMenu_Button_Story::InitUserData() {
  UISingleton<UIMenu_Button_Story>::InitUserData();
  RefreshNotiState();
}

void UIMenu_Button_Story::RefreshNotiState() {
  // The answer is kept in the field as well, so the state can be read without asking the story
  // screen again.
  _active_noti = LobbyHooks::Ask("UIStory.active_clear_noti") != 0;
  SetShown(tr_story_noti, _active_noti);
}

// ---- attendance: the board and its rewards come from the attendance screen ----

void UIMenu_Button_Attendance::InitSingleton() {
  UISingleton<UIMenu_Button_Attendance>::InitSingleton();
  SetShown(tr_noti, false);
  LobbyHooks::SetAction("UIMenu_Button_Attendance.RefreshIcon", [this] { CheckIcon(); });
}

// The first open board of type 1: its seed picks the icon, a claimable
// reward lights the badge; none changes nothing.
void UIMenu_Button_Attendance::CheckIcon() {
  constexpr int kNoBoard = -1;
  const int seed = LobbyHooks::Ask("UIEventReward2.FirstOpenBoardSeed", kNoBoard);
  // Returns before the badge is touched, so a mark already lit stays lit when no board is open.
  if (seed == kNoBoard) return;
  if (Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
    // Seed 1 takes side-menu icon 0 and every other seed icon 1. If the icons are not loaded, the
    // badge below is still updated.
    SetSprite(icon_attendance, icons->GetIconSideMenu(seed == 1 ? 0 : 1));
  }
  SetShown(tr_noti, LobbyHooks::Ask("UIEventReward2.FirstOpenBoardClaimable") != 0);
}

// Sets the badge alone, without asking for a board or changing the icon; the next CheckIcon that
// finds an open board overrides it.
void UIMenu_Button_Attendance::RefreshNotice(bool active) { SetShown(tr_noti, active); }
