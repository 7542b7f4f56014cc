#include "ui/framework/effects/RadialBlur.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/RenderIds.h"
#include "engine/time/Time.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "engine/tween/Tween.h"

// The filter is looked up before the base's checks: the blur is first
// enabled by a start operation, and a check without the shader would switch
// that first blur off again at once.
void RadialBlur::Start() {
  shader = engine::Shader::Find(kShaderName);
  ScreenEffect::Start();
  _cur_strength = SampleStrength;
}

void RadialBlur::HideRadialBlur() {
  set_enabled(false);
  _hide_time = 0.0f;
}

void RadialBlur::StartRadialBlur(float time, float pos_x, float pos_y) {
  set_enabled(true);
  SamplePosX = pos_x;
  SamplePosY = pos_y;
  _cur_strength = SampleStrength;
  _hide_time = engine().time().time() + time;
}

// The fade's turns happen when each tween delivers its final value, which
// the tween runner delivers exactly on its last update; the turn is taken in
// the completion so that the next tween starts outside the running update.
void RadialBlur::StartRadialBulr_Fade(float pos_x, float pos_y) {
  set_enabled(true);
  SamplePosX = pos_x;
  SamplePosY = pos_y;
  engine::Tweens::value(*gameObject(), 0.0f, SampleStrength, in_duration)
      .setOnUpdate([this](float v) { _cur_strength = v; })
      .setOnComplete([this] {
        engine::Tweens::cancel(*gameObject());
        FadeOut();
      });
}

void RadialBlur::FadeOut() {
  engine::Tweens::value(*gameObject(), SampleStrength, 0.0f, out_duration)
      .setOnUpdate([this](float v) { _cur_strength = v; })
      .setOnComplete([this] {
        engine::Tweens::cancel(*gameObject());
        set_enabled(false);
      });
}

void RadialBlur::Update() {
  if (_hide_time != 0.0f && _hide_time < engine().time().time()) {
    set_enabled(false);
    _hide_time = 0.0f;
  }
}

void RadialBlur::SetInputs(const engine::Texture* image) {
  engine::Material* m = material();
  if (m == nullptr) return;
  using engine::RenderIds;
  if (image != nullptr) m->SetTexture(RenderIds::PropertyToID("_MainTex"), image);
  m->SetFloat(RenderIds::PropertyToID("_SampleDist"), SampleDist);
  m->SetFloat(RenderIds::PropertyToID("_SampleStrength"), _cur_strength);
  m->SetFloat(RenderIds::PropertyToID("_SamplePosX"), SamplePosX);
  m->SetFloat(RenderIds::PropertyToID("_SamplePosY"), SamplePosY);
}

void RadialBlur::OnRenderImage(const std::shared_ptr<engine::RenderTexture>& source,
                               const std::shared_ptr<engine::RenderTexture>& destination) {
  engine::Material* m = material();
  if (m == nullptr) return;
  SetInputs(source.get());
  engine::RenderTextures::BlitPass(source, destination, m, 0);
}
