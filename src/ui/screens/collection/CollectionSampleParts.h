#pragma once
// The parts the code-built research and castle screens are made of, each
// centred at `at` in its parent's rectangle, in placeholder looks.

#include <functional>
#include <string>

#include "engine/Color.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIBlurredBackground;
class UICommandButton;

namespace CollectionSampleParts {

inline constexpr engine::Color kPanel{0.14f, 0.16f, 0.22f, 1.0f};
inline constexpr engine::Color kBox{0.24f, 0.27f, 0.35f, 1.0f};
inline constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
inline constexpr engine::Color kMark{0.9f, 0.3f, 0.25f, 1.0f};

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size);
engine::Image* Box(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                   engine::Color color, const std::string& sprite = {});
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text = {});
// A button acting on release.
engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                    std::function<void()> action, const std::string& text = {});
// A control acting on press-down.
UICommandButton* Press(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                       std::function<void()> action, engine::Color color, const std::string& text = {});
// A full-screen layer over a blurred snapshot with its panel (returned).
engine::GameObject* Layer(const std::string& name, engine::GameObject& ui_root, Vector2f panel_size,
                          UIBlurredBackground** background);

}  // namespace CollectionSampleParts
