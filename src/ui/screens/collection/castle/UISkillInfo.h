#pragma once
// The small tooltip of a basic skill's stats next to the button that opened
// it. A touch elsewhere closes it: the first touch-down it receives after
// opening only arms it, the next one closes it.

#include <cstdint>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}

struct CardItem;
class UICardStat;

class UISkillInfo : public UISingleton<UISkillInfo> {
 public:
  static constexpr int set_type_match_skill = 0;
  static constexpr int set_type_hero_skill = 1;

  UICardStat* card_stat = nullptr;
  engine::GameObject* tr_root = nullptr;
  engine::GameObject* tr_target = nullptr;
  bool pick_check = false;

  void InitSingleton() override;
  void Update() override;
  void Setup(const CardItem* card, int set_type, engine::GameObject* target);
  void OnClose();
  void OnTouchEvent(uint32_t type);
  int set_type() const { return _set_type; }

 private:
  void PlaceAtTarget();
  int _set_type = -1;
};
