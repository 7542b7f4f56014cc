/*
 * Builds the select popup's object tree in code and fills in the links that its components would
 * otherwise lack. The popup holds a backdrop and a panel, the panel holds the title and the list,
 * and the list holds the content and one inactive cell that serves as the template for its rows.
 */
#include "ui/framework/select/SelectPopupSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/select/UISelectPopup_Item.h"

namespace SelectPopupSamples {

namespace {

// The step from one row to the next. A cell is made 6 lower, 84 high, which leaves a gap between
// rows; 1200 / 90 gives about 13.3 rows in the list's height.
constexpr float kCellHeight = 90.0f;

// Creates a named child with a RectTransform and returns the object, so that callers can add
// further parts to it.
engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(at);
  return o;
}

UISelectPopup_Item* Cell(engine::GameObject* parent) {
  engine::GameObject* o = Rect("Cell", parent, {0, 0}, {700, kCellHeight - 6});
  // The template itself is not a row. UISelectPopup_Item::Setup activates a cell once it has a row
  // to show.
  o->SetActive(false);
  auto* item = o->AddComponent<UISelectPopup_Item>();
  o->AddComponent<engine::RaycastTarget>();
  item->icon_base = o->AddComponent<engine::Image>();
  item->icon_base->set_sprite("frame_9");
  item->btn_select = o->AddComponent<engine::Button>();
  item->select_ani = o->AddComponent<engine::Animator>();
  item->txt_item = Rect("Name", o, {-40, 0}, {560, 60})->AddComponent<engine::Text>();
  item->txt_item->set_fontSize(34);
  item->txt_item->set_alignment(engine::TextAnchor::MiddleLeft);
  engine::GameObject* check = Rect("Check", o, {300, 0}, {50, 50});
  check->AddComponent<engine::Image>()->set_sprite("icon_check");
  // The check mark's active state is what the item reads as \"selected\", so this link must name
  // the whole mark object.
  item->tr_check = &check->transform();
  return item;
}

}  // namespace

UISelectPopup* BuildSelectPopup(engine::GameObject& ui_root) {
  // `ui_root` must carry a RectTransform; its size is given to both the popup and the backdrop, so
  // they cover it fully.
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("SelectPopup", &ui_root, {0, 0}, screen);
  o->AddComponent<engine::RaycastTarget>();
  auto* popup = o->AddComponent<UISelectPopup>();
  engine::GameObject* backdrop = Rect("Background", o, {0, 0}, screen);
  backdrop->AddComponent<engine::RawImage>();
  popup->background = backdrop->AddComponent<UIBlurredBackground>();
  engine::GameObject* panel = Rect("Panel", o, {0, 0}, {800, 1400});
  panel->AddComponent<engine::Image>()->set_sprite("popup_panel");
  popup->txt_title = Rect("Title", panel, {0, 640}, {700, 70})->AddComponent<engine::Text>();
  popup->txt_title->set_fontSize(40);
  popup->txt_title->set_alignment(engine::TextAnchor::MiddleCenter);
  engine::GameObject* list = Rect("List", panel, {0, -40}, {740, 1200});
  popup->loop_scroll_rect = list->AddComponent<engine::LoopScrollRect>();
  engine::GameObject* content = Rect("Content", list, {0, 0}, {740, 1200});
  popup->content_root = &content->transform();
  popup->loop_scroll_rect->content = content->GetComponent<engine::RectTransform>();
  // The template hangs under the list and not under the content, which keeps it apart from the
  // rows.
  popup->loop_scroll_rect->cell_template = Cell(list)->gameObject();
  popup->loop_scroll_rect->visibleCells = 15;  // the 1200-high list and a row cut at each end
  popup->loop_scroll_rect->cell_spacing = kCellHeight;
  return popup;
}

}  // namespace SelectPopupSamples
