/*
 * Builds a composed icon by making one pooled image per sprite index of a recipe and handing the
 * pieces to the caller's list. The sprite list sets the number of pieces, while the position,
 * rotation and size lists may be shorter.
 */
#include "ui/screens/collection/research/UIMultipleIconItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace {

template <class T>
const T* At(const std::vector<T>& list, size_t j) {
  // Null past the end lets GetItem leave out a setting the recipe does not give for that piece.
  return j < list.size() ? &list[j] : nullptr;
}

}  // namespace

void UIMultipleIconItem::GetItem(int index, engine::Transform& parent, std::vector<engine::Image*>& pieces) const {
  if (item_source == nullptr || index < 0 || index >= static_cast<int>(arr_icon_info.size())) return;
  const UIMultipleIcon& recipe = arr_icon_info[static_cast<size_t>(index)];
  for (size_t j = 0; j < recipe.arr_sp_index.size(); ++j) {
    engine::Image* piece = GameObjectCache::Make(*item_source, &parent, 1);
    const int sprite = recipe.arr_sp_index[j];
    // A sprite index outside the shared list still yields a piece, with an empty sprite name, so
    // the later pieces keep their places.
    piece->set_sprite(sprite >= 0 && sprite < static_cast<int>(arr_use_sprite.size())
                          ? arr_use_sprite[static_cast<size_t>(sprite)]
                          : std::string());
    engine::Transform& tr = piece->transform();
    if (const Vector3f* at = At(recipe.position, j)) tr.SetLocalPosition(*at);
    // Clears the turn that a reused piece may still have, for recipes without a rotation entry.
    tr.SetLocalRotationZ(0.0f);
    if (const Vector3f* turn = At(recipe.rotation, j)) tr.SetLocalRotationZ(turn->z);
    if (const Vector2f* size = At(recipe.size, j)) {
      if (auto* rect = piece->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSize(*size);
    }
    piece->gameObject()->SetActive(true);
    pieces.push_back(piece);
  }
}
