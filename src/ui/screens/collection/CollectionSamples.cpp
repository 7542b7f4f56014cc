/*
 * Runs the separate screen builders in a fixed order, then moves everything they added under the
 * root to just below the overlays.
 */
#include "ui/screens/collection/CollectionSamples.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/popup/PopupSamples.h"

namespace CollectionSamples {

Screens BuildCollectionScreens(engine::GameObject& ui_root) {
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  BuildResearchScreens(ui_root, out);
  BuildCastleScreens(ui_root, out);
  BuildDeckScreen(ui_root, out);
  BuildCardInfoScreen(ui_root, out);
  BuildUpgradeResultScreen(ui_root, out);
  const int built = ui_root.childCount() - first_new;
  // Moving one child forward leaves the next new one at its old index, so the order is kept. With
  // 5 children, place 3 and 2 built, 5 goes to 3, then 6 to 4.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

}  // namespace CollectionSamples
