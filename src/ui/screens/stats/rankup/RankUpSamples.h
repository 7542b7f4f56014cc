#pragma once
// The rank-up presentation and the rookie move-up popup built by code: the
// presentation's timeline (its signals in the order the screen expects),
// its closing animation, and the turning card of the unlocked cards.

namespace engine {
class GameObject;
}
class UIPopupRankUp;
class UIRankUp;

namespace RankUpSamples {

// Seconds from the start of the timeline to its signals.
struct Timing {
  static constexpr float kEnd = 0.3f;        // the closing animation
  static constexpr float kCardShow = 0.25f;  // an unlocked card appearing
  static constexpr float kCardTurn = 0.4f;   // a card turning over
};

// Under `ui_root`, hidden; not yet registered.
UIRankUp* BuildRankUp(engine::GameObject& ui_root);
UIPopupRankUp* BuildPopupRankUp(engine::GameObject& ui_root);

}  // namespace RankUpSamples
