#pragma once
// One icon of the player-icon gallery: its frame and image, grey when the
// shown player lacks it; on the player's own gallery an owned icon can be
// picked as the displayed one.

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class RefHonorPlayerIcon;

class UIHonorShop_Item : public engine::Component {
 public:
  engine::Image* item_base = nullptr;
  engine::Image* icon_honor = nullptr;
  engine::Button* btn_mounting_icon = nullptr;

  void Setup(RefHonorPlayerIcon* icon, bool is_my);
  void CheckPossession();
  void CheckPossession_Others();
  void OnBtnClick();

  RefHonorPlayerIcon* ref_icon() const { return _ref_icon; }
  bool greyed() const { return greyed_; }

 private:
  void Link();
  void SetGrey(bool grey);

  RefHonorPlayerIcon* _ref_icon = nullptr;
  bool greyed_ = false;
};
