#pragma once
// The turning card inside an item of the rank-up presentation's unlocked
// cards: it lies face down until its "rotate" animation reports the turn
// (event 1: face up, glow on); the last card's end of turn (event 3) hands
// the screen back to the player.

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class UICastleUnlockCard : public engine::Component {
 public:
  // 0 the card's back, 1 its face.
  engine::GameObject* tr_face[2] = {nullptr, nullptr};
  engine::GameObject* tr_effect = nullptr;  // optional
  engine::Animator* animator = nullptr;
  bool is_last_card = false;

  static void RegisterMessages();
  void Awake() override;
  void Init();
  void FlipCard(float start_delay, bool last);
  void OnAnimationProcess(int index);
  bool face_up() const;

 private:
  void Rotate();
};
