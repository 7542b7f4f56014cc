#pragma once
// Plays every particle system of an effect (and of its children) at one
// authored speed, set when the effect starts.

#include "engine/scene/Component.h"

class Effect_PlaybackSpeed : public engine::Component {
 public:
  float speed = 1.0f;

  void Start() override;
};
