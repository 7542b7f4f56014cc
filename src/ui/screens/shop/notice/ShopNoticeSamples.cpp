/*
 * Builds the shop notice's object tree in code and wires the parts into a UIShopNotice.
 * BuildShopNotice lays out a blurred layer, a masked viewport whose content row is moved by a
 * PagedScroller, the arrows, the dots and the check, then has BuildNewCardStrip add the card
 * strip. The slots, the dot and the card face made here are templates: the notice copies them from
 * a pool when it finds offers. The buttons keep raw pointers to the notice or its scroller, so
 * those must live as long as the buttons do.
 */
#include "ui/screens/shop/notice/ShopNoticeSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICardPress.h"
#include "ui/screens/shop/notice/PagedScroller.h"
#include "ui/screens/shop/notice/UIShopNotice.h"
#include "ui/screens/shop/packages/PackageSamples.h"
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/packages/UICashshop_MultiPackageSlot.h"

namespace ShopNoticeSamples {
namespace {

constexpr engine::Color kPanel{0.16f, 0.18f, 0.26f, 1};
constexpr engine::Color kButton{0.20f, 0.55f, 0.30f, 1};
// A page is one slot wide and the slots lie edge to edge, so each turn
// brings one slot whole into the viewport.
constexpr float kPage = PackageSamples::kSlotWidth;
// The extra 100 units leave a 50-unit margin on either side of the page for the arrows.
constexpr float kWidth = kPage + 100.0f;

// A package slot used as a template, hidden because the notice shows pooled copies of it and not
// the slot itself.
UICashShop_SpecialPackageSlot* Slot(const char* name, engine::GameObject* parent) {
  UICashShop_SpecialPackageSlot* slot = PackageSamples::BuildSlot(name, parent);
  slot->gameObject()->SetActive(false);
  return slot;
}

void Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, std::function<void()> action,
         const std::string& text) {
  PopupSamples::BuildTapButton(name, parent, at, size, std::move(action), text, kButton);
}

// The strip of cards newly on discount under the carousel: its caption,
// rate and time left, a row of small card faces, and its button to the shop.
void BuildNewCardStrip(UIShopNotice& notice, engine::GameObject* panel) {
  engine::GameObject* strip = WidgetSamples::Panel("NewCards", panel, {0, -170}, {940, 120}, {0.22f, 0.26f, 0.20f, 1})->gameObject();
  // SetupNewCard shows or hides the strip through this root, so whatever belongs to the strip has
  // to sit under it.
  notice.tr_new_card_root = strip;
  WidgetSamples::Label("Caption", strip, {-330, 30}, {260, 40}, 24, "New cards on sale");
  // Left empty until SetupNewCard writes the bare number, 25 for a rate of 0.25; the percent sign
  // is a label of its own beside it.
  notice.txt_discount_rate = WidgetSamples::Label("Rate", strip, {-420, -20}, {60, 40}, 28, "");
  WidgetSamples::Label("Percent", strip, {-380, -20}, {30, 40}, 28, "%");
  notice.txt_new_card_remain_time = WidgetSamples::Label("RemainTime", strip, {-235, -20}, {190, 36}, 20, "");
  engine::GameObject* row = WidgetSamples::Rect("Cards", strip, {170, 0}, {560, 110});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 10;
  layout->childAlignment = engine::TextAnchor::MiddleLeft;
  layout->childForceExpandWidth = false;
  // Card copies are made under this row, which lines them up from the left with gaps of 10.
  notice.tr_vertical_source = &row->transform();
  // The template face hangs on the strip and not in the row, so it takes no place among the
  // copies; InitUserData hides it.
  engine::GameObject* face = WidgetSamples::Panel("Card", strip, {0, 0}, {76, 100}, {0.35f, 0.35f, 0.42f, 1})->gameObject();
  auto* card = face->AddComponent<UICard>();
  UICardPress::Bind(*face);  // a press opens the card's detail
  card->icon = WidgetSamples::Panel("Icon", face, {0, 8}, {64, 64}, {0.6f, 0.5f, 0.35f, 1});
  card->rarity_ribbon = WidgetSamples::Panel("Ribbon", face, {0, -32}, {76, 8}, {0.8f, 0.7f, 0.3f, 1});
  card->txt_name = WidgetSamples::Label("Name", face, {0, -43}, {76, 16}, 12, "");
  notice.card_source = card;
  // The action copies this pointer, so it does not depend on the function's reference parameter
  // when it runs later.
  UIShopNotice* target = &notice;
  Tap("Go", strip, {410, 0}, {100, 80}, [target] { target->OnBtnNewCard(); }, "Shop");
}

}  // namespace

UIShopNotice* BuildShopNotice(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIShopNotice", ui_root, {kWidth, 900}, kPanel, &background);
  // The notice sits on the layer's root, the panel's parent, so switching its game object off
  // hides the whole popup at once.
  engine::GameObject* root = panel->parent();
  auto* notice = root->AddComponent<UIShopNotice>();
  notice->background = background;
  Tap("Close", panel, {kWidth / 2 - 60, 400}, {90, 80}, [notice] { notice->OnBtnClose(); }, "X");
  engine::GameObject* viewport = WidgetSamples::Rect("Viewport", panel, {0, 60}, {kPage, 520});
  engine::GameObject* row = WidgetSamples::Rect("Content", viewport, {0, 0}, {kPage, 520});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 0;
  // Without forced expansion the slots keep their own width, which has to stay equal to page_width
  // for a turn to land on a whole slot.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  notice->tr_content_root = &row->transform();
  viewport->AddComponent<engine::RaycastTarget>();  // a swipe between the slots turns the page too
  viewport->AddComponent<engine::RectMask2D>();     // one page in sight
  auto* scroller = viewport->AddComponent<PagedScroller>();
  scroller->content = &row->transform();
  scroller->page_width = kPage;
  notice->scrollsnap_item = scroller;
  // The templates share the row with their copies, since the notice makes its copies under
  // tr_content_root.
  notice->special_package_slot_source = Slot("PackageSlot", row);
  notice->multi_package_slot_source = PackageSamples::BuildMultiSlot("MultiSlot", row);
  notice->special_package_one_item_source = Slot("OneItemSlot", row);
  // The arrows stand in the margins either side of the page.
  notice->tr_btns_root = WidgetSamples::Rect("Arrows", panel, {0, 60}, {kWidth, 100});
  // With margins of 50 the arrow is 44 wide. Its centre lies 24 beyond the page's edge, so it
  // spans 2 to 46 units out and stops 4 short of the panel's edge.
  const float arrow = (kWidth - kPage) / 2 - 6;
  const float arrow_x = (kPage + arrow) / 2 + 2;
  // The arrows drive the scroller directly; the notice learns of the new page through
  // on_page_changed, which InitUserData sets.
  Tap("Left", notice->tr_btns_root, {-arrow_x, 0}, {arrow, 100}, [scroller] { scroller->PreviousScreen(); }, "<");
  Tap("Right", notice->tr_btns_root, {arrow_x, 0}, {arrow, 100}, [scroller] { scroller->NextScreen(); }, ">");
  engine::GameObject* dots = WidgetSamples::Rect("Points", panel, {0, -250}, {600, 40});
  auto* dot_row = dots->AddComponent<engine::HorizontalLayoutGroup>();
  // At 30 wide with gaps of 16, 13 dots take 582 of the row's 600 units; a 14th would run over.
  dot_row->spacing = 16;
  dot_row->childForceExpandWidth = false;
  notice->tr_point_icon_root = dots;
  engine::Image* dot = WidgetSamples::Panel("Point", dots, {0, 0}, {30, 30}, {0.4f, 0.4f, 0.45f, 1});
  auto* point = dot->gameObject()->AddComponent<ShopNoticePoint>();
  point->icon_point = dot;
  notice->point_item_source = point;
  notice->tr_check_root = WidgetSamples::Rect("CheckRoot", panel, {-200, -360}, {500, 80});
  Tap("NoLook", notice->tr_check_root, {-200, 0}, {70, 70}, [notice] { notice->OnBtnNoLook(); }, "");
  // The mark covers the same square as the button. Its active state is the check's value:
  // OnBtnNoLook flips it and SetLocal reads it on closing.
  notice->tr_check = WidgetSamples::Label("Check", notice->tr_check_root, {-200, 0}, {70, 70}, 40, "v")->gameObject();
  WidgetSamples::Label("Label", notice->tr_check_root, {60, 0}, {420, 60}, 28, "Not again today");
  BuildNewCardStrip(*notice, panel);
  // Hidden once built; the notice opens later through its own Show.
  root->SetActive(false);
  // Under the popups, notices and locks, which it opens.
  root->SetSiblingIndex(PopupSamples::FirstOverlayIndex(ui_root));
  return notice;
}

}  // namespace ShopNoticeSamples
