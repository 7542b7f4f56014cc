#pragma once
// The side menu beside the castle: a left bar and a right bar of buttons, a
// bottom-right group and the expandable game-services panel. Its buttons
// open the lobby's secondary screens (through LobbyHooks) and outside pages
// (SideMenuLinks). The bars show on the castle page only; showing them plays
// their buttons' slide-ins, the right bar's staggered 0.05 s apart.

#include <array>
#include <vector>

#include "engine/scene/Routine.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine
class QButton;
class ShowAnimation;

class UISideMenu : public UISingleton<UISideMenu> {
 public:
  static constexpr int kLeftSlots = 6;
  static constexpr int kRightSlots = 8;
  static constexpr int kSkipSlot = 5;        // left: the tutorial's skip
  static constexpr int kAttendanceSlot = 3;  // right
  static constexpr int kAchievementSlot = 6; // right: the game services' achievements
  static constexpr float kStagger = 0.05f;
  // Screens narrower than this lift both bars to kNarrowBarY.
  static constexpr float kNarrowRatio = 0.56f;
  static constexpr float kNarrowBarY = 388.0f;
  static constexpr float kPanelSeconds = 0.3f;
  static constexpr float kPanelNarrow = 56.0f;
  static constexpr float kPanelWide = 112.0f;
  static constexpr float kPanelHeight = 54.0f;

  engine::GameObject* left_bar = nullptr;
  engine::GameObject* right_bar = nullptr;
  engine::GameObject* right_bottom = nullptr;
  std::array<QButton*, kLeftSlots> btns_left{};
  std::array<engine::GameObject*, kRightSlots> btns_right{};
  engine::CanvasGroup* canvas_play_google = nullptr;
  bool _google_expand = false;
  std::vector<ShowAnimation*> _list_right_ani;
  std::vector<ShowAnimation*> _list_left_ani;

  // Where a bar at height `y` sits on a screen of this size.
  static float BarY(Vector2f screen, float y) {
    return screen.y > 0.0f && screen.x / screen.y < kNarrowRatio ? kNarrowBarY : y;
  }

  void InitSingleton() override;
  void InitUserData() override;
  // Shown with the lobby: the buttons' badges that follow a showing redraw.
  void Show() override;

  void ShowSideUI(bool b);
  void ShowSideUI(bool b, float delay_time);
  void LockAppear_LeftBtns(bool b);
  void RefreshSetupShowDelay();
  void RenewAttendanceData();
  void SetTutorialLock(bool) {}
  // The lobby menu's skip offer: shown and pressable, or hidden.
  void SetSkipShown(bool shown);
  bool bars_shown() const;

  // ---- buttons ----
  void OnBtnManagementCastle();
  void OnBtnOption();
  void OnBtnRanking();
  void OnBtnBattleRecord();
  void OnBtnSubmenu();
  void OnBtnNotice();
  void OnBtnMail();
  void OnBtnAchievements();
  void OnTempTutorial();
  void OnBtnPlayAchievement();
  void OnBtnPlayGoogle();
  void OnBtnPlug();
  void OnBtnDiscord();
  void OnBtnYouTube();
  void OnBtnSequenceEvent();
  void OnBtnWardrobe();
  void OnBtnResearch();
  void OnBtnDailyQuest();
  void OnBtnCoupon();

 private:
  void BuildAnimationLists();
  void CollapsePanelNow();
  void TweenPanel(bool expand);
  engine::Routine DelayedShow(bool b, float delay_time);
};
