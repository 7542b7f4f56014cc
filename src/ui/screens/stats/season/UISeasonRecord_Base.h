#pragma once
// The season record of a profile, opened from the profile screen: tab 0
// the league seasons (UISeasonRecord), tab 1 the challenge-mode record (the
// profile screens' challenge profile). Closing brings the profile back.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct Profile;
class UIBlurredBackground;

class UISeasonRecord_Base : public UISingleton<UISeasonRecord_Base> {
 public:
  static constexpr int kLeagueTab = 0;
  static constexpr int kChallengeTab = 1;
  static constexpr int kSelectedFrame = 3;
  static constexpr int kPlainFrame = 2;

  UIBlurredBackground* background = nullptr;
  engine::GameObject* tr_tap_root = nullptr;
  std::vector<engine::Image*> img_tap_base;
  std::vector<engine::Text*> txt_tap_title;

  void InitSingleton() override;
  // Nothing without a profile.
  void Show(const std::shared_ptr<Profile>& profile);
  void Setup(const std::shared_ptr<Profile>& profile);
  void OnTap(int index);
  void OnBtnClose();

  int current_index() const { return _current_index; }
  const std::shared_ptr<Profile>& cur_profile() const { return _cur_profile; }

 private:
  using UIBase::Show;
  int _current_index = -1;
  std::shared_ptr<Profile> _cur_profile;
};
