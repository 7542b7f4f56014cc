#pragma once
// One emoticon of the wardrobe's catalogue list: its picture and, with
// controls, its price button (not owned), its equip button (owned) or its
// equipped mark. A minimal stand-in until the battle's emoticon widgets
// bring the full item with its animations.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class EmoticonInfo;

class UIEmotion_Select_Item : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::Button* btn_buy = nullptr;
  engine::Image* icon_payment = nullptr;
  engine::Text* txt_price = nullptr;
  engine::Button* btn_equip = nullptr;
  engine::GameObject* tr_equipped = nullptr;

  // A copy takes its own parts and presses.
  void Awake() override;
  // False (and hidden) without an entry.
  bool Setup(EmoticonInfo* info, bool controls);
  void RefreshControls();
  void OnBtnBuy();
  void OnBtnEquip();
  EmoticonInfo* emoticon_info() const { return _info; }
  int32_t state() const { return _state; }

 private:
  EmoticonInfo* _info = nullptr;
  int32_t _state = 0;
  bool _controls = false;
};

// A row of the catalogue list: two items, filled by the emoticon tab.
class UIEmotion_Select_Row : public engine::Component {
 public:
  UIEmotion_Select_Item* items[2] = {nullptr, nullptr};

  static void RegisterMessages();
  void Awake() override;
  void ScrollCellIndex(int idx);
};
