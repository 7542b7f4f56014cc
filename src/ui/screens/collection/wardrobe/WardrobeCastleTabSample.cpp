// The castle skin tab's placeholder layout: a recycling list of cells, each
// the castle at tier 2 with the skin's name and description, unfolding the
// castle at tiers 1 to 3 and the buy or equip button.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Desc.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Select.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Slot.h"
#include "ui/screens/collection/wardrobe/WardrobeSkinTabs.h"

namespace WardrobeSkinTabs {
namespace {

using namespace CollectionSampleParts;

// The unfolded height covers the head and the description together: 520 - 200 leaves 320 for the
// part that folds out.
constexpr float kFolded = 200;
constexpr float kUnfolded = 520;
constexpr int kTiers = 3;

// Built inactive, so a cell shows no badge until something turns it on. The UISaleItem sits on the
// red box itself, with its text as a child, so switching that one object hides both.
UISaleItem* Badge(engine::GameObject* parent, Vector2f at) {
  engine::Image* back = Box("Sale", parent, at, {90, 36}, {0.85f, 0.15f, 0.2f, 1.0f}, "badge_sale");
  auto* sale = back->gameObject()->AddComponent<UISaleItem>();
  sale->txt_sale = Label("Rate", back->gameObject(), {0, 0}, {90, 36}, 22);
  back->gameObject()->SetActive(false);
  return sale;
}

UICastleSkin_Desc* Desc(engine::GameObject* cell, float width) {
  // The centre lies at -100 - 160 = -260, which puts the top edge at -100, exactly the lower edge
  // of the folded cell. A change to either height moves it along.
  engine::GameObject* o = Rect("Desc", cell, {0, -kFolded / 2 - (kUnfolded - kFolded) / 2}, {width, kUnfolded - kFolded});
  Box("Back", o, {0, 0}, {width, kUnfolded - kFolded - 10}, kPanel);
  o->AddComponent<engine::CanvasGroup>();
  auto* fold = o->AddComponent<UIArcodianEffect>();
  // This has to equal the height of the rectangle above, 320, as it is the height the fold effect
  // is given to work with.
  fold->or_height = kUnfolded - kFolded;
  auto* desc = o->AddComponent<UICastleSkin_Desc>();
  desc->ae = fold;
  // Dividing by one more than the tier count leaves a margin at both ends. For a cell 940 wide the
  // step is 235, and the 60 taken off below moves the three pictures left, to x = -295, -60 and
  // 175.
  const float step = width / (kTiers + 1);
  for (int i = 0; i < kTiers; ++i) {
    const float x = -width / 2 + step * static_cast<float>(i + 1) - 60;
    desc->icon_tier.push_back(Box("Tier" + std::to_string(i + 1), o, {x, 40}, {150, 150}, {0.85f, 0.85f, 0.9f, 1.0f}));
  }
  // Uses the third picture's position plus 80: at width 940 that is x = 255 against 175, so the
  // flag stands at the picture's upper right corner.
  desc->tr_tier3_flag = Box("Flag", o, {-width / 2 + step * kTiers + 20, 110}, {36, 48}, {0.2f, 0.5f, 1.0f, 1.0f}, "flag_team")->gameObject();
  desc->btn_confirm = Tap("Confirm", o, {width / 2 - 160, -100}, {260, 80}, [desc] { desc->OnBtnBuy(); });
  engine::GameObject* b = desc->btn_confirm->gameObject();
  // The children below are attached through indexes 0 and 1, so the layout relies on kPriceButton
  // being 0 and kTextButton being 1. The two roots cover the same area of the button, one for the
  // price and one for a caption with its check mark.
  desc->tr_btn_root[UICastleSkin_Desc::kPriceButton] = Rect("Price", b, {0, 0}, {260, 80});
  desc->icon_payment = Box("Currency", desc->tr_btn_root[0], {-80, 0}, {48, 48}, {0.95f, 0.8f, 0.2f, 1.0f});
  desc->txt_price = WidgetSamples::Outlined(Label("Amount", desc->tr_btn_root[0], {25, 0}, {160, 70}, 32));
  desc->tr_btn_root[UICastleSkin_Desc::kTextButton] = Rect("Text", b, {0, 0}, {260, 80});
  desc->txt_wearing = WidgetSamples::Outlined(Label("State", desc->tr_btn_root[1], {15, 0}, {220, 70}, 28));
  desc->tr_check = Box("Check", desc->tr_btn_root[1], {-105, 0}, {40, 40}, {0.3f, 0.85f, 0.4f, 1.0f}, "icon_check")->gameObject();
  desc->sale_item = Badge(o, {width / 2 - 60, -45});
  desc->txt_sale_remain_time = Label("SaleLeft", o, {-width / 4, -100}, {360, 40}, 24);
  return desc;
}

UICastleSkin_Slot* Cell(engine::GameObject* parent, float width) {
  engine::GameObject* o = Rect("CastleSkin", parent, {0, 0}, {width, kFolded});
  // The cell starts at its folded height; the slot gets both heights further down so that it can
  // change between them.
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(kFolded);
  // The head is an object of its own so that the press area covers just the folded part and not
  // the description with its own button. It is 12 shorter than the cell, which leaves a gap
  // between neighbouring cells.
  engine::GameObject* head = Rect("Head", o, {0, 0}, {width, kFolded - 12});
  Box("Back", head, {0, 0}, {width, kFolded - 12}, kBox);
  head->AddComponent<engine::RaycastTarget>();
  auto* press = head->AddComponent<engine::Button>();
  auto* slot = o->AddComponent<UICastleSkin_Slot>();
  slot->tr_head = head;
  slot->folded_height = kFolded;
  slot->unfolded_height = kUnfolded;
  slot->icon_skin = Box("Castle", head, {-width / 2 + 100, 0}, {160, 160}, {0.85f, 0.85f, 0.9f, 1.0f});
  slot->txt_skin_name = Label("Name", head, {60, 40}, {width - 300, 50}, 34);
  slot->txt_skin_desc = Label("About", head, {60, -30}, {width - 300, 70}, 24);
  slot->tr_wearing = Box("Wearing", head, {width / 2 - 50, 50}, {40, 40}, {0.3f, 0.85f, 0.4f, 1.0f}, "icon_check")->gameObject();
  slot->tr_new_noti = Box("New", head, {-width / 2 + 170, 70}, {30, 30}, kMark, "badge_new")->gameObject();
  slot->tr_buy_effect = Box("BuyEffect", head, {0, 0}, {width, kFolded - 12}, {1.0f, 0.95f, 0.6f, 0.35f})->gameObject();
  slot->sale_item = Badge(head, {-width / 2 + 100, -70});
  // The description is a child of the cell and not of the head, so it hangs below the head and
  // lies outside its press area.
  slot->item_desc = Desc(o, width);
  press->AddListener([slot] { slot->OnBtnClick(); });
  return slot;
}

}  // namespace

UICastleSkin_Select* CastleTab(engine::GameObject* panel, Vector2f size) {
  // Moved down by 75 and 230 shorter than the panel, the tab leaves 190 free at the top for the
  // title and tab buttons and 40 at the bottom.
  const Vector2f tab_size{size.x - 40, size.y - 230};
  engine::GameObject* o = Rect("CastleTab", panel, {0, -75}, tab_size);
  auto* tab = o->AddComponent<UICastleSkin_Select>();
  engine::GameObject* list_object = Rect("List", o, {0, 0}, tab_size);
  list_object->AddComponent<engine::RaycastTarget>();
  list_object->AddComponent<engine::RectMask2D>();
  auto* list = list_object->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", list_object, {0, 0}, tab_size)->GetComponent<engine::RectTransform>();
  // The template hangs beside the content, not in it, and is switched off, so it is never one of
  // the rows on show.
  list->cell_template = Cell(list_object, tab_size.x - 20)->gameObject();
  list->cell_template->SetActive(false);
  list->cell_spacing = kFolded;
  // The division drops the fraction, and the two extra cells cover those cut off at the upper and
  // lower edges. A list 1530 high gives 7 + 2 = 9.
  list->visibleCells = static_cast<int>(tab_size.y / kFolded) + 2;
  tab->lsr = list;
  UICastleSkin_Slot::RegisterMessages();
  return tab;
}

}  // namespace WardrobeSkinTabs
