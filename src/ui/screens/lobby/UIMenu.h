#pragma once
// The lobby's bottom menu: five tabs (castle, shop, social, battle, game
// modes) and the rules of switching between them. Pressing the selected tab
// again closes what is open over its page and brings its main screen back;
// pressing another moves the page. The menu also greys itself out while
// another screen takes over, locks its tabs while reward icons fly into the
// castle tab or the tutorial asks it to, and offers the tutorial its hooks.
//
// Screens of later work (the shop, the social page, the battle page, the
// game modes and their sub-screens, the tutorial director) are reached
// through LobbyHooks.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class RichText;
class Text;
class Transform;
}  // namespace engine

class UIMenu_Button;

// Marks an image drawn with the additive glow: the grey-out turns it off
// instead of greying it.
class UIAdditiveGlow : public engine::Component {};

class UIMenu : public UISingleton<UIMenu> {
 public:
  static constexpr int kTabCount = 5;

  // ---- set on the scene object ----
  engine::Transform* bottom_bar = nullptr;
  std::array<UIMenu_Button*, kTabCount> btns_menu_bottom{};
  engine::Animator* animator_btn_castle = nullptr;
  engine::Transform* tr_buff_event_infinity_key = nullptr;
  engine::Canvas* canvas = nullptr;

  // ---- state ----
  int _current_menu = 0;
  int32_t revision = -1;
  int _move_icon_count = 0;
  bool _init = false;
  bool _is_init_user_data = false;
  float _next_update_event_buff = 0.0f;
  int32_t move_sound_id;

  UIMenu();

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Update() override;
  void Refresh();
  void ResetRevision() { revision = -1; }
  int CurrentSelectedMenu() const { return _current_menu; }

  // ---- tabs (UIMenu.Tabs.cpp) ----
  void OnBtnMenu(int menu);
  void SetSelectedBtnState(int menu);
  void AllMenuDeselected();
  void SetMenuBtnsEnable(bool b);

  // ---- icons flying into the castle tab, the grey-out, the canvas (UIMenu.Looks.cpp) ----
  void SetMoveIconCount(int count);
  void ResetMoveIconCount();
  void OnMoveIconComplete();
  int move_icon_count() const { return _move_icon_count; }
  void SetGrayScale(bool grayscale);
  void SetupCanvasSkin();
  void RestoreLayer();
  void SetupCanvas(bool draw_back);
  void LockAppear_BottomBtns(bool b);

  // ---- the tutorial's hooks (UIMenu.Tutorial.cpp) ----
  void SetDisableButtonForTutorial(bool b, int disable_count);
  void SetCurrentSelectMenuForTutorial(int menu);
  engine::Routine SkipTutorial();
  void SetTutorialLock(bool) {}

  // The grey-out's rich-text colour.
  static constexpr float kGreyText = 50.0f / 255.0f;
  // The parts the grey-out touches, gathered once at registration.
  std::vector<engine::Image*> _list_child_img;
  std::vector<engine::Text*> _list_child_text;
  std::vector<engine::Button*> _list_child_btn;
  std::vector<engine::RichText*> _list_child_tmp;
  std::vector<engine::Image*> _list_effect;

 private:
  void Reselect(int menu);
  void MoveTo(int menu);
  void CollectChildren();
  void LockTab(int index, bool locked);
  engine::Routine _RestoreLayer();
  engine::Routine _SetBtnState();
};
