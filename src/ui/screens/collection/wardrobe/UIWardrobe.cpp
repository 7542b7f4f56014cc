/*
 * Switches the wardrobe between its tabs by hiding them all and then showing the chosen one.
 * _current_index is the state the methods share: OnTap sets it, the tab buttons are drawn from it,
 * and -1 means that no tab is open. Both ways out put it back to -1, since OnTap ignores the tab
 * that is already current and the next opening may ask for the same one. They then hide the tabs,
 * have the skin and emoticon managers set up their local data, and refresh the menu badge after
 * that.
 */
#include "ui/screens/collection/wardrobe/UIWardrobe.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

constexpr int kSelectedFrame = 3;
constexpr int kOtherFrame = 2;

void Play(int32_t sound) {
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(sound, 1);
}

void ShowObject(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void UIWardrobe::InitSingleton() {
  UISingleton<UIWardrobe>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIWardrobe::InitUserData() {
  for (engine::GameObject* mark : tr_new_noti) ShowObject(mark, false);
}

// The background is captured before UIBase::Show, while the wardrobe is not yet part of the
// picture. An index outside 0 to 2 still opens the screen, but OnTap then shows no tab.
void UIWardrobe::Show(int index) {
  if (background != nullptr) background->SnapScreen();
  Play(Const::UISound_CardOpen);
  UIBase::Show();
  RefreshNoti();
  OnTap(index);
}

void UIWardrobe::Setup(int index) {
  RefreshNoti();
  OnTap(index);
}

void UIWardrobe::OnTap(int index) {
  // Tapping the open tab ends here, with no sound and no second Show; RefreshCurrentTap is the way
  // to show it again.
  if (index == _current_index || index < 0 || index >= kTabCount) return;
  Play(Const::UISound_Default_Touch01);
  // The old tab is hidden while _current_index still names it, and before the new one is shown.
  CloseTabs();
  _current_index = index;
  RedrawTabs();
  if (UISingletonBase* tab = arr_ui_base[static_cast<size_t>(index)]) tab->Show();
}

void UIWardrobe::RedrawTabs() {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  for (size_t i = 0; i < arr_img_tap.size(); ++i) {
    const bool selected = static_cast<int>(i) == _current_index;
    if (arr_img_tap[i] != nullptr && icons != nullptr) {
      const auto frame = icons->GetBtnFrame(selected ? kSelectedFrame : kOtherFrame);
      if (frame != nullptr) arr_img_tap[i]->set_sprite(frame->name);
    }
    // The label list is checked separately because it may be shorter than the image list or hold
    // null entries.
    if (i < arr_txt_tap.size() && arr_txt_tap[i] != nullptr) {
      arr_txt_tap[i]->set_color(selected ? engine::Color{1, 1, 1, 1} : clr_tap_txt);
    }
  }
}

// Each tab's own hide: the emoticon tab sends its changed row there.
void UIWardrobe::CloseTabs() {
  for (UISingletonBase* tab : arr_ui_base) {
    if (tab != nullptr) tab->Hide();
  }
}

void UIWardrobe::RefreshNoti() {
  for (size_t i = 0; i < tr_new_noti.size(); ++i) RefreshNoti(static_cast<int>(i));
}

void UIWardrobe::RefreshNoti(int index) {
  if (index < 0 || static_cast<size_t>(index) >= tr_new_noti.size() || tr_new_noti[index] == nullptr) return;
  engine::GameObject* mark = tr_new_noti[static_cast<size_t>(index)];
  const WardrobeHooks& hooks = WardrobeHooks::Get();
  switch (index) {
    case kHeroTab: {
      const UIHeroSkin_Select* heroes = UIHeroSkin_Select::instance();
      // A living hero tab answers for itself; otherwise the hook is asked, and with neither the
      // mark goes off.
      mark->SetActive(heroes != nullptr ? heroes->CheckTapNewNoti() : hooks.tab_has_new && hooks.tab_has_new(kHeroTab));
      break;
    }
    case kCastleTab:
      mark->SetActive(SkinManager_Client::instance().CheckHeroNoti(SkinInfo::kCastle));
      break;
    case kEmoticonTab:
      // The emoticon tab marks everything seen as it opens, then asks again.
      mark->SetActive(!mark->activeSelf() && EmoticonManager_Client::instance().CheckNewEmoticon());
      break;
    default:
      mark->SetActive(true);
  }
}

void UIWardrobe::RefreshCurrentTap() {
  if (_current_index < 0 || _current_index >= kTabCount) return;
  if (UISingletonBase* tab = arr_ui_base[static_cast<size_t>(_current_index)]) tab->Show();
}

void UIWardrobe::OnBtnClose() {
  Play(Const::UISound_Default_Touch03);
  _current_index = -1;
  CloseTabs();
  if (UIHeroSkin_Select* heroes = UIHeroSkin_Select::instance()) heroes->OnClose();
  SkinManager_Client::instance().SetupLocalData();
  EmoticonManager_Client::instance().SetupLocalData();
  const WardrobeHooks& hooks = WardrobeHooks::Get();
  if (hooks.menu_badge_refresh) hooks.menu_badge_refresh();
  // The callback is emptied before it runs, so it fires once, and one that it sets itself is kept
  // for the next close.
  if (Action close = std::exchange(_close_call_back, nullptr)) close();
  Hide();
  if (hooks.hero_change_refresh) hooks.hero_change_refresh();
}

// Leaves as OnBtnClose does, but without the sound, the close callback or the hero change refresh.
// A stored close callback stays set.
void UIWardrobe::HideNLockAni() {
  _current_index = -1;
  CloseTabs();
  if (UIHeroSkin_Select* heroes = UIHeroSkin_Select::instance()) heroes->OnClose();
  SkinManager_Client::instance().SetupLocalData();
  EmoticonManager_Client::instance().SetupLocalData();
  if (const WardrobeHooks& hooks = WardrobeHooks::Get(); hooks.menu_badge_refresh) hooks.menu_badge_refresh();
  UIBase::HideNLockAni();
}
