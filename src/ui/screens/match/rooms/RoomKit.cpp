/*
 * Wraps the calls that room screens repeat, so that they can pass widgets that may be absent. The
 * helpers check the widget or singleton they act on and do nothing when it is null; IsLive then
 * answers false. Pictures are set by sprite name, not by sprite object.
 */
#include "ui/screens/match/rooms/RoomKit.h"

#include <vector>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/match/rooms/RoomHeroChoice.h"
#include "userdata/UserDataManager.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/cards/CardItem.h"

namespace RoomKit {

void Touch() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
}

void Warn(std::string_view key) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString(key));
}

void WarnText(const std::string& text) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, text);
}

void WarnFormat(std::string_view key, std::initializer_list<std::string> args) {
  if (UIInform* inform = UIInform::instance()) {
    // Format gets a vector, so the braced arguments are copied into one.
    inform->Single(UIInform::Type_Warn, StringManager::Format(StringManager::FindUIString(key), std::vector<std::string>(args)));
  }
}

void RuleName(engine::Text* text, int32_t match_type) {
  if (text == nullptr) return;
  if (match_type == kPrivateNormal) text->set_text(StringManager::FindUIString("PRIVATE_MATCH_RULE_NORMAL"));
  if (match_type == kPrivateCasual) text->set_text(StringManager::FindUIString("PRIVATE_MATCH_RULE_CASUAL"));
}

void HeroIcon(engine::Image* icon, const CardItem* hero) {
  if (icon == nullptr) return;
  // A missing entry and the random entry, id 0, get the same picture.
  if (hero == nullptr || hero->ref_id == 0) {
    icon->set_sprite(RoomHeroChoice::kRandomSprite);
    return;
  }
  const auto sprite = hero->icon_sprite();
  // A hero whose sprite is missing gets an empty name, not the random picture.
  icon->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

void HeroEdge(UICardHeroEdge* edge, int32_t hero_ref_id) {
  if (edge == nullptr) return;
  const auto row = hero_ref_id != 0 ? UserDataManager::instance().honor_system_manager().GetHeroEdge(hero_ref_id) : nullptr;
  // Setup is called even with null, so the edge learns that the new hero has no frame. The local
  // row keeps the data until the function returns.
  edge->Setup(row.get());
  edge->OnEdgeAnimation();
}

void Picture(engine::Image* image, const std::string& icon) {
  if (image == nullptr) return;
  const auto sprite = IconData::GetSprite(icon);
  image->set_sprite(sprite != nullptr ? sprite->name : icon);
}

void Live(engine::Button* button, bool live) {
  if (button != nullptr) button->set_interactable(live);
}

bool IsLive(const engine::Button* button) { return button != nullptr && button->interactable(); }

}  // namespace RoomKit
