#pragma once
// The challenge hall's next wave on the battle screen: by the orc hall, a
// gauge that fills toward the wave's frame with the seconds left (red with
// the boss mark before a boss wave, orange otherwise), and the flash of the
// hall as it sends a unit. It reads the match's frame and the hall's place
// and writes nothing back.

#include <cstdint>

#include "engine/scene/Object.h"
#include "ui/framework/UISingleton.h"

class BaseActor;

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIWaveCountdown : public UISingleton<UIWaveCountdown> {
 public:
  static constexpr float kFlashSeconds = 0.4f;

  engine::GameObject* countdown_root = nullptr;
  engine::Image* gauge = nullptr;
  engine::Text* txt_seconds = nullptr;
  engine::GameObject* boss_icon = nullptr;
  engine::Image* flash = nullptr;

  // Over the battle canvas, hidden.
  static UIWaveCountdown* Build(engine::GameObject& canvas);

  void InitSingleton() override;
  void PrepareBattle() override;
  void Update() override;

  // Counts down from now to `wave_frame` over the hall.
  void ShowCountdown(const BaseActor& hall, int32_t wave_frame, bool boss);
  // The hall flashes once.
  void Flash(const BaseActor& hall);

  bool boss() const { return boss_; }
  int32_t wave_frame() const { return end_frame_; }

 private:
  void PlaceOver(engine::GameObject& shown, const BaseActor& hall, float above) const;
  void Refresh();

  engine::Ref<BaseActor> hall_;
  int32_t start_frame_ = 0;
  int32_t end_frame_ = 0;
  bool boss_ = false;
  float flash_left_ = 0.0f;
};
