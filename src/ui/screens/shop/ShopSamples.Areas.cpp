// The sample page's areas beside the packages and the rows: the lucky-spin
// entry, the event and card-pack widgets, the monthly VIP banner template,
// the season entry's time and the developer's auto-open button.

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICardPress.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/ShopSamples.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/UICashshop_MultiPackageSlot.h"
#include "ui/screens/shop/page/areas/ShopAreaWidgets.h"
#include "ui/screens/shop/popups/PopupSamples.Shop.h"

namespace ShopSamples {
namespace {

// The page's column is 1000 wide and its rows take 40 less, so areas of 960 line up with them.
// Offsets count from a parent's centre, which puts an area's edges at -480 and 480.
constexpr float kWidth = 960.0f;
constexpr engine::Color kArea{0.26f, 0.30f, 0.22f, 1};
constexpr engine::Color kVip{0.55f, 0.42f, 0.12f, 1};
constexpr engine::Color kMark{0.95f, 0.75f, 0.20f, 1};

// The position stays at zero because the column that holds the area places it. The object is
// returned instead of the image, as callers hang widgets on it.
engine::GameObject* Area(const std::string& name, engine::GameObject* parent, float height, engine::Color color) {
  return WidgetSamples::Panel(name, parent, {0, 0}, {kWidth, height}, color)->gameObject();
}

// The raycast target lets the panel receive presses and the button turns them into calls of
// `action`. The action is kept after this returns, so whatever it captures must live as long as
// the button.
QButton* Button(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                std::function<void()> action) {
  engine::Image* image = WidgetSamples::Panel(name, parent, at, size, {0.20f, 0.55f, 0.30f, 1});
  image->gameObject()->AddComponent<engine::RaycastTarget>();
  auto* button = image->gameObject()->AddComponent<QButton>();
  button->AddListener(std::move(action));
  return button;
}

// A loop that starts over whenever its object turns active, as the page's
// attention-drawing animations do.
engine::Animator* LoopingAnimator(engine::GameObject& o) {
  auto* animator = o.AddComponent<engine::Animator>();
  animator->set_default_state("loop");
  return animator;
}

void BuildLuckySpin(UICashShop& shop, engine::GameObject* content) {
  engine::GameObject* spin = Area("LuckySpin", content, 110, kArea);
  shop.tr_roullet = spin;
  // The page's list gets this animator, while those that BuildAreas puts on the package slots are
  // not entered there.
  shop.array_stop_animator.push_back(LoopingAnimator(*spin));
  WidgetSamples::Label("Caption", spin, {-330, 0}, {260, 60}, 30, "Lucky spin");
  // Both texts have the same place and size and would print over each other if both held text
  // while visible. The second starts empty, so only the advert line is seen at first.
  shop.txt_lucky_spin[0] = WidgetSamples::Label("Watch", spin, {-20, 0}, {300, 50}, 28, "Watch an advert");
  shop.txt_lucky_spin[1] = WidgetSamples::Label("State", spin, {-20, 0}, {300, 50}, 28, "");
  shop.tr_ad_icon = WidgetSamples::Panel("AdIcon", spin, {160, 0}, {50, 50}, {0.3f, 0.6f, 0.9f, 1})->gameObject();
  shop.tr_lucky_notice = WidgetSamples::Panel("Notice", spin, {-450, 40}, {30, 30}, {0.9f, 0.2f, 0.2f, 1})->gameObject();
  shop.tr_roullet_effect = WidgetSamples::Panel("Effect", spin, {-450, -40}, {30, 30}, kMark)->gameObject();
  shop.tr_roullet_noti = WidgetSamples::Panel("Noti", spin, {440, 40}, {30, 30}, {0.9f, 0.2f, 0.2f, 1})->gameObject();
  shop.txt_roullet_remain_time = WidgetSamples::Label("RemainTime", spin, {330, -30}, {220, 40}, 24, "");
  // This note and the interval note below are both centred at 330, 20, so one has to be hidden for
  // the other to be legible.
  shop.tr_roullet_cm = WidgetSamples::Label("Advert", spin, {330, 20}, {220, 60}, 22, "Free with an advert")->gameObject();
  shop.tr_roullet_interval = WidgetSamples::Label("Interval", spin, {330, 20}, {220, 40}, 22, "Every 4 hours")->gameObject();
  QButton* open = Button("Open", spin, {0, 0}, {kWidth, 110}, [&shop] { shop.OnBtnLuckySpin(); });
  // Siblings are drawn in order and the button is made last, so without this move its opaque
  // panel, as large as the area, would cover the texts and icons.
  open->gameObject()->transform().SetAsFirstSibling();  // under the labels
}

void BuildCardPacks(UICashShop& shop, engine::GameObject* content) {
  engine::GameObject* events = Area("Events", content, 90, kArea);
  shop.event_shop_slot = WidgetSamples::Label("EventShop", events, {-240, 0}, {440, 60}, 28, "Event coin shop")
                             ->gameObject()->AddComponent<UICashshop_EventShopSlot>();
  shop.event_shop_slot2 = WidgetSamples::Label("TreasureBoard", events, {240, 0}, {440, 60}, 28, "Treasure board")
                              ->gameObject()->AddComponent<UICashshop_EventShopSlot>();
  engine::GameObject* packs = Area("CardPacks", content, 150, kArea);
  shop.cardpack_banner = WidgetSamples::Label("Banner", packs, {0, 50}, {kWidth, 40}, 28, "Card packs")
                             ->gameObject()->AddComponent<UICashShop_CardPack_Banner>();
  // The first slot is centred at -240 and reaches from -460 to -20, the second at 240 from 20 to
  // 460, which leaves 40 between them and 20 at each edge. They are appended left to right, so the
  // list order follows the order on screen.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* slot =
        WidgetSamples::Panel("PackSlot" + std::to_string(i), packs, {-240.0f + 480.0f * static_cast<float>(i), -20},
                             {440, 80}, {0.35f, 0.30f, 0.50f, 1})->gameObject();
    shop.package_slot.push_back(slot->AddComponent<UICashShop_PackageSlot>());
  }
  // The ghost has the slots' size and tint at 0.4 opacity. It lies in the middle, across both
  // slots, and is switched off so that it does not cover them.
  shop.ghost_package_slot_source =
      WidgetSamples::Panel("GhostSlot", packs, {0, -20}, {440, 80}, {0.35f, 0.30f, 0.50f, 0.4f})->gameObject();
  shop.ghost_package_slot_source->SetActive(false);
  shop.outside_slot_root = &WidgetSamples::Rect("OutsideSlots", packs, {0, 0}, {kWidth, 150})->transform();
}

// Needs the package column from BuildPackages and does nothing without it, in which case
// vip_banner_source keeps its earlier value. The banner goes into that column and not into the
// content, so it is laid out among the packages.
void BuildVipBanner(UICashShop& shop) {
  if (shop.contents_root_package == nullptr) return;
  engine::GameObject* o = Area("VipBanner", shop.contents_root_package->gameObject(), 140, kVip);
  auto* banner = o->AddComponent<UICashShop_Vip_Banner>();
  banner->txt_title = WidgetSamples::Label("Title", o, {-100, 30}, {700, 50}, 30, "");
  ShopPopupSamples::BuildVipBannerParts(*banner);
  shop.vip_banner_source = banner;
}

// The new cards on discount: the title with the rate, a row template of
// five card faces and the discount's end.
void BuildNewCards(UICashShop& shop, engine::GameObject* column) {
  // The vertical layout stacks the title, the row, the card template and the end time in the order
  // they are made, so their zero positions carry no meaning and moving a block of code moves the
  // widget.
  engine::GameObject* block = WidgetSamples::Panel("NewCards", column, {0, 0}, {kWidth, 100}, {0.22f, 0.26f, 0.20f, 1})->gameObject();
  auto* layout = block->AddComponent<engine::VerticalLayoutGroup>();
  layout->padding = {0, 0, 5, 5};
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  layout->childForceExpandHeight = false;
  shop.tr_new_card_root = &block->transform();
  engine::GameObject* title = WidgetSamples::Rect("Title", block, {0, 0}, {kWidth, 44});
  shop.rt_new_card_title_root = title->GetComponent<engine::RectTransform>();
  WidgetSamples::Label("Caption", title, {-200, 0}, {400, 40}, 24, "New cards on sale");
  shop.txt_discount_value = WidgetSamples::Label("Rate", title, {150, 0}, {100, 40}, 26, "");
  WidgetSamples::Label("Percent", title, {220, 0}, {60, 40}, 26, "%");
  // Five faces of 120 with four gaps of 20 take 680 of the 960, and a face of 160 fits the height
  // of 170. Expansion is off so that fewer cards stay together in the middle instead of spreading
  // over the width.
  engine::GameObject* row = WidgetSamples::Rect("Row", block, {0, 0}, {kWidth, 170});
  auto* row_layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  row_layout->spacing = 20;
  row_layout->childAlignment = engine::TextAnchor::MiddleCenter;
  row_layout->childForceExpandWidth = false;
  shop.tr_new_card_parent = &row->transform();
  engine::GameObject* face = WidgetSamples::Panel("NewCard", block, {0, 0}, {120, 160}, {0.35f, 0.35f, 0.42f, 1})->gameObject();
  auto* card = face->AddComponent<UICard>();
  UICardPress::Bind(*face);  // a press opens the card's detail
  card->icon = WidgetSamples::Panel("Icon", face, {0, 12}, {104, 104}, {0.6f, 0.5f, 0.35f, 1});
  card->rarity_ribbon = WidgetSamples::Panel("Ribbon", face, {0, -50}, {120, 10}, {0.8f, 0.7f, 0.3f, 1});
  // Two lines across the face hold a long name at the least letter.
  card->txt_name = WidgetSamples::Label("Name", face, {0, -60}, {124, 56}, 14, "");
  shop.new_card_source = card;
  shop.txt_new_card_discount_endtime = WidgetSamples::Label("EndTime", block, {0, 0}, {kWidth, 36}, 22, "");
  block->SetActive(false);
}

// The daily card offers: the title with the renewal time and the sale
// badge, three portraits, and under them the block of new cards on
// discount (a row template of five faces and the discount's end). The
// column lays its parts out from the area's top; the page sizes the area.
void BuildDailyCards(UICashShop& shop, engine::GameObject* content) {
  // The page keeps both the outer area and the inner column, each in its own field. With the
  // new-card block hidden the column's parts come to 5 + 50 + 200 + 5 = 260, the starting height
  // of the area.
  engine::GameObject* area = Area("DailyCards", content, 260, kArea);
  shop.rt_goblinshop_btn = area;
  engine::GameObject* column = WidgetSamples::Rect("Column", area, {0, 0}, {kWidth, 260});
  auto* column_rect = column->GetComponent<engine::RectTransform>();
  // Anchors and pivot all lie at the top centre, so the column's top edge stays on the area's top
  // edge whatever height either one takes, and added content extends downward.
  column_rect->SetAnchorMin({0.5f, 1});
  column_rect->SetAnchorMax({0.5f, 1});
  column_rect->SetPivot({0.5f, 1});
  column_rect->SetAnchoredPosition({0, 0});
  auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
  layout->padding = {0, 0, 5, 5};
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  layout->childForceExpandHeight = false;
  shop.rt_goblinshop = column_rect;

  engine::GameObject* title = WidgetSamples::Rect("Title", column, {0, 0}, {kWidth, 50});
  shop.rt_goblin_shop_title_root = title->GetComponent<engine::RectTransform>();
  WidgetSamples::Label("Caption", title, {-80, 0}, {300, 40}, 26, "Daily cards");
  shop.txt_special_offers_remain_time = WidgetSamples::Label("RemainTime", title, {300, 0}, {360, 40}, 24, "");
  engine::GameObject* badge = WidgetSamples::Panel("SaleBadge", title, {-400, 0}, {150, 40}, WidgetSamples::kSaleBadge)->gameObject();
  shop.special_offers_sale = badge->AddComponent<UISaleItem>();
  shop.special_offers_sale->txt_sale = WidgetSamples::Outlined(WidgetSamples::Label("Text", badge, {0, 0}, {150, 40}, 22, ""));
  shop.tr_goblin_shop_new = WidgetSamples::Label("New", title, {100, 0}, {80, 36}, 22, "NEW")->gameObject();

  engine::GameObject* basic = WidgetSamples::Rect("Portraits", column, {0, 0}, {kWidth, 200});
  shop.rt_goblin_shop_basic_root = basic->GetComponent<engine::RectTransform>();
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* o =
        WidgetSamples::Panel("Portrait" + std::to_string(i), basic, {-300.0f + 300.0f * static_cast<float>(i), 0},
                             {200, 190}, {0.35f, 0.32f, 0.28f, 1})->gameObject();
    o->AddComponent<engine::RaycastTarget>();
    o->AddComponent<engine::Button>();
    // The portrait itself is the card collection's widget, made by its hook.
    const ShopHooks& hooks = ShopHooks::Get();
    // A null is stored when no hook is set, so the list still gains three entries and their order
    // keeps matching the portraits. Readers have to check an entry before using it.
    shop.arr_special_offers_card.push_back(hooks.daily_portrait_add ? hooks.daily_portrait_add(*o) : nullptr);
  }
  BuildNewCards(shop, column);
}
}  // namespace

// Runs after BuildPackages, since the VIP banner, the season time and the slot loop start from
// fields filled there; each is skipped when its field is null. The later calls set the order on
// the page: daily cards, lucky spin, events, card packs and the auto-open button, below what the
// content already holds.
void BuildAreas(UICashShop& shop, engine::GameObject& content) {
  BuildVipBanner(shop);
  if (shop.tr_season_package_root != nullptr) {
    shop.txt_season_package_remain_time =
        WidgetSamples::Label("RemainTime", shop.tr_season_package_root->gameObject(), {280, 0}, {360, 60}, 26, "");
  }
  // The element type is spelled out so that the list holds pointers to the common item class,
  // whatever slot class each field has.
  for (UICashShop_Item* slot : std::initializer_list<UICashShop_Item*>{
           shop.special_package_slot_source, shop.special_package_one_item_source, shop.multi_package_slot_source}) {
    if (slot != nullptr) LoopingAnimator(*slot->gameObject());
  }
  BuildDailyCards(shop, &content);
  BuildLuckySpin(shop, &content);
  BuildCardPacks(shop, &content);
  QButton* auto_open = Button("AutoOpen", &content, {0, 0}, {300, 70}, [&shop] { shop.OnBtnOpenAuto(); });
  shop.btn_test_open = auto_open->gameObject();
}

}  // namespace ShopSamples
