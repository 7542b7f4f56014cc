/*
 * Builds the tooltip's objects and assigns UIMatchMapInfo the two it works with: the base it moves
 * and the image it fills.
 */
#include "ui/screens/match/intro/MapInfoSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/match/intro/UIMatchMapInfo.h"

namespace MapInfoSamples {

UIMatchMapInfo* Build(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  engine::GameObject* o = WidgetSamples::Rect("UIMatchMapInfo", &ui_root, {0, 0}, screen);
  auto* info = o->AddComponent<UIMatchMapInfo>();
  // The anchor that Follow puts on the target. The picture hangs 200 above it, so the frame's
  // lower edge is 70 above the target's position.
  info->tr_base = WidgetSamples::Rect("Base", o, {0, 0}, {10, 10});
  // Made before the minimap and 40 larger both ways, which leaves a rim of 20.
  WidgetSamples::Panel("Frame", info->tr_base, {0, 200}, {340, 260}, {0.78f, 0.62f, 0.30f, 1.0f});
  info->icon_mini_map = WidgetSamples::Panel("Minimap", info->tr_base, {0, 200}, {300, 220}, {1, 1, 1, 1});
  o->SetSiblingIndex(place);
  return info;
}

}  // namespace MapInfoSamples
