#pragma once
// Small looks the collection screens share: the grey material, sprites by
// handle, sounds, a shown or hidden part.

#include <cstdint>
#include <memory>
#include <string>

struct IconSprite;
namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace CollectionLook {

// The grey material on an image (a text has no material and keeps its look).
void Grey(engine::Graphic* graphic, bool grey);
bool IsGrey(const engine::Graphic* graphic);
std::string SpriteName(const std::shared_ptr<const IconSprite>& sprite);
void Sound(int32_t id, int limit = 1);
void Show(engine::GameObject* o, bool shown);

}  // namespace CollectionLook
