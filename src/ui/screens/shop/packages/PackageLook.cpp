/*
 * Null-tolerant setters for package widgets: a null widget is skipped, so callers can fill
 * optional parts without checking each one. The grey look has no flag of its own. For images it is
 * stored as the material name, which IsGrey() reads back, while for texts it is only a colour.
 * Fonts come through PackageHooks and payment icons through the icon tables, and both may be
 * absent.
 */
#include "ui/screens/shop/packages/PackageLook.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/IconData.h"
#include "refdata/constants/Const.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/shop/packages/PackageHooks.h"

namespace PackageLook {
namespace {

constexpr const char* kGreyMaterial = "RTS/Grayscale";
constexpr engine::Color kGreyText{0.55f, 0.55f, 0.55f, 1.0f};

// Takes the shader name from the loaded constant when there is one, otherwise the literal name.
std::string GreyName() {
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : kGreyMaterial;
}

}  // namespace

void SetActive(engine::Component* c, bool on) {
  if (c != nullptr) c->gameObject()->SetActive(on);
}
void SetActive(engine::Transform* t, bool on) {
  if (t != nullptr) t->gameObject()->SetActive(on);
}
// Reads the object's own flag, so the result can be true under a hidden parent.
bool IsActive(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}
void ShowText(engine::Text* t, const std::string& s) {
  if (t == nullptr) return;
  t->set_text(s);
  t->gameObject()->SetActive(true);
}
void SetAlign(engine::Text* t, engine::TextAnchor anchor) {
  if (t != nullptr) t->set_alignment(anchor);
}
void SetSprite(engine::Image* image, const std::string& name) {
  if (image != nullptr) image->set_sprite(name);
}
// A null sprite leaves the previous picture in place.
void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  if (image != nullptr && sprite != nullptr) image->set_sprite(sprite->name);
}
std::string PaymentIcon(int32_t reward_type, bool bundle_icon) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  auto sprite = icons != nullptr ? icons->GetPaymentIcon(reward_type, bundle_icon) : nullptr;
  return sprite != nullptr ? sprite->name : std::string();
}
// The second argument's type picks the overload: `true` asks for the bundle icon, while the int 1
// looks up reference id 1.
std::string PaymentIcon(int32_t reward_type, int32_t reward_ref_id) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  auto sprite = icons != nullptr ? icons->GetPaymentIcon_RefID(reward_type, reward_ref_id) : nullptr;
  return sprite != nullptr ? sprite->name : std::string();
}
std::string N0(double v) { return NumberFormat::Format(v, "N0"); }
// Times(5) gives "x5".
std::string Times(double v) { return StringManager::Format("x{0}", {N0(v)}); }

// Normal means an empty material name, so un-greying also drops any other material the image had.
void Grey(engine::Image* image, bool grey) {
  if (image != nullptr) image->set_materialName(grey ? GreyName() : std::string());
}
// Un-greying sets plain white and does not restore an earlier colour.
void Grey(engine::Text* text, bool grey) {
  if (text != nullptr) text->set_color(grey ? kGreyText : engine::Color{1, 1, 1, 1});
}
bool IsGrey(const engine::Image* image) { return image != nullptr && !image->materialName().empty(); }

void UseFont(engine::Text* text, int index) {
  const PackageHooks& hooks = PackageHooks::Get();
  if (text == nullptr || !hooks.font) return;
  if (auto font = hooks.font(index)) text->set_font(std::move(font));
}

}  // namespace PackageLook
