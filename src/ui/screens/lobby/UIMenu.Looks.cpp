// How the menu looks while other screens work over it: icons flying into
// the castle tab (the tabs locked until the last has landed), the grey-out,
// the canvas order, the tabs that stay at their end position.
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "engine/rendering/Material.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"

namespace {

// Passed with each arrival sound, where the tab sounds of UIMenu.Tabs.cpp pass 1.
constexpr int kArrivalSoundLimit = 5;

// The fallback is static so that the reference handed out stays valid after the call; it serves
// while the shared grayscale material is null.
const std::string& GreyMaterial() {
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

engine::Animator* TabAnimator(UIMenu_Button* tab) { return tab != nullptr ? tab->_animator : nullptr; }

}  // namespace

// Replaces the count rather than adding to it. It has to equal the number of OnMoveIconComplete
// calls that follow, because the tabs come back on the call that reaches exactly zero: with 3, the
// third arrival starts _RestoreLayer.
void UIMenu::SetMoveIconCount(int count) {
  _move_icon_count = count;
  SetMenuBtnsEnable(false);
}

// Frees the tabs at once, without the half-second wait, and leaves the canvas, the animators and
// the sound as they are; _RestoreLayer is what puts those back.
void UIMenu::ResetMoveIconCount() {
  _move_icon_count = 0;
  SetMenuBtnsEnable(true);
}

// Each arrival shakes the castle tab and sounds; the last one gives the
// tabs back half a second later.
void UIMenu::OnMoveIconComplete() {
  --_move_icon_count;
  if (animator_btn_castle != nullptr) {
    animator_btn_castle->set_enabled(true);
    animator_btn_castle->Play("Castle_Shake");
  }
  // The tab's own animator rests while the shake plays; _RestoreLayer swaps the two back.
  if (engine::Animator* own = TabAnimator(btns_menu_bottom[UIMenuPage::kCastle])) own->set_enabled(false);
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(move_sound_id, kArrivalSoundLimit);
  if (_move_icon_count == 0) StartCoroutine(_RestoreLayer());
}

void UIMenu::RestoreLayer() { StartCoroutine(_RestoreLayer()); }

engine::Routine UIMenu::_RestoreLayer() {
  co_await engine::WaitForSeconds(0.5f);
  SetMenuBtnsEnable(true);
  if (canvas != nullptr) {
    // Undoes SetupCanvasSkin: back to the default layer at order 0, then no sorting of its own.
    canvas->set_sortingLayerName("Default");
    canvas->set_sortingOrder(0);
    canvas->set_overrideSorting(false);
  }
  if (animator_btn_castle != nullptr) animator_btn_castle->set_enabled(false);
  if (engine::Animator* own = TabAnimator(btns_menu_bottom[UIMenuPage::kCastle])) own->set_enabled(true);
  // A different sound chosen for one flight lasts only until here.
  move_sound_id = Const::UISound_CardOpen;
}

void UIMenu::SetupCanvasSkin() {
  if (canvas == nullptr) return;
  canvas->set_overrideSorting(true);
  canvas->set_sortingLayerName("UI");
  canvas->set_sortingOrder(2);
}

// With false only the override flag is cleared; the layer and order keep their last values.
void UIMenu::SetupCanvas(bool draw_back) {
  if (canvas == nullptr) return;
  canvas->set_overrideSorting(draw_back);
  if (!draw_back) return;
  canvas->set_sortingLayerName("Default");
  canvas->set_sortingOrder(0);
}

// Works on the lists CollectChildren gathered, so a part added under the menu later is not
// reached. The way back remembers no earlier state: each listed button becomes interactable, and
// each rich text turns black or white by its object's name.
void UIMenu::SetGrayScale(bool grayscale) {
  for (engine::Button* button : _list_child_btn) button->set_interactable(!grayscale);
  const std::string none;
  for (engine::Image* image : _list_child_img) image->set_materialName(grayscale ? GreyMaterial() : none);
  const engine::Color grey{kGreyText, kGreyText, kGreyText, 1.0f};
  for (engine::RichText* text : _list_child_tmp) {
    if (grayscale) {
      text->set_color(grey);
    } else {
      // Shadows are drawn black under their white text.
      const bool shadow = text->gameObject()->name().find("shadow") != std::string::npos;
      text->set_color(shadow ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    }
  }
  for (engine::Image* glow : _list_effect) glow->set_enabled(!grayscale);
  // Runs after the loops, so the castle tab's skin is redrawn over the plain state they have just
  // set.
  if (!grayscale) LobbyHooks::Run("UIMenu_Button_CastleBottom.RefreshCurrentSkin");
}

// The search includes inactive children, so a tab hidden now is locked too.
void UIMenu::LockAppear_BottomBtns(bool b) {
  if (bottom_bar == nullptr) return;
  for (ShowAnimation* show : bottom_bar->gameObject()->GetComponentsInChildren<ShowAnimation>(true)) {
    show->lock_appear = b;
  }
}
