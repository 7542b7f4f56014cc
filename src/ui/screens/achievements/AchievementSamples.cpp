/*
 * Builds the screen's object tree in code and stores each part in the public fields of the screen
 * or row component that drives it. Build makes the blurred layer, tabs and pages first, then the
 * row templates, and finally moves everything it added to the root below the overlays. The row
 * builders are shared with the notice banners, so a change to a row shows in both places.
 * Positions are offsets from the parent's centre, and later siblings draw over earlier ones, so
 * the order of creation is part of the layout.
 */
#include "ui/screens/achievements/AchievementSamples.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/achievements/UIAchievement_Item.h"
#include "ui/screens/achievements/UIAchievement_Item_Icon.h"
#include "ui/screens/achievements/UIAchievement_Ranking_Detail.h"
#include "ui/screens/achievements/UIAchievement_Ranking_Item.h"

namespace AchievementSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1.0f};
constexpr engine::Color kRow{0.24f, 0.27f, 0.35f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kClaim{0.85f, 0.65f, 0.2f, 1.0f};
constexpr engine::Color kIcon{0.55f, 0.6f, 0.75f, 1.0f};
constexpr engine::Color kGauge{0.3f, 0.75f, 0.4f, 1.0f};
constexpr engine::Color kDone{0.2f, 0.8f, 0.3f, 1.0f};

engine::Text* Left(engine::Text* text) {
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  return text;
}

// Returns its argument so that a part can be built, hidden and stored in one expression. Neither
// this nor Left checks for null; both expect a freshly built object.
engine::GameObject* Hidden(engine::GameObject* o) {
  o->SetActive(false);
  return o;
}

// With forced expansion off, spare room is not shared out among the rows, so a short list stays
// packed at the top with a gap of 10 and is not spread over the page.
engine::GameObject* Column(engine::GameObject* parent, const std::string& name, Vector2f at, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, at, size);
  auto* column = o->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 10;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  return o;
}

UIAchievement_Item* TrophyRow(engine::GameObject* parent) {
  engine::GameObject* o = Rect("TrophyRow", parent, {0, 0}, {920, 130});
  o->AddComponent<engine::Image>()->set_color(kRow);
  auto* row = o->AddComponent<UIAchievement_Item>();
  row->img_type_icon = Panel("TypeIcon", o, {-400, 10}, {72, 72}, kIcon);
  row->txt_level = Label("Level", o, {-400, -45}, {100, 30}, 24, "");
  row->txt_title = Left(Label("Title", o, {-120, 40}, {420, 36}, 26, ""));
  row->txt_subtitle = Left(Label("Subtitle", o, {-120, 5}, {420, 30}, 24, ""));
  engine::GameObject* gauge = Rect("Gauge", o, {-120, -35}, {420, 26});
  Panel("GaugeBack", gauge, {0, 0}, {420, 22}, {0.1f, 0.1f, 0.12f, 1});
  // The fill has the same rectangle as its back and is created after it, so a full gauge covers
  // the back completely.
  row->img_gauge = Panel("GaugeFill", gauge, {0, 0}, {420, 22}, kGauge);
  // Over the gauge's fill and the claim button's face: outlined.
  row->txt_progress = WidgetSamples::Outlined(Label("Progress", gauge, {0, 0}, {300, 26}, 24, ""));
  // A bare parent for the reward's back, icon and count, so that one switch shows or hides the
  // three together.
  row->tr_reward_base = Rect("RewardBase", o, {260, 0}, {150, 110});
  row->img_reward_base = Panel("RewardBack", row->tr_reward_base, {0, 0}, {150, 44.5f}, {0.12f, 0.12f, 0.16f, 1});
  row->img_reward_icon = Panel("RewardIcon", row->tr_reward_base, {-40, 0}, {44, 44}, kClaim);
  row->txt_reward_count = Label("RewardCount", row->tr_reward_base, {30, 0}, {90, 36}, 24, "");
  row->btn_go = PopupSamples::BuildTapButton("Go", o, {405, 0}, {90, 80}, [row] { row->OnBtnGo(); }, "Go", kButton);
  // Shares its centre with the reward base and is wider: it spans x 165 to 355 against 185 to 335.
  // Being created later, it covers the base when both are shown. Its icon and count are its
  // children and so follow its visibility.
  row->btn_get_reward = PopupSamples::BuildTapButton("Claim", o, {260, 0}, {190, 100}, [row] { row->OnBtnGetReward(); }, "", kClaim);
  row->img_reward_icon2 = Panel("RewardIcon2", row->btn_get_reward->gameObject(), {-50, 0}, {44, 44}, {0.95f, 0.85f, 0.35f, 1});
  row->txt_reward_count2 = WidgetSamples::Outlined(Label("RewardCount2", row->btn_get_reward->gameObject(), {30, 0}, {110, 40}, 26, ""));
  row->tr_complete = Hidden(Label("Complete", o, {120, 45}, {160, 30}, 24, "Reached!")->gameObject());
  // The mark spans x 365 to 415, inside the Go button's 360 to 450, and lies over it because it is
  // created later.
  row->tr_check = Hidden(Panel("Check", o, {390, 0}, {50, 50}, kDone)->gameObject());
  row->animator = o->AddComponent<engine::Animator>();
  return row;
}

// Both forms share the icon, texts and gauge. Only the bonus form creates the claim button, the
// new-reward parts and the reveal animator; a plain row leaves those fields unassigned, so code
// serving both forms must not assume them.
UIAchievement_Item_Icon* IconRow(engine::GameObject* parent, bool bonus) {
  engine::GameObject* o = Rect(bonus ? "IconBonusRow" : "IconRow", parent, {0, 0}, {920, 120});
  o->AddComponent<engine::Image>()->set_color(kRow);
  auto* row = o->AddComponent<UIAchievement_Item_Icon>();
  row->img_honor_icon = Panel("HonorIcon", o, {-400, 0}, {90, 90}, kIcon);
  // Drawn at twice its size and halved (mirrored while the reward is open).
  row->img_title_frame = Panel("TitleFrame", o, {-120, 35}, {860, 84}, {0.3f, 0.34f, 0.46f, 1});
  // At its built size the frame spans x from -550 to 310, past the row's left edge at -460. With
  // raycasts off, that oversized area takes no touches.
  row->img_title_frame->set_raycastTarget(false);
  row->txt_title = Left(Label("Title", o, {-120, 35}, {420, 34}, 26, ""));
  row->txt_desc = Left(Label("Desc", o, {-40, 0}, {580, 30}, 20, ""));
  row->tr_gauge = Rect("Gauge", o, {-120, -35}, {420, 26});
  Panel("GaugeBack", row->tr_gauge, {0, 0}, {420, 22}, {0.1f, 0.1f, 0.12f, 1});
  row->img_gauge = Panel("GaugeFill", row->tr_gauge, {0, 0}, {420, 22}, kGauge);
  row->txt_count = WidgetSamples::Outlined(Label("Count", row->tr_gauge, {0, 0}, {300, 26}, 24, ""));
  // Occupies exactly the gauge's rectangle, so it can stand in for the gauge. The two are separate
  // objects and have to be switched as a pair, or their texts overlap.
  row->tr_complete = Hidden(Label("Owned", o, {-120, -35}, {420, 26}, 24, "Owned")->gameObject());
  row->tr_check = Hidden(Panel("Check", o, {-360, 40}, {36, 36}, kDone)->gameObject());
  row->tr_noti = Hidden(Panel("Noti", o, {-440, 50}, {20, 20}, {0.9f, 0.2f, 0.2f, 1})->gameObject());
  if (bonus) {
    row->btn_get_reward = PopupSamples::BuildTapButton("Claim", o, {330, 0}, {220, 90}, [row] { row->OnBtnGetReward(); }, "", kClaim);
    row->img_reward_btn = row->btn_get_reward->gameObject()->GetComponent<engine::Image>();
    engine::GameObject* button = row->btn_get_reward->gameObject();
    // Both titles sit at the button's centre, and their position in the list carries the meaning:
    // 0 is the locked wording, 1 the open one. The button's own caption is left empty for them.
    row->txt_reward_titles = {Label("RewardTitleLocked", button, {0, 0}, {200, 34}, 22, "Reward"),
                              Label("RewardTitleOpen", button, {0, 0}, {200, 34}, 26, "Claim")};
    // Dark on the claim's light picture.
    row->txt_reward_titles[1]->set_color({0.2f, 0.14f, 0.04f, 1});
    row->img_new_reward = Panel("NewReward", o, {180, 0}, {50, 50}, kClaim);
    row->txt_new_reward_count = Label("NewRewardCount", o, {180, -40}, {80, 30}, 20, "");
    row->tr_reveal = Hidden(Panel("Reveal", o, {330, 0}, {240, 110}, {1.0f, 0.9f, 0.4f, 0.4f})->gameObject());
    // The reveal's clip frees the row's flight at its end (event 2).
    auto* reveal = o->AddComponent<engine::Animator>();
    // Both events call the same method and differ only in the argument: 1 halfway at 0.3, then 2
    // at 0.6. The second coincides with the clip's length, so a change of length has to move it as
    // well.
    reveal->set_clips({{"touched", 0.6f, {{0.3f, "OnAnimationProcess", 1}, {0.6f, "OnAnimationProcess", 2}}}});
    row->base_animator = reveal;
  }
  return row;
}

UIAchievement_Ranking_Item* RankingLine(engine::GameObject* parent) {
  engine::GameObject* o = Rect("RankingLine", parent, {0, 0}, {920, 110});
  o->AddComponent<engine::Image>()->set_color(kRow);
  auto* row = o->AddComponent<UIAchievement_Ranking_Item>();
  row->img_icon = Panel("Icon", o, {-400, 0}, {80, 80}, kIcon);
  row->txt_title = Left(Label("Title", o, {-130, 20}, {440, 36}, 26, ""));
  row->txt_wins = Left(Label("Wins", o, {-130, -22}, {440, 30}, 22, ""));
  row->txt_rank = Label("Rank", o, {200, 0}, {200, 40}, 28, "");
  row->btn_detail = PopupSamples::BuildTapButton("Detail", o, {380, 0}, {130, 80}, [row] { row->OnBtnDetail(); }, "View", kButton);
  return row;
}

UIAchievement_Ranking_Detail* RankingDetailRow(engine::GameObject* parent) {
  engine::GameObject* o = Rect("RankedPlayer", parent, {0, 0}, {920, 80});
  o->AddComponent<engine::Image>()->set_color(kRow);
  auto* row = o->AddComponent<UIAchievement_Ranking_Detail>();
  row->txt_rank = Label("Rank", o, {-410, 0}, {90, 40}, 26, "");
  row->img_icon = Panel("Icon", o, {-320, 0}, {64, 64}, kIcon);
  row->txt_level = Label("Level", o, {-230, 0}, {90, 30}, 20, "");
  row->txt_name = Left(Label("Name", o, {-60, 12}, {240, 34}, 24, ""));
  row->txt_country = Left(Label("Country", o, {-60, -20}, {240, 26}, 18, ""));
  // Added to a bare rectangle and not through Panel, because the field needs a QWebImage component
  // where Panel supplies a plain Image.
  row->img_flag = Rect("Flag", o, {110, 0}, {60, 40})->AddComponent<QWebImage>();
  row->txt_point = Label("Wins", o, {230, 0}, {140, 36}, 24, "");
  row->btn_profile = PopupSamples::BuildTapButton("Profile", o, {390, 0}, {110, 64}, [row] { row->OnBtnProfile(); }, "Profile", kButton);
  return row;
}

// The ranking page of one line: the player's own line on top, the ranked
// players in a scroll view below and, under the view, the line the last
// row rises above once the list is scrolled to its end.
void RankingDetailPage(engine::GameObject* panel, UIAchievement* screen, float page_h) {
  // A child of the main panel and not of the rankings page, so hiding the list of lines does not
  // hide this page; each needs its own switch.
  engine::GameObject* page = Hidden(Rect("RankingDetailPage", panel, {0, -90}, {960, page_h}));
  screen->page_ranking_detail = page;
  engine::GameObject* mine = Rect("MyRankLine", page, {0, page_h / 2 - 60}, {920, 100});
  mine->AddComponent<engine::Image>()->set_color({0.32f, 0.3f, 0.2f, 1});
  screen->txt_my_rank = Label("MyRank", mine, {-380, 0}, {140, 40}, 28, "");
  screen->txt_my_rank_level = Label("MyLevel", mine, {-230, 0}, {100, 30}, 20, "");
  screen->txt_my_rank_name = Left(Label("MyName", mine, {-40, 14}, {260, 34}, 24, ""));
  screen->txt_my_rank_country = Left(Label("MyCountry", mine, {-40, -20}, {260, 26}, 18, ""));
  screen->txt_my_rank_wins = Label("MyWins", mine, {230, 0}, {140, 36}, 24, "");
  // The 140 leaves room for the player's own line. With page_h 1280 the view is 1140 high and
  // centred at -60, so it spans -630 to 510; the line above spans 530 to 630, which leaves a gap
  // of 20.
  const float view_h = page_h - 140;
  engine::GameObject* view = Rect("RankedPlayers", page, {0, -60}, {940, view_h});
  // The view has no picture of its own, so this gives it a surface that catches drags in the gaps
  // between rows. The mask after it clips rows that scroll outside the view.
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  engine::GameObject* rows = Column(view, "Rows", {0, 0}, {940, view_h});
  auto* rect = rows->GetComponent<engine::RectTransform>();
  // Anchors and pivot at the top centre pin the first row to the view's upper edge: the content
  // then grows downwards only, where a centred pivot would push it both ways. The zero position
  // comes last because it is measured between these anchors and the pivot.
  rect->SetAnchorMin({0.5f, 1.0f});
  rect->SetAnchorMax({0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0, 0});
  rows->GetComponent<engine::VerticalLayoutGroup>()->spacing = 6;
  scroll->content = rect;
  screen->scroll_ranking_detail = scroll;
  // Slot 3 holds the ranked players; slots 0 to 2, filled in Build, hold the trophy rows, the icon
  // rows and the ranking lines.
  screen->content_root[3] = rows;
  // A little above the view's bottom edge: the last row passes it at the end.
  screen->tr_refresh_line = &Rect("RefreshLine", view, {0, -view_h / 2 + 20}, {10, 2})->transform();
}

// The order of the names is the tab index passed to OnTab, and frames and labels are appended in
// that same order, so index i means one tab throughout. A second call for the same screen would
// append duplicates.
void Tabs(engine::GameObject* panel, UIAchievement* screen, float y) {
  const char* names[4] = {"Trophies", "Icons", "Story", "Rankings"};
  for (int i = 0; i < 4; ++i) {
    // A step of 230 with a width of 220 leaves gaps of 10 and centres the row: x is -345, -115,
    // 115 and 345.
    engine::Button* b = PopupSamples::BuildTapButton(std::string("Tab") + names[i], panel, {-345.0f + 230.0f * static_cast<float>(i), y}, {220, 70},
                                                     [screen, i] { screen->OnTab(i); }, names[i], kButton);
    screen->tab_frames.push_back(b->gameObject()->GetComponent<engine::Image>());
    screen->tab_labels.push_back(b->gameObject()->GetComponentInChildren<engine::Text>());
    // The rankings tab, index 3, gets no notification mark, so tr_tap_noti is filled for 0 to 2
    // only.
    if (i < 3) screen->tr_tap_noti[static_cast<size_t>(i)] = Hidden(Panel("Mark", b->gameObject(), {95, 25}, {20, 20}, {0.9f, 0.2f, 0.2f, 1})->gameObject());
  }
}

}  // namespace

UIAchievement* Build(engine::GameObject& ui_root) {
  // Both indices are taken before anything is built: first_new marks where the new children will
  // start, place where the overlays start now.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1500};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("Achievement", ui_root, size, kPanel, &background);
  // The component goes on the layer that holds the panel, not on the panel itself.
  auto* screen = panel->parent()->AddComponent<UIAchievement>();
  screen->background = background;
  const float top = size.y / 2;
  screen->txt_title = Label("Title", panel, {0, top - 55}, {600, 60}, 38, "Achievements");
  // Takes the same spot as the main title and starts hidden, so the two are meant to be swapped.
  // Hidden works on objects, which is why the Text is fetched again afterwards.
  screen->txt_detail_title = Hidden(Label("DetailTitle", panel, {0, top - 55}, {600, 60}, 34, "")->gameObject())->GetComponent<engine::Text>();
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 60, top - 55}, {80, 70}, [screen] { screen->OnBtnClose(); }, "X", kButton);
  Tabs(panel, screen, top - 140);
  // For a height of 1500 the pages are 1280 high and centred at -90, spanning -730 to 550. The
  // tabs' lower edge is at 575 and the panel's at -750, so 25 stays free above and 20 below.
  const float page_h = size.y - 220;
  screen->page_tab[UIAchievement::kTrophies] = Rect("TrophyPage", panel, {0, -90}, {960, page_h});
  screen->content_root[0] = Column(screen->page_tab[0], "TrophyRows", {0, 0}, {960, page_h - 20});
  // The template hangs on the panel and not in the rows' column, so the layout group does not
  // count it as a row. The other templates below follow the same rule.
  screen->trophy_source = TrophyRow(panel);
  engine::GameObject* icons = Rect("IconPage", panel, {0, -90}, {960, page_h});
  // The trophy page is the only page left shown at the start. The story tab gets no page here, as
  // its screen is reached through the hooks.
  screen->page_tab[UIAchievement::kIcons] = Hidden(icons);
  screen->img_my_icon = Panel("MyIcon", icons, {-400, page_h / 2 - 70}, {100, 100}, kIcon);
  screen->txt_my_name = Left(Label("MyName", icons, {-100, page_h / 2 - 50}, {400, 50}, 30, ""));
  PopupSamples::BuildTapButton("HonorShop", icons, {250, page_h / 2 - 70}, {200, 70}, [screen] { screen->OnBtnHonorShop(); }, "Icons", kButton);
  PopupSamples::BuildTapButton("HonorTip", icons, {400, page_h / 2 - 70}, {70, 70}, [screen] { screen->OnDownHonorTootip(); }, "?", kButton);
  // Spans -630 to 490 in the 1280 high page, which stays clear of the player's icon above it,
  // whose lower edge is at 520.
  screen->content_root[1] = Column(icons, "IconRows", {0, -70}, {960, page_h - 160});
  // Spans y 430 to 530 and so overlaps the top of the icon rows; it has to be created after their
  // column to draw over them.
  screen->tr_honor_tooltip = Hidden(Rect("HonorTooltip", icons, {150, page_h / 2 - 160}, {520, 100}));
  Panel("TooltipBack", screen->tr_honor_tooltip, {0, 0}, {520, 100}, {0.05f, 0.05f, 0.08f, 0.95f});
  screen->txt_honor_tooltip = Label("TooltipText", screen->tr_honor_tooltip, {0, 0}, {500, 90}, 22, "");
  engine::GameObject* rankings = Hidden(Rect("RankingPage", panel, {0, -90}, {960, page_h}));
  screen->page_tab[UIAchievement::kRankings] = rankings;
  screen->content_root[2] = Column(rankings, "RankingLines", {0, 0}, {960, page_h - 20});
  RankingDetailPage(panel, screen, page_h);
  screen->ranking_source = RankingLine(panel);
  screen->ranking_detail_source = RankingDetailRow(panel);
  screen->icon_source = IconRow(panel, false);
  screen->icon_bonus_source = IconRow(panel, true);
  const int built = ui_root.childCount() - first_new;
  // Moves the new children below the overlays in their own order. With 5 old children, overlays
  // from index 3 and 2 new ones, 5 goes to 3 and then 6 to 4, and the overlays end at 5 and 6.
  // Each move shifts only the children between place and the moved one, so first_new + i still
  // finds the next new child.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return screen;
}

// The daily quest glow is assigned only here; the screen's own trophy template leaves that field
// alone.
UIAchievement_Item* BuildBannerTrophy(engine::GameObject& view) {
  UIAchievement_Item* row = TrophyRow(&view);
  // The glow of a finished daily castle quest, over the row's icon.
  row->eff_daily_quest = Hidden(Panel("DailyQuestGlow", row->gameObject(), {-400, 10}, {100, 100}, {1.0f, 0.9f, 0.4f, 0.4f})->gameObject());
  return row;
}

UIAchievement_Item_Icon* BuildBannerIconMission(engine::GameObject& view, bool bonus) { return IconRow(&view, bonus); }

}  // namespace AchievementSamples
