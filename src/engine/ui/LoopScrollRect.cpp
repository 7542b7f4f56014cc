/*
 * Shows a long list through a few cells, cloned once from the template and then told by message
 * which row to show. RefillCells makes the missing cells itself, so it can be called first.
 */
#include "engine/ui/LoopScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LoopScrollRect::EnsureCells() {
  if (cell_template == nullptr) return;
  GameObject* parent = content != nullptr ? content : gameObject();
  while (static_cast<int>(cells_.size()) < visibleCells) {
    GameObject* cell = GameObject::Instantiate(*cell_template, parent);
    if (cell_spacing > 0.0f) {
      if (auto* rect = cell->GetComponent<RectTransform>()) {
        const float top = parent->GetComponent<RectTransform>() != nullptr
                              ? parent->GetComponent<RectTransform>()->size().y / 2
                              : 0.0f;
        const float row = static_cast<float>(cells_.size());
        // In a parent 300 high with spacing 100, the first three cells stand at 100, 0 and -100.
        rect->SetAnchoredPosition({0.0f, top - cell_spacing * (row + 0.5f)});
      }
    }
    cells_.push_back(cell);
  }
}

void LoopScrollRect::RefillCells(int start) {
  EnsureCells();
  // The inner max keeps the upper bound from falling below 0 on an empty list, which std::clamp
  // does not allow.
  first_row_ = std::clamp(start, 0, std::max(0, totalCount - 1));
  for (size_t i = 0; i < cells_.size(); ++i) {
    const int row = first_row_ + static_cast<int>(i);
    GameObject* cell = cells_[i];
    cell->SetActive(row < totalCount);
    if (row < totalCount) cell->SendMessage("ScrollCellIndex", row);
  }
}

void LoopScrollRect::SrollToCell(int index, float speed) {
  speeds_.push_back(speed);
  RefillCells(index);
}

}  // namespace engine
