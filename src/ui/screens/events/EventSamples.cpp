/*
 * Builds the object trees of the lucky spin and the event shop in code and fits existing views
 * with banner and shop-slot components. Build is the entry point for the screens: it creates them
 * together with the treasure board, hides them and moves their layers to the overlay position
 * under the UI root. The builders fill the screens' public widget pointers and connect the buttons
 * to their handlers, so a screen finds its parts ready when it is opened. The wheel's slots are
 * made at once, while shop rows come later from a factory. BannerItem and EventShopSlot reuse
 * children by name and add the ones they lack.
 */
#include "ui/screens/events/EventSamples.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICardPress.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/events/banner/UIEvent_Banner_Item.h"
#include "ui/screens/events/plate/UIEventPlate.h"
#include "ui/screens/events/shop/EventShopSlotView.h"
#include "ui/screens/events/shop/UIEventShop.h"
#include "ui/screens/events/shop/UIEventShopItem.h"
#include "ui/screens/events/spin/UILuckySpin.h"
#include "ui/screens/events/spin/UILuckySpin_item.h"

namespace EventSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.16f, 0.14f, 0.26f, 1.0f};
constexpr engine::Color kSlot{0.30f, 0.26f, 0.45f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kFree{0.25f, 0.7f, 0.35f, 1.0f};
constexpr engine::Color kStop{0.85f, 0.3f, 0.25f, 1.0f};
constexpr engine::Color kIcon{0.85f, 0.7f, 0.25f, 1.0f};
constexpr engine::Color kGauge{0.95f, 0.75f, 0.2f, 1.0f};
constexpr engine::Color kEffect{1.0f, 0.95f, 0.5f, 0.35f};
// Used for both the slots' places and the highlight's distance from the centre. The two have to
// agree, or the highlight misses the slot it is turned to.
constexpr float kWheelRadius = 250.0f;
// Goes with the fixed step of 45 degrees in SlotItem: 8 * 45 = 360 closes the circle. Another
// count needs another step, or slots overlap or leave a gap.
constexpr int kSlots = 8;

// Gives back its argument, which lets the effects below be created, switched off and stored in a
// single statement.
engine::GameObject* Hidden(engine::GameObject* o) {
  o->SetActive(false);
  return o;
}

UILuckySpin_item* SlotItem(engine::GameObject* wheel, int i, UILuckySpin* screen) {
  // Slot i stands where the arrow points at 45 * i degrees (turning
  // counter-clockwise from the top).
  const float angle = 45.0f * static_cast<float>(i);
  const float rad = angle * std::numbers::pi_v<float> / 180.0f;
  // The minus before the sine makes the order counter-clockwise. Slot 0 stands at (0, 250), slot 1
  // near (-177, 177) and slot 2 at (-250, 0), to the left of the centre.
  const Vector2f at{-std::sin(rad) * kWheelRadius, std::cos(rad) * kWheelRadius};
  engine::GameObject* o = Rect("Slot" + std::to_string(i), wheel, at, {150, 130});
  o->AddComponent<engine::Image>()->set_color(kSlot);
  auto* item = o->AddComponent<UILuckySpin_item>();
  item->owner = screen;
  // Kept in degrees, unlike the radians used for the position, so it can serve directly as a turn
  // of the arrow or the highlight.
  item->last_angle = angle;
  item->img_ribbon = Panel("Ribbon", o, {0, 50}, {140, 24}, {0.5f, 0.5f, 0.6f, 1});
  item->img_icon = Panel("Icon", o, {0, 10}, {56, 56}, kIcon);
  // A little wider than the slot: "Iron card pack" at the least letter.
  item->txt_name = Label("Name", o, {0, -32}, {190, 28}, 16, "");
  item->txt_amount = Label("Amount", o, {0, -56}, {146, 28}, 20, "");
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Button>()->AddListener([item] { item->OnPointDown(); });
  return item;
}

// The won card's face: frame, picture, rarity ribbon, name and the level
// line (where its flying copies show the amount).
UICard* WonCard(engine::GameObject* parent) {
  const Vector2f size{180, 240};
  engine::GameObject* o = Panel("RewardCard", parent, {0, 0}, size, {0.85f, 0.85f, 0.9f, 1})->gameObject();
  auto* card = o->AddComponent<UICard>();
  UICardPress::Bind(*o);  // a press opens the card's detail
  // The picture is set in from the card's edges: 180 - 16 = 164 wide and 240 - 70 = 170 high,
  // which leaves strips for the level above it and for the ribbon and name below.
  card->icon = Panel("Icon", o, {0, 14}, {size.x - 16, size.y - 70}, {0.6f, 0.5f, 0.35f, 1});
  card->rarity_ribbon = Panel("Ribbon", o, {0, -size.y / 2 + 36}, {size.x, 12}, {0.8f, 0.7f, 0.3f, 1});
  card->txt_name = Label("Name", o, {0, -size.y / 2 + 16}, {size.x, 26}, 18, "");
  card->txt_level = Label("Level", o, {0, size.y / 2 - 16}, {size.x, 24}, 18, "");
  // The card starts hidden, as there is no reward to show when the screen is built.
  o->SetActive(false);
  return card;
}

// Builds the lucky spin layer from top to bottom: bonus gauge, wheel, effects, buttons and reward
// templates. The order of creation is also the order of the children, so parts meant to lie on top
// are added later. The screen component sits on the panel's parent, and the layer is returned
// still active; Build hides it.
UILuckySpin* BuildLuckySpin(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1500};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("LuckySpin", ui_root, size, kPanel, &background);
  auto* s = panel->parent()->AddComponent<UILuckySpin>();
  s->background = background;
  s->animator = panel->parent()->AddComponent<engine::Animator>();
  const float top = size.y / 2;
  Label("Title", panel, {0, top - 60}, {600, 60}, 40, "Lucky spin");
  s->btn_close = PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 60, top - 60}, {80, 70}, [s] { s->OnbtnClose(); }, "X", kButton)
                     ->gameObject();
  // The bonus preview and gauge.
  engine::GameObject* bonus = Rect("Bonus", panel, {0, top - 170}, {900, 120});
  s->img_pre_reward = Panel("BonusIcon", bonus, {-380, 0}, {80, 80}, kIcon);
  s->txt_pre_reward = Label("BonusAmount", bonus, {-380, -50}, {120, 30}, 22, "");
  s->tr_gauge_group = Rect("Gauge", bonus, {60, 10}, {640, 60});
  // The back, frame, fill and yellow extension share one place and size and are stacked in this
  // order, with the value label last so that it stays readable over them.
  s->exp_gauge_bg = Panel("GaugeBack", s->tr_gauge_group, {0, 0}, {620, 36}, {0.55f, 0.45f, 0.2f, 1});
  Panel("GaugeFrame", s->tr_gauge_group, {0, 0}, {620, 36}, {0.08f, 0.08f, 0.1f, 0.6f});
  s->exp_gauge = Panel("GaugeFill", s->tr_gauge_group, {0, 0}, {620, 36}, kGauge);
  s->ext_guage_yellow = Panel("GaugeYellow", s->tr_gauge_group, {0, 0}, {620, 36}, {1, 0.9f, 0.3f, 0.6f});
  s->text_gauge_value = Label("GaugeValue", s->tr_gauge_group, {0, 0}, {300, 34}, 24, "");
  // The description sits 12 units higher while the gauge shows.
  engine::GameObject* desc = Rect("DescHolder", bonus, {60, -62}, {640, 40});
  s->text_desc = Label("Desc", desc, {0, 0}, {640, 36}, 24, "");
  // The wheel, its board and ribbon, the slots and the arrow.
  engine::GameObject* wheel = Rect("Wheel", panel, {0, 30}, {760, 760});
  s->img_board = Panel("Board", wheel, {0, 0}, {720, 720}, {0.22f, 0.2f, 0.35f, 1});
  s->img_ribbon = Panel("Ribbon", wheel, {0, 380}, {420, 50}, {0.6f, 0.5f, 0.8f, 1});
  // The first entry of each colour table equals the colour the board and ribbon were just built
  // with, so the two places should be changed together. There are three colours but two board
  // effects: index 2 is valid for the colours and past the end of board_effects.
  s->clr_board_rarity = {{0.22f, 0.2f, 0.35f, 1}, {0.2f, 0.3f, 0.45f, 1}, {0.45f, 0.25f, 0.2f, 1}};
  s->clr_ribbon_rarity = {{0.6f, 0.5f, 0.8f, 1}, {0.35f, 0.6f, 0.9f, 1}, {0.95f, 0.55f, 0.2f, 1}};
  s->board_effects = {Hidden(Panel("BoardEffect0", wheel, {0, 0}, {740, 740}, {0.3f, 0.6f, 1, 0.15f})->gameObject()),
                      Hidden(Panel("BoardEffect1", wheel, {0, 0}, {740, 740}, {1, 0.5f, 0.2f, 0.15f})->gameObject())};
  // These two are left active here, unlike the board effects above, which start hidden.
  s->tr_effect_high = Panel("EffectHigh", wheel, {0, 0}, {760, 760}, {1, 1, 0.8f, 0.1f})->gameObject();
  s->tr_effect_high2 = Panel("EffectHigh2", wheel, {0, 0}, {700, 700}, {1, 1, 0.8f, 0.1f})->gameObject();
  // The slots are pushed in the order of their angles, so spin_item[i] stands at 45 * i degrees.
  // Code that turns an index into an angle depends on that order.
  for (int i = 0; i < kSlots; ++i) s->spin_item.push_back(SlotItem(wheel, i, s));
  engine::GameObject* arrow = Rect("Arrow", wheel, {0, 0}, {40, 40});
  // The arrow's origin is the wheel's centre and its parts lie straight up from it, so rotating
  // this one transform swings them all. Unrotated it points at slot 0. The head ends at 150 + 15 =
  // 165, short of that slot's lower edge at 250 - 65 = 185.
  s->tr_turn_arrow = &arrow->transform();
  Panel("ArrowShaft", arrow, {0, 70}, {22, 140}, {0.95f, 0.95f, 0.95f, 1});
  Panel("ArrowHead", arrow, {0, 150}, {44, 30}, {0.95f, 0.3f, 0.3f, 1});
  Panel("ArrowHub", arrow, {0, 0}, {60, 60}, {0.9f, 0.8f, 0.3f, 1});
  // Both particle objects are children of the arrow and so turn with it; the light sits at the
  // head, 150 units out.
  s->ps_arrow_wheel = Hidden(Panel("ArrowParticles", arrow, {0, 0}, {90, 90}, kEffect)->gameObject());
  s->ps_arrow_light = Hidden(Panel("ArrowLight", arrow, {0, 150}, {70, 70}, kEffect)->gameObject());
  // Effects: 0 card, 1 slot highlight (turned with the slot), 2 icon burst,
  // 3 card burst, 4 and 5 free spin, 6 gauge, 7 full gauge, 8 stop button.
  s->tr_eff[0] = Hidden(Panel("Effect0", wheel, {0, 0}, {200, 200}, kEffect)->gameObject());
  // A pivot at the wheel's centre with the visible panel one radius above it. Turning the pivot by
  // a slot's angle carries the panel onto that slot: at 90 degrees it goes from (0, 250) to (-250,
  // 0). Moving the pivot itself would break this.
  engine::GameObject* highlight = Hidden(Rect("Effect1", wheel, {0, 0}, {10, 10}));
  Panel("Highlight", highlight, {0, kWheelRadius}, {170, 150}, {1, 1, 0.4f, 0.45f});
  s->tr_eff[1] = highlight;
  s->tr_eff[2] = Hidden(Panel("Effect2", wheel, {0, 0}, {180, 180}, kEffect)->gameObject());
  s->tr_eff[3] = Hidden(Panel("Effect3", wheel, {0, 0}, {220, 220}, kEffect)->gameObject());
  // Placed at the centre of the button area and created before the buttons, so the glow lies
  // behind them.
  s->tr_eff[4] = Hidden(Panel("Effect4", panel, {0, -top + 160}, {420, 150}, {0.4f, 1, 0.5f, 0.25f})->gameObject());
  s->tr_eff[5] = Hidden(Panel("Effect5", wheel, {0, 0}, {760, 760}, {0.4f, 1, 0.5f, 0.08f})->gameObject());
  s->tr_eff[6] = Hidden(Panel("Effect6", s->tr_gauge_group, {0, 0}, {640, 50}, kEffect)->gameObject());
  s->tr_eff[7] = Hidden(Panel("Effect7", bonus, {-380, 0}, {110, 110}, kEffect)->gameObject());
  // The spin buttons: [0] by video, [1] free.
  engine::GameObject* buttons = Rect("Buttons", panel, {0, -top + 160}, {900, 160});
  // The video, free and stop groups share one position and all start hidden, so there is no button
  // to press until the screen shows a group. Two groups shown together would overlap.
  s->tr_turn_group[0] = Hidden(Rect("VideoGroup", buttons, {0, 0}, {400, 140}));
  s->tr_turn_group[1] = Hidden(Rect("FreeGroup", buttons, {0, 0}, {400, 140}));
  s->btn_turn[0] = PopupSamples::BuildTapButton("Spin", s->tr_turn_group[0], {0, 0}, {380, 120}, [s] { s->OnbtnTurn(); }, "", kButton);
  s->tr_video_mark = Panel("VideoMark", s->btn_turn[0]->gameObject(), {-130, 0}, {60, 44}, {0.9f, 0.2f, 0.2f, 1})->gameObject();
  s->text_turn_title = Label("Title", s->btn_turn[0]->gameObject(), {30, 0}, {260, 60}, 32, "Spin");
  // Calls the same handler as the video button. The call carries no argument, so the handler has
  // to tell a free spin from a video spin by the screen's own state.
  s->btn_turn[1] = PopupSamples::BuildTapButton("FreeSpin", s->tr_turn_group[1], {0, 0}, {380, 120}, [s] { s->OnbtnTurn(); }, "Free spin", kFree);
  s->tr_stop_group = Hidden(Rect("StopGroup", buttons, {0, 0}, {400, 140}));
  s->btn_stop = PopupSamples::BuildTapButton("Stop", s->tr_stop_group, {0, 0}, {380, 120}, [s] { s->OnBtnGetConfirm(); }, "STOP", kStop);
  s->tr_eff[8] = Hidden(Panel("Effect8", s->tr_stop_group, {0, 0}, {400, 140}, kEffect)->gameObject());
  // The flying icons' templates and the won card.
  s->reward_icon = {Hidden(Panel("GoldIcon", panel, {0, 0}, {100, 100}, {0.95f, 0.8f, 0.2f, 1})->gameObject())->GetComponent<engine::Image>(),
                    Hidden(Panel("RubyIcon", panel, {0, 0}, {100, 100}, {0.9f, 0.2f, 0.4f, 1})->gameObject())->GetComponent<engine::Image>(),
                    Hidden(Panel("KeyIcon", panel, {0, 0}, {60, 60}, {0.6f, 0.8f, 0.95f, 1})->gameObject())->GetComponent<engine::Image>(),
                    Hidden(Panel("EssenceIcon", panel, {0, 0}, {100, 100}, {0.6f, 0.4f, 0.95f, 1})->gameObject())->GetComponent<engine::Image>()};
  // Like the icon templates, the card hangs on the panel and not on the wheel, and it is added
  // late, so it is drawn over the wheel and the buttons.
  s->reward_card = WonCard(panel);
  s->ribbon_ani = s->img_ribbon->gameObject()->AddComponent<engine::Animator>();
  return s;
}

// Builds one product row for the shop's factory. The gold group, the pack group and the honor icon
// stand at the same place and are all left active, so whoever fills the row has to switch off the
// ones that don't fit the product.
UIEventShopItem* ShopRow(engine::GameObject& parent) {
  engine::GameObject* o = Rect("Product", &parent, {0, 0}, {860, 150});
  o->AddComponent<engine::Image>()->set_color(kSlot);
  auto* row = o->AddComponent<UIEventShopItem>();
  row->tr_reward = Rect("GoldGroup", o, {-330, 0}, {150, 130});
  Panel("GoldIcon", row->tr_reward, {0, 10}, {80, 80}, {0.95f, 0.8f, 0.2f, 1});
  row->tr_cardpack = Rect("PackGroup", o, {-330, 0}, {150, 130});
  row->icon_cardpack = Panel("PackIcon", row->tr_cardpack, {0, 10}, {90, 110}, {0.7f, 0.4f, 0.3f, 1});
  row->icon_honor = Panel("HonorIcon", o, {-330, 0}, {90, 90}, {0.6f, 0.4f, 0.95f, 1});
  row->txt_name_card = Label("Name", o, {-330, -55}, {160, 30}, 20, "");
  row->txt_product_count = Label("Count", o, {-250, -40}, {120, 36}, 26, "");
  row->txt_product = Label("Desc", o, {-20, 0}, {380, 120}, 24, "");
  row->btn_buy = PopupSamples::BuildTapButton("Buy", o, {310, 0}, {200, 100}, [row] { row->OnBtnBuy(); }, "", kButton);
  row->icon_coin = Panel("CoinIcon", row->btn_buy->gameObject(), {-60, 0}, {44, 44}, kIcon);
  row->txt_price = Label("Price", row->btn_buy->gameObject(), {30, 0}, {110, 50}, 28, "");
  engine::GameObject* fx = Hidden(Panel("BuyEffect", o, {0, 0}, {880, 160}, kEffect)->gameObject());
  // The animator belongs to the hidden effect object itself, so that object has to be active
  // before the effect can be seen playing.
  row->effect_ani = fx->AddComponent<engine::Animator>();
  return row;
}

UIEventShop* BuildEventShop(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1400};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("EventShop", ui_root, size, kPanel, &background);
  auto* s = panel->parent()->AddComponent<UIEventShop>();
  s->animator_ui = panel->parent()->AddComponent<engine::Animator>();
  const float top = size.y / 2;
  s->icon_banner = Panel("Banner", panel, {0, top - 110}, {900, 160}, {0.45f, 0.25f, 0.5f, 1});
  s->txt_shop_name = Label("Name", panel, {0, top - 70}, {700, 60}, 38, "");
  s->txt_shop_desc = Label("Desc", panel, {0, top - 140}, {800, 40}, 22, "");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 60, top - 60}, {80, 70}, [s] { s->OnBtnClose(); }, "X", kButton);
  s->icon_event_coin = Panel("CoinIcon", panel, {260, top - 230}, {50, 50}, kIcon);
  s->txt_my_event_coin = Label("MyCoin", panel, {360, top - 230}, {160, 50}, 30, "");
  // The framed list whose heights follow the row count (2 or fewer, 3, 4, 5+).
  engine::GameObject* pivot = Rect("Pivot", panel, {0, -40}, {900, 900});
  s->rt_pivot = pivot->GetComponent<engine::RectTransform>();
  s->rt_inbase = Panel("InBase", pivot, {0, 0}, {900, 900}, {0.12f, 0.1f, 0.2f, 1})->gameObject()->GetComponent<engine::RectTransform>();
  // The rows fill the scroll area from its top; its height follows theirs.
  s->contents_root = Rect("Scroll", pivot, {0, 0}, {880, 880});
  s->rt_scroll_rect = s->contents_root->GetComponent<engine::RectTransform>();
  auto* column = s->contents_root->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 12;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  // With forced expansion off in both directions, rows are not stretched to share out spare room
  // when there are few of them.
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  column->padding.top = 10;
  // The three tables run in parallel, one entry for each row-count case named above, so a new case
  // needs an entry in all three. For four rows the frame is 660 and the scroll area 640; the
  // scroll area stays 20 lower than the frame in each case.
  s->ref_pivot_height = {340, 500, 660, 820};
  s->ref_scorll_rect_height = {320, 480, 640, 800};
  s->ref_inbase_height = {340, 500, 660, 820};
  // Rows are made on demand by the screen, since the number of products isn't known here.
  s->item_source = [](engine::GameObject& parent) { return ShopRow(parent); };
  s->txt_shop_desc_bottom = Label("DescBottom", panel, {0, -top + 60}, {800, 40}, 20, "");
  return s;
}

}  // namespace

namespace {

// Looks at direct children, not deeper ones, and returns the first with that name, or null if
// there is none. With two children of the same name the later one is never found.
engine::GameObject* Child(engine::GameObject& o, const std::string& name) {
  for (int i = 0; i < o.childCount(); ++i) {
    if (o.GetChild(i)->name() == name) return o.GetChild(i);
  }
  return nullptr;
}

// Finds a label by name or makes it. Position, size, letter size and left alignment apply to a new
// label; one that is already in the view keeps its own layout. That also makes a second call on
// the same view find the first call's label instead of stacking another on it.
engine::Text* TextOf(engine::GameObject& view, const std::string& name, Vector2f at, Vector2f size, int px) {
  engine::GameObject* o = Child(view, name);
  if (o == nullptr) {
    engine::Text* made = Label(name, &view, at, size, px, "");
    made->set_alignment(engine::TextAnchor::MiddleLeft);
    return made;
  }
  return o->GetComponent<engine::Text>();
}

}  // namespace

// Turns an existing view into a banner item and can be repeated on it: the component and the named
// labels are reused. A child called "Line" is hidden to make room for the banner's own texts. The
// icon is not created when missing, so icon_reward can be null.
UIEvent_Banner_Item* BannerItem(engine::GameObject& view) {
  auto* item = view.GetComponent<UIEvent_Banner_Item>();
  if (item == nullptr) item = view.AddComponent<UIEvent_Banner_Item>();
  if (engine::GameObject* line = Child(view, "Line")) line->SetActive(false);
  engine::GameObject* icon = Child(view, "Icon");
  item->icon_reward = icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr;
  item->txt_title = TextOf(view, "Title", {60, 48}, {700, 44}, 32);
  item->txt_body = TextOf(view, "Body", {60, 4}, {700, 40}, 24);
  item->txt_body2 = TextOf(view, "Body2", {60, -40}, {700, 36}, 20);
  item->txt_reward_amount = TextOf(view, "Amount", {-370, -55}, {120, 36}, 24);
  return item;
}

namespace {

// The image counterpart of TextOf: place, size and colour matter when the child has to be made,
// and an existing one keeps its look.
engine::Image* ImageOf(engine::GameObject& view, const std::string& name, Vector2f at, Vector2f size, engine::Color color) {
  engine::GameObject* o = Child(view, name);
  return o != nullptr ? o->GetComponent<engine::Image>() : Panel(name, &view, at, size, color);
}

}  // namespace

EventShopSlotView* EventShopSlot(engine::GameObject& slot) {
  // A slot that already has its view is returned untouched. Without this early exit a second call
  // would add the listener again, and one press would then call the handler twice.
  if (auto* view = slot.GetComponent<EventShopSlotView>()) return view;
  auto* view = slot.AddComponent<EventShopSlotView>();
  // The page's label holds the name; the banner strip runs above it, the
  // icon (over its shadow) at its left and the time left below it.
  view->txt_shop_name = slot.GetComponent<engine::Text>();
  // The other parts are placed from the slot's own size, with 440 by 60 as the fallback. For that
  // size the icon is centred at -220 + 26 = -194 and the time label, 380 wide, at -30, the lower
  // edge.
  const Vector2f size = slot.GetComponent<engine::RectTransform>() != nullptr ? slot.GetComponent<engine::RectTransform>()->sizeDelta()
                                                                            : Vector2f{440, 60};
  view->icon_banner = ImageOf(slot, "Banner", {0, size.y / 2}, {size.x, 14}, {0.55f, 0.35f, 0.7f, 1});
  const Vector2f icon_at{-size.x / 2 + 26, 0};
  // Made before the icon so that it lies beneath it, shifted 3 units right and down.
  view->icon_event_shadow = ImageOf(slot, "IconShadow", {icon_at.x + 3, icon_at.y - 3}, {44, 44}, {0, 0, 0, 0.45f});
  view->icon_event = ImageOf(slot, "Icon", icon_at, {44, 44}, kIcon);
  view->txt_sell_end_time = TextOf(slot, "Time", {0, -size.y / 2}, {size.x - 60, 24}, 18);
  view->txt_sell_end_time->set_alignment(engine::TextAnchor::MiddleCenter);
  // The slot may already have a raycast target or a button; those are kept and the new listener is
  // added to the existing button.
  if (slot.GetComponent<engine::RaycastTarget>() == nullptr) slot.AddComponent<engine::RaycastTarget>();
  auto* button = slot.GetComponent<engine::Button>();
  if (button == nullptr) button = slot.AddComponent<engine::Button>();
  button->AddListener([view] { view->OnBtnEventShop(); });
  return view;
}

Screens Build(engine::GameObject& ui_root) {
  // Both indices are read before anything is built. The new layers are appended from first_new on,
  // and place is where the overlays begin among the older children.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  out.lucky_spin = BuildLuckySpin(ui_root);
  out.event_shop = BuildEventShop(ui_root);
  out.event_plate = BuildEventPlate(ui_root);
  // Hidden until opened.
  out.lucky_spin->gameObject()->SetActive(false);
  out.event_shop->gameObject()->SetActive(false);
  out.event_plate->gameObject()->SetActive(false);
  const int built = ui_root.childCount() - first_new;
  // Moves the new layers down to the overlay position in their own order. With 10 children before,
  // place 7 and 3 layers built, 10 goes to 7, 11 to 8 and 12 to 9. Each move shifts just the
  // children between the two indices, so the next new layer is still at first_new + i. The number
  // comes from the child counts, not from a fixed three.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

}  // namespace EventSamples
