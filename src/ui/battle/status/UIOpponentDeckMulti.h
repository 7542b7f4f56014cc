#pragma once
// The other team's three decks in a 3v3 match, one view per opponent in
// that team's order. A team with fewer members leaves the spare views
// hidden.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "ui/framework/UIBase.h"

namespace engine {
class GameObject;
}
class MatchBrain;
class UIOpponentDeck;

class UIOpponentDeckMulti : public UIBase {
 public:
  static constexpr int32_t kViews = 3;

  // Set in the scene.
  std::array<UIOpponentDeck*, kViews> arr_opponent_deck{};

  // Three views side by side under a parent.
  static UIOpponentDeckMulti* Build(engine::GameObject& parent, Vector2f at);

  // Binds view i to the other team's i-th brain.
  void InitBattle();
  const std::vector<MatchBrain*>& opponents() const { return list_opponents_; }

 private:
  std::vector<MatchBrain*> list_opponents_;
};
