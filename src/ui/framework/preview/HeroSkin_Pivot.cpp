#include "ui/framework/preview/HeroSkin_Pivot.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/preview/HeroSkinLooks.h"

namespace {

engine::RectTransform* AddRect(engine::GameObject& o) {
  auto* rect = o.GetComponent<engine::RectTransform>();
  return rect != nullptr ? rect : o.AddComponent<engine::RectTransform>();
}

// Point anchors at the parent's pivot, so an anchored position is a point
// of the parent's own space.
void PlaceIn(engine::RectTransform& rect, Vector2f parent_pivot, Vector2f center, Vector2f size) {
  rect.SetAnchorMin(parent_pivot);
  rect.SetAnchorMax(parent_pivot);
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSize(size);
  rect.SetAnchoredPosition(center);
}

Vector2f Center(const engine::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

}  // namespace

bool HeroSkin_Pivot::Setup(int32_t ref_id, int32_t skin_id, int ui_type) {
  const auto skin = HeroSkinLooks::GetSkinInfo(ref_id, skin_id);
  if (!skin.has_value() || skin->portrait.empty()) {
    RemoveSkinItem();
    return false;
  }
  Build();
  ref_id_ = ref_id;
  skin_id_ = skin_id;
  ui_type_ = ui_type;
  model_->set_sprite(skin->portrait);
  model_->gameObject()->SetActive(true);
  SetupMask();
  return true;
}

void HeroSkin_Pivot::RemoveSkinItem() {
  ref_id_ = 0;
  skin_id_ = 0;
  if (model_ == nullptr) return;
  model_->set_sprite({});
  model_->gameObject()->SetActive(false);
}

// The image mask wins over the rectangle, as a shaped cut is the finer one.
engine::RectTransform* HeroSkin_Pivot::MaskTarget() const {
  if (img_mask != nullptr) return img_mask->gameObject()->GetComponent<engine::RectTransform>();
  return rt_mask;
}

void HeroSkin_Pivot::SetupMask() {
  if (window_ == nullptr) return;
  const engine::RectTransform* target = MaskTarget();
  if (target != nullptr) prev_mask_position_ = transform().InverseTransformPoint(target->transform().position());
  PlaceWindow(target);
}

void HeroSkin_Pivot::LateUpdate() {
  if (window_ == nullptr) return;
  const engine::RectTransform* target = MaskTarget();
  if (target == nullptr) return;
  const Vector3f at = transform().InverseTransformPoint(target->transform().position());
  if (at == prev_mask_position_) return;
  prev_mask_position_ = at;
  ++mask_refreshes_;
  PlaceWindow(target);
}

const engine::RectTransform* HeroSkin_Pivot::mask_window() const {
  if (window_ == nullptr) return nullptr;
  const auto* clip = window_->GetComponent<engine::RectMask2D>();
  return clip != nullptr && clip->enabled() ? window_->GetComponent<engine::RectTransform>() : nullptr;
}

void HeroSkin_Pivot::Build() {
  if (window_ != nullptr) return;
  AddRect(*gameObject());
  window_ = engine::GameObject::Create("MaskWindow", gameObject());
  AddRect(*window_);
  window_->AddComponent<engine::RectMask2D>()->set_enabled(false);
  engine::GameObject* model = engine::GameObject::Create("Model", window_);
  AddRect(*model);
  model_ = model->AddComponent<engine::Image>();
  PlaceWindow(nullptr);
}

// The window takes the mask's rectangle in the holder's space (the whole
// holder when uncut); the model is placed back over the holder's rectangle.
void HeroSkin_Pivot::PlaceWindow(const engine::RectTransform* target) {
  engine::RectTransform& holder = *AddRect(*gameObject());
  const engine::Rect whole = holder.rect();
  engine::Rect cut = whole;
  if (target != nullptr) {
    const std::array<Vector3f, 4> corners = target->GetWorldCorners();
    const Vector3f low = gameObject()->transform().InverseTransformPoint(corners[0]);
    const Vector3f high = gameObject()->transform().InverseTransformPoint(corners[2]);
    cut = {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  window_->GetComponent<engine::RectMask2D>()->set_enabled(target != nullptr);
  PlaceIn(*window_->GetComponent<engine::RectTransform>(), holder.pivot(), Center(cut), cut.size());
  const Vector2f model_center = Center(whole) - Center(cut);
  PlaceIn(*model_->gameObject()->GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, model_center, whole.size());
}
