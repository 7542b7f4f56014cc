#pragma once
// The presentation shown once after a challenge season ended: the hero and
// deck the player used, the best survival time, the final rank and the
// season reward for that rank. A player who did not take part in the season
// (no challenge snapshot, or a deck that cannot be shown) sees only the
// reward description, and `is_product` is cleared at once so that waiting
// screens go on. It waits for the league season-end presentation, which
// plays first when both are due.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
struct SnapShotData_Challenge;
class UIBlurredBackground;

// The finished season's hero, best time, rank and reward.
class UISeasonEndChallengeHeroItem : public engine::Component {
 public:
  static constexpr int32_t kRankFontSize = 21;

  engine::Image* hero_icon = nullptr;
  engine::Image* reward_icon = nullptr;
  engine::Text* txt_score = nullptr;
  engine::Text* txt_rank = nullptr;
  engine::Text* txt_reward = nullptr;

  // False without the hero's actor row.
  bool SetUp(const SnapShotData_Challenge& snapshot);
  // The first reward row whose cut line is not below the rank; past every
  // cut line the rank and reward are emptied and the icon hidden.
  void SetRewardInfo(int32_t rank);
};

class UISeasonEndChallenge : public UISingleton<UISeasonEndChallenge> {
 public:
  static constexpr float kWaitStep = 0.1f;
  static constexpr float kTapDelay = 2.0f;
  static constexpr float kSkipTimeScale = 100.0f;
  static constexpr float kReducedDescY = -109.0f;
  static constexpr int kIconCacheType = 1;

  UIBlurredBackground* background = nullptr;
  UISeasonEndChallengeHeroItem* challege_hero = nullptr;
  engine::Button* btn_screen = nullptr;
  engine::Button* btn_skip = nullptr;
  engine::GameObject* tr_hero_root = nullptr;
  engine::GameObject* tr_reward_desc = nullptr;
  // The first unit icon, and the template of the others.
  engine::Image* unit_icon_source = nullptr;

  bool is_product = false;
  int32_t slot_id = 2;

  void InitSingleton() override;
  void InitUserData() override;
  void startUpSingleton() override;
  void Show() override;

  void OnBtnScreen();
  void OnBtnSkip();
  void OnAnimationProcess(int index);

  bool is_setting_end() const { return _is_setting_end; }
  bool prev_season_attend() const { return _prev_season_attend; }
  const std::vector<engine::Image*>& unit_icons() const { return _array_unit_icon; }

 private:
  friend struct ChallengeSeasonEndRoutine;
  void SetSeasonInfo();
  bool SetDeck(const std::vector<int32_t>& cards);
  void Reduce();
  void Present();

  bool _is_setting_end = false;
  bool _prev_season_attend = true;
  std::vector<engine::Image*> _array_unit_icon;
  int _generation = 0;
};
