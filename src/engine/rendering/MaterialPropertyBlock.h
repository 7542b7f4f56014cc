#pragma once
// Per-renderer overrides of material properties (a colour, a texture, a
// float, a vector) by property id, without touching the shared material. A renderer
// copies a block in and out (Renderer::GetPropertyBlock/SetPropertyBlock).
// Entries keep the order they were first set in; Clear keeps the capacity,
// so a block reused every frame stops allocating once warm.

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "foundation/maths/FloatVector.h"

namespace engine {

class Texture;

class MaterialPropertyBlock {
 public:
  void Clear() { entries_.clear(); }
  bool isEmpty() const { return entries_.empty(); }

  void SetColor(int32_t id, Color color) { Slot(id).color = color; }
  void SetTexture(int32_t id, const Texture* texture) { Slot(id).texture = texture; }
  void SetFloat(int32_t id, float value) { Slot(id).value = value; }
  void SetVector(int32_t id, Vector4f vector) { Slot(id).vector = vector; }

  // The value set under the id, or the default (black, none, 0) when unset.
  Color GetColor(int32_t id) const { return Find(id) != nullptr ? Find(id)->color : Color{}; }
  const Texture* GetTexture(int32_t id) const { return Find(id) != nullptr ? Find(id)->texture : nullptr; }
  float GetFloat(int32_t id) const { return Find(id) != nullptr ? Find(id)->value : 0.0f; }
  Vector4f GetVector(int32_t id) const { return Find(id) != nullptr ? Find(id)->vector : Vector4f{}; }
  bool Has(int32_t id) const { return Find(id) != nullptr; }

  // Copies the entries into `other`, reusing its storage.
  void CopyTo(MaterialPropertyBlock& other) const { other.entries_.assign(entries_.begin(), entries_.end()); }

 private:
  struct Entry {
    int32_t id = 0;
    Color color{};
    const Texture* texture = nullptr;
    float value = 0.0f;
    Vector4f vector{};
  };
  const Entry* Find(int32_t id) const {
    for (const Entry& e : entries_) {
      if (e.id == id) return &e;
    }
    return nullptr;
  }
  Entry& Slot(int32_t id) {
    for (Entry& e : entries_) {
      if (e.id == id) return e;
    }
    entries_.push_back(Entry{id, {}, nullptr, 0.0f, {}});
    return entries_.back();
  }
  std::vector<Entry> entries_;
};

}  // namespace engine
