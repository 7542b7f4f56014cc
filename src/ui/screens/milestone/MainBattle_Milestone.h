#pragma once
// The league milestone road of the battle page: a vertical list of pages
// (the last page, the champion page, on top), five reward nodes a page, the
// player's marker at the league points with a blue line up to it and a
// black line up to the best points ever. It keeps the marker level with the
// 3v3 button, scrolls to a node on request and starts the presentations
// (points going up, season reactivation, tutorial). The geometry comes from
// `MilestoneManager_Client`; this panel places, shows and hides. It reads
// league records only; nothing reaches a match.

#include <cstdint>
#include <list>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Button;
class GameObject;
class LoopScrollRect;
class RectTransform;
}  // namespace engine
class MilestonePage;
class MilestoneRewardItem;

class MainBattle_Milestone : public engine::Component {
 public:
  // A screen narrower than this (width / height) widens the view once.
  static constexpr float kNarrowAspect = 0.56f;
  static constexpr float kNarrowShift = 15.0f;
  static constexpr float kNarrowGrowth = 1.1f;
  static constexpr float kScrollSpeed = 3000.0f;
  static constexpr float kPageSearchSeconds = 15.0f;
  static constexpr float kNodeScrollSeconds = 10.0f;
  static constexpr float kNoMoveDistance = 310.0f;
  static constexpr float kSeasonEndMarkOffset = 27.0f;

  MilestonePage* page_source = nullptr;
  engine::LoopScrollRect* scroll_rect = nullptr;
  engine::RectTransform* viewport = nullptr;
  bool is_product = false;
  bool is_change_season = false;
  bool can_scroll = true;
  engine::GameObject* rt_user_marker = nullptr;
  MilestonePage* produce_target_page = nullptr;
  engine::Button* btn_tutorial_target = nullptr;
  int _mainBattle_revision = -1;

  static MainBattle_Milestone* instance() { return instance_; }
  // The panel pages and nodes report to (also before it was first shown).
  void Register() { instance_ = this; }
  void Awake() override;
  void OnDestroy() override;

  void ResetRevision() { _mainBattle_revision = -1; }
  void InitMainBattle();
  void Show();
  void Hide();
  void UpdateMainBattle();
  void ClearMilestoneData();
  void RefreshPage();
  void ScrollToTargetPage(int target_page, int target_league_point);
  void UpdateTutotorialProduce();
  // A hook nothing here calls: draws the road for `points` as both the
  // current and the best points.
  void UpdateMilestones(int points);

  void AddEnabledPage(MilestonePage* page);
  void RemoveEnabledPage(MilestonePage* page);
  void AddEnabledItem(MilestoneRewardItem* item);
  void RemoveEnabledItem(MilestoneRewardItem* item);
  const std::list<MilestonePage*>& linked_list_enabled_page() const { return _linked_list_enabled_page; }
  const std::list<MilestoneRewardItem*>& linked_list_enabled_item() const { return _linked_list_enabled_item; }

  int user_league_point() const { return _user_league_point; }
  int user_total_season_max_point() const { return _user_total_season_max_point; }
  int user_cur_season_max_point() const { return _user_cur_season_max_point; }
  int user_league_id() const { return _user_league_id; }
  float save_move_height() const { return _save_move_height; }
  int save_view_page() const { return _save_view_page; }
  // The walk, the reactivation or the scroll is running (for tests).
  bool scrolling() const { return !can_scroll; }

  // Ends a presentation of the panel (the page's walk calls it).
  void EndProduct() { is_product = false; }

  // The page of that index while the list shows it, else null.
  MilestonePage* EnabledPage(int page_index) const;

 private:
  void ReadUserValues();
  engine::Component* Host();
  engine::Routine _RefreshRoutine();
  engine::Routine _ProduceWhenScoreGoesup();
  engine::Routine _SeasonReactivation();
  engine::Routine _TutorialProduce();
  engine::Routine _ScrollToPage(int target_page, int target_league_point);
  engine::Routine _ScrollToNode(MilestonePage* page, int target_league_point);
  void SkipProduct();
  void EndOfPresentationChecks();
  void EndScroll();
  void StopPanelRoutines();

  std::list<MilestonePage*> _linked_list_enabled_page;
  std::list<MilestoneRewardItem*> _linked_list_enabled_item;
  bool _init = false;
  int _user_league_point = -1;
  int _user_total_season_max_point = -1;
  int _user_cur_season_max_point = -1;
  int _user_league_id = -1;
  int _save_user_league_point = -1;
  float _save_move_height = -1.0f;
  int _save_view_page = -1;
  // A scroll routine runs on this panel; its end must still run when the
  // panel's routines are stopped.
  bool scroll_running_ = false;
  static MainBattle_Milestone* instance_;
};
