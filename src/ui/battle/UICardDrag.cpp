/*
 * Shows a dragged card as an icon: Setup takes the card and picks its sprite with the frame off,
 * and UpdatePosition then turns each screen point into a place in the parent's space.
 */
#include "ui/battle/UICardDrag.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "engine/ui/graphics/Image.h"
#include "match/cards/MatchCard.h"
#include "refdata/actors/RefActor.h"

void UICardDrag::Setup(MatchCard& card) {
  _card = &card;
  const RefActor* row = card.ref_card();
  if (icon != nullptr && row != nullptr) icon->set_sprite(row->icon);
  ShowFrame(false);
}

void UICardDrag::ShowFrame(bool show) {
  if (frame != nullptr) frame->gameObject()->SetActive(show);
}

void UICardDrag::UpdatePosition(Vector2f sc_pos) {
  auto* rect = GetComponent<engine::RectTransform>();
  engine::RectTransform* parent = rect != nullptr ? rect->parentRect() : nullptr;
  // Without a parent rectangle, or when the point has no match in it, the icon keeps its last
  // place.
  if (parent == nullptr) return;
  if (std::optional<Vector2f> local = engine::ScreenPointToLocalPoint(*parent, sc_pos)) {
    transform().SetLocalPosition({local->x, local->y, 0.0f});
  }
}
