#pragma once
// An icon of the story screen's hero strip: the world map (id 0) or a hero,
// in colour with its button on for an owned hero, grey and off otherwise,
// with a badge counting the hero's unseen story clears.

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class RefActor;

class UIStory_HeroIcon : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::Button* button = nullptr;
  engine::GameObject* tr_story_noti = nullptr;
  engine::Text* txt_story_noti = nullptr;  // may be absent
  int ref_id = 0;

  void Awake() override;
  void Setup(const RefActor& ref_actor);
  void SetupWorldMap(const std::string& sprite);
  // Replaces the button's handlers.
  void SetHandler(std::function<void()> click_handler);
  void SetIconGrayscale(bool gray_scale);
  void ActiveBtn(bool active);
  // `active`: the badge takes `clear_count`; otherwise it drops by one.
  void NotiActive(bool active, int clear_count);
  int story_noti_count() const { return _story_noti_count; }

 private:
  int _story_noti_count = 0;
};
