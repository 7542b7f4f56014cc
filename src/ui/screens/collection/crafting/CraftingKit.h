#pragma once
// Small helpers of the crafting popup: parts a layout may lack, the rarity
// colour, materials by name, sounds, the reply's sync and the screen lock.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Color.h"

namespace engine {
class Component;
class GameObject;
class Material;
class Text;
}  // namespace engine
class MsgPackMessage;

namespace CraftingKit {

void SetShown(engine::GameObject* o, bool shown);
void SetShown(engine::Component* c, bool shown);
void SetText(engine::Text* text, const std::string& value);
std::string MaterialName(const std::shared_ptr<engine::Material>& material, const char* fallback);
// The colour of a rarity 1-5; white for any other.
engine::Color RarityColor(int32_t rarity);
void UISound(int32_t id, int limit = 1);
// The reply's "sync_data" merged into the player data; false when absent or
// of another kind.
bool ApplySync(const MsgPackMessage& reply);
void Lock(bool shown);
// "N0": digit grouping with commas.
std::string N0(int64_t value);

}  // namespace CraftingKit
