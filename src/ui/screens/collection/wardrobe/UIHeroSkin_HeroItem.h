#pragma once
// A hero icon of the hero skin tab: the hero's current skin icon, greyed
// while the hero is not owned; the sale badge of a discounted skin the
// player lacks, else the mark of a new skin on an owned hero.

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class RefActor;
class UISaleItem;

class UIHeroSkin_HeroItem : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::Button* button = nullptr;
  engine::GameObject* tr_new_noti = nullptr;
  UISaleItem* sale_item = nullptr;

  // A copy takes its own parts (copies keep the template's pointers).
  void Awake() override;
  void Setup(const RefActor& hero, std::function<void()> on_press);
  void SetupSkinNoti();
  void RefreshIcon();
  int32_t ref_id() const { return _ref_id; }
  bool owned() const { return _owned; }

 private:
  int32_t _ref_id = 0;
  bool _owned = false;
};
