/*
 * Builds one replace-quest popup under the given root and wires it, ready to be shown. The helpers
 * create the objects, and the builder stores the parts in the popup's links before it binds the
 * three buttons and the back key to the popup's own methods. The root needs a RectTransform, whose
 * size becomes that of the backdrop.
 */
#include "ui/framework/popup/ReplaceQuestSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/popup/UIPopupReplaceQuest.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace ReplaceQuestSamples {

namespace {

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(at);
  return o;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  return Rect(name, parent, at, size)->AddComponent<engine::Text>();
}

// A tappable face with an icon and a label on it: greying the button greys
// both images.
engine::Button* FaceButton(const std::string& name, engine::GameObject* parent, Vector2f at, const std::string& icon,
                           engine::Text*& label) {
  engine::GameObject* o = Rect(name, parent, at, {320, 110});
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite("button_face_confirm");
  // A child object, so that SetButtonState reaches this image too when it walks the button's
  // children.
  Rect("Icon", o, {-120, 0}, {60, 60})->AddComponent<engine::Image>()->set_sprite(icon);
  // Handed back through the reference, because the popup rewrites this text as the free count and
  // the cool-down change.
  label = Label("Label", o, {30, 0}, {240, 60});
  WidgetSamples::Outlined(label);
  return o->AddComponent<engine::Button>();
}

}  // namespace

UIPopupReplaceQuest* BuildReplaceQuestPopup(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("PopupReplaceQuest", &ui_root, {0, 0}, screen);
  // Starts hidden; UIPopupReplaceQuest::Show fills it in before it appears.
  o->SetActive(false);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite("popup_dim");
  o->AddComponent<BackButtonHandler>();
  auto* popup = o->AddComponent<UIPopupReplaceQuest>();

  engine::GameObject* panel = Rect("Panel", o, {0, 0}, {820, 560});
  panel->AddComponent<engine::RaycastTarget>();
  panel->AddComponent<engine::Image>()->set_sprite("popup_panel");
  popup->text_title = Label("Title", panel, {0, 220}, {600, 70});
  popup->text_desc = Label("Desc", panel, {0, 60}, {740, 200});
  engine::GameObject* close = Rect("Close", panel, {360, 230}, {70, 70});
  close->AddComponent<engine::RaycastTarget>();
  close->AddComponent<engine::Image>()->set_sprite("button_close");
  popup->btn_close = close->AddComponent<engine::Button>();
  // Two 320 wide buttons at -180 and 180 leave a gap of 40 in the middle and 70 to each edge of
  // the panel.
  popup->btn_replace_free = FaceButton("Free", panel, {-180, -180}, "icon_quest_replace", popup->text_btn_free);
  popup->btn_replace_ad = FaceButton("Ad", panel, {180, -180}, "icon_video", popup->text_btn_ad);
  popup->btn_close->AddListener([popup] { popup->OnClickClose(); });
  popup->btn_replace_free->AddListener([popup] { popup->OnBtnReplaceQuestFree(); });
  popup->btn_replace_ad->AddListener([popup] { popup->OnBtnReplaceQuestAd(); });
  // Has to follow the AddComponent of BackButtonHandler above, since the setter looks for the
  // handler on this object and does nothing without one.
  popup->SetBackButtonHandler([popup] { popup->OnClickClose(); });
  return popup;
}

}  // namespace ReplaceQuestSamples
