#pragma once
// A recycling vertical scroll list held headless: it has a row count and a
// first visible row; a refill or a scroll makes the visible cells (clones of
// one cell template, `visibleCells` of them at most) show consecutive rows
// by sending each cell "ScrollCellIndex" with its row index. Cells past the
// last row are hidden. Main thread only.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

class LoopScrollRect : public Component {
 public:
  GameObject* cell_template = nullptr;  // set on the scene object; kept inactive
  GameObject* content = nullptr;        // the cells' parent
  int visibleCells = 8;
  // Shown cells are stacked downwards from the top of the content this far
  // apart, leaving no gap for a hidden one (0: the cells keep the
  // template's place).
  float cell_spacing = 0.0f;

  int totalCount = 0;
  int firstRow() const { return first_row_; }
  // Scrolls so that `start` is the first row (clamped into the list) and
  // asks every visible cell for its row again.
  void RefillCells(int start = 0);
  // Moves to the row at a speed (headless: at once) and asks the cells.
  void SrollToCell(int index, float speed);
  const std::vector<GameObject*>& cells() const { return cells_; }
  const std::vector<float>& scrollSpeeds() const { return speeds_; }

 private:
  void EnsureCells();
  void Stack();
  std::vector<GameObject*> cells_;
  std::vector<float> speeds_;
  int first_row_ = 0;
};

}  // namespace engine
