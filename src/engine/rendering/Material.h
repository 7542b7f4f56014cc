#pragma once
// A material: a shader by name and the shader properties set on it by
// property id (`RenderIds::PropertyToID`). The headless build draws nothing;
// the values are kept for the code and tests that read them. A copy is a new
// material with its own instance id and the same shader and properties.
// Main thread only.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/NameHash.h"
#include "engine/rendering/Shader.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class Texture;

class Material {
 public:
  explicit Material(std::string shader_name) : instance_id_(NextId()), shader_name_(std::move(shader_name)) {}
  Material(const Material& other)
      : instance_id_(NextId()), shader_name_(other.shader_name_), properties_(other.properties_) {}
  Material& operator=(const Material&) = delete;

  int GetInstanceID() const { return instance_id_; }

  const std::string& shader_name() const { return shader_name_; }
  // The material's shader; the same handle for the same name.
  const Shader* shader() const { return Shader::Find(shader_name_); }
  void set_shader(const Shader* shader) {
    if (shader != nullptr) shader_name_ = shader->name();
  }

  void SetTexture(int32_t id, const Texture* texture) { Slot(id).texture = texture; }
  void SetVector(int32_t id, Vector4f value) { Slot(id).vector = value; }
  void SetFloat(int32_t id, float value) { Slot(id).vector = {value, 0, 0, 0}; }
  // The value set under the id; none or zero when unset.
  float GetFloat(int32_t id) const { return GetVector(id).x; }
  const Texture* GetTexture(int32_t id) const { return Find(id) != nullptr ? Find(id)->texture : nullptr; }
  Vector4f GetVector(int32_t id) const { return Find(id) != nullptr ? Find(id)->vector : Vector4f{}; }
  bool HasProperty(int32_t id) const { return Find(id) != nullptr; }
  // Where a texture property's coordinates start, by the property's name
  // ("_MainTex"); (0, 0) when never set. Scrolling effects set it each frame.
  void SetTextureOffset(std::string_view name, Vector2f offset) { Slot(NameHash(name)).offset = offset; }
  Vector2f GetTextureOffset(std::string_view name) const {
    const Property* p = Find(NameHash(name));
    return p != nullptr ? p->offset : Vector2f{};
  }

 private:
  struct Property {
    int32_t id = 0;
    const Texture* texture = nullptr;
    Vector4f vector{};
    Vector2f offset{};
  };
  static int NextId() {
    static std::atomic<int> next{1};
    return next.fetch_add(1);
  }
  const Property* Find(int32_t id) const {
    for (const Property& p : properties_) {
      if (p.id == id) return &p;
    }
    return nullptr;
  }
  Property& Slot(int32_t id) {
    for (Property& p : properties_) {
      if (p.id == id) return p;
    }
    properties_.push_back(Property{id, nullptr, {}, {}});
    return properties_.back();
  }

  int instance_id_;
  std::string shader_name_;
  std::vector<Property> properties_;
};

}  // namespace engine
