#include "engine/ui/widgets/LoopScrollRect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The height a cell asks through its layout element, else the spacing.
float CellHeight(const GameObject& cell, float spacing) {
  const auto* layout = cell.GetComponent<LayoutElement>();
  return layout != nullptr && layout->preferredHeight() > 0.0f ? layout->preferredHeight() : spacing;
}

}  // namespace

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
  return {viewSize().x, cell_spacing > 0.0f ? RowTop(totalCount) : 0.0f};
}

float LoopScrollRect::RowTop(int row) const {
  float top = cell_spacing * static_cast<float>(std::max(0, row));
  const int measured = std::min(row, static_cast<int>(heights_.size()));
  for (int r = 0; r < measured; ++r) top += heights_[static_cast<size_t>(r)] - cell_spacing;
  return top;
}

int LoopScrollRect::RowAt(float scroll) const {
  const int last = std::max(0, totalCount - 1);
  int row = 0;
  float top = 0.0f;
  while (row < last) {
    const float height = static_cast<size_t>(row) < heights_.size() ? heights_[static_cast<size_t>(row)] : cell_spacing;
    if (top + height > scroll) break;
    top += height;
    ++row;
  }
  return row;
}

void LoopScrollRect::Measure() {
  if (cells_.empty() || totalCount <= 0) return;
  if (heights_.size() != static_cast<size_t>(totalCount)) heights_.resize(static_cast<size_t>(totalCount), cell_spacing);
  const int n = static_cast<int>(cells_.size());
  for (int row = first_row_; row < std::min(first_row_ + n, totalCount); ++row) {
    // Only a row taller than the spacing lengthens the list: shorter ones
    // (and hidden ones, which leave no gap) keep the spacing's place, so
    // that the cells always reach the last row.
    const GameObject* cell = CellOf(row);
    heights_[static_cast<size_t>(row)] =
        cell->activeSelf() ? std::max(cell_spacing, CellHeight(*cell, cell_spacing)) : cell_spacing;
  }
}

void LoopScrollRect::Settle(float wanted) {
  // Twice: the rows the clamped scroll brings in are measured in turn.
  for (int pass = 0; pass < 2; ++pass) {
    Measure();
    scroll_ = std::clamp(wanted, 0.0f, std::max(0.0f, maxOffset().y));
    const int row = RowAt(scroll_);
    if (row == first_row_) break;
    first_row_ = row;
    AskCells();
  }
  Measure();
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
  heights_.clear();
  first_row_ = std::clamp(start, 0, std::max(0, totalCount - 1));
  AskCells();
  // Near the end the list shows its end: its last row at the bottom.
  if (cell_spacing > 0.0f) Settle(RowTop(first_row_));
  Stack();
}

void LoopScrollRect::RefillCellsFromEnd(int offset) {
  EnsureCells();
  const int bottom = std::clamp(totalCount - 1 - offset, 0, std::max(0, totalCount - 1));
  if (cell_spacing <= 0.0f) {
    RefillCells(bottom);
    return;
  }
  heights_.clear();
  // The bottom row's lower edge at the viewport's lower edge.
  const float wanted = static_cast<float>(bottom + 1) * cell_spacing - viewSize().y;
  first_row_ = RowAt(std::max(0.0f, wanted));
  AskCells();
  for (int pass = 0; pass < 2; ++pass) {
    Measure();
    const float at = std::clamp(RowTop(bottom + 1) - viewSize().y, 0.0f, std::max(0.0f, maxOffset().y));
    const int row = RowAt(at);
    scroll_ = at;
    if (row == first_row_) break;
    first_row_ = row;
    AskCells();
  }
  Measure();
  Stack();
}

void LoopScrollRect::PlaceContent(Vector2f offset) {
  if (cell_spacing <= 0.0f) return;
  EnsureCells();
  scroll_ = offset.y;
  const int row = RowAt(scroll_);
  if (row != first_row_ || !asked_) MoveFirstRow(row);
  Measure();
  Stack();
}

void LoopScrollRect::Stack() {
  if (cell_spacing <= 0.0f || cells_.empty()) return;
  const auto* parent_rect = CellParent()->GetComponent<RectTransform>();
  const float top = parent_rect != nullptr ? parent_rect->size().y / 2 : 0.0f;
  // The part of a row scrolled past the first one (negative above the top).
  const float past = scroll_ - RowTop(first_row_);
  // A cell that hid itself leaves no gap, as under a layout group; a cell
  // whose layout element asks for a height takes that height.
  float place = 0.0f;
  const int n = static_cast<int>(cells_.size());
  for (int row = first_row_; row < first_row_ + n; ++row) {
    GameObject* cell = CellOf(row);
    if (!cell->activeSelf()) continue;
    const float height = CellHeight(*cell, cell_spacing);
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
