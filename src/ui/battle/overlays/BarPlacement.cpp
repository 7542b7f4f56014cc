#include "ui/battle/overlays/BarPlacement.h"

#include <array>
#include <bit>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// The parent's transform, read in place: every bar asks for its chain.
const engine::Transform* Up(const engine::Transform& t) {
  const engine::GameObject* up = t.gameObject()->parent();
  return up != nullptr ? &up->transform() : nullptr;
}

// A transform and its local values, bit for bit (a bar under ancestors
// that differ in any bit is put anew).
struct Pose {
  const engine::Transform* transform = nullptr;
  std::array<uint32_t, 7> bits{};

  static Pose Of(const engine::Transform& t) {
    const Vector3f p = t.localPosition();
    const Vector3f s = t.localScale();
    return {&t,
            {std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y), std::bit_cast<uint32_t>(p.z),
             std::bit_cast<uint32_t>(t.localRotationZ()), std::bit_cast<uint32_t>(s.x), std::bit_cast<uint32_t>(s.y),
             std::bit_cast<uint32_t>(s.z)}};
  }
  // Not zero when `t` is another transform or holds other values; without a
  // branch per value, as every bar compares every ancestor.
  uint32_t Diff(const engine::Transform& t) const {
    const Vector3f p = t.localPosition();
    const Vector3f s = t.localScale();
    return (std::bit_cast<uint32_t>(p.x) ^ bits[0]) | (std::bit_cast<uint32_t>(p.y) ^ bits[1]) |
           (std::bit_cast<uint32_t>(p.z) ^ bits[2]) | (std::bit_cast<uint32_t>(t.localRotationZ()) ^ bits[3]) |
           (std::bit_cast<uint32_t>(s.x) ^ bits[4]) | (std::bit_cast<uint32_t>(s.y) ^ bits[5]) |
           (std::bit_cast<uint32_t>(s.z) ^ bits[6]) | static_cast<uint32_t>(&t != transform);
  }
};

// The layers between the bars and their battlefield, as last compared.
// Main thread only, as every bar is.
class AncestorWatch {
 public:
  // The counter of the layers between `parent` (included) and `field`
  // (excluded), after comparing them with the poses last seen: it moves
  // whenever they differ (another chain counts as a difference too), so a
  // bar placed at some count stands where it was put for as long as the
  // count stays. None when `field` is not among them.
  std::optional<uint32_t> Revision(const engine::Transform* parent, const engine::Transform* field) {
    if (!Same(parent, field)) Take(parent, field);
    if (!through_field_) return std::nullopt;
    return revision_;
  }

 private:
  static constexpr size_t kMaxDepth = 8;

  // Whether the layers above `parent` up to `field` are the ones last
  // taken, pose for pose.
  bool Same(const engine::Transform* parent, const engine::Transform* field) const {
    // An untrusted chain is taken anew (and stays untrusted while it lasts).
    if (parent != parent_ || field != field_ || !through_field_) return false;
    // Up the objects (each holds its transform) rather than the
    // transforms: one read a step.
    const engine::GameObject* up = parent->gameObject();
    for (size_t i = 0; i < count_; ++i, up = up->parent()) {
      if (up == nullptr || poses_[i].Diff(up->transform()) != 0) return false;
    }
    return up == field->gameObject();
  }

  void Take(const engine::Transform* parent, const engine::Transform* field) {
    size_t count = 0;
    const engine::Transform* t = parent;
    for (; t != nullptr && t != field && count < kMaxDepth; t = Up(*t)) poses_[count++] = Pose::Of(*t);
    // A battlefield further up than kept is never trusted.
    through_field_ = t != nullptr && t == field;
    count_ = count;
    parent_ = parent;
    field_ = field;
    ++revision_;
  }

  const engine::Transform* parent_ = nullptr;
  const engine::Transform* field_ = nullptr;
  std::array<Pose, kMaxDepth> poses_{};
  size_t count_ = 0;
  bool through_field_ = false;
  uint32_t revision_ = 0;
};

constinit AncestorWatch g_ancestors;

AncestorWatch& Ancestors() { return g_ancestors; }

}  // namespace

bool BarPlacement::Holds(const engine::Transform& bar, const engine::Transform* field, Vector2f at) const {
  if (!valid_ || field != field_ || at != at_) return false;
  // Someone else may have moved the bar or hung it elsewhere.
  if (bar.localPosition() != local_ || Up(bar) != parent_) return false;
  return Ancestors().Revision(parent_, field_) == ancestors_revision_;
}

void BarPlacement::Remember(const engine::Transform& bar, const engine::Transform* field, Vector2f at) {
  const std::optional<uint32_t> ancestors = field != nullptr ? Ancestors().Revision(bar.parent(), field) : std::nullopt;
  valid_ = ancestors.has_value();
  if (!valid_) return;
  at_ = at;
  local_ = bar.localPosition();
  field_ = field;
  parent_ = bar.parent();
  ancestors_revision_ = *ancestors;
}
