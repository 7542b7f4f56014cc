#include "ui/battle/carddeck/UICardDeck_Upgrade.h"

#include <string>

#include "actors/buildings/TownHall.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "ui/battle/BattleHand.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"

namespace {

MatchBrain* Player() {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr ? match->player() : nullptr;
}

}  // namespace

void UICardDeck_Upgrade::OnClick() {
  MatchBrain* player = Player();
  if (player == nullptr || !shown_available_) return;
  // The tutorial lets the button work only at some of its steps.
  const int32_t lock = BattleHand::current().GetTutorialLockLevel();
  if (lock != 0 && lock != 1 && lock != 5) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  player->TryTownHallUpgrade();
}

void UICardDeck_Upgrade::Update() {
  const MatchBrain* player = Player();
  if (player == nullptr) return;
  const bool top = player->tier() >= kTopTier;
  const int32_t cost = top ? 0 : player->GetTownHallUpgradeCost();
  const auto* hall = dynamic_cast<const TownHall*>(player->town_hall_actor());
  const bool available = !top && (hall == nullptr || !hall->is_upgrading()) &&
                         player->Check_UpgradeTownHall_UnlockCondition() && player->mana() >= static_cast<float>(cost);
  if (cost != shown_cost_ && txt_cost != nullptr) {
    shown_cost_ = cost;
    txt_cost->set_text(top ? "-" : std::to_string(cost));
  }
  if (available != shown_available_ && face != nullptr) {
    face->set_color(available ? UICardDeck_Item::kAvailable : UICardDeck_Item::kUnderGauge);
    face->set_materialName(available ? std::string() : UICardDeck_Item::GreyBright());
  }
  shown_available_ = available;
}
