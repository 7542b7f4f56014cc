#pragma once
// One icon of the unpack-key row: filled for a key the player holds, empty
// for a slot still to charge, partly filled for the key charging now. It
// finds its image on its own object, so a copy of the template works alone.

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIWinnerCardPack_KeyItem : public engine::Component {
 public:
  static constexpr const char* kFullSprite = "icon_key_full";
  static constexpr const char* kEmptySprite = "icon_key_empty";

  int index = 0;
  bool get_key_effect = false;

  // Slot `i` against `keys` held: full below it, empty from it on.
  void Setup(int i, int64_t keys);

  // ---- the key icon of the winner card-pack rows ----
  // The key picture (fill and colour show the state), the advert's time
  // cut, the key animations (disabled while idle) and the gained-key effect.
  engine::Image* icon_key = nullptr;
  engine::Text* txt_reduce_time = nullptr;
  engine::Animator* ani_key = nullptr;
  engine::GameObject* tr_get_effect = nullptr;
  // The charging key's colour (the winner card-pack screen's).
  engine::Color clr_progress_key{0.55f, 0.75f, 1.0f, 1.0f};

  // Takes slot `index` (0-based), stills the animator, shows the state.
  void Setup(int32_t index);
  void EnableAniState(bool enabled);
  // By the player's unpack keys: a slot past them hidden, one below them
  // white and full, the one at them charging (its fill the caller's).
  void RefreshState();
  void RefreshState(int64_t keys);
  void SetKeyFillAmount(float fill);
  void ProductAddKey(const std::string& trigger);
  void SetupReduceTime();
  void PlayGetKeyEffect(bool active);
  int32_t slot_index() const { return _index; }
  void SetFill(float fill);
  float fill() const;
  bool full() const { return full_; }

 private:
  bool full_ = false;
  int32_t _index = -1;
};
