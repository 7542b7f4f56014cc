/*
 * Assembles the two card-support popups as object trees and stores their parts in the fields of
 * the screen components. PopupLayer supplies a panel, and the screen component goes on the panel's
 * parent. The donation cell and the card row are built as inactive templates, to be copied when
 * there is data to show. Button actions hold a plain pointer or reference to their screen, so the
 * buttons must not outlive it; they sit below the screen's object in the tree. The returned struct
 * only points at the two screens and does not own them.
 */
#include "ui/screens/social/support/SupportSamples.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/widgets/buttons/UICommandButton.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/support/UIGuild_Support.h"
#include "ui/screens/social/support/UIGuild_SupportResponse.h"
#include "ui/screens/social/support/UIGuild_Support_CardRow.h"
#include "ui/screens/social/support/UISocial_ChatItem_Supprot.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace SocialSamples {
namespace {

using namespace GuildSampleParts;

// This is the distance from one cell to the next. The cell itself is 10 lower, 200, which leaves a
// gap between neighbours.
constexpr float kCellHeight = 210.0f;
constexpr engine::Color kGaugeBack{0.10f, 0.11f, 0.15f, 1.0f};
constexpr engine::Color kGauge{0.35f, 0.75f, 0.40f, 1.0f};
constexpr engine::Color kCard{0.55f, 0.50f, 0.70f, 1.0f};
constexpr engine::Color kGlow{1.0f, 0.9f, 0.5f, 0.25f};

// Returns the text it was given, so it can wrap a Label call inside an assignment.
engine::Text* Left(engine::Text* text) {
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  return text;
}

// One request: the asker, the card, the gauge and its count, the owned
// count, the player's own donations and the donate button.
engine::GameObject* SupportCell(engine::GameObject* parent, float width) {
  engine::GameObject* o = Rect("SupportCell", parent, {0, 0}, {width, kCellHeight - 10});
  o->AddComponent<engine::Image>()->set_color(kBox);
  o->AddComponent<engine::Animator>()->set_hasController(true);
  auto* cell = o->AddComponent<UISocial_ChatItem_Supprot>();
  cell->new_chat_ani = o->GetComponent<engine::Animator>();
  cell->rt_root = o->GetComponent<engine::RectTransform>();
  // Positions count from the cell's centre, so this is its left edge. At width 880 it is -440: the
  // card is centred at -370, the gauge at -50 reaches from -310 to 210, and the donate button at
  // 330 starts at 240, leaving 30 between them.
  const float left = -width / 2;
  cell->tr_new_chat_effect = Box("NewGlow", o, {0, 0}, {width - 10, kCellHeight - 20}, kGlow)->gameObject();
  cell->txt_title = Left(Label("Title", o, {left + 390, 70}, {560, 40}, 28));
  cell->txt_creation_time = Label("Time", o, {width / 2 - 120, 70}, {220, 30}, 20);
  cell->icon_card = Box("Card", o, {left + 70, -10}, {100, 130}, kCard);
  cell->tr_effect_card = Box("CardGlow", o, {left + 70, -10}, {120, 150}, kGlow)->gameObject();
  // A child of the card image, so its position is relative to the card and it moves with it.
  cell->txt_possesion_count = Label("Owned", cell->icon_card->gameObject(), {0, -50}, {100, 30}, 22);
  Box("GaugeBack", o, {left + 390, 0}, {520, 40}, kGaugeBack);
  // Has the same rectangle as its back, so a full gauge covers the back exactly. The glow around
  // them is 20 wider and 16 higher.
  cell->img_gauge = Box("Gauge", o, {left + 390, 0}, {520, 40}, kGauge);
  cell->tr_effect_gauge = Box("GaugeGlow", o, {left + 390, 0}, {540, 56}, kGlow)->gameObject();
  cell->txt_gauge_count = WidgetSamples::Outlined(Label("GaugeCount", o, {left + 390, 0}, {520, 40}, 26));
  cell->txt_my_response_count = Label("Mine", o, {left + 390, -50}, {200, 36}, 22);
  // The template gets an empty action, as no request is bound to it at this point.
  cell->btn_support = Tap("Donate", o, {width / 2 - 110, -30}, {180, 90}, [] {}, "Donate");
  cell->txt_reward_amount = Label("Reward", o, {width / 2 - 110, 40}, {180, 36}, 26);
  cell->tr_noti = Rect("Badge", o, {width / 2 - 30, 80}, {20, 20});
  // These three start switched off. The glow for a new chat entry is not among them and keeps the
  // state it was built in.
  for (engine::GameObject* effect : {cell->tr_effect_card, cell->tr_effect_gauge, cell->tr_noti}) effect->SetActive(false);
  // The template stays inactive, so a copy has to be activated before it can be seen.
  o->SetActive(false);
  return o;
}

engine::LoopScrollRect* SupportList(UIGuild_SupportResponse& screen, engine::GameObject* panel, Vector2f at, Vector2f size) {
  engine::GameObject* view = Rect("List", panel, at, size);
  // The view has no image of its own, so this component is what lets touches land on it. The mask
  // then clips the cells to the view's rectangle.
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  auto* list = view->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", view, {0, 0}, size)->GetComponent<engine::RectTransform>();
  // The template hangs below the view and not below the content, so it is not mixed with the
  // list's rows. It is 20 narrower than the view, which leaves 10 free on either side.
  list->cell_template = SupportCell(view, size.x - 20);
  list->cell_spacing = kCellHeight;
  // Enough cells to cover the view at any scroll position. A height of 1110 over 210 is 5.28, cut
  // to 5, plus 2 gives 7, and a window 5.28 cells long can touch 7 of them when both ends fall
  // inside a cell.
  list->visibleCells = static_cast<int>(size.y / kCellHeight) + 2;
  screen.loop_scroll_rect = list;
  return list;
}

void Tooltip(UIGuild_SupportResponse& screen, engine::GameObject* panel) {
  engine::Image* bubble = Box("Tooltip", panel, {80, 260}, {640, 380}, {0.08f, 0.09f, 0.12f, 0.95f});
  screen.tr_tooltip = bubble->gameObject();
  screen.rt_tooltip_bubble = bubble->gameObject()->GetComponent<engine::RectTransform>();
  screen.le_desc_info = bubble->gameObject()->AddComponent<engine::LayoutElement>();
  screen.txt_tooltip_desc = Label("Desc", bubble->gameObject(), {0, 150}, {600, 40}, 24, "Rewards per donation");
  for (int i = 0; i < UIGuild_Support::kRarities; ++i) {
    // Index i holds the text of rarity i + 1. The lines go down in steps of 55 from 90 to -130,
    // which stays inside the bubble's half height of 190.
    screen.arr_txt_rarity_tooltip.push_back(
        Left(Label("Rarity" + std::to_string(i + 1), bubble->gameObject(), {0, 90.0f - 55.0f * i}, {600, 44}, 24)));
  }
  screen.tr_tooltip->SetActive(false);
}

UIGuild_SupportResponse* BuildResponse(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("SupportResponse", ui_root, {940, 1500}, &background);
  // The screen sits on the panel's parent, so switching the screen's object on or off takes the
  // whole panel with it.
  engine::GameObject* o = panel->parent();
  auto* screen = o->AddComponent<UIGuild_SupportResponse>();
  screen->background = background;
  Label("Title", panel, {0, 690}, {800, 60}, 36, "Card support");
  screen->txt_desc2 = Label("Desc", panel, {-60, 620}, {760, 44}, 24);
  // The tooltip opens on the press, so the touch that opened it is the
  // screen's first touch of the open tooltip.
  engine::GameObject* info = Rect("Info", panel, {410, 620}, {80, 70});
  info->AddComponent<engine::Image>()->set_color(kButton);
  info->AddComponent<engine::RaycastTarget>();
  info->AddComponent<UICommandButton>()->OnDown.SetListener([screen] { screen->OnBtnToolTip(); });
  Label("Label", info, {0, 0}, {80, 70}, 30, "?");
  SupportList(*screen, panel, {0, 20}, {900, 1110});
  screen->btn_request = Tap("Request", panel, {-200, -660}, {380, 110}, [screen] { screen->OnBtnRequest(); });
  // The button is made without a caption because it carries two texts of its own: the title above
  // its middle and the remaining wait below.
  screen->txt_btn_title = Label("Label", screen->btn_request->gameObject(), {0, 15}, {360, 50}, 30, "Ask for cards");
  screen->txt_request_remain_time = Label("Wait", screen->btn_request->gameObject(), {0, -28}, {360, 36}, 22);
  Tap("Close", panel, {240, -660}, {300, 110}, [screen] { screen->OnBtnClose(); }, "Close");
  // Made last, so it follows the list among the panel's children. It overlaps the list: the bubble
  // spans 70 to 450 in height, inside the list's -535 to 575.
  Tooltip(*screen, panel);
  return screen;
}

void Tabs(UIGuild_Support& screen, engine::GameObject* panel) {
  const char* titles[UIGuild_Support::kRarities] = {"Normal", "Rare", "Unique", "Legend", "Hero"};
  for (int i = 0; i < UIGuild_Support::kRarities; ++i) {
    // Centres at -360, -180, 0, 180 and 360. The tabs are 170 wide, so 10 stays free between them.
    const float x = -360.0f + 180.0f * static_cast<float>(i);
    // The index is captured by value, so each tab keeps its own number. Rarities count from 1,
    // hence i + 1.
    engine::Button* tab = Tap("Tab" + std::to_string(i + 1), panel, {x, 560}, {170, 90}, [&screen, i] { screen.OnTap(i + 1); });
    // Must remain a direct child of the tab button: UIGuild_Support::SetupRarity hides a whole tab
    // through the parent of this label.
    screen.txt_tap.push_back(Label("Title", tab->gameObject(), {0, 0}, {160, 80}, 28, titles[i]));
    WidgetSamples::Outlined(screen.txt_tap.back());
    engine::Image* cover = Box("Closed", tab->gameObject(), {0, 0}, {170, 90}, {0.0f, 0.0f, 0.0f, 0.6f});
    cover->gameObject()->SetActive(false);
    screen.array_tap_inactive.push_back(cover->gameObject());
    // Belongs to the panel and not to the tab, so hiding a tab does not hide its amount.
    // SetupRarity switches the two separately.
    screen.txt_rarity_desc.push_back(Label("Amount", panel, {x, 490}, {170, 40}, 20));
  }
}

UIGuild_Support_CardRow* CardRow(engine::GameObject* parent) {
  engine::GameObject* o = Rect("CardRow", parent, {0, 0}, {190, 250});
  o->AddComponent<engine::Image>()->set_color(kBox);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Button>();
  auto* row = o->AddComponent<UIGuild_Support_CardRow>();
  // The frame is 10 larger than the row in both directions, so 5 of it shows on every side when
  // the row is chosen.
  row->tr_select = Box("Selected", o, {0, 0}, {200, 260}, {1.0f, 0.85f, 0.3f, 0.5f})->gameObject();
  row->icon_card = Box("Card", o, {0, 25}, {150, 180}, kCard);
  row->txt_name = Label("Name", o, {0, -90}, {180, 30}, 20);
  row->txt_count = Label("Count", o, {0, 50}, {150, 30}, 22);
  row->tr_select->SetActive(false);
  o->SetActive(false);
  return row;
}

UIGuild_Support* BuildRequest(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("SupportRequest", ui_root, {940, 1400}, &background);
  engine::GameObject* o = panel->parent();
  auto* screen = o->AddComponent<UIGuild_Support>();
  screen->background = background;
  Label("Title", panel, {0, 640}, {800, 60}, 36, "Ask the guild for a card");
  Tabs(*screen, panel);
  engine::GameObject* content = Rect("Cards", panel, {0, -80}, {900, 1080});
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  // The same size as the card row. Four columns need 4 x 190 + 3 x 25 + 20 = 855 of the 900
  // available, while a fifth would need 1070.
  grid->cellSize = {190, 250};
  grid->spacing = {25, 25};
  grid->padding = {10, 10, 10, 10};
  screen->tr_content_root = content;
  // Kept below the panel and outside the grid, so the template takes no grid place.
  // RefreshCardItem makes its copies in the grid's content.
  screen->item_card = CardRow(panel);
  // The send button sits below the chosen card, leaving the card to press.
  screen->tr_select_btn = Rect("Marker", panel, {0, 0}, {190, 250});
  screen->btn_support = Tap("Send", screen->tr_select_btn, {0, -150}, {170, 60}, [screen] { screen->OnBtnSupport(); }, "Ask");
  screen->tr_select_btn->SetActive(false);
  Tap("Close", panel, {0, -650}, {300, 90}, [screen] { screen->OnBtnClose(); }, "Close");
  return screen;
}

}  // namespace

// Only builds the objects and wires their parts. The data the screens show is loaded later by
// their own set-up methods.
SupportScreens BuildSupportScreens(engine::GameObject& ui_root) {
  SupportScreens out;
  out.response = BuildResponse(ui_root);
  out.request = BuildRequest(ui_root);
  return out;
}

}  // namespace SocialSamples
