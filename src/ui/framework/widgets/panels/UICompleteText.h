#pragma once
// A tap-to-complete control over texts that type themselves out: shown
// while one of them is still typing; a tap shows that text whole at once.
// The owning screen runs `CheckTargetText` while it is shown.

#include <vector>

#include "engine/scene/Component.h"

class QTextMeshPro;

class UICompleteText : public engine::Component {
 public:
  std::vector<QTextMeshPro*> target_text;

  void CheckTargetText();
  void CompleteText();

  int targetIndex() const { return _target_index; }

 private:
  void SetShown(bool shown);

  int _target_index = -1;
};
