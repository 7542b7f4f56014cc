#pragma once
// The parts the code-built social screens are made of: rectangles, labels,
// panels, buttons and arrows in placeholder looks, each centred at `at` in
// its parent's rectangle; every part that takes a touch carries a hit target.

#include <functional>
#include <string>

#include "engine/Color.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

class UIBlurredBackground;

namespace GuildSampleParts {

inline constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1.0f};
inline constexpr engine::Color kBox{0.24f, 0.27f, 0.35f, 1.0f};
inline constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size);
engine::Image* Box(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                   engine::Color color, const std::string& sprite = {});
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text = {});
// A label with a caption to its left.
engine::Text* Field(const std::string& name, engine::GameObject* parent, Vector2f at, float width,
                    const std::string& caption);
engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                    std::function<void()> action, const std::string& text = {});
engine::InputField* Input(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size);
// A full-screen popup layer: its backdrop (a blurred snapshot taking the
// taps outside the panel) and the panel (returned) in the middle.
engine::GameObject* PopupLayer(const std::string& name, engine::GameObject& ui_root, Vector2f panel_size,
                               UIBlurredBackground** background);

}  // namespace GuildSampleParts
