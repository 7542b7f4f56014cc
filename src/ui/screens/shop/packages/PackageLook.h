#pragma once
// Small drawing helpers the package widgets share: optional widgets shown,
// hidden and filled; sprites by name or from the icon tables; the grey
// look of a sold-out product; the application's fonts.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Component;
class Image;
class Text;
class Transform;
enum class TextAnchor;
}  // namespace engine
struct IconSprite;

namespace PackageLook {

void SetActive(engine::Component* c, bool on);
void SetActive(engine::Transform* t, bool on);
bool IsActive(const engine::Component* c);
void SetText(engine::Text* t, const std::string& s);
void ShowText(engine::Text* t, const std::string& s);
void SetAlign(engine::Text* t, engine::TextAnchor anchor);
void SetSprite(engine::Image* image, const std::string& name);
void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite);
// The sprite name of an icon table look-up; empty without the tables.
std::string PaymentIcon(int32_t reward_type, bool bundle_icon);
std::string PaymentIcon(int32_t reward_type, int32_t reward_ref_id);
// "N0" and "x{0}" of it.
std::string N0(double v);
std::string Times(double v);
// Sold-out and normal looks: images by material, texts by colour.
void Grey(engine::Image* image, bool grey);
void Grey(engine::Text* text, bool grey);
bool IsGrey(const engine::Image* image);
// The font table's entry (none without the table).
void UseFont(engine::Text* text, int index);

}  // namespace PackageLook
