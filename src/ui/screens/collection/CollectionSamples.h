#pragma once
// The research tree, the card-pack level popup, the
// castle information and the basic-skill tooltip, built by code for the
// client's scene and tests. Every button is wired to its screen's operation.

namespace engine {
class GameObject;
}

class UICastleInfo;
class UICardInfo;
class UIDeck;
class UIUpgradeComplete;
class UIMatchCardPackInfo;
class UISkillInfo;
class UIUserSkillTree;

namespace CollectionSamples {

struct Screens {
  UIUserSkillTree* research = nullptr;
  UIMatchCardPackInfo* card_pack_levels = nullptr;
  UICastleInfo* castle = nullptr;
  UISkillInfo* skill_tooltip = nullptr;
  UIDeck* deck = nullptr;
  UICardInfo* card_info = nullptr;
  UIUpgradeComplete* upgrade_result = nullptr;
};

// Under `ui_root` (a full-screen rectangle), below its popups, notices and
// locks, not yet registered.
Screens BuildCollectionScreens(engine::GameObject& ui_root);

// The parts alone (research/ResearchSamples.cpp, castle/CastleSamples.cpp).
void BuildResearchScreens(engine::GameObject& ui_root, Screens& screens);
void BuildCastleScreens(engine::GameObject& ui_root, Screens& screens);
// The card collection and the card detail (deck/DeckSamples.cpp,
// detail/CardInfoSamples.cpp).
void BuildDeckScreen(engine::GameObject& ui_root, Screens& screens);
void BuildCardInfoScreen(engine::GameObject& ui_root, Screens& screens);
// The card level-up result popup (result/ResultSamples.cpp).
void BuildUpgradeResultScreen(engine::GameObject& ui_root, Screens& screens);

}  // namespace CollectionSamples
