/*
 * Builds the small UI parts that the guild screens are assembled from, each on a rectangle made by
 * WidgetSamples. The composite parts stack components on one object: a hit target, an image, then
 * the widget itself. Callers get back the component they need to keep, except for PopupLayer,
 * which returns its panel and hands the backdrop out through a pointer.
 */
#include "ui/screens/social/guild/GuildSampleParts.h"

#include <memory>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace GuildSampleParts {

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  return WidgetSamples::Rect(name, parent, at, size);
}

engine::Image* Box(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                   engine::Color color, const std::string& sprite) {
  engine::Image* image = WidgetSamples::Panel(name, parent, at, size, color);
  if (!sprite.empty()) image->set_sprite(sprite);
  return image;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text) {
  return WidgetSamples::Label(name, parent, at, size, px, text);
}

engine::Text* Field(const std::string& name, engine::GameObject* parent, Vector2f at, float width,
                    const std::string& caption) {
  engine::GameObject* row = Rect(name, parent, at, {width, 50});
  // Caption and value each take half the width less 10. With width 430 the caption spans -210 to
  // -5 and the value 5 to 210, so long texts have a gap of 10 between them.
  Label("Caption", row, {-width / 4, 0}, {width / 2 - 10, 46}, 26, caption)->set_alignment(engine::TextAnchor::MiddleLeft);
  engine::Text* value = Label("Value", row, {width / 4, 0}, {width / 2 - 10, 46}, 24);
  value->set_alignment(engine::TextAnchor::MiddleRight);
  return value;
}

engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                    std::function<void()> action, const std::string& text) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(kButton);
  auto* button = o->AddComponent<engine::Button>();
  button->AddListener(std::move(action));
  // An empty text adds no label at all. A caller that must change the caption later passes none
  // and adds its own, since the label made here is not returned.
  if (!text.empty()) WidgetSamples::Outlined(Label("Label", o, {0, 0}, {size.x - 10, size.y - 6}, 28, text));
  return button;
}

engine::InputField* Input(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color({0.92f, 0.92f, 0.95f, 1.0f});
  auto* field = o->AddComponent<engine::InputField>();
  engine::Text* text = Label("Text", o, {0, 0}, {size.x - 20, size.y}, 28);
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  text->set_color({0.1f, 0.1f, 0.15f, 1.0f});
  // The field shows its text through this child label, so the label has to exist before it is
  // linked.
  field->set_textComponent(text);
  return field;
}

engine::GameObject* PopupLayer(const std::string& name, engine::GameObject& ui_root, Vector2f panel_size,
                               UIBlurredBackground** background) {
  // The layer takes the root's size at this moment, so the root must already have its
  // RectTransform and its final size.
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect(name, &ui_root, {0, 0}, screen);
  // The backdrop takes the taps outside the panel; a screen that hides its
  // backdrop (the founding form inside the social page) leaves them free.
  engine::GameObject* backdrop = Rect("Background", o, {0, 0}, screen);
  backdrop->AddComponent<engine::RaycastTarget>();
  backdrop->AddComponent<engine::RawImage>()->set_color({0.0f, 0.0f, 0.0f, 0.55f});
  *background = backdrop->AddComponent<UIBlurredBackground>();
  (*background)->material = std::make_shared<engine::Material>("UI/BlurredBackground");
  engine::GameObject* panel = Rect("Panel", o, {0, 0}, panel_size);
  panel->AddComponent<engine::RaycastTarget>();
  panel->AddComponent<engine::Image>()->set_color(kPanel);
  // The layer itself is reached as panel->parent(); the screen components are attached there, so
  // that they own the backdrop as well as the panel.
  return panel;
}

}  // namespace GuildSampleParts
