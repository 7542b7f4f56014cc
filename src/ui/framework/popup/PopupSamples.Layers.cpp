// The layers and buttons that screens built by code stand on.

#include <memory>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace PopupSamples {

// Gives the child index at which a screen can be inserted to stay below the popups, notices, lock,
// selection and loading layers. It looks for their components on direct children, since the notice
// layer moves itself to the end whenever it shows something. For children Menu, Shop, popup root,
// notices the result is 2; with no such layer it is the child count, the end of the list.
int FirstOverlayIndex(engine::GameObject& ui_root) {
  for (int i = 0; i < ui_root.childCount(); ++i) {
    engine::GameObject* child = ui_root.GetChild(i);
    if (child->GetComponent<UIPopupRoot>() != nullptr || child->GetComponent<UIInform>() != nullptr ||
        child->GetComponent<UIScreenLock>() != nullptr || child->GetComponent<UISelectPopup>() != nullptr ||
        child->GetComponent<UINetworkLoading>() != nullptr) {
      return i;
    }
  }
  return ui_root.childCount();
}

// Returns the panel, not the layer, so callers add their content to it directly; the layer is the
// panel's parent. `background` is written without a check and must not be null.
engine::GameObject* BuildBlurredLayer(const std::string& name, engine::GameObject& ui_root, Vector2f panel_size,
                                      engine::Color panel_color, UIBlurredBackground** background) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = WidgetSamples::Rect(name, &ui_root, {0, 0}, screen);
  engine::GameObject* backdrop = WidgetSamples::Rect("Background", o, {0, 0}, screen);
  // The backdrop spans the whole screen and is a touch target, so touches beside the panel land on
  // it rather than on what lies under.
  backdrop->AddComponent<engine::RaycastTarget>();
  backdrop->AddComponent<engine::RawImage>()->set_color({0.0f, 0.0f, 0.0f, 0.55f});
  *background = backdrop->AddComponent<UIBlurredBackground>();
  (*background)->material = std::make_shared<engine::Material>("UI/BlurredBackground");
  engine::GameObject* panel = WidgetSamples::Rect("Panel", o, {0, 0}, panel_size);
  panel->AddComponent<engine::RaycastTarget>();
  panel->AddComponent<engine::Image>()->set_color(panel_color);
  return panel;
}

// An empty action leaves the button without a listener, and an empty text leaves it without a
// label. The label is kept inside the face: a 200 by 60 button gets one of 190 by 54.
engine::Button* BuildTapButton(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                               std::function<void()> action, const std::string& text, engine::Color color) {
  engine::GameObject* o = WidgetSamples::Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(color);
  auto* button = o->AddComponent<engine::Button>();
  if (action) button->AddListener(std::move(action));
  // Its words read on its face whatever the face's colour.
  if (!text.empty()) WidgetSamples::Outlined(WidgetSamples::Label("Label", o, {0, 0}, {size.x - 10, size.y - 6}, 28, text));
  return button;
}

}  // namespace PopupSamples
