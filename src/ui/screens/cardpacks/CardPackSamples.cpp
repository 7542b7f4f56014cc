/*
 * Builds the card-pack opening screen and the shop's strip of pack tiles entirely in code, from
 * coloured panels and labels. Each builder creates the objects, then stores them in the public
 * fields of the component it serves, so the array indices used here must match what that component
 * expects. The opening screen has a purchase page and a reveal page under one root, with the pack
 * picture above both. Items and tiles are built once as inactive templates. Creation order matters
 * throughout, because later siblings draw over earlier ones.
 */
#include "ui/screens/cardpacks/CardPackSamples.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/screens/cardpacks/OpenCardPackEventSlot.h"
#include "ui/screens/cardpacks/UICardPackSlot.h"
#include "ui/screens/cardpacks/UICardPack_Item.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/UIOpenCardPack_Item.h"
#include "ui/screens/cardpacks/shop/CardPackBannerTiles.h"
#include "ui/screens/cardpacks/shop/UICashShop_CardPack_Item.h"

namespace CardPackSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

// The size of a revealed item, its layout slots and, with a margin, the glows behind it; the steps
// in BuildLayout are chosen against it, so change them together.
constexpr Vector2f kItem{150, 200};
constexpr float kTurn = 0.3f;
constexpr float kBurst = 0.5f;
constexpr int kMaxItems = 10;
constexpr engine::Color kBack{0.08f, 0.07f, 0.12f, 0.96f};
constexpr engine::Color kBoard{0.18f, 0.17f, 0.24f, 1};
constexpr engine::Color kButton{0.25f, 0.55f, 0.3f, 1};

// The panel's image lives on the same object as the button, which is why callers that need it
// fetch it back with GetComponent on the returned button.
engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, engine::Color color) {
  engine::Image* image = Panel(name, parent, at, size, color);
  image->gameObject()->AddComponent<engine::RaycastTarget>();
  return image->gameObject()->AddComponent<engine::Button>();
}

// The revealed item: a back face over the card face, the counted amount
// under it, and the turn with its two events.
UICardPack_Item* BuildItem(engine::GameObject* parent) {
  engine::GameObject* o = Panel("CardPackItem", parent, {0, 0}, kItem, {0.3f, 0.3f, 0.36f, 1})->gameObject();
  auto* item = o->AddComponent<UICardPack_Item>();
  o->AddComponent<engine::RaycastTarget>();
  item->button = o->AddComponent<engine::Button>();
  engine::GameObject* front = Rect("Front", o, {0, 0}, kItem);
  auto* card = front->AddComponent<UICard>();
  card->rarity_frame = Panel("Frame", front, {0, 0}, kItem, {0.4f, 0.38f, 0.3f, 1});
  card->icon = Panel("Icon", front, {0, 14}, {kItem.x - 16, kItem.y - 70}, {0.6f, 0.5f, 0.35f, 1});
  card->rarity_ribbon = Panel("Ribbon", front, {0, -kItem.y / 2 + 30}, {kItem.x, 12}, {0.8f, 0.7f, 0.3f, 1});
  card->txt_name = Label("Name", front, {0, -kItem.y / 2 + 12}, {kItem.x + 30, 28}, 16, "");
  card->txt_level = Label("Level", front, {0, kItem.y / 2 - 14}, {kItem.x, 28}, 14, "");
  card->icon_attack_type = Panel("UnitType", front, {-kItem.x / 2 + 16, kItem.y / 2 - 16}, {26, 26}, {0.85f, 0.85f, 0.9f, 1});
  item->card_item = card;
  item->txt_desc = Label("Desc", front, {0, kItem.y / 2 + 14}, {kItem.x + 40, 28}, 16, "");
  // Face 1 is the front and face 0 the back. The back is created after the front and has the same
  // size, so it covers the card while both are active.
  item->tr_face[1] = front;
  engine::GameObject* back = Panel("Back", o, {0, 0}, kItem, {0.25f, 0.2f, 0.45f, 1})->gameObject();
  Panel("BackMark", back, {0, 0}, {60, 60}, {0.85f, 0.75f, 0.3f, 1})->set_sprite("card_pack_back");
  item->tr_face[0] = back;
  // Parented to the item itself rather than to a face, so the count does not vanish when one of
  // the faces is switched off.
  item->txt_get_count = Label("Count", o, {0, -kItem.y / 2 - 20}, {kItem.x, 30}, 24, "");
  item->txt_get_count->gameObject()->AddComponent<NumberCount>();
  item->pivot_max_gold = Panel("MaxGold", o, {0, kItem.y / 2 - 40}, {kItem.x - 20, 30}, {0.7f, 0.55f, 0.2f, 1})->gameObject();
  item->txt_max_gold = Label("Gold", item->pivot_max_gold, {0, 0}, {kItem.x - 20, 30}, 18, "");
  item->txt_level = Label("MaxLevel", item->pivot_max_gold, {0, -30}, {kItem.x - 20, 28}, 14, "");
  item->gauge_max_card = Panel("Gauge", item->pivot_max_gold, {0, -54}, {kItem.x - 20, 10}, {0.3f, 0.8f, 0.4f, 1});
  item->txt_card_count = Label("Cards", item->pivot_max_gold, {0, -54}, {kItem.x - 20, 28}, 14, "");
  item->animator = o->AddComponent<engine::Animator>();
  // One turn of 0.3 s: the width shrinks from 1 to 0.05 at 0.15 s and grows back. Event 1 fires at
  // that narrowest moment, where a change of face is least visible, and event 2 at the end. If
  // kTurn changes, the events and the curve move with it.
  auto turn = [](const char* name) {
    engine::AnimationClip clip{name, kTurn,
                               {{kTurn / 2, UICardPack_Item::kAnimationEvent, 1}, {kTurn, UICardPack_Item::kAnimationEvent, 2}},
                               {}};
    clip.curves.push_back({"", engine::ClipProperty::ScaleX, {{{0.0f, 1.0f}, {kTurn / 2, 0.05f}, {kTurn, 1.0f}}},
                           engine::EaseType::linear});
    return clip;
  };
  // Both clips have the same motion and events and differ in name alone, so either can be played
  // by name.
  item->animator->set_clips({turn("rotate"), turn("rotate_legendry")});
  o->SetActive(false);
  return item;
}

// Slots for a page of n items: up to five a row, centred.
UIOpenCardPack::PosSet BuildLayout(engine::GameObject* parent, int n) {
  UIOpenCardPack::PosSet set;
  set.tr_pos_root = Rect("Layout" + std::to_string(n), parent, {0, 0}, {1080, 900});
  // Rounds up: 5 items give 1 row, 6 give 2, and 0 gives no rows, so the loop is skipped and the
  // set has a root without slots.
  const int rows = (n + 4) / 5;
  for (int i = 0; i < n; ++i) {
    const int row = i / 5;
    // Every row but the last holds five; the last takes what remains. For n = 7, row 0 has 5 and
    // row 1 has 7 - 5 = 2.
    const int in_row = row + 1 < rows ? 5 : n - row * 5;
    const int col = i % 5;
    // Centres the row on its own count: two items sit at -95 and 95, five run from -380 to 380.
    // The step of 190 leaves 40 between items 150 wide.
    const float x = (static_cast<float>(col) - static_cast<float>(in_row - 1) / 2.0f) * 190.0f;
    // The first row is the highest: two rows lie at 135 and -135. The step of 270 leaves 70
    // between items, enough for the count label reaching 35 below one and the description reaching
    // 28 above the next.
    const float y = (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * 270.0f;
    engine::GameObject* slot = Rect("Slot" + std::to_string(i), set.tr_pos_root, {x, y}, kItem);
    slot->AddComponent<UICardPackSlot>();
    // Pushed in reading order, so the position in tr_pos equals the item's index on the page.
    set.tr_pos.push_back(&slot->transform());
  }
  set.tr_pos_root->SetActive(false);
  return set;
}

// Board 0, for packs with a fixed content: amounts by rarity in the left column, chances in the
// right. Both columns start at y 60 and step down by 52, so rows with the same index line up.
void BuildFixedBoard(UIOpenCardPack& screen, engine::GameObject* page) {
  engine::GameObject* board = Panel("FixedBoard", page, {0, -120}, {900, 420}, kBoard)->gameObject();
  screen.tr_info_board[0] = board;
  screen.txt_card_pack_desc = Label("Desc", board, {0, 175}, {860, 40}, 24, "");
  screen.txt_normalCardAmount = Label("Total", board, {-330, 120}, {200, 36}, 26, "");
  for (int i = 0; i < UIOpenCardPack::kFixedRows; ++i) {
    UIOpenCardPack::ContentRow& row = screen.content_rows[static_cast<size_t>(i)];
    row.row = Rect("Row" + std::to_string(i), board, {-200, 60.0f - 52.0f * static_cast<float>(i)}, {420, 48});
    row.icon_item = Panel("Icon", row.row, {-180, 0}, {44, 44}, {0.9f, 0.8f, 0.4f, 1});
    row.txt_amount = Label("Amount", row.row, {-60, 0}, {160, 44}, 26, "");
    row.txt_rarity = Label("Rarity", row.row, {110, 0}, {180, 44}, 22, "");
  }
  for (size_t i = 0; i < screen.cardpack_info.size(); ++i) {
    UIOpenCardPack::ChanceRow& row = screen.cardpack_info[i];
    row.row = Rect("Chance" + std::to_string(i), board, {250, 60.0f - 52.0f * static_cast<float>(i)}, {360, 48});
    row.icon = Panel("Icon", row.row, {-150, 0}, {40, 40}, {0.7f, 0.6f, 0.9f, 1});
    row.txt_name = Label("Name", row.row, {-40, 0}, {160, 44}, 22, "");
    row.txt_chance = Label("Chance", row.row, {110, 0}, {120, 44}, 24, "");
  }
}

// Board 1 takes the same place and size as the fixed board, so the two are meant to be shown one
// at a time.
void BuildLuckyBoard(UIOpenCardPack& screen, engine::GameObject* page) {
  engine::GameObject* board = Panel("LuckyBoard", page, {0, -120}, {900, 420}, kBoard)->gameObject();
  screen.tr_info_board[1] = board;
  screen.txt_cardpack_desc = Label("Desc", board, {0, 175}, {860, 40}, 24, "");
  engine::GameObject* rows = Rect("Rows", board, {0, -20}, {600, 330});
  screen.tr_item_content_root = &rows->transform();
  // Must equal the y of the template row below. With rows 48 high, the step of 56 leaves 8 between
  // them, and six rows from 140 down to -140 still fit the 330 high area.
  screen.lucky_row_top = 140;
  screen.lucky_row_step = 56;
  engine::GameObject* o = Rect("ContentRow", rows, {0, 140}, {600, 48});
  auto* row = o->AddComponent<UIOpenCardPack_Item>();
  row->icon_reward = Panel("Icon", o, {-260, 0}, {44, 44}, {0.9f, 0.8f, 0.4f, 1});
  row->txt_title = Label("Title", o, {-120, 0}, {220, 44}, 24, "");
  row->txt_reward_count = Label("Count", o, {120, 0}, {112, 68}, 24, "");
  row->box_scale = 2.5f;  // this layout's units are 2.5 of the original's
  screen.package_item_source = row;
  // A child of the page, not of the board, so hiding the lucky board does not hide it. It lies
  // just under the board, whose lower edge is at -330.
  screen.tr_desc2 = Label("Desc2", page, {0, -360}, {860, 36}, 22, "")->gameObject();
}

void BuildButtons(UIOpenCardPack& screen, engine::GameObject* page) {
  engine::GameObject* single_root = Rect("SingleButtons", page, {0, -460}, {900, 130});
  engine::GameObject* lucky_root = Rect("LuckyButtons", page, {0, -460}, {900, 130});
  // Index 0 is the lucky root and 1 the single one, the opposite of tr_info_board, where 0 is the
  // fixed board and 1 the lucky one. The buttons below hang on the page, not on these roots.
  screen.tr_btn1_root = {lucky_root, single_root};
  screen.btn_buy = Tap("BuyButton", page, {-180, -460}, {320, 110}, kButton);
  // The flag tells the two buttons apart: false buys one pack, true is the multi purchase. The
  // capture refers to the screen component itself, since screen is a reference parameter, so it
  // stays valid after this function returns.
  screen.btn_buy->AddListener([&screen] { screen.OnBtnOk(false); });
  screen.iamge_buttons[0] = screen.btn_buy->gameObject()->GetComponent<engine::Image>();
  engine::GameObject* buy = screen.btn_buy->gameObject();
  screen.img_btn_frame = Panel("Frame", buy, {0, 0}, {330, 120}, {0.9f, 0.85f, 0.5f, 0.5f});
  screen.img_btn_frame->transform().SetAsFirstSibling();
  screen.tr_btn_effect = Panel("Glow", buy, {0, 0}, {350, 140}, {1, 0.95f, 0.5f, 0.25f})->gameObject();
  // Moved to the front of the child list after the frame was, so the order ends as glow, frame,
  // then the captions and price. Without this the larger glow would be drawn over the frame.
  screen.tr_btn_effect->transform().SetAsFirstSibling();
  screen.txt_one_pack_buy = Label("Caption", buy, {0, 25}, {300, 36}, 24, "");
  screen.tr_btn_text[0] = screen.txt_one_pack_buy->gameObject();
  // Shares the spot of the first caption, so the two would overlap if both carried text and were
  // active.
  screen.tr_btn_text[1] = Label("CaptionOther", buy, {0, 25}, {300, 36}, 24, "")->gameObject();
  screen.icon_cost = Panel("Cost", buy, {-60, -20}, {36, 36}, {0.9f, 0.2f, 0.3f, 1});
  screen.txt_one_buy_price = Label("Price", buy, {20, -20}, {140, 40}, 28, "");
  screen.btn_buy_multi = Tap("BuyMultiButton", page, {180, -460}, {320, 110}, {0.55f, 0.35f, 0.2f, 1});
  screen.btn_buy_multi->AddListener([&screen] { screen.OnBtnOk(true); });
  screen.iamge_buttons[1] = screen.btn_buy_multi->gameObject()->GetComponent<engine::Image>();
  engine::GameObject* multi = screen.btn_buy_multi->gameObject();
  screen.txt_multi_pack_buy = Label("Caption", multi, {0, 25}, {300, 36}, 22, "");
  screen.icon_cost_multi = Panel("Cost", multi, {-60, -20}, {36, 36}, {0.9f, 0.2f, 0.3f, 1});
  screen.txt_multi_pack_price = Label("Price", multi, {20, -20}, {140, 40}, 28, "");
  engine::Button* close = Tap("CloseButton", page, {440, 700}, {90, 90}, {0.6f, 0.2f, 0.2f, 1});
  close->AddListener([&screen] { screen.OnClose(); });
  Label("X", close->gameObject(), {0, 0}, {90, 90}, 40, "X");
}

// Page 0, left active; BuildRevealPage switches page 1 off, so a newly built screen starts with
// the purchase side.
void BuildPurchasePage(UIOpenCardPack& screen, engine::GameObject* root, Vector2f size) {
  engine::GameObject* page = Rect("PurchasePage", root, {0, 0}, size);
  screen.tr_page[0] = page;
  // The page fades out as a purchase's reveal begins.
  page->AddComponent<engine::CanvasGroup>();
  screen.txt_package = Label("Name", page, {0, 640}, {800, 60}, 40, "");
  screen.txt_league = Label("League", page, {0, 590}, {600, 36}, 24, "");
  screen.icon_cost2 = Panel("PackCost", page, {300, 640}, {40, 40}, {0.9f, 0.2f, 0.3f, 1});
  screen.txt_price = Label("PackPrice", page, {370, 640}, {100, 40}, 26, "");
  // The sale badge by the pack's name: one label for the event variant.
  engine::GameObject* badge = Panel("SaleBadge", page, {-330, 640}, {120, 48}, WidgetSamples::kSaleBadge)->gameObject();
  screen.event_badge = badge->AddComponent<UISaleItem>();
  screen.event_badge->txt_event = WidgetSamples::Outlined(Label("SaleText", badge, {0, 0}, {120, 48}, 26, ""));
  badge->SetActive(false);
  BuildFixedBoard(screen, page);
  BuildLuckyBoard(screen, page);
  BuildButtons(screen, page);
}

void BuildRevealPage(UIOpenCardPack& screen, engine::GameObject* root, Vector2f size) {
  engine::GameObject* page = Rect("RevealPage", root, {0, 0}, size);
  screen.tr_page[1] = page;
  // Built first and as large as the page, so it catches taps anywhere, while the buttons created
  // after it lie above and receive their own.
  screen.img_fade = Panel("Fade", page, {0, 0}, size, {0.04f, 0.03f, 0.08f, 0.9f});
  screen.btn_screen = screen.img_fade->gameObject()->AddComponent<engine::Button>();
  screen.img_fade->gameObject()->AddComponent<engine::RaycastTarget>();
  screen.btn_screen->AddListener([&screen] { screen.OnClickScreen(); });
  engine::GameObject* middle = Rect("Middle", page, {0, 80}, {1080, 900});
  screen.tr_middle_root = &middle->transform();
  // Starts at 0 and includes kMaxItems, so pos_set[n] is the layout for n items. Starting at 1
  // would shift every index by one.
  for (int n = 0; n <= kMaxItems; ++n) screen.pos_set.push_back(BuildLayout(middle, n));
  screen.card_pack_item_source = BuildItem(page);
  // Set on the template, which needs the screen as its owner.
  screen.card_pack_item_source->owner = &screen;
  // Bursts and the effects behind turned items: normal .. hero, gold at 1, event coins at 6.
  for (size_t i = 0; i < screen.eff_open.size(); ++i) {
    screen.eff_open[i] = Panel("Burst" + std::to_string(i), page, {0, 300}, {420 + 60.0f * static_cast<float>(i), 420},
                               {1, 0.85f, 0.4f, 0.35f})->gameObject();
    screen.eff_open[i]->SetActive(false);
  }
  // The order is the index into eff_rarity; a colour inserted in the middle would move the effects
  // after it. Each glow is 24 larger than an item, which leaves a rim of 12 on every side.
  constexpr engine::Color kRarityGlow[] = {{0.6f, 0.6f, 0.6f, 0.5f}, {0.95f, 0.8f, 0.3f, 0.6f}, {0.3f, 0.6f, 1, 0.6f},
                                           {0.7f, 0.35f, 1, 0.6f},   {1, 0.55f, 0.1f, 0.7f},    {1, 0.2f, 0.3f, 0.7f},
                                           {0.4f, 1, 0.6f, 0.6f}};
  for (size_t i = 0; i < std::size(kRarityGlow); ++i) {
    engine::GameObject* glow = Panel("RarityEffect" + std::to_string(i), page, {0, 0}, kItem + Vector2f{24, 24}, kRarityGlow[i])->gameObject();
    glow->SetActive(false);
    screen.eff_rarity.push_back(glow);
  }
  screen.txt_touch = Label("TouchHint", page, {0, -335.8f}, {700, 40}, 28, "Touch to open");
  screen.btn_allopen = Tap("OpenAllButton", page, {380, -620}, {240, 90}, kButton);
  screen.btn_allopen->AddListener([&screen] { screen.OnBtnAll(); });
  Label("Caption", screen.btn_allopen->gameObject(), {0, 0}, {240, 90}, 26, "Open all");
  screen.tr_event_coin = Rect("EventCoin", page, {0, 520}, {400, 60});
  screen.icon_event_coin = Panel("Icon", screen.tr_event_coin, {-140, 0}, {50, 50}, {0.9f, 0.8f, 0.3f, 1});
  screen.txt_event_coin_count = Label("Count", screen.tr_event_coin, {-40, 0}, {140, 50}, 26, "");
  screen.txt_event_coin_desc = Label("Desc", screen.tr_event_coin, {0, -44}, {400, 36}, 20, "");
  // The event shop's shortcut beside the coin.
  engine::Button* shop = Tap("EventShop", screen.tr_event_coin, {300, 0}, {180, 70}, {0.5f, 0.3f, 0.6f, 1});
  // The shortcut sits on the button's own object, so the button's image doubles as the banner
  // picture.
  auto* shortcut = shop->gameObject()->AddComponent<OpenCardPackEventSlot>();
  shortcut->img_banner = shop->gameObject()->GetComponent<engine::Image>();
  shortcut->img_coin = Panel("Coin", shop->gameObject(), {-60, 0}, {44, 44}, {1, 0.85f, 0.3f, 1});
  shortcut->txt_event_shop_name = Label("Name", shop->gameObject(), {20, 0}, {120, 60}, 18, "");
  shop->AddListener([shortcut] { shortcut->OnBtnEventShop(); });
  screen.event_shop_shortcuts_btn = shortcut;
  page->SetActive(false);
}

// The tile size, whose height is also the height of the strip in BuildBannerTiles.
constexpr Vector2f kTile{220, 96};

// A tile has two alternative looks, basic and sale, each under its own root with its own icon.
// Name, cost and price are created after both and outside them, so they stay visible over
// whichever look is active.
UICashShop_CardPack_Item* BuildTile(engine::GameObject* parent) {
  engine::Button* button = Tap("CardPackTile", parent, {0, 0}, kTile, {0.3f, 0.26f, 0.42f, 1});
  engine::GameObject* o = button->gameObject();
  auto* tile = o->AddComponent<UICashShop_CardPack_Item>();
  engine::GameObject* basic = Rect("Basic", o, {0, 0}, kTile);
  tile->tr_basic_root = basic;
  tile->icon_cardpack_basic = Panel("Icon", basic, {-70, 0}, {70, 80}, {0.75f, 0.55f, 0.25f, 1});
  engine::GameObject* sale = Panel("Sale", o, {0, 0}, kTile, {0.55f, 0.2f, 0.25f, 1})->gameObject();
  tile->tr_event_root = sale;
  // The event icon is a list, unlike the basic one; this layout supplies a single entry.
  tile->icon_cardpack_event.push_back(Panel("Icon", sale, {-70, 0}, {70, 80}, {0.85f, 0.65f, 0.25f, 1}));
  Label("SaleMark", sale, {-70, 36}, {90, 22}, 16, "SALE");
  for (size_t i = 0; i < tile->tr_effect.size(); ++i) {
    tile->tr_effect[i] = Panel("Glow" + std::to_string(i), o, {-70, -44}, {70, 6}, {1, 0.9f, 0.4f, 1})->gameObject();
  }
  tile->txt_cardpack_name = Label("Name", o, {40, 22}, {140, 30}, 20, "");
  tile->icon_payment = Panel("Cost", o, {0, -20}, {30, 30}, {0.9f, 0.2f, 0.3f, 1});
  tile->txt_payment_amount = Label("Price", o, {60, -20}, {90, 34}, 24, "");
  return tile;
}

}  // namespace

// Adds two separate children to the given area: the tile strip, and a header with the remaining
// buff time. The header starts hidden and can be switched without touching the strip.
CardPackBannerTiles* BuildBannerTiles(engine::GameObject& area, float width) {
  engine::GameObject* o = Rect("CardPackTiles", &area, {0, -20}, {width, kTile.y});
  auto* tiles = o->AddComponent<CardPackBannerTiles>();
  engine::GameObject* row = Rect("Tiles", o, {0, 0}, {width, kTile.y});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 12;
  tiles->tr_item_root = &row->transform();
  // The template hangs beside the row, not inside it, so the layout group never counts it as a
  // tile.
  tiles->item_source = BuildTile(o);
  tiles->item_source->gameObject()->SetActive(false);
  // Keeps the 300 wide header 10 inside the strip's right edge: at width 1000 its centre is 340
  // and its edge 490 of 500.
  tiles->tr_event_root = Panel("BuffHeader", &area, {width / 2 - 160, 50}, {300, 40}, {0.55f, 0.2f, 0.25f, 1})->gameObject();
  tiles->txt_remain_cardpack_buff_time = Label("Remain", tiles->tr_event_root, {0, 0}, {300, 40}, 22, "");
  tiles->tr_event_root->SetActive(false);
  return tiles;
}

// ui_root must have a RectTransform, since its size is read here and given to the backdrop and
// both pages. The pages are built before the glows and the pack picture, which therefore draw
// above them and, being children of the screen root, do not go away with either page.
UIOpenCardPack* BuildOpenCardPack(engine::GameObject& ui_root) {
  const Vector2f size = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Panel("UIOpenCardPack", &ui_root, {0, 0}, size, kBack)->gameObject();
  o->AddComponent<engine::RaycastTarget>();
  auto* screen = o->AddComponent<UIOpenCardPack>();
  BuildPurchasePage(*screen, o, size);
  BuildRevealPage(*screen, o, size);
  // Six glows behind the pack picture: pairs light by gacha.
  for (size_t i = 0; i < screen->eff_card_pack.size(); ++i) {
    // Within a pair the second glow is 14 larger: 250 by 290, then 264 by 304. The integer
    // division i / 2 below gives both of a pair the same colour, with green at 0.9, 0.78 and 0.66.
    const float grow = 30.0f + 14.0f * static_cast<float>(i % 2);
    screen->eff_card_pack[i] = Panel("PackGlow" + std::to_string(i), o, {0, 380}, {220 + grow, 260 + grow},
                                     {1, 0.9f - 0.12f * static_cast<float>(i / 2), 0.4f, 0.3f})->gameObject();
    screen->eff_card_pack[i]->SetActive(false);
  }
  // Created after the glows so that it covers their middle; only a rim of 15 or 22 shows around
  // it.
  screen->img_package = Panel("Package", o, {0, 380}, {220, 260}, {0.75f, 0.55f, 0.25f, 1});
  // The pack's burst: event 1 once it has opened.
  screen->animator_open_cardpack = o->AddComponent<engine::Animator>();
  auto burst = [](const char* name) {
    return engine::AnimationClip{name, kBurst, {{kBurst, UICardPack_Item::kAnimationEvent, 1}}, {}};
  };
  // Two names for the same burst, which moves nothing and just fires its event after 0.5 s.
  screen->animator_open_cardpack->set_clips({burst("open"), burst("open_quest")});
  // Here screen is a local pointer, so it is captured by value; a reference capture would dangle
  // once this function returns.
  o->AddComponent<BackButtonHandler>()->backbutton_callback.AddListener([screen] { screen->OnBackBtnTouch(); });
  return screen;
}

}  // namespace CardPackSamples
