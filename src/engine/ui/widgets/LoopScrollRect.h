#pragma once
// A recycling vertical scroll list: a scroll view (ScrollRect.h) whose
// content is `totalCount` rows `cell_spacing` apart, shown by a few cells
// only (clones of one cell template, `visibleCells` of them at most) that
// show consecutive rows from the first visible one (a cell whose layout
// element asks for a height is placed with that height). Each cell is sent
// "ScrollCellIndex" with its row index when it takes a row: all of them on
// a refill; as the list scrolls, only those whose rows scrolled out, which
// take the rows scrolling in (row r is shown by cell r mod the cell count).
// Cells past the last row are hidden. A row is taken `cell_spacing` high
// until a cell has shown it taller: then that height counts, for the
// content's length too (a refill forgets what was measured, the rows may be
// others). Dragging, gliding, springing
// back and snapping are the scroll view's; the cells are stacked downwards
// from the top of the content (the cells' parent, which stays in place)
// and moved by the part of a row the list is scrolled past its first row.
// A refill or a scroll to a cell puts a row first at once. Main thread only.

#include <string>
#include <vector>

#include "engine/ui/widgets/ScrollRect.h"

namespace engine {

class GameObject;

class LoopScrollRect : public ScrollRect {
 public:
  GameObject* cell_template = nullptr;  // set on the scene object; kept inactive
  int visibleCells = 8;
  // Shown cells are stacked downwards from the top of the content this far
  // apart, leaving no gap for a hidden one (0: the cells keep the
  // template's place, and the list does not scroll by dragging).
  float cell_spacing = 0.0f;

  int totalCount = 0;

  LoopScrollRect() { horizontal = false; }

  int firstRow() const { return first_row_; }
  // Scrolls so that `start` is the first row (clamped into the list, and so
  // that the list's end stays at the viewport's bottom) and asks every
  // visible cell for its row again.
  void RefillCells(int start = 0);
  // Scrolls so that row `totalCount - 1 - offset` sits at the viewport's
  // bottom (clamped into the list) and asks every visible cell again.
  void RefillCellsFromEnd(int offset = 0);
  // Moves to the row at a speed (at once) and asks the cells.
  void SrollToCell(int index, float speed);
  // Places the shown cells again where they stand, for a cell whose
  // height changed (one unfolding over frames).
  void Restack() {
    Measure();
    Stack();
  }
  const std::vector<GameObject*>& cells() const { return cells_; }
  const std::vector<float>& scrollSpeeds() const { return speeds_; }

  Vector2f scrollOffset() const override { return {0.0f, scroll_}; }

 protected:
  Vector2f ContentSize() const override;
  void PlaceContent(Vector2f offset) override;

 private:
  GameObject* CellParent() const;
  void EnsureCells();
  GameObject* CellOf(int row) const;
  void AskCell(int row);
  void AskCells();
  void MoveFirstRow(int row);
  void Stack();
  // The shown rows' heights taken from their cells.
  void Measure();
  float RowTop(int row) const;
  // The row under a scroll offset (its top at or above it).
  int RowAt(float scroll) const;
  // After the cells took new rows: the heights measured, the scroll
  // clamped into the list and the first row under it.
  void Settle(float wanted);
  std::vector<GameObject*> cells_;
  std::vector<float> heights_;
  std::vector<float> speeds_;
  int first_row_ = 0;
  float scroll_ = 0.0f;
  bool asked_ = false;  // the cells have been told their rows
};

}  // namespace engine
