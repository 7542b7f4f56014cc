#pragma once
// A full-screen radial blur around a point of the screen (0..1 on both
// axes), on for a while or faded in and out. It sits on the main camera;
// whatever ends or restarts a battle switches it off.

#include <memory>

#include "engine/rendering/ScreenEffect.h"

namespace engine {
class Texture;
}

class RadialBlur : public engine::ScreenEffect {
 public:
  static constexpr const char* kShaderName = "Image Effects/RadialBlurFilter";

  float SampleDist = 1.0f;
  float SampleStrength = 2.2f;
  float SamplePosX = 0.5f;
  float SamplePosY = 0.5f;
  float in_duration = 0.5f;
  float out_duration = 1.0f;

  void HideRadialBlur();
  void StartRadialBlur(float time, float pos_x, float pos_y);
  void StartRadialBulr_Fade(float pos_x, float pos_y);

  float strength() const { return _cur_strength; }
  float hide_time() const { return _hide_time; }

  void Start() override;
  void Update() override;
  // The filter's inputs, set each frame as well as for each image handed
  // over, so a drawing of the frame reads the strength of that frame.
  void LateUpdate() override { SetInputs(nullptr); }
  void OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                     const std::shared_ptr<engine::RenderTexture>& destination) override;

 private:
  void FadeOut();
  void SetInputs(const engine::Texture* image);

  float _hide_time = 0.0f;
  float _cur_strength = 0.0f;
};
