#pragma once
// The full-screen presentation of a new league: the league the player came
// from turns into the new one (icons, name, effects by league group) and,
// the first time the player reaches a league, the cards it unlocks turn
// over one after another. A timeline drives it; its signals and the
// screen's animation events arrive as OnAnimationProcess. While it runs
// `rankup_product` is set and other presentations wait.
//
// The presentation starts from the league remembered in `_cur_league`
// (set at sign-in, by the tutorial, by the move-up popup, and taken over
// from the new league whenever the screen closes). A lower league (a
// demotion) is not presented: the routine takes it over and ends at once,
// so nothing waits on it.

#include <array>
#include <cstdint>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class PlayableDirector;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class RefActor;
class UICard;
class UICastleUnlockCard;

class UIRankUp : public UISingleton<UIRankUp> {
 public:
  static constexpr float kWaitStep = 0.1f;
  static constexpr float kCardShowStep = 0.1f;
  static constexpr float kCardFlipStep = 0.2f;
  static constexpr float kSkipTimeScale = 100.0f;
  static constexpr int kItemCacheType = 1;

  std::array<engine::Image*, 3> img_cur_league{};
  std::array<engine::Image*, 3> img_next_league{};
  engine::Image* img_base = nullptr;
  engine::Text* text_league = nullptr;
  engine::GameObject* bg_eff = nullptr;
  engine::GameObject* pivot_unlock_cards = nullptr;
  engine::Transform* contents_root = nullptr;
  // An unlocked card's template: a card face with its turning card.
  engine::GameObject* item_source = nullptr;
  engine::Button* btn_screen = nullptr;
  engine::Button* btn_skip = nullptr;
  engine::ScrollRect* sr_unlock_card_root = nullptr;
  // By league group: 0, 2, 4, 6 the new league's, 1, 3, 5 the start's.
  std::vector<engine::GameObject*> tr_effect_rankup;
  // Element 0 the rank-up timeline.
  std::vector<engine::PlayableDirector*> timeline;
  engine::Animator* animator = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void OnDisable() override;

  void Check_N_Show(int32_t league, bool force);
  void InitLeaugeId();
  void PrePareTutorial();
  void OnAnimationProcess(int index);
  void OnBtnScreen();
  void OnBtnSkip();
  void Acitve_SkipButton(bool active);

  bool rankup_product() const { return _rankup_product; }
  int32_t CurLeague() const { return _cur_league; }
  int32_t NextLeague() const { return _next_league; }
  int cur_effect_index() const { return _cur_effect_index; }
  int next_effect_index() const { return _next_effect_index; }
  bool skip_locked() const { return _skip_button_lock; }
  const std::vector<engine::GameObject*>& unlock_card_list() const { return _unlock_card_list; }
  // The presentation's order of unlocked cards: higher rarity first, then
  // (random cards aside) lower tier, lower type, lower id.
  static bool CompareCard(const RefActor* a, const RefActor* b);
  // The effect indices of a league: the start's and the new league's.
  static std::array<int, 2> EffectIndices(int32_t league_id);

 private:
  friend struct RankUpRoutine;
  void Present();
  void SetLeagueLevel();
  void ShowRankUpInfo();
  void RemoveRuntimeItem();
  void PlayAppearCardSound(engine::GameObject& item, float delay);
  void ShowLeague(std::array<engine::Image*, 3>& images, int32_t league_id, bool with_name = true);
  void Trigger(const char* name);
  void SetTimeScale(float scale);

  int32_t _cur_league = -1;
  int32_t _next_league = -1;
  std::vector<engine::GameObject*> _unlock_card_list;
  bool _rankup_product = false;
  int _cur_effect_index = -1;
  int _next_effect_index = -1;
  int _current_timeline_index = -1;
  bool _skip_button_lock = true;
};
