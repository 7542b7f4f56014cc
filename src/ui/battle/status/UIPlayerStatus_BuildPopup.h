#pragma once
// A small copy of the player's mana and population, on the unlock board:
// the board lies over the player's panel, and what a card costs is read
// against these two. It redraws only when the player's or the deck's change
// counter moved since it last drew, so it catches up when the board opens.

#include <cstdint>

#include "ui/framework/UISingleton.h"

class MatchBrain;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UIPlayerStatus_BuildPopup : public UISingleton<UIPlayerStatus_BuildPopup> {
 public:
  // Set in the scene.
  engine::Text* txt_mana = nullptr;
  engine::GameObject* txt_boost = nullptr;
  engine::Text* txt_population = nullptr;
  // Shown while the population stands at its limit.
  engine::GameObject* txt_population_max = nullptr;

  void PrepareBattle() override;
  void Update() override;

  // The copy, at the bottom left inside `board` (the unlock board's root).
  static UIPlayerStatus_BuildPopup* Build(engine::GameObject& board);

 private:
  MatchBrain* player_ = nullptr;
  int32_t brain_revision_ = -1;
  int32_t population_revision_ = -1;
};
