/*
 * Fills one row with the icon, title and amount range of a gold or card reward. Awake points the
 * row's fields at its own parts, and Setup then writes through those fields; a reward type other
 * than card or gold only makes the row visible.
 */
#include "ui/screens/cardpacks/UIOpenCardPack_Item.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/OwnPart.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/cardpacks/CardPackTexts.h"

namespace {

// A missing sprite yields an empty name, so callers need no null check.
std::string Name(const Others_IconsData_Manager::Sprite& s) { return s != nullptr ? s->name : std::string(); }

// The amount's box: one line centred, the two-line form wider and left-aligned.
void Box(engine::Text& text, bool two_lines, float scale) {
  if (auto* rect = text.gameObject()->GetComponent<engine::RectTransform>()) {
    rect->SetSize((two_lines ? Vector2f{58.322f, 27.2f} : Vector2f{44.8f, 27.2f}) * scale);
  }
  text.set_alignment(two_lines ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter);
}

}  // namespace

void UIOpenCardPack_Item::Awake() {
  engine::GameObject& self = *gameObject();
  txt_title = engine::OwnPart(txt_title, self);
  txt_reward_count = engine::OwnPart(txt_reward_count, self);
  txt_reward_count_second = engine::OwnPart(txt_reward_count_second, self);
  icon_reward = engine::OwnPart(icon_reward, self);
}

void UIOpenCardPack_Item::Setup(int32_t reward_type, int32_t rarity, int min, int max) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const bool card = reward_type == GameConst::RewardType::card;
  const bool gold = reward_type == GameConst::RewardType::gold;
  if (card || gold) {
    if (icon_reward != nullptr && icons != nullptr) {
      // Rarity counts from 1 but the icon index from 0, so rarity 1 asks for icon 0. Gold ignores
      // rarity.
      icon_reward->set_sprite(Name(card ? icons->GetCardIconRarity(rarity - 1) : icons->GetPaymentIcon(10, false)));
    }
    if (txt_title != nullptr) {
      txt_title->set_text(card ? StringManager::GetRarity(rarity) : StringManager::FindUIString("LEAGUE_INFP_GOLD"));
    }
    if (txt_reward_count_second != nullptr) txt_reward_count_second->gameObject()->SetActive(false);
    if (txt_reward_count != nullptr) {
      txt_reward_count->set_text(CardPackTexts::RangeText(reward_type, min, max));
      // Two lines need a maximum above 1000 and, for cards, a real range. Cards 500 to 1500 take
      // two lines and cards 1500 to 1500 one, while gold 1500 to 1500 takes two; a maximum of
      // exactly 1000 stays on one.
      Box(*txt_reward_count, max > 1000 && (gold || min != max), box_scale);
    }
  }
  gameObject()->SetActive(true);
}
