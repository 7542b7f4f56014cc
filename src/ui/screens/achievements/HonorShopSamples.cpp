/*
 * Builds the whole icon gallery in code and wires it to one UIHonorShop, which gets pointers to
 * the pieces it will fill: texts, grid, item template and selection markers. Build makes the layer
 * first, then hangs everything on its panel, and moves the finished layer to its place among the
 * root's children last. Item makes only the hidden template, not the icons shown in the grid.
 */
#include "ui/screens/achievements/HonorShopSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/achievements/UIHonorShop.h"
#include "ui/screens/achievements/UIHonorShop_Item.h"

namespace HonorShopSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1.0f};
constexpr engine::Color kFrame{0.30f, 0.34f, 0.44f, 1.0f};
constexpr engine::Color kIcon{0.55f, 0.6f, 0.75f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kSelect{0.95f, 0.8f, 0.25f, 1.0f};

UIHonorShop_Item* Item(engine::GameObject* parent) {
  engine::GameObject* o = Rect("HonorItem", parent, {0, 0}, {160, 160});
  o->AddComponent<engine::RaycastTarget>();
  auto* item = o->AddComponent<UIHonorShop_Item>();
  item->item_base = o->AddComponent<engine::Image>();
  item->item_base->set_color(kFrame);
  item->btn_mounting_icon = o->AddComponent<engine::Button>();
  item->icon_honor = Panel("Icon", o, {0, 0}, {120, 120}, kIcon);
  engine::Ref<UIHonorShop_Item> me(item);
  // The listener holds a Ref and not the raw pointer, so a click that comes after the item is gone
  // does nothing.
  item->btn_mounting_icon->AddListener([me] {
    if (UIHonorShop_Item* i = me.get()) i->OnBtnClick();
  });
  o->SetActive(false);
  return item;
}

}  // namespace

UIHonorShop* Build(engine::GameObject& ui_root) {
  // Both values are taken before anything is built, since the new layer changes the child count.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  UIBlurredBackground* background = nullptr;
  const Vector2f size{900, 1300};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("HonorShop", ui_root, size, kPanel, &background);
  auto* shop = panel->parent()->AddComponent<UIHonorShop>();
  shop->background = background;
  const float top = size.y / 2;
  shop->txt_title = Label("Title", panel, {0, top - 55}, {600, 60}, 36, "");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 60, top - 55}, {80, 70}, [shop] { shop->OnBtnClose(); }, "X", kButton);
  shop->icon_current_honor = Panel("CurrentIcon", panel, {0, top - 200}, {180, 180}, kIcon);
  shop->txt_user_name = Label("UserName", panel, {0, top - 320}, {600, 50}, 30, "");
  engine::GameObject* grid = Rect("Icons", panel, {0, -190}, {840, 820});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  // Four cells fit across the grid: 4 * 160 + 3 * 24 = 712 of 840, where a fifth would need 896.
  layout->cellSize = {160, 160};
  layout->spacing = {24, 24};
  shop->content_root = grid;
  // The template hangs on the panel, not on the grid, so it takes up no cell.
  shop->item_source = Item(panel);
  // The frame marker sits behind an item's content, the check mark above it.
  shop->tr_select_frame = Panel("SelectFrame", panel, {0, 0}, {176, 176}, kSelect)->gameObject();
  shop->tr_select_icon = Rect("SelectIcon", panel, {0, 0}, {160, 160});
  Panel("Check", shop->tr_select_icon, {58, 58}, {36, 36}, {0.2f, 0.8f, 0.3f, 1});
  const int built = ui_root.childCount() - first_new;
  // With 5 old children, place 3 and 2 new ones, child 5 moves to 3 and child 6 to 4. Moving one
  // forward leaves the later new ones at their index, so first_new + i stays right.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return shop;
}

}  // namespace HonorShopSamples
