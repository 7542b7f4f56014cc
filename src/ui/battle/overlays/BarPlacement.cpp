#include "ui/battle/overlays/BarPlacement.h"

#include <array>
#include <optional>

#include "engine/scene/Transform.h"

namespace {

struct Pose {
  const engine::Transform* transform = nullptr;
  Vector3f position{};
  float rotation = 0.0f;
  Vector3f scale{};
  friend bool operator==(const Pose&, const Pose&) = default;
};

// The ancestors of the bars, as last compared. Main thread only, as every
// bar is.
class AncestorWatch {
 public:
  // The counter of the ancestors of bars under `parent` over `field`,
  // compared anew at most once a frame; none when `field` is not among
  // them.
  std::optional<uint32_t> Revision(const engine::Transform* parent, const engine::Transform* field, int frame) {
    if (parent != parent_ || field != field_ || frame != frame_) Compare(parent, field, frame);
    if (!through_field_) return std::nullopt;
    return revision_;
  }

 private:
  static constexpr size_t kMaxDepth = 8;

  void Compare(const engine::Transform* parent, const engine::Transform* field, int frame) {
    std::array<Pose, kMaxDepth> now{};
    size_t count = 0;
    bool through = false;
    const engine::Transform* t = parent;
    for (; t != nullptr && count < kMaxDepth; t = t->parent()) {
      now[count++] = {t, t->localPosition(), t->localRotationZ(), t->localScale()};
      through = through || t == field;
    }
    // A chain deeper than kept is never trusted.
    through = through && t == nullptr;
    // Other bars' ancestors count as a move too: a bar never trusts poses
    // it was not compared against.
    if (parent != parent_ || field != field_ || count != count_ || now != poses_ || through != through_field_) {
      ++revision_;
    }
    parent_ = parent;
    field_ = field;
    frame_ = frame;
    poses_ = now;
    count_ = count;
    through_field_ = through;
  }

  const engine::Transform* parent_ = nullptr;
  const engine::Transform* field_ = nullptr;
  int frame_ = -1;
  std::array<Pose, kMaxDepth> poses_{};
  size_t count_ = 0;
  bool through_field_ = false;
  uint32_t revision_ = 0;
};

AncestorWatch& Ancestors() {
  static AncestorWatch watch;
  return watch;
}

}  // namespace

bool BarPlacement::Holds(const engine::Transform& bar, const engine::Transform* field, Vector2f at, int frame) const {
  if (!valid_ || field != field_ || at != at_) return false;
  // Someone else may have moved the bar or hung it elsewhere.
  if (bar.localPosition() != local_ || bar.parent() != parent_) return false;
  return Ancestors().Revision(parent_, field_, frame) == ancestors_revision_;
}

void BarPlacement::Remember(const engine::Transform& bar, const engine::Transform* field, Vector2f at, int frame) {
  const std::optional<uint32_t> ancestors =
      field != nullptr ? Ancestors().Revision(bar.parent(), field, frame) : std::nullopt;
  valid_ = ancestors.has_value();
  if (!valid_) return;
  at_ = at;
  local_ = bar.localPosition();
  field_ = field;
  parent_ = bar.parent();
  ancestors_revision_ = *ancestors;
}
