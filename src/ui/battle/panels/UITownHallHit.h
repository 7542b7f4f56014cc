#pragma once
// The screen flash when one of the local side's town halls is hit (never
// for the team match's sub halls, which the match leaves out). The flash's
// animation decides what shows; the code-built scene, which has none,
// fades a red veil out over a third of a second.

#include <cstdint>

#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class UITownHallHit : public UISingleton<UITownHallHit> {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kPeakAlpha = 0.35f;

  // Set in the scene.
  engine::Animator* animator = nullptr;
  engine::Image* flash = nullptr;  // the code-built stand-in's veil

  static UITownHallHit* Build(engine::GameObject& canvas);

  void InitSingleton() override;
  void PrepareBattle() override;
  void Update() override;
  void OnHit();
  int32_t hits() const { return hits_; }

 private:
  float fade_left_ = 0.0f;
  int32_t hits_ = 0;
};
