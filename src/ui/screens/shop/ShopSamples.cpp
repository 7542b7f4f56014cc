/*
 * Builds the whole cash shop page in code as a tree of objects under a given root, and stores the
 * parts the page works with in the fields of its UICashShop component. Build makes the root, the
 * scroll and one content column, then has BuildPackages, BuildRows and BuildAreas append to that
 * column, so the order of these calls is also the order from top to bottom. BuildAreas reads
 * fields that BuildPackages fills and must come after it. Control returns through the buttons,
 * whose listeners call the page's or a row's handlers. The page is handed back hidden.
 */
#include "ui/screens/shop/ShopSamples.h"

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "ui/screens/shop/packages/PackageSamples.h"
#include "ui/framework/widgets/layout/QContentSizeFitter.h"
#include "ui/screens/shop/page/UIScrollItemRatio.h"

namespace ShopSamples {
namespace {

using WidgetSamples::Rect;
constexpr float kWidth = 1000.0f;
constexpr float kRowHeight = 150.0f;
constexpr float kSlotHeight = 120.0f;  // the column's share of the page
constexpr engine::Color kPage{0.10f, 0.12f, 0.18f, 1};
constexpr engine::Color kRow{0.22f, 0.26f, 0.36f, 1};
constexpr engine::Color kSlot{0.30f, 0.22f, 0.40f, 1};
constexpr engine::Color kRibbon{0.85f, 0.25f, 0.25f, 1};
constexpr engine::Color kButton{0.20f, 0.55f, 0.30f, 1};

// Adds an empty default text to the shared helper, for labels whose wording is filled in later.
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text = "") {
  return WidgetSamples::Label(name, parent, at, size, px, text);
}

QButton* Button(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                engine::Color color, std::function<void()> action) {
  engine::Image* image = WidgetSamples::Panel(name, parent, at, size, color);
  image->gameObject()->AddComponent<engine::RaycastTarget>();
  auto* button = image->gameObject()->AddComponent<QButton>();
  button->AddListener(std::move(action));
  return button;
}

// Expansion is off both ways, so children keep their own sizes instead of sharing out the spare
// room. The height is a starting size, estimated by the callers from the rows they expect.
engine::GameObject* Column(const std::string& name, engine::GameObject* parent, float height, float spacing) {
  engine::GameObject* o = Rect(name, parent, {0, 0}, {kWidth, height});
  auto* column = o->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = spacing;
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  return o;
}

// One product row; a ruby row has the first-time bonus widgets too.
UICashShop_Item* BuildRow(const std::string& name, engine::GameObject* parent, bool ruby) {
  engine::GameObject* o = WidgetSamples::Panel(name, parent, {0, 0}, {kWidth - 40, kRowHeight}, kRow)->gameObject();
  auto* row = o->AddComponent<UICashShop_Item>();
  row->img_icon = WidgetSamples::Panel("Icon", o, {-400, 0}, {110, 110}, {0.9f, 0.8f, 0.3f, 1});
  row->txt_name = Label("Name", o, {-150, 35}, {360, 50}, 30);
  row->txt_amount = Label("Amount", o, {-150, -25}, {360, 50}, 34);
  // Lies on the same centre as the product's icon and would cover part of it, so it starts hidden.
  row->img_ref_rubygold = WidgetSamples::Panel("FlyIcon", o, {-400, 0}, {60, 60}, {1, 0.3f, 0.4f, 1});
  row->img_ref_rubygold->gameObject()->SetActive(false);
  // The text is a child of its ribbon panel, and the row keeps a pointer to the text alone; the
  // panel is reached through the text's parent.
  engine::Text* bonus = Label("BonusPercent", WidgetSamples::Panel("Bonus", o, {110, 35}, {130, 46}, kRibbon)->gameObject(),
                              {0, 0}, {130, 46}, 26);
  row->txt_bonus_percent = bonus;
  // The two amounts here lie on the same line as the plain Amount (y -25) and overlap it, so the
  // plain one and the pair cannot be read together. A gold row leaves these fields as the
  // component set them, so code shared by both kinds of row must not count on them.
  if (ruby) {
    row->txt_amount_before = Label("AmountBefore", o, {-210, -25}, {200, 50}, 28);
    row->txt_amount_x2 = Label("AmountX2", o, {-20, -25}, {200, 50}, 34);
    row->tr_ruby_icon = &WidgetSamples::Panel("RubyIcon", o, {-290, -25}, {36, 36}, {1, 0.3f, 0.4f, 1})->transform();
    // Wide enough for "x2 first time" on one line.
    row->img_ribbon = WidgetSamples::Panel("Ribbon", o, {-370, 58}, {200, 40}, kRibbon);
    row->txt_first_bonus = Label("FirstBonus", row->img_ribbon->gameObject(), {0, 0}, {200, 40}, 24);
  }
  // The pointer is captured by value because `row` is a local of this function; a reference to it
  // would dangle once the row is returned.
  QButton* buy = Button("Buy", o, {340, 0}, {220, 100}, kButton, [row] { row->OnBtnBuy(); });
  row->btn_buy = buy;
  row->txt_price = Label("Price", buy->gameObject(), {0, 0}, {220, 100}, 32);
  return row;
}

engine::GameObject* Entry(const std::string& name, engine::GameObject* parent, const std::string& text) {
  engine::GameObject* o = WidgetSamples::Panel(name, parent, {0, 0}, {kWidth - 40, 90}, kSlot)->gameObject();
  Label("Label", o, {-200, 0}, {500, 60}, 30, text);
  return o;
}

void BuildPackages(UICashShop& shop, engine::GameObject* content) {
  // Room for six slots of 120 with 10 after each: 6 * 130 = 780.
  engine::GameObject* packages = Column("Packages", content, 6 * (kSlotHeight + 10), 10);
  shop.contents_root_package = &packages->transform();
  engine::Text* title = Label("PackageTitle", packages, {0, 0}, {kWidth, 60}, 36, "Packages");
  shop.rt_title = &title->transform();
  // The heading's press says the packages of the page are all there is yet.
  title->gameObject()->AddComponent<engine::RaycastTarget>();
  title->gameObject()->AddComponent<QButton>()->AddListener([&shop] { shop.OnBtnPackage(); });
  engine::GameObject* skins = Entry("SkinBanner", packages, "Skins and emoticons");
  shop.tr_skin_banner = &skins->transform();
  engine::GameObject* crown = Entry("CrownRoot", packages, "Crown package");
  shop.tr_crown_root = &crown->transform();
  shop.txt_crown_package_remain_time = Label("RemainTime", crown, {280, 0}, {360, 60}, 26);
  shop.tr_season_package_root = &Entry("SeasonRoot", packages, "Season packages")->transform();
  // Both entries open the package list on their kind.
  UICashShop* page = &shop;
  QButton* open_crown = Button("Open", crown, {400, 0}, {150, 80}, kButton, [page] { page->OnBtnPackgeList(0); });
  Label("Label", open_crown->gameObject(), {0, 0}, {140, 70}, 28, "Open");
  // The whole banner is its button: a press opens the wardrobe.
  skins->AddComponent<engine::RaycastTarget>();
  skins->AddComponent<QButton>()->AddListener([page] { page->OnBtnSkinBanner(); });
  QButton* open_season = Button("Open", shop.tr_season_package_root->gameObject(), {400, 0}, {150, 80}, kButton,
                                [page] { page->OnBtnPackgeList(1); });
  Label("Label", open_season->gameObject(), {0, 0}, {140, 70}, 28, "Open");
  // These three are kept as sources in the page's fields. BuildAreas later puts a looping animator
  // on each, which is one reason it has to run after this function.
  shop.special_package_slot_source = PackageSamples::BuildSlot("PackageSlot", packages);
  shop.special_package_one_item_source = PackageSamples::BuildSlot("OneItemSlot", packages);
  shop.multi_package_slot_source = PackageSamples::BuildMultiSlot("MultiSlot", packages);
}

void BuildRows(UICashShop& shop, engine::GameObject* content) {
  engine::GameObject* level = WidgetSamples::Panel("ShopLevel", content, {0, 0}, {kWidth - 40, 80}, kRow)->gameObject();
  Label("Caption", level, {-300, 0}, {300, 60}, 30, "Shop level");
  shop.txt_shop_level = Label("Level", level, {0, 0}, {200, 60}, 34);
  Label("Label", Button("ShopLevelButton", level, {330, 0}, {220, 64}, kButton, [&shop] { shop.OnBtnShopLevel(); })
                     ->gameObject(),
        {0, 0}, {220, 64}, 28, "Benefits");
  Label("RubyTitle", content, {0, 0}, {kWidth, 60}, 36, "Rubies");
  // Four rows of 150 with 10 after each make 640, and the gold column below takes three, 480. Just
  // one row is built in each column, and the page keeps it as the source for its kind.
  engine::GameObject* rubies = Column("RubyRows", content, 4 * (kRowHeight + 10), 10);
  rubies->AddComponent<UIScrollItemRatio>()->product_type = UIScrollItemRatio::ProductType::Ruby;
  shop.content_root = &rubies->transform();
  shop.ruby_product_source = BuildRow("RubyRow", rubies, true);
  shop.txt_product_ready = Label("ProductReady", content, {0, 0}, {kWidth, 50}, 28, "More offers soon")->gameObject();
  Label("GoldTitle", content, {0, 0}, {kWidth, 60}, 36, "Gold");
  engine::GameObject* gold = Column("GoldRows", content, 3 * (kRowHeight + 10), 10);
  shop.content_root_gold = &gold->transform();
  shop.gold_product_source = BuildRow("GoldRow", gold, false);
  shop.obtain_count = {4, 5, 6, 3, 4};
}

}  // namespace

UICashShop* Build(engine::GameObject& page_root) {
  // The page root must have a RectTransform. Its size is read once, so the root, the scroll and
  // the touch blocker get the size it has at this moment.
  const Vector2f size = page_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* root = WidgetSamples::Panel("UICashShop", &page_root, {0, 0}, size, kPage)->gameObject();
  auto* shop = root->AddComponent<UICashShop>();
  engine::GameObject* view = Rect("Scroll", root, {0, 0}, size);
  // The raycast target lets a drag start on the empty space between rows too, and the mask clips
  // the column, which is far taller than the view.
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  shop->scroll = view->AddComponent<engine::ScrollRect>();
  shop->scroll->horizontal = false;
  engine::GameObject* content = Column("Content", view, 2600, 16);
  auto* rect = content->GetComponent<engine::RectTransform>();
  // Anchored and pivoted at the top centre, the content keeps its top edge in place when its
  // height changes, so the page opens at its first entry and grows downward.
  rect->SetAnchorMin({0.5f, 1.0f});
  rect->SetAnchorMax({0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0, 0});
  shop->scroll->content = rect;
  // The areas grow and shrink with what the player is offered: the content
  // follows its column so the scroll reaches the last area.
  content->AddComponent<RTS::UI::QContentSizeFitter>()->m_VerticalFit = RTS::UI::QContentSizeFitter::FitMode::PreferredSize;
  BuildPackages(*shop, content);
  BuildRows(*shop, content);
  BuildAreas(*shop, *content);
  // Made after the scroll and therefore drawn above it, this full-size target takes the presses
  // meant for the page while it is active. It starts inactive, or no button would react.
  shop->tr_dont_touch = Rect("DontTouch", root, {0, 0}, size);
  shop->tr_dont_touch->AddComponent<engine::RaycastTarget>();
  shop->tr_dont_touch->SetActive(false);
  root->SetActive(false);
  return shop;
}

}  // namespace ShopSamples
