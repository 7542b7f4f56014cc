/*
 * Keeps one icon of the hero strip in step with its picture, its button and its notice badge.
 * Setup and SetupWorldMap choose the sprite and ref_id, ActiveBtn switches the button and the grey
 * look together, and NotiActive holds the count behind the badge. Awake passes the parts through
 * PartLink; the other methods skip a part that is null.
 */
#include "ui/screens/modes/story/UIStory_HeroIcon.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/framework/popup/PartLink.h"

namespace {

const std::string& GreyMaterial() {
  static const std::string fallback = "RTS/Grayscale";
  // Looked up on each call, so a constant that is set later replaces the fallback name.
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

}  // namespace

void UIStory_HeroIcon::Awake() {
  engine::GameObject& self = *gameObject();
  icon = PartLink::Own(icon, self);
  button = PartLink::Own(button, self);
  tr_story_noti = PartLink::OwnObject(tr_story_noti, self);
  txt_story_noti = PartLink::Own(txt_story_noti, self);
}

void UIStory_HeroIcon::Setup(const RefActor& ref_actor) {
  ref_id = ref_actor.id;
  if (icon == nullptr) return;
  const auto sprite = IconData::GetSprite(ref_actor.icon);
  icon->set_sprite(sprite != nullptr ? sprite->name : ref_actor.icon);
}

void UIStory_HeroIcon::SetupWorldMap(const std::string& sprite) {
  ref_id = 0;
  if (icon == nullptr) return;
  icon->set_sprite(sprite);
  // Setup leaves the material alone; here an empty name takes off a grey look set before.
  icon->set_materialName({});
}

void UIStory_HeroIcon::SetHandler(std::function<void()> click_handler) {
  if (button == nullptr) return;
  button->RemoveAllListeners();
  if (click_handler) button->AddListener(std::move(click_handler));
}

void UIStory_HeroIcon::SetIconGrayscale(bool gray_scale) {
  if (icon != nullptr) icon->set_materialName(gray_scale ? GreyMaterial() : std::string());
}

void UIStory_HeroIcon::ActiveBtn(bool active) {
  if (button != nullptr) button->set_enabled(active);
  SetIconGrayscale(!active);
}

void UIStory_HeroIcon::NotiActive(bool active, int clear_count) {
  if (active) {
    _story_noti_count = clear_count;
  } else if (_story_noti_count > 0) {
    // After a call with true and 3, two calls with false leave 1 and a third hides the badge;
    // further ones change nothing.
    --_story_noti_count;
  }
  if (tr_story_noti != nullptr) tr_story_noti->SetActive(_story_noti_count > 0);
  if (txt_story_noti != nullptr && _story_noti_count > 0) txt_story_noti->set_text(std::to_string(_story_noti_count));
}
