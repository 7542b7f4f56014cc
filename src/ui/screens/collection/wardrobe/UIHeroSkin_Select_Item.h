#pragma once
// A skin cell of the hero skin tab: the skin's icon, greyed while not owned,
// its equipped and new marks. It selects itself on the tab when its skin is
// worn, or is the basic skin of a hero the player lacks; a press on the
// selected cell is ignored. A minimal stand-in until the card views bring
// the full cell with its purchase effect.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class SkinInfo;

class UIHeroSkin_Select_Item : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::GameObject* tr_wearing = nullptr;
  engine::GameObject* tr_new_noti = nullptr;

  // A copy takes its own parts (copies keep the template's pointers).
  void Awake() override;
  void Setup(SkinInfo* skin);
  SkinInfo* skin_info() const { return _skin_info; }
  int32_t current_skin_state() const { return _state; }
  void RefreshState();
  void OnBtnClick();
  // After a purchase: redraws, then puts the skin on when the hero is owned.
  void BuyComplelte();

 private:
  SkinInfo* _skin_info = nullptr;
  int32_t _state = 0;
};
