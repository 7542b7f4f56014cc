// The menu's own life: registration, the start after login, the show and
// the redraw when the player's data moves on.
#include "ui/screens/lobby/UIMenu.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/ServerConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/text/QTextMeshPro.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "userdata/UserDataManager.h"

namespace {

// Gives 0 without creating the manager. The menu's starting revision of -1 differs from that, so
// the first comparison never passes for up to date.
int32_t DataRevision() { return UserDataManager::is_instance_created() ? UserDataManager::instance().revision() : 0; }

}  // namespace

UIMenu::UIMenu() : move_sound_id(Const::UISound_CardOpen) {}

void UIMenu::InitSingleton() {
  UISingleton<UIMenu>::InitSingleton();
  gameObject()->SetActive(false);
  if (tr_buff_event_infinity_key != nullptr) tr_buff_event_infinity_key->gameObject()->SetActive(false);
  if (animator_btn_castle != nullptr) animator_btn_castle->set_enabled(false);
  // Holds Update back from refreshing until InitUserData has run.
  _is_init_user_data = false;
  _current_menu = 0;
  CollectChildren();
  ++QTextMeshPro::RefString_Revision;
}

// Inactive parts too: the grey-out reaches what shows later.
void UIMenu::CollectChildren() {
  _list_child_img.clear();
  _list_effect.clear();
  // Each image lands in exactly one list: SetGrayScale switches glows off and gives the others the
  // grey material.
  for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) {
    if (image->GetComponent<UIAdditiveGlow>() != nullptr) {
      _list_effect.push_back(image);
    } else {
      _list_child_img.push_back(image);
    }
  }
  _list_child_tmp = gameObject()->GetComponentsInChildren<engine::RichText>(true);
  _list_child_text.clear();
  for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true)) {
    // Rich texts are already in _list_child_tmp; without the cast they would be listed twice.
    if (dynamic_cast<engine::RichText*>(text) == nullptr) _list_child_text.push_back(text);
  }
  _list_child_btn = gameObject()->GetComponentsInChildren<engine::Button>(true);
}

void UIMenu::InitUserData() {
  UISingleton<UIMenu>::InitUserData();
  _is_init_user_data = true;
}

// Tabs are set up from _current_menu, so a tab chosen while the menu was away shows as selected.
// The castle's flag animation is requested on the first show only, since _init is not cleared
// here.
void UIMenu::Show() {
  UISingleton<UIMenu>::Show();
  for (int i = 0; i < kTabCount; ++i) {
    if (UIMenu_Button* button = btns_menu_bottom[static_cast<size_t>(i)]) button->Init(i == _current_menu);
  }
  Refresh();
  revision = DataRevision();
  LobbyHooks::Run("UIMenu.CheckUnpackKeyBuff");
  if (!_init) {
    _init = true;
    LobbyHooks::Run("Castle.SetFlagStartAnimation");
  }
  // InitSingleton switched the object off, so it is made active before the coroutine starts on it.
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  StartCoroutine(_SetBtnState());
}

engine::Routine UIMenu::_SetBtnState() {
  // The lock goes on at the end of the frame, after the rest of Show has run.
  co_await engine::EndOfFrame{};
  LockAppear_BottomBtns(true);
}

void UIMenu::Update() {
  // Tests for a difference, not for a larger number, so ResetRevision's -1 also forces a redraw on
  // the next update.
  if (_is_init_user_data && revision != DataRevision()) Refresh();
}

// The side menu's tutorial skip shows while the server allows skipping and
// a tutorial step remains.
void UIMenu::Refresh() {
  // Recorded first, so Update stays quiet until the data moves on again.
  revision = DataRevision();
  // The tutorial is asked only when the server allows skipping.
  const bool skip = ServerConfig::current().skip_tutorial && LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0;
  LobbyHooks::Run(skip ? "UISideMenu.SkipButton.On" : "UISideMenu.SkipButton.Off");
}
