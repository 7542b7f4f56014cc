#pragma once
// A name-and-description board pointing at a target on screen (a card of
// the practice screen, a hero skill of the hero change screen), pushed
// sideways to stay inside its bounding area. Opened without the pick
// check, it survives the touch that opened it and closes at the next one.

#include <cstdint>

#include "ui/framework/UISingleton.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine
struct CardItem;

class UIActorTooltip : public UISingleton<UIActorTooltip> {
 public:
  static constexpr uint32_t kTouchBegan = 1;

  // Set in the scene.
  engine::RectTransform* tr_bound = nullptr;
  engine::RectTransform* tr_base = nullptr;
  engine::Transform* tr_pivot = nullptr;
  engine::Text* txt_levelname = nullptr;
  engine::Text* txt_desc = nullptr;

  // The board, hidden, with its bound filling `canvas`.
  static UIActorTooltip* Build(engine::GameObject& canvas);

  void InitSingleton() override;
  void Setup(const CardItem& card, engine::Transform* target, bool set_pick_check);
  void SetupSkill(int32_t actor_id, engine::Transform* target, bool set_pick_check);
  void AlignBoard();
  void OnClose();
  void OnTouchEvent(uint32_t type);

  engine::Transform* tr_target() const { return tr_target_; }
  bool pick_check() const { return pick_check_; }
  void set_pick_check(bool b) { pick_check_ = b; }

 private:
  engine::Transform* tr_target_ = nullptr;
  bool pick_check_ = false;
};
