#include "engine/ui/widgets/LoopScrollRect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject* LoopScrollRect::CellParent() const { return content != nullptr ? content->gameObject() : gameObject(); }

void LoopScrollRect::EnsureCells() {
  if (cell_template == nullptr) return;
  GameObject* parent = CellParent();
  while (static_cast<int>(cells_.size()) < visibleCells) {
    GameObject* cell = GameObject::Instantiate(*cell_template, parent);
    cells_.push_back(cell);
  }
}

Vector2f LoopScrollRect::ContentSize() const {
  return {viewSize().x, cell_spacing > 0.0f ? cell_spacing * static_cast<float>(totalCount) : 0.0f};
}

GameObject* LoopScrollRect::CellOf(int row) const {
  return cells_[static_cast<size_t>(row) % cells_.size()];
}

void LoopScrollRect::AskCell(int row) {
  GameObject* cell = CellOf(row);
  cell->SetActive(row < totalCount);
  if (row < totalCount) cell->SendMessage("ScrollCellIndex", row);
}

void LoopScrollRect::AskCells() {
  asked_ = true;
  if (cells_.empty()) return;
  const int n = static_cast<int>(cells_.size());
  for (int row = first_row_; row < first_row_ + n; ++row) AskCell(row);
}

void LoopScrollRect::MoveFirstRow(int row) {
  const int n = static_cast<int>(cells_.size());
  const int old = first_row_;
  first_row_ = row;
  if (!asked_ || std::abs(row - old) >= n) {
    AskCells();
    return;
  }
  // Only the cells whose rows scrolled out take the rows scrolling in.
  if (row > old) {
    for (int r = old + n; r < row + n; ++r) AskCell(r);
  } else {
    for (int r = row; r < old; ++r) AskCell(r);
  }
}

void LoopScrollRect::RefillCells(int start) {
  EnsureCells();
  first_row_ = std::clamp(start, 0, std::max(0, totalCount - 1));
  if (cell_spacing > 0.0f) {
    // Near the end the list shows its end: its last row at the bottom.
    scroll_ = std::min(static_cast<float>(first_row_) * cell_spacing, maxOffset().y);
    first_row_ = std::clamp(static_cast<int>(std::floor(scroll_ / cell_spacing)), 0, std::max(0, totalCount - 1));
  }
  AskCells();
  Stack();
}

void LoopScrollRect::RefillCellsFromEnd(int offset) {
  EnsureCells();
  const int bottom = std::clamp(totalCount - 1 - offset, 0, std::max(0, totalCount - 1));
  if (cell_spacing <= 0.0f) {
    RefillCells(bottom);
    return;
  }
  // The bottom row's lower edge at the viewport's lower edge.
  const float wanted = static_cast<float>(bottom + 1) * cell_spacing - viewSize().y;
  scroll_ = std::clamp(wanted, 0.0f, std::max(0.0f, maxOffset().y));
  first_row_ = std::clamp(static_cast<int>(std::floor(scroll_ / cell_spacing)), 0, std::max(0, totalCount - 1));
  AskCells();
  Stack();
}

void LoopScrollRect::PlaceContent(Vector2f offset) {
  if (cell_spacing <= 0.0f) return;
  EnsureCells();
  scroll_ = offset.y;
  const int row = std::clamp(static_cast<int>(std::floor(scroll_ / cell_spacing)), 0, std::max(0, totalCount - 1));
  if (row != first_row_ || !asked_) MoveFirstRow(row);
  Stack();
}

void LoopScrollRect::Stack() {
  if (cell_spacing <= 0.0f || cells_.empty()) return;
  const auto* parent_rect = CellParent()->GetComponent<RectTransform>();
  const float top = parent_rect != nullptr ? parent_rect->size().y / 2 : 0.0f;
  // The part of a row scrolled past the first one (negative above the top).
  const float past = scroll_ - static_cast<float>(first_row_) * cell_spacing;
  // A cell that hid itself leaves no gap, as under a layout group; a cell
  // whose layout element asks for a height takes that height.
  float place = 0.0f;
  const int n = static_cast<int>(cells_.size());
  for (int row = first_row_; row < first_row_ + n; ++row) {
    GameObject* cell = CellOf(row);
    if (!cell->activeSelf()) continue;
    const auto* layout = cell->GetComponent<LayoutElement>();
    const float height = layout != nullptr && layout->preferredHeight() > 0.0f ? layout->preferredHeight() : cell_spacing;
    if (auto* rect = cell->GetComponent<RectTransform>()) {
      rect->SetAnchoredPosition({0.0f, top - place - height * 0.5f + past});
    }
    place += height;
  }
}

void LoopScrollRect::SrollToCell(int index, float speed) {
  speeds_.push_back(speed);
  RefillCells(index);
}

}  // namespace engine
