#pragma once
// The dimmed, blurred picture of the game behind a popup or a full screen:
// a snapshot at half the screen's resolution, blurred in two passes of the
// blur material, kept in one render texture per background and reused by
// later snapshots (also when the screen size changed since). Hiding the
// background releases the snapshot unless it is kept (`SetDontDisable`) or
// is the texture being drawn into at that moment.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/rendering/RenderTexture.h"

namespace engine {
class GameObject;
class Material;
class RawImage;
}  // namespace engine

class UIBlurredBackground : public engine::Component {
 public:
  static constexpr int kBlurPassA = 2;
  static constexpr int kBlurPassB = 3;
  static constexpr float kDim = 0.6f;

  std::shared_ptr<engine::Material> material;
  // An interface branch the snapshot takes in besides the world camera's
  // view (the lobby castle is laid out on the interface), or none.
  engine::Ref<engine::GameObject> shown_interface;

  void SnapScreen();
  void OnDisable() override;
  void SetDontDisable() { _dont_disable = true; }
  void SetDisable() { _dont_disable = false; }
  void RefreshColor();
  const std::shared_ptr<engine::RenderTexture>& screen_textue_backup() const { return screen_texture; }
  // Forgets the snapshot without releasing it.
  void set_screen_textue_backup(std::shared_ptr<engine::RenderTexture> texture) {
    screen_texture = std::move(texture);
  }

 private:
  engine::RawImage* Raw();

  std::shared_ptr<engine::RenderTexture> screen_texture;
  bool _dont_disable = false;
};
