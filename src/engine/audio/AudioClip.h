#pragma once
// A sound asset: its name and length. Clips are shared by the templates
// and sources that refer to them; nothing is decoded or heard headless.

#include <string>

#include "engine/scene/Object.h"

namespace engine {

class AudioClip : public Object {
 public:
  AudioClip() = default;
  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds

 private:
  std::string name_;
  float length_ = 0.0f;
};

}  // namespace engine
