#pragma once
// One icon of the unpack-key row: filled for a key the player holds, empty
// for a slot still to charge, partly filled for the key charging now. It
// finds its image on its own object, so a copy of the template works alone.

#include "engine/scene/Component.h"

class UIWinnerCardPack_KeyItem : public engine::Component {
 public:
  static constexpr const char* kFullSprite = "icon_key_full";
  static constexpr const char* kEmptySprite = "icon_key_empty";

  int index = 0;
  bool get_key_effect = false;

  // Slot `i` against `keys` held: full below it, empty from it on.
  void Setup(int i, int64_t keys);
  void SetFill(float fill);
  float fill() const;
  bool full() const { return full_; }

 private:
  bool full_ = false;
};
