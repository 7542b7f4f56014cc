#pragma once
// Jitters its object around a rest position with layered noise on game
// time, for a while or until stopped, optionally with the main camera's
// motion blur on meanwhile. The offset shrinks by 0.04 each frame, so the
// decay follows the frame rate; after a timed shake the amplitude is 2 for
// every later one.

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

class Shake : public engine::Component {
 public:
  enum class Shake_State { Stop = 0, Start = 1, Back = 2 };

  float amplitude = 1.0f;
  float frequency = 0.98f;
  int octaves = 2;
  float persistance = 0.2f;
  float lacunarity = 20.0f;
  float burstFrequency = 0.5f;
  int burstContrast = 2;

  void StartShake(bool m_blur);
  void StartShakeTime(float shake_time, bool m_blur);
  void StopShake();
  void SetBackPosition(Vector3f pos) { ori_pos = pos; }

  Shake_State shake_state() const { return _shake_state; }
  Vector3f rest_position() const { return ori_pos; }
  bool motion_blur() const { return _motion_blur; }

  void Update() override;

 private:
  void _StartShake(Shake_State ss);
  void SwitchMotionBlur(bool on) const;

  Shake_State _shake_state = Shake_State::Stop;
  Vector3f ori_pos{};
  float shake_end_time = 0.0f;
  Vector3f _shake_pos{};
  bool _motion_blur = false;
};
