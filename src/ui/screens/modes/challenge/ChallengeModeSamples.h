#pragma once
// The challenge screens built by code: the entry screen with its boss,
// price, season, best time, top rankers and gauge place; the seven-slot
// draft with its choice cards, effects and animations; the ranking list with
// its rows that unfold into the ranker's deck.

namespace engine {
class GameObject;
}
class UIChallengeModeInfo;
class UIChellengeModeRank;
class UISelectCardDeck;

namespace ChallengeModeSamples {

struct Screens {
  UIChallengeModeInfo* info = nullptr;
  UISelectCardDeck* draft = nullptr;
  UIChellengeModeRank* rank = nullptr;
};

// Under `ui_root`, below its popups, notices and locks; not yet registered.
Screens Build(engine::GameObject& ui_root);

}  // namespace ChallengeModeSamples
