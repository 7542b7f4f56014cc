#pragma once
// One cell of the castle skin list: the castle at tier 2 in the skin, its
// name and description, the worn and new marks and the sale badge, and the
// description panel it unfolds. An unowned skin on sale re-checks its sale
// window every second and is redrawn at its next price once it closes.

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class LayoutElement;
class Text;
}  // namespace engine
class SkinInfo;
class UICastleSkin_Desc;
class UISaleItem;

class UICastleSkin_Slot : public engine::Component {
 public:
  using Fill = std::function<void(int, UICastleSkin_Slot*)>;

  engine::Image* icon_skin = nullptr;
  engine::Text* txt_skin_name = nullptr;
  engine::Text* txt_skin_desc = nullptr;
  engine::GameObject* tr_wearing = nullptr;
  engine::GameObject* tr_new_noti = nullptr;
  engine::GameObject* tr_buy_effect = nullptr;
  UICastleSkin_Desc* item_desc = nullptr;
  UISaleItem* sale_item = nullptr;
  // The part that stays at the cell's top as it unfolds (layout).
  engine::GameObject* tr_head = nullptr;
  // The cell's height folded and unfolded.
  float folded_height = 0.0f;
  float unfolded_height = 0.0f;

  // A copy takes its own parts (copies keep the template's pointers).
  void Awake() override;
  static void SetFunc(Fill fill);
  static void RegisterMessages();
  void ScrollCellIndex(int idx);
  void Setup(SkinInfo* skin);
  void ShowDesc();
  void HideDesc();
  void HideDescAtOnce();
  void BuyComplete();
  void OnAnimationProcess(int index);
  void OnBtnClick();
  void Update() override;

  SkinInfo* skin_info() const { return _skin_info; }
  int32_t skin_state() const { return _skin_state; }
  int list_index() const { return _list_index; }

 private:
  void RefreshState();
  void CheckTime();
  void SetHeight(float height);
  void FollowDesc();

  SkinInfo* _skin_info = nullptr;
  int32_t _skin_state = 0;
  float _next_update_time = 0.0f;
  float _buy_effect_deadline = 0.0f;
  // How far the head and the panel are moved up from their folded places.
  float _shift = 0.0f;
  int _list_index = -1;
};
