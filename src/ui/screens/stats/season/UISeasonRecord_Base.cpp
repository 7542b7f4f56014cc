/*
 * Switches a profile's record between a league tab and a challenge tab, closing one before the
 * other opens. Show and Setup both store the profile and reset the index before calling OnTap,
 * which repaints the tabs and opens the chosen record. The league record is reached through its
 * singleton and the challenge record through SeasonHooks, where an unset hook is skipped.
 */
#include "ui/screens/stats/season/UISeasonRecord_Base.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/Const.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/stats/season/SeasonHooks.h"
#include "ui/screens/stats/season/UISeasonRecord.h"

void UISeasonRecord_Base::InitSingleton() {
  UISingleton<UISeasonRecord_Base>::InitSingleton();
  gameObject()->SetActive(false);
}

void UISeasonRecord_Base::Show(const std::shared_ptr<Profile>& profile) {
  if (profile == nullptr) return;
  if (background != nullptr) background->SnapScreen();
  // With -1 stored, the early return in OnTap does not stop the league tab from loading the new
  // profile, even if that tab was already current.
  _current_index = -1;
  _cur_profile = profile;
  OnTap(kLeagueTab);
  UIBase::Show();
}

void UISeasonRecord_Base::Setup(const std::shared_ptr<Profile>& profile) {
  if (profile == nullptr) return;
  _current_index = -1;
  _cur_profile = profile;
  OnTap(kLeagueTab);
}

void UISeasonRecord_Base::OnTap(int index) {
  if (index == _current_index) return;
  _current_index = index;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  for (size_t i = 0; i < img_tap_base.size(); ++i) {
    // For index 1, tab 1 gets frame 3 and tab 0 gets frame 2. Without a frame the sprite name is
    // emptied.
    const auto frame = icons != nullptr ? icons->GetBtnFrame(static_cast<int>(i) == index ? kSelectedFrame : kPlainFrame) : nullptr;
    if (img_tap_base[i] != nullptr) img_tap_base[i]->set_sprite(frame != nullptr ? frame->name : std::string());
  }
  for (size_t i = 0; i < txt_tap_title.size(); ++i) {
    if (txt_tap_title[i] != nullptr) {
      txt_tap_title[i]->set_color(static_cast<int>(i) == index ? engine::Color{1, 1, 1, 1} : Const::NotSelectTapColor);
    }
  }
  const SeasonHooks& hooks = SeasonHooks::Get();
  UISeasonRecord* league = UISeasonRecord::instance();
  switch (index) {
    case kChallengeTab:
      if (league != nullptr && league->gameObject()->activeSelf()) {
        league->dont_turn_on = false;
        league->Hide();
      }
      if (hooks.challenge_profile_show) hooks.challenge_profile_show(_cur_profile);
      break;
    case kLeagueTab:
      // The challenge record is closed only if its hook reports it as shown, and before the league
      // record opens.
      if (hooks.challenge_profile_shown && hooks.challenge_profile_shown() && hooks.challenge_profile_close) {
        hooks.challenge_profile_close();
      }
      if (league != nullptr) league->Show(_cur_profile);
      break;
    default:
      engine::LogError("show record default ui");
      break;
  }
}

void UISeasonRecord_Base::OnBtnClose() {
  TurnOnManager::Show_UI();
  Hide();
}
