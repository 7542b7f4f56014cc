#include "engine/ui/widgets/LoopScrollRect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LoopScrollRect::EnsureCells() {
  if (cell_template == nullptr) return;
  GameObject* parent = content != nullptr ? content : gameObject();
  while (static_cast<int>(cells_.size()) < visibleCells) {
    GameObject* cell = GameObject::Instantiate(*cell_template, parent);
    cells_.push_back(cell);
  }
}

void LoopScrollRect::RefillCells(int start) {
  EnsureCells();
  first_row_ = std::clamp(start, 0, std::max(0, totalCount - 1));
  for (size_t i = 0; i < cells_.size(); ++i) {
    const int row = first_row_ + static_cast<int>(i);
    GameObject* cell = cells_[i];
    cell->SetActive(row < totalCount);
    if (row < totalCount) cell->SendMessage("ScrollCellIndex", row);
  }
  Stack();
}

void LoopScrollRect::Stack() {
  if (cell_spacing <= 0.0f) return;
  GameObject* parent = content != nullptr ? content : gameObject();
  const auto* parent_rect = parent->GetComponent<RectTransform>();
  const float top = parent_rect != nullptr ? parent_rect->size().y / 2 : 0.0f;
  // A cell that hid itself leaves no gap, as under a layout group.
  float row = 0.0f;
  for (GameObject* cell : cells_) {
    if (!cell->activeSelf()) continue;
    if (auto* rect = cell->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0.0f, top - cell_spacing * (row + 0.5f)});
    row += 1.0f;
  }
}

void LoopScrollRect::SrollToCell(int index, float speed) {
  speeds_.push_back(speed);
  RefillCells(index);
}

}  // namespace engine
