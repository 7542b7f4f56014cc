/*
 * Thin builders that the collection screens' layout code calls to make rectangles, images, texts,
 * buttons and whole layers. Most hand over to the shared widget and popup samples and add this
 * namespace's colours; Press puts its control together itself. The returned pointers let the
 * caller wire the parts into a screen component.
 */
#include "ui/screens/collection/CollectionSampleParts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/UICommandButton.h"

namespace CollectionSampleParts {

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  return WidgetSamples::Rect(name, parent, at, size);
}

engine::Image* Box(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                   engine::Color color, const std::string& sprite) {
  engine::Image* image = WidgetSamples::Panel(name, parent, at, size, color);
  // Without a sprite name the image stays the plain coloured panel that Panel made.
  if (!sprite.empty()) image->set_sprite(sprite);
  return image;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text) {
  return WidgetSamples::Label(name, parent, at, size, px, text);
}

engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                    std::function<void()> action, const std::string& text) {
  return PopupSamples::BuildTapButton(name, parent, at, size, std::move(action), text, kButton);
}

// The object gets a raycast target so that it can receive touches, an image for its colour, and
// the command button that reacts to the press.
UICommandButton* Press(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                       std::function<void()> action, engine::Color color, const std::string& text) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(color);
  auto* button = o->AddComponent<UICommandButton>();
  // An empty function is not installed, so a caller can pass {} and set the listener on the
  // returned button later.
  if (action) button->OnDown.SetListener(std::move(action));
  // The label is 6 units smaller than the control each way, which leaves a 3-unit margin on every
  // side: a 120 by 80 control gets a 114 by 74 label.
  if (!text.empty()) WidgetSamples::Outlined(Label("Label", o, {0, 0}, {size.x - 6, size.y - 6}, 26, text));
  return button;
}

engine::GameObject* Layer(const std::string& name, engine::GameObject& ui_root, Vector2f panel_size,
                          UIBlurredBackground** background) {
  return PopupSamples::BuildBlurredLayer(name, ui_root, panel_size, kPanel, background);
}

}  // namespace CollectionSampleParts
