#pragma once
// A skin cell of the hero skin tab: the skin's icon on its base, both greyed
// while the skin is not owned, the check mark on the worn skin and the new
// mark on an unseen one. The worn skin's cell (or, for a hero the player
// lacks, the basic skin's) becomes the tab's current skin whenever the cell
// is redrawn; a press on the current cell is ignored.
//
// After a purchase the cell plays its purchase effect under the input lock:
// half a second later it is redrawn and the effect shows; the effect's
// event 0 lets the lock go and puts the skin on (an owned hero) or only
// redraws the tab. The wait runs on the application's root, so it goes on
// while the cell is hidden; an effect whose event never comes lets the lock
// go after a few seconds, and the skin is put on once either way.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class SkinInfo;

class UIHeroSkin_Select_Item : public engine::Component {
 public:
  static constexpr float kBuyEffectDelay = 0.5f;
  static constexpr float kBuyEffectTimeout = 3.0f;

  engine::Image* icon_actor = nullptr;
  engine::Image* img_base = nullptr;
  engine::GameObject* tr_new_noti = nullptr;
  engine::GameObject* tr_check = nullptr;
  // Plays its animation when shown; the animation reports to this cell.
  engine::GameObject* tr_buy_effect = nullptr;

  // A copy takes its own parts (copies keep the template's pointers).
  void Awake() override;
  void Setup(SkinInfo* skin);
  SkinInfo* skin_info() const { return _skin_info; }
  int32_t current_skin_state() const { return _current_skin_state; }
  void RefreshState();
  void RefreshNoti();
  void OnBtnClick();
  // The tab calls it once the skin was bought.
  void BuyComplelte();
  void OnAnimationProcess(int index);
  bool buy_pending() const { return _buy_pending; }
  int32_t buy_serial() const { return _buy_serial; }

 private:
  void ShowBuyEffect();

  SkinInfo* _skin_info = nullptr;
  int32_t _current_skin_state = 0;
  // From a purchase until its effect reported (or timed out).
  bool _buy_pending = false;
  int32_t _buy_serial = 0;
};
