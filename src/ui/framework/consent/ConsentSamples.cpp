/*
 * Builds the ad consent popup in code: a root as large as the UI, a blurred backdrop and a panel
 * with title, description and two answers. The helpers build on each other, with Rect making a
 * sized object, Label adding text and AnswerButton adding a tappable face with a label.
 * BuildTargetAdPopup links the parts to the popup's fields and returns it still inactive, for Show
 * to open.
 */
#include "ui/framework/consent/ConsentSamples.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/rendering/Material.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/consent/UIPopupGDPR_TargetAD.h"
#include "ui/framework/text/QText.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace ConsentSamples {
namespace {

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(at);
  return o;
}

QText* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  return Rect(name, parent, at, size)->AddComponent<QText>();
}

// A face to tap with its label, running `answer`.
QText* AnswerButton(const std::string& name, engine::GameObject* panel, Vector2f at, const char* face,
                    std::function<void()> answer) {
  engine::GameObject* o = Rect(name, panel, at, {260, 100});
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite(face);
  o->AddComponent<engine::Button>()->AddListener(std::move(answer));
  QText* label = Label("Label", o, {0, 0}, {240, 60});
  WidgetSamples::Outlined(label);
  // Returns the label and not the button, because the popup changes the answer's text with each
  // Type.
  return label;
}

}  // namespace

UIPopupGDPR_TargetAD* BuildTargetAdPopup(engine::GameObject& ui_root) {
  // The UI root must carry a RectTransform. Its size is read once and given to both the popup and
  // the backdrop, so nothing here follows a later resize.
  const Vector2f size = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("UIPopupGDPR_TargetAD", &ui_root, {0, 0}, size);
  // Built hidden: its animation wakes up once it knows its panel.
  o->SetActive(false);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite("popup_dim");
  o->AddComponent<engine::CanvasGroup>();
  auto* animation = o->AddComponent<PopupAnimation>();
  auto* popup = o->AddComponent<UIPopupGDPR_TargetAD>();
  popup->popup_animation = animation;
  // Its close shrinks the panel away, then takes the popup off.
  animation->hide_event.AddListener([o] { o->SetActive(false); });
  // The back key closes it as its close would (for the video's wording: a no).
  o->AddComponent<BackButtonHandler>()->backbutton_callback.AddListener([popup] { popup->OnClickClose(); });
  engine::GameObject* backdrop = Rect("Background", o, {0, 0}, size);
  backdrop->AddComponent<engine::RawImage>();
  popup->background = backdrop->AddComponent<UIBlurredBackground>();
  // Each popup built gets its own Material object, so a change made through one backdrop does not
  // reach another's.
  popup->background->material = std::make_shared<engine::Material>("UI/BlurredBackground");

  // Taken as offsets from the panel's centre, the 260-wide buttons at -150 and 150 span -280 to
  // -20 and 20 to 280. That leaves a gap of 40 between them and 70 to each side edge; a wider
  // button or narrower panel needs new offsets.
  const Vector2f panel_size{700, 520};
  engine::GameObject* panel = Rect("Panel", o, {0, 0}, panel_size);
  panel->AddComponent<engine::RaycastTarget>();
  panel->AddComponent<engine::Image>()->set_sprite("popup_panel");
  animation->target_ui = panel;
  popup->text_title = Label("Title", panel, {0, 200}, {580, 70});
  // Left without text here: Show fills the description and both answer labels according to its
  // Type.
  popup->text_desc = Label("Desc", panel, {0, 40}, {620, 200});
  popup->text_confirm_yes = AnswerButton("Yes", panel, {-150, -180}, "button_face_confirm", [popup] { popup->OnBtnYes(); });
  popup->text_confirm_no = AnswerButton("No", panel, {150, -180}, "button_face_cancel", [popup] { popup->OnBtnNo(); });
  return popup;
}

}  // namespace ConsentSamples
