/*
 * Builds the practice screen's object tree in code and stores the widgets in the fields of the
 * screen and its parts, without any player data. BuildPracticeScreen lays out the body from the
 * top down and calls a helper for the tabs, the reward panel, the slot, the level panel and the
 * effects. Repeated parts such as slots, units, level rows, tabs and grid lines are made once, as
 * templates to be copied. Siblings draw in the order they are added, so the order of the calls
 * decides what covers what. The finished screen is returned inactive.
 */
#include "ui/screens/practice/PracticeSamples.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/widgets/input/UIEventHandler.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/practice/UIPracticeModeInfo_desc.h"
#include "ui/screens/practice/UIPracticeModeInfo_slot.h"
#include "ui/screens/practice/UIPracticeModeInfo_tab.h"
#include "ui/screens/practice/UIPracticeModeReward_Item.h"

namespace PracticeSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.13f, 0.14f, 0.2f, 1.0f};
constexpr engine::Color kSlot{0.22f, 0.26f, 0.36f, 1.0f};
constexpr engine::Color kRow{0.18f, 0.2f, 0.28f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kUnit{0.75f, 0.35f, 0.3f, 1.0f};
constexpr engine::Color kStar{0.95f, 0.8f, 0.25f, 1.0f};
constexpr engine::Color kMark{0.9f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kGaugeBack{0.08f, 0.08f, 0.12f, 1.0f};
constexpr engine::Color kGaugeFill{0.95f, 0.72f, 0.2f, 1.0f};
constexpr engine::Color kGrid{0.05f, 0.05f, 0.08f, 1.0f};
// Slightly transparent, because the claimed panel is added after the icon and covers it; the icon
// still shows through faintly.
constexpr engine::Color kClaimed{0.35f, 0.38f, 0.42f, 0.85f};
constexpr engine::Color kClaimable{0.4f, 0.9f, 0.5f, 1.0f};
constexpr engine::Color kFlare{1.0f, 1.0f, 0.85f, 1.0f};
// Shared by the slot, the level panel and the unlock effect, which keeps their edges in line. The
// width of the level rows is derived from it too.
constexpr float kWidth = 760;
constexpr Vector2f kGaugeSize{600, 26};

UIPracticeModeInfo_slot* Slot(engine::GameObject* parent) {
  engine::GameObject* o = Rect("Slot", parent, {0, 0}, {kWidth, 170});
  // The stage column controls its children's heights, so the slot's height in the list comes from
  // this value and not from the rect above.
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(170);
  auto* slot = o->AddComponent<UIPracticeModeInfo_slot>();
  // Added before the labels, units and stars, so it stays behind them.
  engine::Image* base = Panel("SlotBase", o, {0, 0}, {kWidth, 166}, kSlot);
  slot->txt_chapter = Label("Chapter", o, {-kWidth / 2 + 130, 55}, {240, 44}, 30, "");
  slot->txt_stage_target = Label("Target", o, {60, 55}, {360, 40}, 22, "");
  // Ten units of 50 with nine gaps of 5 take 545 of these 560.
  engine::GameObject* units = Rect("Units", o, {-70, -25}, {560, 84});
  auto* row = units->AddComponent<engine::HorizontalLayoutGroup>();
  // Room for a stage's ten units.
  row->spacing = 5;
  // Otherwise the row would share its spare width among the units, and a stage with few units
  // would show them spread apart.
  row->childForceExpandWidth = false;
  slot->card_root = &units->transform();
  engine::Image* unit_base = Panel("Unit", units, {0, 0}, {50, 50}, kUnit);
  auto* unit = unit_base->gameObject()->AddComponent<UIPracticeModeInfo_slot_row_item>();
  unit->icon_unit = unit_base;
  slot->source_card = unit;
  engine::GameObject* stars = Rect("Stars", o, {kWidth / 2 - 120, 55}, {200, 40});
  auto* star_row = stars->AddComponent<engine::HorizontalLayoutGroup>();
  star_row->spacing = 6;
  star_row->childForceExpandWidth = false;
  slot->star_root = &stars->transform();
  // White: the lit and unlit sprites show their own colours.
  slot->star_source = Panel("Star", stars, {0, 0}, {36, 36}, {1, 1, 1, 1});
  // Built with an empty handler; the slot keeps the button in btn_desc_open, where a handler can
  // be attached.
  slot->btn_desc_open = PopupSamples::BuildTapButton("Open", o, {kWidth / 2 - 90, -30}, {140, 70}, {}, "Levels", kButton);
  slot->tr_noti = Panel("NewMark", o, {-kWidth / 2 + 16, 70}, {24, 24}, kMark)->gameObject();
  slot->child_img = {base};
  slot->child_txt = {slot->txt_chapter, slot->txt_stage_target};
  return slot;
}

// One level row, `width` wide in its panel's row space.
UIPracticeModeInfo_desc_item* LevelRow(engine::GameObject* parent, float width) {
  // The parts near the edges are placed from half the width, the middle ones from the row's
  // centre. With a width of 1000 the difficulty label sits at -350 and the start button at 370.
  engine::GameObject* o = Rect("Level", parent, {0, 0}, {width, 90});
  auto* item = o->AddComponent<UIPracticeModeInfo_desc_item>();
  item->img_base = Panel("LevelBase", o, {0, 0}, {width, 86}, kRow);
  item->txt_difficulty = Label("Difficulty", o, {-width / 2 + 150, 0}, {240, 50}, 34, "");
  item->icon_reward = Panel("Reward", o, {-40, 0}, {56, 56}, kStar);
  item->txt_amount = Label("Amount", o, {90, 0}, {150, 50}, 34, "");
  item->tr_check = Panel("Check", o, {220, 0}, {40, 40}, {0.3f, 0.8f, 0.4f, 1})->gameObject();
  engine::Button* start = PopupSamples::BuildTapButton("Start", o, {width / 2 - 130, 0}, {200, 74},
                                                       [item] { item->OnBtnStart(); }, "Start", kButton);
  // The image and the label are looked up on the finished button, since the builder returns just
  // the button.
  item->img_button = start->gameObject()->GetComponent<engine::Image>();
  item->txt_start = start->gameObject()->GetComponentInChildren<engine::Text>();
  return item;
}

// The level rows sit at their own y from the panel's top edge, 95 apart;
// drawn smaller, three of them fit the panel's open height (210).
constexpr float kRowScale = 0.72f;

UIPracticeModeInfo_desc* Desc(engine::GameObject* parent) {
  // Starts with no height, so the panel takes up no room in the column until it is given some.
  engine::GameObject* o = Rect("Desc", parent, {0, 0}, {kWidth, 0});
  o->AddComponent<engine::LayoutElement>();
  o->AddComponent<engine::CanvasGroup>();
  auto* desc = o->AddComponent<UIPracticeModeInfo_desc>();
  // (760 - 40) / 0.72 gives 1000 units, which the row scale draws as 720, leaving 20 free on
  // either side.
  const float row_width = (kWidth - 40) / kRowScale;
  engine::GameObject* rows = Rect("Rows", o, {0, 0}, {row_width, 0});
  auto* rows_rect = rows->GetComponent<engine::RectTransform>();
  // Anchored and pivoted at the top edge, so the rows hang from it and keep their place while the
  // panel's height changes.
  rows_rect->SetAnchorMin({0.5f, 1.0f});
  rows_rect->SetAnchorMax({0.5f, 1.0f});
  rows_rect->SetPivot({0.5f, 1.0f});
  rows_rect->SetAnchoredPosition({0, 0});
  // The third row starts 194 below the top and is 90 tall, so it ends at 284, drawn at about 204
  // and thus inside the open height of 210.
  rows->transform().SetLocalScale({kRowScale, kRowScale, 1.0f});
  desc->content_root = &rows->transform();
  desc->desc_source = LevelRow(rows, row_width);
  // The row's own y counts down from the top edge, so the row needs a top anchor and pivot as
  // well. With a centred pivot and y -4, the first row would reach 41 above the edge.
  if (auto* row_rect = desc->desc_source->gameObject()->GetComponent<engine::RectTransform>()) {
    row_rect->SetAnchorMin({0.5f, 1.0f});
    row_rect->SetAnchorMax({0.5f, 1.0f});
    row_rect->SetPivot({0.5f, 1.0f});
  }
  desc->ae = o->AddComponent<UIArcodianEffect>();
  return desc;
}

// Makes the anchored x count from the parent's left edge, at mid height. The gauge code relies on
// this when it places grid lines and flares at x values from 0 up to the gauge's width. The
// component must sit on an object with a RectTransform, as the result is not tested.
void LeftAnchored(engine::Component* c) {
  auto* rect = c->gameObject()->GetComponent<engine::RectTransform>();
  rect->SetAnchorMin({0.0f, 0.5f});
  rect->SetAnchorMax({0.0f, 0.5f});
}

// One accumulated reward above the gauge: its look when claimed or
// claimable behind the icon, the amount above, the whole item the button.
UIPracticeModeReward_Item* RewardItem(engine::GameObject* gauge) {
  // Unlike the grid lines and flares, the item is not left-anchored, which is why BuildGaugeGrid
  // takes half the gauge's width off its x. Copies keep the y of 44.
  engine::GameObject* o = Rect("RewardItem", gauge, {0, 44}, {60, 60});
  auto* item = o->AddComponent<UIPracticeModeReward_Item>();
  // Added before the smaller button, so that it shows as a rim 6 wide around it. The claimed panel
  // comes after the icon instead and covers it.
  item->reward_state[1] = Panel("Claimable", o, {0, 0}, {72, 72}, kClaimable)->gameObject();
  item->btn_reward = PopupSamples::BuildTapButton("Claim", o, {0, 0}, {60, 60}, {}, "", kSlot);
  item->icon_reward = Panel("Icon", o, {0, 0}, {48, 48}, kStar);
  item->reward_state[0] = Panel("Claimed", o, {0, 0}, {64, 64}, kClaimed)->gameObject();
  item->txt_count = Label("Count", o, {0, 42}, {90, 24}, 18, "");
  item->animator_state = o->AddComponent<engine::Animator>();
  return item;
}

// The back and the fill share one place and size, and the back is added first, so the fill covers
// it as it grows. The grid line, the flares and the reward item are children of the fill's object,
// so their positions are relative to the gauge.
void RewardPanel(UIPracticeModeInfo* screen, engine::GameObject* panel) {
  Panel("GaugeBack", panel, {-40, -40}, kGaugeSize, kGaugeBack);
  screen->gauge_reward_process = Panel("Gauge", panel, {-40, -40}, kGaugeSize, kGaugeFill);
  screen->gauge_reward_process->set_fillAmount(0.0f);
  engine::GameObject* gauge = screen->gauge_reward_process->gameObject();
  // As tall as the gauge and 2 wide; BuildGaugeGrid sets the size of each copy again from the
  // gauge's real corners.
  screen->gauge_grid_source = Panel("GridLine", gauge, {0, 0}, {2, kGaugeSize.y}, kGrid);
  LeftAnchored(screen->gauge_grid_source);
  engine::Image* flare = Panel("Flare", gauge, {0, 0}, {12, 40}, kFlare);
  LeftAnchored(flare);
  screen->rt_gauge_flare = flare->gameObject()->GetComponent<engine::RectTransform>();
  // A mark of its own, apart from the moving flare: GaugeFill shows it where the fill stopped and
  // hides it a second later.
  engine::Image* arrive = Panel("FlareArrive", gauge, {0, 0}, {8, 34}, kClaimable);
  LeftAnchored(arrive);
  screen->rt_gauge_flare_arrive = arrive->gameObject()->GetComponent<engine::RectTransform>();
  screen->txt_process_count = Label("StarCount", panel, {320, -40}, {120, 36}, 22, "");
  screen->reward_item_source = RewardItem(gauge);
}

// An effect whose clip raises `events` (at the given seconds) to its target.
UIEventHandler* Effect(engine::GameObject* o, const std::string& clip, std::vector<std::pair<float, int>> events) {
  auto* animator = o->AddComponent<engine::Animator>();
  std::vector<engine::AnimationClipEvent> raised;
  // Each pair becomes a call of OnAnimationProcess with the pair's index, raised at the pair's
  // time.
  for (const auto& [at, index] : events) raised.push_back({at, "OnAnimationProcess", index});
  animator->set_clips({engine::AnimationClip(clip, 1.0f, std::move(raised))});
  // As the default state, the clip needs no trigger to start.
  animator->set_default_state(clip);
  return o->AddComponent<UIEventHandler>();
}

void Effects(UIPracticeModeInfo* screen, engine::GameObject* panel) {
  // The two effects use different indices, 5 and 6 here and 0 and 1 below, so a common receiver
  // can tell them apart. Keep them distinct when adding an event.
  engine::Image* star = Panel("StarEffect", panel, {0, 0}, {70, 70}, {1.0f, 0.95f, 0.6f, 0.6f});
  screen->tr_effect_star = star->gameObject();
  screen->star_animation_event_handler = Effect(star->gameObject(), "StarEffect", {{0.6f, 5}, {0.95f, 6}});
  // The same size as the slot's base, so the effect can cover a whole slot.
  engine::Image* unlock = Panel("UnlockEffect", panel, {0, 0}, {kWidth, 166}, {1.0f, 1.0f, 1.0f, 0.3f});
  screen->tr_effect_base = unlock->gameObject();
  screen->animation_event_handler = Effect(unlock->gameObject(), "UnlockEffect", {{0.5f, 0}, {0.95f, 1}});
}

// The league tabs in a row: a template tab whose copies the screen makes
// once it knows the leagues; the chosen one lit behind its label.
UIPracticeModeInfo_tabs* LeagueTabs(engine::GameObject* parent, Vector2f at) {
  // Three tabs of 140 with two gaps of 10 fill the 440 exactly; more leagues need a wider row or
  // narrower tabs.
  engine::GameObject* o = Rect("LeagueTabs", parent, at, {440, 64});
  auto* row = o->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 10;
  row->childForceExpandWidth = false;
  auto* tabs = o->AddComponent<UIPracticeModeInfo_tabs>();
  // The row itself is the root, so tabs copied under it are placed by its layout group.
  tabs->tab_root = &o->transform();
  engine::Button* button = PopupSamples::BuildTapButton("LeagueTab", o, {0, 0}, {140, 60}, {}, "", kRow);
  auto* tab = button->gameObject()->AddComponent<UIPracticeModeInfo_tab>();
  tab->btn_tab = button;
  // As large as the button, so it hides the button's own face when shown. The label is added after
  // it and stays readable on top.
  tab->tr_selected = Panel("Selected", button->gameObject(), {0, 0}, {140, 60}, kButton)->gameObject();
  tab->txt_league = Label("League", button->gameObject(), {0, 0}, {130, 54}, 26, "");
  tabs->tab_source = tab;
  return tabs;
}

}  // namespace

UIPracticeModeInfo* BuildPracticeScreen(engine::GameObject& ui_root) {
  // Read before the new layer joins the root, so the layer itself can't affect the answer; it is
  // applied once the tree is complete.
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  UIBlurredBackground* background = nullptr;
  const Vector2f size{820, 1500};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("PracticeModeInfo", ui_root, size, kPanel, &background);
  // The panel's parent is the layer as a whole. The screen component, the sibling index and the
  // active flag go there, so hiding it hides the panel too.
  engine::GameObject* o = panel->parent();
  auto* screen = o->AddComponent<UIPracticeModeInfo>();
  screen->background = background;
  screen->icons_clear = {"star_lit", "star_unlit"};
  Label("Title", panel, {0, size.y / 2 - 50}, {size.x - 160, 56}, 36, "Practice");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, size.y / 2 - 50}, {80, 70},
                               [screen] { screen->OnBtnClose(); }, "X", kButton);
  // Under the title: the tabs and counts on the body's first 111 points, the
  // reward panel down to 273, then the list, which takes the panel's place
  // once every reward is paid. The viewport's offsets count from the body's top.
  const Vector2f body_size{size.x, size.y - 100};
  // 1400 tall and moved down by 50, the body leaves the top 100 of the panel to the title and ends
  // level with the panel's bottom edge.
  engine::GameObject* body = Rect("Body", panel, {0, -50}, body_size);
  const float body_top = body_size.y / 2;
  // Centred 55 below the body's top and 64 tall, the tabs span 23 to 87, within the first 111.
  screen->league_tabs = LeagueTabs(body, {-150, body_top - 55});
  screen->txt_clear_count = Label("ClearCount", body, {270, body_top - 55}, {220, 44}, 30, "");
  // Centred at 192 and 150 tall, the panel spans 117 to 267, which leaves a gap of 6 before the
  // list at 273.
  engine::Image* reward_info = Panel("RewardInfo", body, {0, body_top - 192}, {size.x - 40, 150}, kRow);
  screen->rt_reward_info = reward_info->gameObject()->GetComponent<engine::RectTransform>();
  RewardPanel(screen, reward_info->gameObject());
  engine::GameObject* viewport = Rect("Viewport", body, {0, -273}, {size.x - 40, 475});
  screen->rt_viewport = viewport->GetComponent<engine::RectTransform>();
  screen->rt_viewport->SetAnchorMin({0.5f, 1.0f});
  screen->rt_viewport->SetAnchorMax({0.5f, 1.0f});
  screen->rt_viewport->SetPivot({0.5f, 1.0f});
  // Written after the anchors and the pivot, because they decide what the position means: now the
  // distance from the body's top to the viewport's top edge.
  screen->rt_viewport->SetAnchoredPosition({0, -273});
  // Clips the stages that are scrolled beyond the viewport.
  viewport->AddComponent<engine::RectMask2D>();
  engine::GameObject* content = Rect("Stages", viewport, {0, 0}, {size.x - 40, 1100});
  content->GetComponent<engine::RectTransform>()->SetAnchorMin({0.5f, 1.0f});
  content->GetComponent<engine::RectTransform>()->SetAnchorMax({0.5f, 1.0f});
  content->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1.0f});
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 6;
  column->childForceExpandHeight = false;
  // Heights come from the children's layout elements, so a level panel that is given height pushes
  // the slots below it down.
  column->childControlHeight = true;
  screen->content_root = &content->transform();
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->content = content->GetComponent<engine::RectTransform>();
  scroll->viewport = screen->rt_viewport;
  scroll->horizontal = false;
  screen->view_scroll = scroll;
  // The templates hang on the panel and not on the scrolled content, so the column doesn't lay
  // them out as stages of their own.
  screen->slot_source = Slot(panel);
  screen->desc_source = Desc(panel);
  // Called after the body and the templates are in place, so the effects draw above the list.
  Effects(screen, panel);
  o->SetSiblingIndex(place);
  o->SetActive(false);
  return screen;
}

}  // namespace PracticeSamples
