#pragma once
// The unfolded part of a castle skin cell: the castle at every tier in the
// skin and the button that buys it, puts it on or shows it worn.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine
class SkinInfo;
class UIArcodianEffect;
class UISaleItem;

class UICastleSkin_Desc : public engine::Component {
 public:
  static constexpr int kPriceButton = 0;
  static constexpr int kTextButton = 1;

  std::vector<engine::Image*> icon_tier;
  engine::Image* icon_payment = nullptr;
  engine::Text* txt_price = nullptr;
  engine::Text* txt_wearing = nullptr;
  engine::Text* txt_sale_remain_time = nullptr;
  engine::GameObject* tr_btn_root[2] = {nullptr, nullptr};
  engine::GameObject* tr_check = nullptr;
  engine::GameObject* tr_tier3_flag = nullptr;
  engine::Button* btn_confirm = nullptr;
  UISaleItem* sale_item = nullptr;
  UIArcodianEffect* ae = nullptr;  // unfolds and folds the panel (optional)

  // A copy takes its own parts (copies keep the template's pointers).
  void Awake() override;
  void Setup(SkinInfo* skin, int32_t state);
  // Unfolds from folded / folds from where it stands; the panel stays
  // active while it folds.
  // Unfolding again from folded unless `restart` is false (an open panel
  // drawn again stays open).
  void Show(bool restart = true);
  void Hide();
  // Gone at once, with no fold.
  void HideAtOnce();
  // How far the panel is unfolded, 0 to 1.
  float unfolded() const;
  void OnBtnBuy();
  void Update() override;
  bool shown() const;
  const SkinInfo* skin_info() const { return _skin_info; }

 private:
  void DrawButton();
  void DrawSaleLeft();

  SkinInfo* _skin_info = nullptr;
  int32_t _skin_state = 0;
  bool _open = false;
  float _next_update_time = 0.0f;
};
