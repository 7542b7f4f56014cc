/*
 * Draws one key icon through the image on its own object, as a whole key, an empty slot or a
 * partial fill.
 */
#include "ui/screens/lobby/battle/UIWinnerCardPack_KeyItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"

// With 3 keys held, slots 0, 1 and 2 are full and slot 3 is empty.
void UIWinnerCardPack_KeyItem::Setup(int i, int64_t keys) {
  index = i;
  full_ = i < keys;
  gameObject()->SetActive(true);
  if (auto* image = gameObject()->GetComponent<engine::Image>()) {
    image->set_sprite(full_ ? kFullSprite : kEmptySprite);
    image->set_fillAmount(full_ ? 1.0f : 0.0f);
  }
}

// Changes the picture alone; full() still answers from the last Setup.
void UIWinnerCardPack_KeyItem::SetFill(float fill) {
  if (auto* image = gameObject()->GetComponent<engine::Image>()) {
    image->set_sprite(kFullSprite);
    image->set_fillAmount(fill);
  }
}

float UIWinnerCardPack_KeyItem::fill() const {
  const auto* image = gameObject()->GetComponent<engine::Image>();
  return image != nullptr ? image->fillAmount() : 0.0f;
}
