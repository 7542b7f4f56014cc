#pragma once
// The presentation shown once after a league season ended: the league,
// points or champions rank the player finished with, the heroes used most
// with their wins, the season's reward pack, then the points reset to the
// new season's value (with a league-change effect after a drop). The lobby
// sets `is_product` when the season changed and calls Show once the
// season's refresh came back; other screens wait while it is set.
//
// The presentation waits for the opponent search, the lobby's main screen,
// the rank-up presentation and the battle page's own presentation. Its
// animation raises numbered events (OnAnimationProcess): 1 at the end of
// the opening, and 2 to 4 in the reset state a tap plays. A tap is taken
// 2 seconds in or from event 1; the skip runs the engine 100 times faster
// until event 1 or the close.
//
// The finished season is the player's league snapshot of season-profile
// slot `slot_id` (server JSON). No snapshot, a snapshot of the other kind,
// an unknown league or a season without points end it before it shows and
// clear `is_product`, so that the waiting screens go on.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
struct LeagueHero;
class RefLeague;
class UIBlurredBackground;
class UIHeroItem_SeasonEnd;

class UISeasonEnd : public UISingleton<UISeasonEnd> {
 public:
  static constexpr float kWaitStep = 0.1f;
  static constexpr float kTapDelay = 2.0f;
  static constexpr float kSkipTimeScale = 100.0f;
  static constexpr int32_t kStoryMissionKind = 29;
  static constexpr int kHeroCacheType = 1;
  static constexpr const char* kResetState = "SeasonEnd_Rank_Reset";

  UIBlurredBackground* background = nullptr;
  UIHeroItem_SeasonEnd* hero_item_source = nullptr;
  // League icon, two swords, sub icon.
  std::array<engine::Image*, 4> img_cur_league{};
  engine::Image* icon_reward = nullptr;
  engine::Text* txt_score = nullptr;
  engine::GameObject* tr_reward = nullptr;
  engine::GameObject* tr_season_info = nullptr;
  engine::Button* btn_screen = nullptr;
  engine::Button* btn_skip = nullptr;
  engine::Image* icon_star = nullptr;
  engine::GameObject* tr_penalty_guard = nullptr;
  engine::Animator* anim_seasonEnd = nullptr;
  engine::GameObject* tr_effect_score_change = nullptr;
  engine::GameObject* tr_effect_league_change = nullptr;
  std::string change_champion_text;
  int32_t champions_font_size = 30;

  bool is_product = false;
  int32_t slot_id = 2;

  void InitSingleton() override;
  void InitUserData() override;
  // The start-up screens again: a presentation still waiting is dropped.
  void startUpSingleton() override;
  void OnDisable() override;
  void Show() override;

  void OnBtnScreen();
  void OnBtnSkip();
  void OnAnimationProcess(int index);

  int32_t cur_step() const { return _cur_step; }
  int32_t prev_league_id() const { return _prev_league_id; }
  int32_t prev_league_point() const { return _prev_league_point; }
  bool effective_penalty_guard() const { return _effective_penalty_guard; }
  const std::vector<UIHeroItem_SeasonEnd*>& hero_items() const { return _array_hero_item; }

 private:
  friend struct SeasonEndRoutine;
  void Present();
  bool SetSeasonInfo();
  void SetHeroes(const std::vector<std::shared_ptr<LeagueHero>>& heroes, bool has_cards);
  void SetPenaltyGuard(bool reward_shown);
  void SetLeagueIcons(const RefLeague& league);
  void SetScore(int32_t league_id, int32_t points, int32_t rank, bool reset);
  void RebuildScore();
  void Close();
  void Fail();

  int32_t _cur_step = 1;
  int32_t _prev_league_id = -1;
  int32_t _prev_league_point = -1;
  bool _effective_penalty_guard = false;
  std::vector<UIHeroItem_SeasonEnd*> _array_hero_item;
  // Bumped by every start and by the start-up reset: an older routine ends.
  int _generation = 0;
};
