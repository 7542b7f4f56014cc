#pragma once
// A particle emitter's authored timing, its main module's start colour and
// lifetime, its colour-over-lifetime module and its playback state. Nothing
// is simulated headless: play and stop are counted and the settings kept, so
// effects that retime, turn, tint or fade their particles can be checked.

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "engine/rendering/Gradient.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  // Tints each particle over its life; templates that fade enable it.
  struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;
  };

  // Seconds one emission cycle lasts.
  float duration() const { return duration_; }
  void set_duration(float seconds) { duration_ = seconds; }
  // The constant delay before the first particle, seconds.
  float startDelay() const { return start_delay_; }
  void set_startDelay(float seconds) { start_delay_ = seconds; }
  // Multiplier of the authored start rotation (radians).
  float startRotationMultiplier() const { return start_rotation_multiplier_; }
  void set_startRotationMultiplier(float m) { start_rotation_multiplier_ = m; }
  float simulationSpeed() const { return simulation_speed_; }
  void set_simulationSpeed(float speed) { simulation_speed_ = speed; }
  int maxParticles() const { return max_particles_; }
  void set_maxParticles(int count) { max_particles_ = count; }
  // The colour and the seconds of life each particle is born with.
  Color startColor() const { return start_color_; }
  void set_startColor(Color color) { start_color_ = color; }
  float startLifetime() const { return start_lifetime_; }
  void set_startLifetime(float seconds) { start_lifetime_ = seconds; }
  ColorOverLifetimeModule& colorOverLifetime() { return color_over_lifetime_; }
  const ColorOverLifetimeModule& colorOverLifetime() const { return color_over_lifetime_; }

  void Play() {
    playing_ = true;
    ++play_count_;
  }
  void Stop() {
    playing_ = false;
    ++stop_count_;
  }
  bool isPlaying() const { return playing_; }
  int play_count() const { return play_count_; }
  int stop_count() const { return stop_count_; }

 private:
  float duration_ = 5.0f;
  float start_delay_ = 0.0f;
  float start_rotation_multiplier_ = 1.0f;
  float simulation_speed_ = 1.0f;
  int max_particles_ = 1000;
  Color start_color_{1, 1, 1, 1};
  float start_lifetime_ = 5.0f;
  ColorOverLifetimeModule color_over_lifetime_;
  bool playing_ = true;
  int play_count_ = 0;
  int stop_count_ = 0;
};

}  // namespace engine
