/*
 * Finds the transforms the tutorial points at on lobby screens and answers the director's
 * yes-or-no questions about them. Find maps a target type to one element, going from a screen's
 * instance down to it with null checks on the way, and Ask does the same by name. Nothing is kept
 * between calls, so a result describes the screens at that moment and has to be fetched again once
 * they change.
 */
#include "app/assembly/tutorial/TutorialLobbyTargets.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"
#include "ui/screens/cardpacks/UICardPack_Item.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/reward/UIWinnerCardpack.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_Desc.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/lobby/badges/CastleBadges.h"
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"

namespace TutorialLobbyTargets {
namespace {

using T = TutorialSubStep::TargeType;

// The two overloads let a lookup end with an element that may be null: null stays null, anything
// else gives its transform.
engine::Transform* Of(const engine::Component* c) { return c != nullptr ? &c->transform() : nullptr; }
engine::Transform* Of(engine::GameObject* o) { return o != nullptr ? &o->transform() : nullptr; }
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// The open button's target and the FirstSlotInfoShown question both come through here, so they
// speak of the same slot.
UIMatchReward_Item* FirstRewardSlot() {
  const UIWinnerCardpack* packs = UIWinnerCardpack::instance();
  return packs != nullptr ? packs->reward_slot[0] : nullptr;
}

// The reveal's first card still face down among those shown.
engine::Transform* UnturnedCard() {
  const UIOpenCardPack* reveal = UIOpenCardPack::instance();
  if (reveal == nullptr) return nullptr;
  // Hidden and turned cards are skipped in list order: with the first card turned and the second
  // face down, the second is the target. Repeated searches thus move on as cards are turned, until
  // null.
  for (const UICardPack_Item* card : reveal->ListCardPack()) {
    if (Shown(card) && card->FlipState() == UICardPack_Item::kFaceDown) return Of(card);
  }
  return nullptr;
}

engine::Transform* DeckUpgradeButton() {
  const UIDeck* deck = UIDeck::instance();
  const UIDeck_Desc* desc = deck != nullptr ? deck->Current_desc() : nullptr;
  // A missing deck screen and a missing description end in the same log line.
  if (desc == nullptr) {
    engine::LogError("deck_desc is null!");
    return nullptr;
  }
  return Of(desc->btn_upgrade);
}

engine::Transform* QuestDetailButton() {
  const UIQuestInfoDetail_2* detail = UIQuestInfoDetail_2::instance();
  if (detail == nullptr) return nullptr;
  // The reward button wins while it is visible; otherwise the OK button is the target.
  return Shown(detail->btn_reward) ? Of(detail->btn_reward) : Of(detail->btn_ok);
}

}  // namespace

engine::Transform* Find(TutorialSubStep::TargeType type, const TutorialSubStep& step) {
  switch (type) {
    case T::CardpackBase: {
      const UIMainBattle* battle = UIMainBattle::instance();
      const MainBattle_UserInfo* user = battle != nullptr ? battle->mainbattle_userinfo : nullptr;
      return user != nullptr ? Of(user->btn_winner_pack) : nullptr;
    }
    case T::WinnerCardPack_OpenButton: {
      const UIMatchReward_Item* slot = FirstRewardSlot();
      return slot != nullptr ? Of(slot->btn_open) : nullptr;
    }
    case T::OpenCardPackItem: return UnturnedCard();
    case T::Button_CardDeckOpen: {
      const UIMenu_Button_CastleLeft* left = UIMenu_Button_CastleLeft::instance();
      return left != nullptr ? Of(left->btn_pivot) : nullptr;
    }
    case T::UIDeck_Card: {
      const UIDeck* deck = UIDeck::instance();
      return deck != nullptr ? Of(deck->FindSlotItem(step.str_id)) : nullptr;
    }
    case T::UpgradeButton_UIDeck: return DeckUpgradeButton();
    case T::UpgradeButton_UpgradeInfo: {
      const UICardInfo* info = UICardInfo::instance();
      return info != nullptr ? Of(info->btn_upgrade) : nullptr;
    }
    case T::QuestSlot: {
      const MainBattle_Milestone* road = MainBattle_Milestone::instance();
      return road != nullptr ? Of(road->btn_tutorial_target) : nullptr;
    }
    case T::QuestOKButton: return QuestDetailButton();
    default: return nullptr;
  }
}

// None tells the caller that the name is unknown here and lets it ask the registry; 0 is a real
// answer.
std::optional<int> Ask(std::string_view name) {
  if (name == "MainBattle_Milestone.HasTutorialTarget") {
    const MainBattle_Milestone* road = MainBattle_Milestone::instance();
    return road != nullptr && road->btn_tutorial_target != nullptr ? 1 : 0;
  }
  if (name == "UIWinnerCardpack.FirstSlotInfoShown") {
    const UIMatchReward_Item* slot = FirstRewardSlot();
    return slot != nullptr && slot->tr_info != nullptr && slot->tr_info->activeInHierarchy() ? 1 : 0;
  }
  if (name == "UIMainBattle.InPlace") {
    // The page slides in from the side; it is in place near its rest.
    const UIMainBattle* battle = UIMainBattle::instance();
    // Only the upper side is bounded: 100 and any negative x count as in place, 100.5 does not.
    return battle != nullptr && battle->transform().localPosition().x <= 100.0f ? 1 : 0;
  }
  return std::nullopt;
}

}  // namespace TutorialLobbyTargets
