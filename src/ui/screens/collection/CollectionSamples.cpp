#include "ui/screens/collection/CollectionSamples.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/UISelectPopup.h"

namespace CollectionSamples {
namespace {

// Below the first of the popups, notices, select popup and locks.
int FirstOverlayIndex(engine::GameObject& ui_root) {
  for (int i = 0; i < ui_root.childCount(); ++i) {
    engine::GameObject* child = ui_root.GetChild(i);
    if (child->GetComponent<UIPopupRoot>() != nullptr || child->GetComponent<UIInform>() != nullptr ||
        child->GetComponent<UIScreenLock>() != nullptr || child->GetComponent<UISelectPopup>() != nullptr ||
        child->GetComponent<UINetworkLoading>() != nullptr) {
      return i;
    }
  }
  return ui_root.childCount();
}

}  // namespace

Screens BuildCollectionScreens(engine::GameObject& ui_root) {
  const int first_new = ui_root.childCount();
  const int place = FirstOverlayIndex(ui_root);
  Screens out;
  BuildResearchScreens(ui_root, out);
  BuildCastleScreens(ui_root, out);
  const int built = ui_root.childCount() - first_new;
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

}  // namespace CollectionSamples
