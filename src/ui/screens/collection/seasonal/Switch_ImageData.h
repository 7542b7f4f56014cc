#pragma once
// Dresses the client for a seasonal event: after each login it asks the
// remote configuration whether the Christmas event is on and applies one
// set (the normal one otherwise): replacement sprites for interface images
// and scene sprites, the set's effect objects, the lobby castle and search
// backdrops, and the lobby, battle and sudden-death music.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class AudioClip;
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace engine

class Switch_ImageData : public UISingleton<Switch_ImageData> {
 public:
  static constexpr int Normal = 0;
  static constexpr int Xmas = 1;

  struct ChangeImage {
    std::string set_image;
    engine::Image* target_object = nullptr;
    void SetDatas() const;
  };
  struct ChangeSpriteRenderer {
    std::string set_sprite;
    engine::SpriteRenderer* target_objects = nullptr;
    void SetDatas();
  };
  struct ChangeSpriteRenderer_ToArray {
    std::string set_sprite;
    std::vector<engine::SpriteRenderer*> target_objects;
    void SetDatas() const;
  };
  using Clip = std::shared_ptr<engine::AudioClip>;
  struct EventIndex {
    std::string name;
    std::vector<ChangeImage> chagne_images;
    std::vector<ChangeSpriteRenderer> change_sprite_renderer;
    std::vector<ChangeSpriteRenderer_ToArray> change_sprite_toArray;
    std::vector<engine::GameObject*> event_effects;
    std::vector<Clip> bgm_ui;
    std::vector<Clip> bgm_battle;
    std::vector<Clip> bgm_sudden_death;
  };

  // What the set reaches elsewhere: the lobby castle's backdrop and flag,
  // the search screen's backdrop and its first backdrop sprite (none until
  // those screens set them); and the event flag (the remote configuration's
  // by default).
  struct Hooks {
    std::function<void(int)> castle_background;
    std::function<void(int)> search_background;
    std::function<void()> castle_flag_animation;
    std::function<engine::SpriteRenderer*()> search_backdrop_sprite;
    std::function<bool()> xmas_enabled;
  };
  static Hooks& hooks();

  std::vector<EventIndex> event_index;

  void InitUserData() override;
  void CheckEvent(const std::string& event_id, std::vector<int>& list_index) const;
  void SetChangeDatas(const std::vector<int>& list_index, bool fadeout);
  void ChangeData(int index);
};
