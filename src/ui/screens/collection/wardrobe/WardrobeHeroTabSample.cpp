// The hero skin tab's placeholder layout: the hero row on top, the skin row
// under it, the portrait on the left, the preview on its ground on the
// right, the name, the notice and the buy or equip button below.

#include <algorithm>
#include <string>

#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/preview/PreviewSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_HeroItem.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select_Item.h"
#include "ui/screens/collection/wardrobe/WardrobeSkinTabs.h"

namespace WardrobeSkinTabs {
namespace {

using namespace CollectionSampleParts;

constexpr float kIcon = 110;
// An orthographic size is half the height of the view, so the preview camera sees 120 units from
// bottom to top.
constexpr float kPreviewHalfHeight = 60.0f;
constexpr engine::Color kSelect{1.0f, 0.85f, 0.2f, 0.9f};
constexpr engine::Color kGround{0.32f, 0.42f, 0.25f, 1.0f};

// Items keep their own size and are packed from the left; with forced expansion the spare width
// would be shared out between them. The group is returned so that the caller can set its padding.
engine::HorizontalLayoutGroup* Row(engine::GameObject* o, float spacing) {
  auto* row = o->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = spacing;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  return row;
}

// The badge is inactive when built, and templates that contain it pass that state on to their
// copies.
UISaleItem* SaleBadge(engine::GameObject* parent, Vector2f at) {
  engine::Image* back = Box("Sale", parent, at, {90, 36}, {0.85f, 0.15f, 0.2f, 1.0f}, "badge_sale");
  auto* sale = back->gameObject()->AddComponent<UISaleItem>();
  sale->txt_sale = Label("Rate", back->gameObject(), {0, 0}, {90, 36}, 22);
  back->gameObject()->SetActive(false);
  return sale;
}

// The template for one hero in the row. The button is stored on the item but gets no listener
// here. The icon is 12 smaller than the frame, which leaves a rim of 6 on each side.
UIHeroSkin_HeroItem* HeroSource(engine::GameObject* parent) {
  engine::GameObject* o = Rect("Hero", parent, {0, 0}, {kIcon, kIcon});
  Box("Frame", o, {0, 0}, {kIcon, kIcon}, kBox);
  o->AddComponent<engine::RaycastTarget>();
  auto* button = o->AddComponent<engine::Button>();
  auto* item = o->AddComponent<UIHeroSkin_HeroItem>();
  item->button = button;
  item->icon = Box("Icon", o, {0, 0}, {kIcon - 12, kIcon - 12}, {0.8f, 0.8f, 0.85f, 1.0f});
  item->tr_new_noti = Box("New", o, {40, 40}, {28, 28}, kMark, "badge_new")->gameObject();
  item->sale_item = SaleBadge(o, {0, -40});
  return item;
}

UIHeroSkin_Select_Item* SkinSource(engine::GameObject* parent) {
  engine::GameObject* o = Rect("Skin", parent, {0, 0}, {kIcon, kIcon});
  engine::Image* base = Box("Frame", o, {0, 0}, {kIcon, kIcon}, kBox);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Button>();  // wired by the tab on each copy
  auto* item = o->AddComponent<UIHeroSkin_Select_Item>();
  item->img_base = base;
  item->icon_actor = Box("Icon", o, {0, 0}, {kIcon - 12, kIcon - 12}, {0.8f, 0.8f, 0.85f, 1.0f});
  item->tr_check = Box("Wearing", o, {-38, 38}, {30, 30}, {0.3f, 0.85f, 0.4f, 1.0f}, "icon_check")->gameObject();
  item->tr_new_noti = Box("New", o, {40, 40}, {28, 28}, kMark, "badge_new")->gameObject();
  item->tr_buy_effect = Box("BuyEffect", o, {0, 0}, {kIcon, kIcon}, {1.0f, 0.95f, 0.6f, 0.35f})->gameObject();
  // Off in the template, so that a fresh copy does not start with the effect over its icon.
  item->tr_buy_effect->SetActive(false);
  return item;
}

// The hero row in a horizontal scroll view.
void HeroRow(UIHeroSkin_Select* tab, engine::GameObject* o, Vector2f at, float width) {
  engine::GameObject* view = Rect("Heroes", o, at, {width, kIcon + 20});
  view->AddComponent<engine::RaycastTarget>();
  // The content is twice as wide as the view, and the mask cuts off what lies outside it.
  view->AddComponent<engine::RectMask2D>();
  tab->scroll_rect = view->AddComponent<engine::ScrollRect>();
  tab->scroll_rect->vertical = false;
  engine::GameObject* content = Rect("Content", view, {0, 0}, {width * 2, kIcon + 20});
  auto* rect = content->GetComponent<engine::RectTransform>();
  rect->SetPivot({0.0f, 0.5f});
  // With the pivot on the left edge, this x puts the start of the content at the left edge of the
  // view. For a width of 940 the content runs from -470 to 1410, which has room for fifteen icons
  // of 110 with 14 between them.
  rect->SetAnchoredPosition({-width / 2, 0});
  Row(content, 14)->padding.left = 10;
  tab->scroll_rect->content = rect;
  tab->tr_hero_root = content;
  tab->hero_item_source = HeroSource(content);
  // The marker is a child of the tab and not of the content, because the layout group would
  // otherwise line it up as one more hero. It is 10 larger than an icon, so 5 show on each side.
  tab->select_hero_effect = Box("Selected", o, {0, 0}, {kIcon + 10, kIcon + 10}, kSelect, "frame_select")->gameObject();
}

// Builds three layers that share one root: the moving ground, the camera with the hero under it,
// and the picture the camera draws into. The ground can move without the hero, because the hero
// hangs from the camera.
void Preview(UIHeroSkin_Select* tab, engine::GameObject* o, Vector2f at, Vector2f size) {
  engine::GameObject* frame = Rect("Preview", o, at, size);
  Box("Back", frame, {0, 0}, size, kPanel);
  frame->AddComponent<engine::RectMask2D>();
  tab->tr_ingame_root = Rect("InGame", frame, {0, 0}, size);
  // The ground is twice as high as the frame so that it can travel one whole frame height and
  // still fill it; the mask on the frame hides the rest.
  tab->tr_move_map_root = Rect("Ground", tab->tr_ingame_root, {0, -size.y / 2}, {size.x, size.y * 2});
  for (int i = 0; i < 4; ++i) {
    // The tiles are half a frame apart. For a frame 800 high their centres are at -600, -200, 200
    // and 600, and each is 392 high, which leaves a visible line of 8 between them.
    Box("Tile" + std::to_string(i), tab->tr_move_map_root, {0, -size.y * 0.75f + static_cast<float>(i) * size.y / 2},
        {size.x, size.y / 2 - 8}, kGround);
  }
  // Two tiles on, the ground looks the same: it wraps a tile pair back.
  tab->_map_top_max = -size.y / 2;
  // At a frame height of 800 the ground's y runs between -400 and 400. It covers -1200 to 400 at
  // one end and -400 to 1200 at the other, so the frame, from -400 to 400, is filled at both. The
  // travel of 800 is two tiles of 400, which the wrap relies on.
  tab->_map_bottom_max = size.y / 2;
  tab->move_map_speed = 60;  // interface pixels per unit of the hero's speed
  // The hero is drawn by a camera of its own into the picture over the
  // ground; the hero stands under that camera.
  const float view = std::min(size.x, size.y) * 0.8f;
  engine::GameObject* lens = Rect("PreviewCamera", tab->tr_ingame_root, {0, 0}, {10, 10});
  auto* camera = lens->AddComponent<engine::Camera>();
  // The texture is square, and so is the picture that shows it below; if one of them changes shape
  // alone, the hero is stretched.
  camera->set_targetTexture(engine::RenderTextures::Create(256, 256, 16));
  camera->set_orthographicSize(kPreviewHalfHeight);
  // Half of the half height below the centre: y = -30 in a view from -60 to 60, so the actor's
  // root stands a quarter of the way up.
  tab->tr_ingame_skin_root = Rect("Actor", lens, {0, -kPreviewHalfHeight * 0.5f}, {10, 10});
  // Added after the ground, so it is drawn on top of it.
  auto* picture = Rect("View", tab->tr_ingame_root, {0, 0}, {view, view})->AddComponent<engine::RawImage>();
  picture->set_texture(camera->targetTexture());
  // The camera and the actor root are children of this object, so the whole preview stays off
  // until it is activated.
  tab->tr_ingame_root->SetActive(false);
}

void Button(UIHeroSkin_Select* tab, engine::GameObject* o, Vector2f at) {
  // The button is built under the tab's own object, so the tab pointer it captures belongs to the
  // object that holds it.
  tab->btn_confirm = Tap("Confirm", o, at, {360, 100}, [tab] { tab->OnBtnConfirm(); });
  engine::GameObject* b = tab->btn_confirm->gameObject();
  // As the children below use indexes 0 and 1, kPriceButton has to be 0 and kTextButton 1.
  tab->tr_btn_root[UIHeroSkin_Select::kPriceButton] = Rect("Price", b, {0, 0}, {360, 100});
  tab->icon_payment = Box("Currency", tab->tr_btn_root[0], {-110, 0}, {56, 56}, {0.95f, 0.8f, 0.2f, 1.0f});
  tab->txt_price = WidgetSamples::Outlined(Label("Amount", tab->tr_btn_root[0], {30, 0}, {220, 80}, 36));
  tab->tr_btn_root[UIHeroSkin_Select::kTextButton] = Rect("Text", b, {0, 0}, {360, 100});
  tab->txt_wearing = WidgetSamples::Outlined(Label("State", tab->tr_btn_root[1], {20, 0}, {300, 80}, 32));
  tab->tr_check = Box("Check", tab->tr_btn_root[1], {-140, 0}, {44, 44}, {0.3f, 0.85f, 0.4f, 1.0f}, "icon_check")->gameObject();
  // Attached to the tab and not to the button, so it does not depend on which of the two button
  // looks is active. The offset puts it over the button's upper right corner.
  tab->skin_sale_item = SaleBadge(o, {at.x + 170, at.y + 50});
  tab->txt_discount_remain_time = Label("SaleLeft", o, {at.x, at.y - 70}, {400, 40}, 24);
}

}  // namespace

// Lays the tab out from the top down, each position derived from the one before. In a panel of
// 1000 by 1760 the tab is 960 by 1530 and top is 765, so the hero row is centred at 685 and the
// skin row at 535.
UIHeroSkin_Select* HeroTab(engine::GameObject* panel, Vector2f size) {
  const Vector2f tab_size{size.x - 40, size.y - 230};
  engine::GameObject* o = Rect("HeroTab", panel, {0, -75}, tab_size);
  auto* tab = o->AddComponent<UIHeroSkin_Select>();
  const float top = tab_size.y / 2;
  HeroRow(tab, o, {0, top - 80}, tab_size.x - 20);
  tab->tr_skin_root = Rect("Skins", o, {0, top - 230}, {tab_size.x - 20, kIcon + 20});
  Row(tab->tr_skin_root, 14)->padding.left = 10;
  tab->skin_item_source = SkinSource(tab->tr_skin_root);
  // Kept out of the skin row for the same reason as the hero marker: the row would place it as an
  // item.
  tab->select_skin_effect = Box("SkinSelected", o, {0, 0}, {kIcon + 10, kIcon + 10}, kSelect, "frame_select")->gameObject();
  // The 560 is 300 for the two rows above and 260 for the name, notice and button below, so a tab
  // has to be higher than that for the boxes to have any height. At 960 by 1530 each box is 450 by
  // 970, and the two stand 30 apart.
  const Vector2f box{tab_size.x / 2 - 30, tab_size.y - 560};
  const float mid = top - 300 - box.y / 2;
  engine::GameObject* portrait = Rect("Portrait", o, {-tab_size.x / 4, mid}, box);
  tab->img_hero_bg = Box("HeroBack", portrait, {0, 0}, box, kBox);
  // The sample models are installed before the portrait pivot and the preview are built.
  PreviewSamples::InstallSampleSkinModels();
  tab->outgame_skin = Rect("Model", portrait, {0, 0}, box)->AddComponent<HeroSkin_Pivot>();
  Preview(tab, o, {tab_size.x / 4, mid}, box);
  // The lower edge of the boxes, from which the rest is measured. With mid = 765 - 300 - 485 = -20
  // it is -505, so the name goes to -545, the notice to -600 and the button to -680.
  const float below = mid - box.y / 2;
  tab->txt_skin_name = Label("Name", o, {0, below - 40}, {600, 50}, 36);
  tab->tr_not_card_noti = Rect("Notice", o, {0, below - 95}, {700, 44});
  Box("NoticeBack", tab->tr_not_card_noti, {0, 0}, {700, 44}, {0.35f, 0.2f, 0.2f, 1.0f});
  tab->txt_noti = Label("Text", tab->tr_not_card_noti, {0, 0}, {680, 44}, 26);
  Button(tab, o, {0, below - 175});
  return tab;
}

}  // namespace WardrobeSkinTabs
