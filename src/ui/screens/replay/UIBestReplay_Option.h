#pragma once
// The filter popup of the stored-replays browser: league, map, hero and
// result, each stepped by arrows over "any" (position 0) and its allowed
// values. Confirm hands the choice to the browser; close restores the
// choice the browser holds.

#include <array>
#include <cstdint>

#include "ui/framework/UISingleton.h"
#include "userdata/battlelog/ReplaySearchConditions.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UIBlurredBackground;

class UIBestReplay_Option : public UISingleton<UIBestReplay_Option> {
 public:
  static constexpr int kLeague = 0;
  static constexpr int kMap = 1;
  static constexpr int kHero = 2;
  static constexpr int kResult = 3;
  // Heroes unlocked above this league are never offered.
  static constexpr int32_t kMaxUnlockLeague = 98;
  static constexpr float kNameXAny = 4.0f;
  static constexpr float kNameXHero = 27.6f;

  UIBlurredBackground* background = nullptr;
  // Per condition: the chosen value's text.
  std::array<engine::Text*, 4> txt_value{};
  engine::Image* icon_hero = nullptr;

  void InitSingleton() override;
  void InitUserData() override {}
  void Show() override;
  void Hide() override;

  void OnBtnArrow(int condition, bool left);
  void OnBtnConfirm();
  void OnBtnClose();
  // After the browser's league arrows: every choice back to any, league kept.
  void ResetChoices(int32_t league_id);

  const std::array<int32_t, 4>& current_id() const { return _current_id; }
  const std::array<int, 4>& current_index() const { return _current_index; }

 private:
  void Step(int condition, bool left);
  void RefreshHero();
  void RefreshTexts();
  const std::vector<int32_t>* Allowed(int condition) const;

  ReplaySearchConditions::KeyTable replay_search_dic;
  std::array<int, 4> _current_index{};
  std::array<int, 4> _previous_index{};
  std::array<int32_t, 4> _current_id{-1, -1, -1, -1};
  std::array<int32_t, 4> _condition_check_key{1, 2, 3, 4};
};
