/*
 * A three-state machine stepped once per frame: Start displaces the object from its rest position
 * by noise, Back returns it there and Stop leaves it alone. The public start calls store the blur
 * flag and end time first, then enter Start through _StartShake, which records the rest position.
 */
#include "ui/framework/effects/Shake.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ScreenEffect.h"
#include "ui/framework/effects/NoiseGen.h"

void Shake::StartShake(bool m_blur) {
  _motion_blur = m_blur;
  // 0 means no time limit: Update skips its end check and the shake runs until StopShake.
  shake_end_time = 0.0f;
  _StartShake(Shake_State::Start);
}

void Shake::StartShakeTime(float shake_time, bool m_blur) {
  _motion_blur = m_blur;
  shake_end_time = engine().time().time() + shake_time;
  _StartShake(Shake_State::Start);
}

void Shake::StopShake() { _StartShake(Shake_State::Back); }

void Shake::_StartShake(Shake_State ss) {
  // A start during a running shake ends here, so the displaced position is not recorded as the
  // rest position; the caller's new end time still counts.
  if (ss == _shake_state) return;
  _shake_state = ss;
  if (ss == Shake_State::Start) ori_pos = transform().position();
  if (_motion_blur) SwitchMotionBlur(true);
}

void Shake::SwitchMotionBlur(bool on) const {
  engine::Camera* camera = engine::Camera::main(engine());
  if (camera == nullptr) return;
  if (auto* blur = camera->gameObject()->GetComponent<engine::MotionBlur>()) blur->set_enabled(on);
}

void Shake::Update() {
  switch (_shake_state) {
    case Shake_State::Start: {
      const float now = engine().time().time();
      const Vector2f offset = NoiseGen::Shake2D(amplitude, frequency, octaves, persistance, lacunarity,
                                                burstFrequency, burstContrast, now);
      _shake_pos = {offset.x, offset.y, 0.0f};
      transform().SetPosition(ori_pos + _shake_pos);
      // From 1.0 the amplitude reaches about 0 after 25 frames; the test stops the decrease once
      // it is negative.
      if (amplitude >= 0.0f) amplitude -= 0.04f;
      if (shake_end_time != 0.0f && shake_end_time < now) {
        // The object stays displaced for this frame; the Back case restores it on the next update.
        _StartShake(Shake_State::Back);
        amplitude = 2.0f;
      }
      break;
    }
    case Shake_State::Back:
      transform().SetPosition(ori_pos);
      if (transform().position() == ori_pos) {
        _shake_state = Shake_State::Stop;
        if (_motion_blur) {
          SwitchMotionBlur(false);
          _motion_blur = false;
        }
      }
      break;
    case Shake_State::Stop:
      break;
  }
}
