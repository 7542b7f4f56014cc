#pragma once
// Sizes its own UI rectangle to the minimum or the preferred size of its
// content, per axis, the preferred size bounded by an optional maximum. The
// layout rebuild pass calls its two steps; a change of a setting marks the
// rectangle for that pass only when the value really changed.

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class RectTransform;
}

namespace RTS::UI {

class QContentSizeFitter : public engine::Component,
                           public engine::ILayoutSelfController,
                           public engine::IRectTransformDimensionsListener {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;
  float m_HorizontalMax = 0.0f;  // 0 or less: no bound
  float m_VerticalMax = 0.0f;

  FitMode horizontalFit() const { return m_HorizontalFit; }
  void set_horizontalFit(FitMode mode) { SetProperty(m_HorizontalFit, mode); }
  FitMode verticalFit() const { return m_VerticalFit; }
  void set_verticalFit(FitMode mode) { SetProperty(m_VerticalFit, mode); }
  float horizontalMax() const { return m_HorizontalMax; }
  void set_horizontalMax(float max) { SetProperty(m_HorizontalMax, max); }
  float verticalMax() const { return m_VerticalMax; }
  void set_verticalMax(float max) { SetProperty(m_VerticalMax, max); }
  engine::RectTransform* rectTransform();

  void OnEnable() override;
  void OnDisable() override;
  // A change of the rectangle's dimensions (its own fitting too: the pass
  // drops marks it makes itself).
  void OnRectTransformDimensionsChange() override { SetDirty(); }

  void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
  void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
  void SetDirty();

 private:
  template <typename T>
  void SetProperty(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void HandleSelfFittingAlongAxis(int axis);

  engine::RectTransform* m_Rect = nullptr;
};

}  // namespace RTS::UI
