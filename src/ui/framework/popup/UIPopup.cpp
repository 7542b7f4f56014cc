/*
 * Runs one copy of the message popup from its filling to its return to the pool. The caller adds
 * buttons and a back-key action, then Show opens the popup with input off, and the animation's
 * open event turns input on. Hide turns input off again, and the hide event hands the copy back to
 * GameObjectCache. Because copies are reused, the old row has to be cleared with RemoveAllButtons
 * before a refill.
 */
#include "ui/framework/popup/UIPopup.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/framework/sound/SoundControl.h"

namespace {
void PlayTouch(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}
}  // namespace

// Swaps the links for this object's own parts before any event is bound, so that the listeners
// below act on this copy. `button_source` is left alone because its templates are shared.
void UIPopup::Awake() {
  engine::GameObject& self = *gameObject();
  background = PartLink::Own(background, self);
  text_title = PartLink::Own(text_title, self);
  text_desc = PartLink::Own(text_desc, self);
  btn_close = PartLink::Own(btn_close, self);
  button_root = PartLink::OwnObject(button_root, self);
  popup_animation = PartLink::Own(popup_animation, self);
  canvas_group = PartLink::Own(canvas_group, self);
  backbutton_handler = PartLink::Own(backbutton_handler, self);
  // The row is kept: a reused copy hands its old buttons back when refilled.
  if (popup_animation != nullptr) {
    // Cleared first, so that the event ends up with this one listener even if some were bound
    // before.
    popup_animation->open_event.RemoveAllListeners();
    popup_animation->open_event.AddListener([this] { OnOpenCompleted(); });
    popup_animation->hide_event.RemoveAllListeners();
    popup_animation->hide_event.AddListener([this] { OnCloseCompleted(); });
  }
  if (btn_close != nullptr) {
    btn_close->RemoveAllListeners();
    btn_close->AddListener([this] { OnClickClose(); });
  }
}

engine::CanvasGroup* UIPopup::canvasGroup() {
  if (canvas_group == nullptr) canvas_group = GetComponent<engine::CanvasGroup>();
  return canvas_group;
}

BackButtonHandler* UIPopup::backButtonHandler() {
  if (backbutton_handler == nullptr) backbutton_handler = GetComponent<BackButtonHandler>();
  return backbutton_handler;
}

void UIPopup::RemoveAllButtons() {
  // The buttons go back to the pool, and the list is then emptied so that no pointer to a pooled
  // button stays in it.
  for (UIPopup_Button* b : button_list) GameObjectCache::Delete(&b->transform());
  button_list.clear();
}

// `look` must be 0 to 3, as it is not checked. The whole row is laid out again after each button,
// since a new one shifts the others.
UIPopup_Button* UIPopup::TakeButton(int look) {
  UIPopup_Button* source = button_source[static_cast<size_t>(look)];
  UIPopup_Button* copy = GameObjectCache::Make(*source, &button_root->transform(), 1);
  button_list.push_back(copy);
  LayoutButtons();
  return copy;
}

// The row is centred, one spacing between button centres.
void UIPopup::LayoutButtons() {
  const float n = static_cast<float>(button_list.size());
  for (size_t i = 0; i < button_list.size(); ++i) {
    auto* rect = button_list[i]->GetComponent<engine::RectTransform>();
    // One button sits at 0, two at -160 and 160, three at -320, 0 and 320.
    const float x = (static_cast<float>(i) - (n - 1.0f) / 2.0f) * kButtonSpacing;
    if (rect != nullptr) rect->SetAnchoredPosition({x, 0.0f});
    else button_list[i]->transform().SetLocalPosition({x, 0.0f, 0.0f});
  }
}

std::string UIPopup::Face(int face) const {
  const UIPopupRoot* root = UIPopupRoot::instance();
  // The sign is tested before the cast, which would turn a negative number into a huge index. A
  // face out of range, or no popup root, gives an empty sprite name.
  if (root == nullptr || face < 0 || static_cast<size_t>(face) >= root->button_sprites.size()) return {};
  return root->button_sprites[static_cast<size_t>(face)];
}

void UIPopup::AddButton(const std::string& label, int face, std::function<void()> action) {
  TakeButton(0)->SetUp(label, Face(face), std::move(action));
}

void UIPopup::AddButtonOne(const std::string& label, int face, std::function<void()> action) {
  TakeButton(1)->SetUp(label, Face(face), std::move(action));
}

void UIPopup::AddButtonCashButton(const std::string& label, int face, int32_t ruby_count,
                                  std::function<void()> action) {
  TakeButton(2)->SetUpRuby(label, Face(face), ruby_count, std::move(action));
}

void UIPopup::AddButtonPaymentButton(const std::string& label, int face, const std::string& payment_icon,
                                     int32_t amount, std::function<void()> action) {
  TakeButton(3)->SetUpPayment(label, Face(face), payment_icon, amount, std::move(action));
}

void UIPopup::SetBackButtonHandler(std::function<void()> action) {
  BackButtonHandler* handler = backButtonHandler();
  if (handler == nullptr) return;
  // A reused copy would otherwise still run the action of its last use. An empty action leaves the
  // callback list empty.
  handler->backbutton_callback.RemoveAllListeners();
  if (action) handler->backbutton_callback.AddListener(std::move(action));
}

void UIPopup::Show(const std::string& title, const std::string& text) {
  if (engine::CanvasGroup* group = canvasGroup()) group->set_interactable(false);
  // Taken before UIBase::Show, so that the popup isn't in its own backdrop.
  if (background != nullptr) background->SnapScreen();
  if (text_title != nullptr) text_title->set_text(title);
  if (text_desc != nullptr) text_desc->set_text(text);
  // A reused copy comes back with this set; left so, OnCloseCompleted would return early and the
  // copy would not go back to the pool.
  deleted = false;
  ++show_count_;
  UIBase::Show();
  if (popup_animation != nullptr) popup_animation->open();
}

void UIPopup::OnOpenCompleted() {
  if (engine::CanvasGroup* group = canvasGroup()) group->set_interactable(true);
}

void UIPopup::OnClickClose() {
  PlayTouch(Const::UISound_Default_Touch01);
  Hide();
}

void UIPopup::Hide() {
  PlayTouch(Const::UISound_Default_Touch03);
  if (canvas_group != nullptr) canvas_group->set_interactable(false);
  UIBase::Hide();
}

void UIPopup::OnCloseCompleted() {
  // A second hide event must not put the same copy into the pool twice.
  if (deleted) return;
  deleted = true;
  GameObjectCache::Delete(&transform());
}

void UIPopup::ShowCloseButton(bool visible) {
  if (btn_close != nullptr) btn_close->gameObject()->SetActive(visible);
}
