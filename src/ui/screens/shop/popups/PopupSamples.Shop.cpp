/*
 * Builds the shop's popup templates in code and hands each popup component the pointers to its
 * parts. The three popup builders follow one path: a blurred layer is made with a panel inside it,
 * the popup component goes on the layer and the visible parts on the panel, and then the whole
 * layer is hidden and moved below the overlays. The banner builder differs: it adds parts to an
 * object that already exists and leaves its visibility alone. Positions are offsets in the parent,
 * with y growing upwards.
 */
#include "ui/screens/shop/popups/PopupSamples.Shop.h"

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "ui/screens/shop/packages/PackageSamples.h"
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/packages/UICashshop_MultiPackageSlot.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICardPress.h"
#include "ui/screens/shop/packages/cells/UICashShop_SpecialProduct.h"
#include "ui/screens/shop/popups/UICashShopMultipackBuy.h"
#include "ui/screens/shop/popups/UICashShop_Vip_Banner.h"
#include "ui/screens/shop/popups/UIMonthlyAmount.h"
#include "ui/screens/shop/popups/UIPackageList.h"

namespace ShopPopupSamples {
namespace {

engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text = "") {
  return WidgetSamples::Label(name, parent, at, size, px, text);
}
using WidgetSamples::Panel;
using WidgetSamples::Rect;
constexpr engine::Color kPanel{0.16f, 0.18f, 0.26f, 1};
constexpr engine::Color kCell{0.28f, 0.24f, 0.40f, 1};
constexpr engine::Color kButton{0.20f, 0.55f, 0.30f, 1};
constexpr engine::Color kRuby{1, 0.3f, 0.4f, 1};

QButton* Button(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                std::function<void()> action, const std::string& text) {
  // The image serves as both the button's face and its press area, so the raycast target and the
  // QButton sit on the same object.
  engine::Image* image = Panel(name, parent, at, size, kButton);
  image->gameObject()->AddComponent<engine::RaycastTarget>();
  auto* button = image->gameObject()->AddComponent<QButton>();
  button->AddListener(std::move(action));
  // An empty text makes no label at all. The buy buttons rely on this: they add their own price
  // label, which the popup keeps a pointer to.
  if (!text.empty()) WidgetSamples::Outlined(Label("Text", image->gameObject(), {0, 0}, size, 30, text));
  return button;
}

engine::GameObject* Row(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, float spacing) {
  engine::GameObject* o = Rect(name, parent, at, size);
  auto* row = o->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = spacing;
  // With expansion off in both directions the cells are not stretched to share out the row's spare
  // room.
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  return o;
}

UISaleItem* Badge(engine::GameObject* parent, Vector2f at) {
  engine::GameObject* o = Panel("SaleBadge", parent, at, {150, 60}, WidgetSamples::kSaleBadge)->gameObject();
  auto* badge = o->AddComponent<UISaleItem>();
  engine::Text* text = WidgetSamples::Outlined(Label("Text", o, {0, 0}, {150, 60}, 26));
  // One label stands in for the sale, bonus and worth texts. The three pointers share it, so
  // whichever is written last is what the badge shows.
  badge->txt_sale = text;
  badge->txt_bonus[0] = text;
  badge->txt_worth[0] = text;
  return badge;
}

// The shop page's multi-product slot laid out for the list's shorter row:
// the lines at its new top, the cells scaled down under them.
void FitMultiSlot(UICashshop_MultiPackageSlot& slot, float height) {
  // Half the height is the top edge, as offsets run from the slot's centre. For a height of 200,
  // top is 100: the title lands at 74, the description at 46 and the cells' root at -18.
  const float top = height / 2;
  const auto move = [](engine::Component* part, Vector2f at) {
    // A slot built without one of these parts is still laid out; the missing part is skipped.
    if (part == nullptr) return;
    if (auto* rect = part->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
  };
  move(slot.icon_league, {-PackageSamples::kSlotWidth / 2 + 50, top - 30});
  move(slot.icon_league_sub, {-PackageSamples::kSlotWidth / 2 + 76, top - 56});
  move(slot.txt_title, {-120, top - 26});
  move(slot.txt_package_desc, {-120, top - 54});
  move(slot.txt_sell_end_time, {300, top - 26});
  move(slot.txt_popup_desc, {300, top - 54});
  if (slot.contents_root != nullptr) {
    if (auto* rect = slot.contents_root->gameObject()->GetComponent<engine::RectTransform>()) {
      // Measured from the bottom edge, 82 above it, so the cells keep their distance from the
      // bottom whatever the height, while the text lines follow the top.
      rect->SetAnchoredPosition({0, -top + 82});
    }
    // Scaling the root shrinks the cells and their contents together, so no cell needs sizes of
    // its own for the list.
    slot.contents_root->SetLocalScale({0.62f, 0.62f, 1});
  }
}

// Under the popups, notices and locks: what these popups open (a claim's
// notice, a purchase's warning) is drawn over them.
void BelowOverlays(engine::GameObject& ui_root, engine::GameObject& layer) {
  // The index is asked for at the time of the call, so the layer must already be under the root,
  // and overlays added in front later are not accounted for.
  layer.SetSiblingIndex(PopupSamples::FirstOverlayIndex(ui_root));
}

}  // namespace

UIPackageList* BuildPackageList(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIPackageList", ui_root, {1000, 1400}, kPanel, &background);
  // The panel's parent is the blurred layer. With the component there, switching that one object
  // shows or hides background and panel together.
  auto* list = panel->parent()->AddComponent<UIPackageList>();
  list->background = background;
  list->txt_title = Label("Title", panel, {0, 640}, {800, 60}, 40);
  list->txt_package_desc = Label("Desc", panel, {0, 580}, {900, 50}, 26);
  list->txt_remain_time = Label("RemainTime", panel, {0, 530}, {800, 50}, 28);
  // The listener holds a plain pointer to the list. That holds up because the button lives inside
  // the layer that carries the list.
  PopupSamples::BuildTapButton("Close", panel, {440, 640}, {90, 80}, [list] { list->OnBtnClose(); }, "X", kButton);
  list->img_shop = Panel("ShopImg", panel, {-400, 640}, {90, 90}, kCell);
  // The column scrolls in a masked view once its slots outgrow it.
  engine::GameObject* view = Rect("Scroll", panel, {0, -100}, {960, 1150});
  // The view itself takes the touches, so a drag that starts in a gap between slots still has
  // something to hit.
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  list->sc_item_root = scroll;
  // The column starts at the view's own size, 960 by 1150. It is the object that moves, while the
  // view stays put as the mask and viewport.
  engine::GameObject* column = Rect("Content", view, {0, 0}, {960, 1150});
  scroll->content = column->GetComponent<engine::RectTransform>();
  scroll->viewport = view->GetComponent<engine::RectTransform>();
  auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 12;
  // Slots keep their own heights; otherwise a short list would be stretched down the whole column.
  layout->childForceExpandHeight = false;
  list->tr_content_root = &column->transform();
  list->rt_root = view->GetComponent<engine::RectTransform>();
  list->rt_pivot = panel->GetComponent<engine::RectTransform>();
  // The list keeps the gap with its sign turned: 12 in the layout is -12 here. Deriving it from
  // the layout keeps the two in step when the spacing changes.
  list->layout_spacing = -layout->spacing;
  // Both source slots are built inside the column, the same parent the list receives as its
  // content root.
  list->package_source = PackageSamples::BuildSlot("PackageSlot", column);
  list->multy_package_source = PackageSamples::BuildMultiSlot("MultiSlot", column);
  // Only this list's source is refitted, after BuildMultiSlot has made its parts; the pointers
  // moved here would be null before that.
  FitMultiSlot(*list->multy_package_source, UIPackageList::kMultiSlotHeight);
  panel->parent()->SetActive(false);
  BelowOverlays(ui_root, *panel->parent());
  return list;
}

UICashShopMultipackBuy* BuildPackageDetail(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UICashShopMultipackBuy", ui_root, {1000, 1000}, kPanel, &background);
  engine::GameObject* root = panel->parent();
  // The component goes on the layer rather than the panel, so hiding the root at the end hides the
  // popup with its background.
  auto* popup = root->AddComponent<UICashShopMultipackBuy>();
  popup->background = background;
  popup->txt_title = Label("Title", panel, {0, 430}, {800, 70}, 44);
  popup->txt_package_desc = Label("Desc", panel, {0, 370}, {900, 50}, 26);
  popup->sale_badge = Badge(panel, {-380, 430});
  engine::GameObject* cells = Row("Contents", panel, {0, 100}, {960, 400}, 8);
  popup->contents_root = &cells->transform();
  // One of each cell, the plus sign and three gaps of 8 come to 720 + 40 + 24 = 784, which fits
  // the row's 960. Wider cells have 176 left to use.
  popup->product_source1 = PackageSamples::BuildProductCell("Product1", cells, {260, 380});
  popup->product_source2 = PackageSamples::BuildProductCell("Product2", cells, {200, 380});
  popup->product_source3 = PackageSamples::BuildProductCell("Product3", cells, {260, 380});
  // The popup is the detail itself: its cells have no detail button.
  for (UICashShop_SpecialProduct* cell : {popup->product_source1, popup->product_source2, popup->product_source3}) {
    if (cell->btn_detail == nullptr) continue;
    cell->btn_detail->gameObject()->SetActive(false);
    // Hiding the button is not enough: with the pointer cleared, code that checks btn_detail finds
    // no button to show again or listen to.
    cell->btn_detail = nullptr;
  }
  // The plus is a child of the row, so the layout places it among the cells and its own offset of
  // 0 does not matter. It starts hidden.
  engine::GameObject* plus = Label("Plus", cells, {0, 0}, {40, 380}, 60, "+")->gameObject();
  plus->SetActive(false);
  popup->tr_plus = &plus->transform();
  // The face a card reward flies as, placed over its cell's card entry.
  engine::GameObject* face = Panel("RewardCard", panel, {0, 0}, {120, 160}, {0.35f, 0.35f, 0.42f, 1})->gameObject();
  // The face hangs on the panel, not in the row, so the layout does not claim a place for it and
  // it can be moved freely over a cell.
  popup->reward_card = face->AddComponent<UICard>();
  UICardPress::Bind(*face);  // a press opens the card's detail
  popup->reward_card->icon = Panel("Icon", face, {0, 12}, {104, 104}, {0.6f, 0.5f, 0.35f, 1});
  popup->reward_card->rarity_ribbon = Panel("Ribbon", face, {0, -50}, {120, 10}, {0.8f, 0.7f, 0.3f, 1});
  popup->reward_card->txt_name = Label("Name", face, {0, -66}, {120, 22}, 16);
  popup->reward_card->txt_level = Label("Level", face, {0, 66}, {120, 22}, 16);
  // Hidden last, once its icon, ribbon and labels are attached.
  face->SetActive(false);
  popup->txt_sell_end_time = Label("SellEndTime", panel, {0, -150}, {900, 50}, 28);
  popup->txt_sell_info_desc = Label("LimitLine", panel, {0, -210}, {900, 50}, 28);
  // The caption stays empty because the price label on the next line fills the button's whole
  // face.
  popup->btn_buy = Button("Buy", panel, {160, -360}, {320, 120}, [popup] { popup->OnBtnBuy(); }, "");
  popup->txt_price = WidgetSamples::Outlined(Label("Price", popup->btn_buy->gameObject(), {0, 0}, {320, 120}, 36));
  popup->btn_close = Button("Close", panel, {-200, -360}, {240, 120}, [popup] { popup->OnBtnClose(); }, "Close");
  // The popup's shop item sits on a bare 1 by 1 rect beside the panel, apart from the visible
  // parts. Being under the root, it lives and is hidden with the popup.
  engine::GameObject* carrier = Rect("Carrier", root, {0, 0}, {1, 1});
  popup->shop_item = carrier->AddComponent<UICashShop_Item>();
  root->SetActive(false);
  BelowOverlays(ui_root, *root);
  return popup;
}

UIMonthlyAmount* BuildMonthlyAmount(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIMonthlyAmount", ui_root, {1000, 1100}, kPanel, &background);
  engine::GameObject* root = panel->parent();
  auto* popup = root->AddComponent<UIMonthlyAmount>();
  popup->background = background;
  popup->txt_title = Label("Title", panel, {0, 480}, {800, 70}, 44);
  popup->sale_badge = Badge(panel, {-380, 480});
  popup->tr_img_ruby_ore = Panel("RubyOre", panel, {380, 480}, {80, 80}, kRuby)->gameObject();
  // The three reward tiles and the plus share one line of the 1000 wide panel without touching:
  // now spans -430 to -170, the plus -160 to -100, every day -90 to 170 and the total 200 to 460.
  popup->tr_direct_root = Panel("Direct", panel, {-300, 280}, {260, 220}, kCell)->gameObject();
  popup->txt_direct_give_amount = Label("Amount", popup->tr_direct_root, {0, -60}, {240, 50}, 34);
  Label("Label", popup->tr_direct_root, {0, 50}, {240, 50}, 26, "Now");
  popup->icon_direct_reward = Panel("Icon", popup->tr_direct_root, {0, -5}, {64, 64}, kRuby);
  // The plus is handed over as an object of its own beside the direct tile, so hiding the tile
  // does not hide it; both have to be switched.
  popup->tr_add = Label("Plus", panel, {-130, 280}, {60, 100}, 60, "+")->gameObject();
  engine::GameObject* daily = Panel("Daily", panel, {40, 280}, {260, 220}, kCell)->gameObject();
  Label("Label", daily, {0, 50}, {240, 50}, 26, "Every day");
  popup->txt_daily_give_amount = Label("Amount", daily, {0, -60}, {240, 50}, 34);
  popup->icon_daily_reward = Panel("Icon", daily, {0, -5}, {64, 64}, kRuby);
  engine::GameObject* total = Panel("Total", panel, {330, 280}, {260, 220}, kCell)->gameObject();
  Label("Label", total, {0, 50}, {240, 50}, 26, "In total");
  popup->txt_total_give_amont = Label("Amount", total, {0, -60}, {240, 50}, 34);
  popup->icon_total_reward = Panel("Icon", total, {0, -5}, {64, 64}, kRuby);
  popup->txt_package_desc = Label("Desc", panel, {0, 120}, {900, 50}, 26);
  // Each benefit is a closed block with its title and description inside, so one switch hides all
  // of it. The blocks are 110 high and 130 apart, which leaves a gap of 20. Hiding one does not
  // move the other, as no layout group holds them.
  popup->tr_buff_match_bonus = Panel("GoldBuff", panel, {0, 0}, {900, 110}, kCell)->gameObject();
  // Title and Desc recur as names within this popup, so its parts are told apart by the stored
  // pointers and not by a search by name.
  popup->txt_buff_match_bonus_title = Label("Title", popup->tr_buff_match_bonus, {0, 25}, {880, 45}, 28);
  popup->txt_buff_match_bonus_desc = Label("Desc", popup->tr_buff_match_bonus, {0, -25}, {880, 45}, 26);
  popup->tr_buff_prevent_league_degrade = Panel("LeagueBuff", panel, {0, -130}, {900, 110}, kCell)->gameObject();
  popup->txt_buff_league_degrade_title = Label("Title", popup->tr_buff_prevent_league_degrade, {0, 25}, {880, 45}, 28);
  popup->txt_buff_league_degrade_desc = Label("Desc", popup->tr_buff_prevent_league_degrade, {0, -25}, {880, 45}, 26);
  popup->txt_buy_desc = Label("BuyDesc", panel, {0, -260}, {900, 50}, 26);
  popup->btn_buy = Button("Buy", panel, {160, -420}, {320, 120}, [popup] { popup->OnBtnBuy(); }, "");
  popup->txt_buy_price = WidgetSamples::Outlined(Label("Price", popup->btn_buy->gameObject(), {0, 0}, {320, 120}, 34));
  popup->btn_close = Button("Close", panel, {-200, -420}, {240, 120}, [popup] { popup->OnBtnClose(); }, "Close");
  engine::GameObject* carrier = Rect("Carrier", root, {0, 0}, {1, 1});
  popup->shop_item = carrier->AddComponent<UICashShop_Item>();
  root->SetActive(false);
  BelowOverlays(ui_root, *root);
  return popup;
}

// Meant to run once per banner: a second call would add another set of parts and another button
// with its listener. The banner must already sit on its object, since everything is built under
// that.
void BuildVipBannerParts(UICashShop_Vip_Banner& banner) {
  engine::GameObject* o = banner.gameObject();
  engine::GameObject* offer = Rect("Offer", o, {120, -10}, {700, 90});
  // Entry 0 is the view for a banner on offer and entry 1 the view for a running one. They cover
  // the same area, so only one should be active at a time; the offer is the one left on here.
  banner.arr_tr_monthly_amount_root[0] = offer;
  banner.tr_direct_reward_root = Rect("Direct", offer, {-250, 0}, {180, 60});
  banner.txt_direct_give_amount = Label("Amount", banner.tr_direct_reward_root, {0, 0}, {180, 60}, 28);
  banner.icon_direct_reward = Panel("DirectIcon", banner.tr_direct_reward_root, {-70, 0}, {40, 40}, kRuby);
  banner.tr_add = Label("Plus", offer, {-150, 0}, {40, 60}, 40, "+")->gameObject();
  banner.txt_daily_give_amount = Label("Daily", offer, {-50, 0}, {160, 60}, 28);
  banner.icon_daily_reward = Panel("DailyIcon", offer, {-110, 0}, {40, 40}, kRuby);
  banner.txt_total_give_amount = Label("Total", offer, {120, 0}, {200, 60}, 26);
  // The extra-benefits line above the price, each in its own half.
  banner.txt_add_benefit = Label("Benefit", offer, {300, 22}, {200, 60}, 24);
  engine::GameObject* running = Rect("Running", o, {120, -10}, {700, 90});
  banner.arr_tr_monthly_amount_root[1] = running;
  // Names unique in the banner: a copy finds its parts by name.
  banner.txt_buy_daily_give_amount = Label("BuyDaily", running, {-200, 15}, {320, 45}, 26);
  banner.txt_add_benefit_in_buyRoot = Label("BuyBenefit", running, {-200, -25}, {320, 40}, 24);
  banner.txt_remain_period = Label("Period", running, {150, 15}, {360, 45}, 24);
  banner.txt_remain_days = Label("Days", running, {150, -25}, {360, 40}, 24);
  banner.txt_daily_reward_desc = Label("DailyDesc", running, {0, 60}, {600, 30}, 20);
  running->SetActive(false);
  // This mark and the sale badge hang on the banner itself, outside both views, so switching
  // between offer and running leaves them as they are.
  banner.tr_buy_complete = Label("Bought", o, {-420, 40}, {120, 40}, 24, "Active")->gameObject();
  banner.tr_buy_complete->SetActive(false);
  // The price belongs to the offer view and disappears with it once the running view takes over.
  banner.txt_buy_price = Label("Price", offer, {300, -22}, {200, 42}, 28);
  banner.month_sale_item = Badge(o, {-420, -30});
  banner.tr_effect_buy = Rect("BuyEffect", o, {0, 0}, {10, 10});
  // The whole banner is the button, so a press anywhere on it counts. The listener's pointer stays
  // good because the button and the banner share one object.
  engine::Button* button = o->AddComponent<engine::Button>();
  UICashShop_Vip_Banner* self = &banner;
  button->AddListener([self] { self->OnBtnMonthlyAmount(); });
  // The banner's object may come with a raycast target already; the check keeps it from getting a
  // second.
  if (o->GetComponent<engine::RaycastTarget>() == nullptr) o->AddComponent<engine::RaycastTarget>();
}

}  // namespace ShopPopupSamples
