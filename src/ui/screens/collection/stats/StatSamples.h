#pragma once
// The stat list and its row template, laid out by code in placeholder
// looks, for the screens that show stat rows.

#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
}

class UICardStat;

namespace StatSamples {

// Rows `row_height` high in `columns` columns filling `size`, centred at
// `at`, in row order left to right; the row template is hidden under it.
UICardStat* BuildStatList(engine::GameObject* parent, Vector2f at, Vector2f size, float row_height = 44,
                          int columns = 2);

}  // namespace StatSamples
