#pragma once
// Small helpers the achievements screen and its rows share: parts a layout
// may lack, sprite and material names, sounds, the reply's sync and where
// routines that outlive a row run.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Component;
class GameObject;
class Material;
class Text;
}  // namespace engine
class MsgPackMessage;
struct IconSprite;

namespace AchievementKit {

void SetShown(engine::GameObject* o, bool shown);
void SetShown(engine::Component* c, bool shown);
void SetText(engine::Text* text, const std::string& value);
std::string SpriteName(const std::shared_ptr<const IconSprite>& sprite);
std::string MaterialName(const std::shared_ptr<engine::Material>& material, const char* fallback);
void UISound(int32_t id, int limit = 1);
bool ApplySync(const MsgPackMessage& reply);
void Lock(bool shown);
void Spinner(bool shown);
// The application root when installed, else the caller itself.
engine::Component* Host(engine::Component* fallback);

}  // namespace AchievementKit
