/*
 * Builds the ranking screen and the layers that go with it as object trees, and hands back
 * pointers to them in Screens. BuildRankingScreens is the entry: it makes the panel and its tabs,
 * has the page builders fill the page area, adds the detail, tooltip and rank-up layers to
 * ui_root, then moves the new layers to their place among the siblings. Pages come out inactive,
 * with their lists and row templates wired but no ranking data. The guild list has no row template
 * until PlaceGuildRow supplies one.
 */
#include "ui/screens/stats/ranking/RankingSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "ui/screens/stats/rankup/RankUpSamples.h"
#include "ui/screens/stats/ranking/LeagueInfoSamples.h"
#include "ui/screens/stats/ranking/UIHallOfFameDetail.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/stats/ranking/UIRankingPage_HOF.h"
#include "ui/screens/stats/ranking/UIRankingPage_LeagueInfo.h"
#include "ui/screens/stats/ranking/UIRankingPage_MyLeague.h"
#include "ui/screens/stats/ranking/UIRankingPage_RankClan.h"
#include "ui/screens/stats/ranking/UIRankingPage_Ranks.h"
#include "ui/screens/stats/ranking/UIRankingPage_RankUser.h"
#include "ui/screens/stats/ranking/UIRanking_Item.h"

namespace RankingSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1.0f};
constexpr engine::Color kRow{0.24f, 0.27f, 0.35f, 1.0f};
constexpr engine::Color kOwnRow{0.22f, 0.38f, 0.30f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kTab{0.22f, 0.30f, 0.48f, 1.0f};
// The distance from row to row, not the height of the panel: RankRow makes the panel 90 high,
// which leaves a gap of 6.
constexpr float kRowHeight = 96.0f;
// Used in place of kRowHeight by the guild list, which must then also work out its cell count
// again.
constexpr float kGuildRowHeight = 150.0f;
// The distance between hall-of-fame rows; ShortRow makes the panel 66 high, leaving a gap of 4.
constexpr float kShortRowHeight = 70.0f;

// Moves the text and not its box, which is still placed by its centre: a name at left + 430, 360
// wide, starts at left + 250.
engine::Text* Left(engine::Text* text) {
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  return text;
}

// One ranking row: rank or crown, league, player icon, name and guild,
// points or champion rank, country and flag, grade badge and profile
// button.
UIRanking_Item* RankRow(const std::string& name, engine::GameObject* parent, Vector2f at, float width,
                        engine::Color color) {
  engine::GameObject* o = Rect(name, parent, at, {width, kRowHeight - 6});
  o->AddComponent<engine::Image>()->set_color(color);
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(kRowHeight);
  auto* row = o->AddComponent<UIRanking_Item>();
  const float left = -width / 2;
  // Rank and Crown have the same centre, and Points and ChampionRank further down overlap as well,
  // so a row can show only one of each pair legibly.
  row->txt_rank = Label("Rank", o, {left + 50, 0}, {90, 50}, 30, "");
  row->icon_ranker = Panel("Crown", o, {left + 50, 0}, {60, 60}, {0.95f, 0.78f, 0.2f, 1});
  row->icon_league = Panel("League", o, {left + 125, 0}, {50, 50}, {0.8f, 0.7f, 0.3f, 1});
  row->icon_league_sub = Panel("Division", o, {left + 145, -18}, {22, 22}, {0.9f, 0.9f, 0.9f, 1});
  row->icon_base = Panel("IconBase", o, {left + 200, 0}, {74, 74}, {0.4f, 0.4f, 0.5f, 1});
  row->icon_honor = Panel("Honor", o, {left + 200, 0}, {64, 64}, {0.5f, 0.5f, 0.6f, 1});
  row->icon_user_grade = Panel("Grade", o, {left + 230, 28}, {26, 26}, {0.9f, 0.3f, 0.3f, 1});
  row->txt_name = Left(Label("Name", o, {left + 430, 16}, {360, 36}, 26, ""));
  row->txt_clan = Left(Label("Guild", o, {left + 430, -22}, {360, 30}, 20, ""));
  row->point_base = Panel("PointBase", o, {-left - 300, 0}, {200, 50}, {0.18f, 0.2f, 0.26f, 1});
  row->icon_star = Panel("Star", o, {-left - 380, 0}, {36, 36}, {0.5f, 0.75f, 1.0f, 1});
  row->txt_point = Label("Points", o, {-left - 290, 0}, {160, 40}, 26, "");
  row->txt_champions_rank = Label("ChampionRank", o, {-left - 300, 0}, {200, 40}, 26, "");
  row->txt_locale = Label("Country", o, {-left - 120, -24}, {200, 26}, 18, "");
  // Repeats the position given to the Country label in the line above, with a z of 0. Change the
  // two together, or the stored place no longer matches the built one.
  row->txt_local_position = {{-left - 120, -24, 0}};
  engine::GameObject* flag = Rect("Flag", o, {-left - 120, 14}, {54, 36});
  row->image_flag = flag->AddComponent<QWebImage>();
  // In a ranked league the flag sits where the star would.
  engine::GameObject* flag_rank = Rect("FlagRank", o, {-left - 400, 0}, {54, 36});
  row->image_flag_rank = flag_rank->AddComponent<QWebImage>();
  // Has the same centre as Flag and is larger, so the two compete for one place when both are
  // active.
  row->btn_profile = PopupSamples::BuildTapButton("Profile", o, {-left - 120, 14}, {150, 44}, [] {}, "Profile", kButton);
  row->tr_btn_profile = row->btn_profile->gameObject();
  row->champions_font_size = 16;
  return row;
}

// A hall-of-fame row: crown or league, name, country and flag, champion
// rank, guild.
UIRanking_Item* ShortRow(const std::string& name, engine::GameObject* parent, float width) {
  engine::GameObject* o = Rect(name, parent, {0, 0}, {width, kShortRowHeight - 4});
  o->AddComponent<engine::Image>()->set_color({0.2f, 0.22f, 0.3f, 1});
  // The same component as in RankRow, but with only some of its fields filled. The points, the
  // profile button and image_flag, among others, keep their initial values, and the flag goes into
  // image_flag_rank, so code that fills rows must not assume the full set.
  auto* row = o->AddComponent<UIRanking_Item>();
  const float left = -width / 2;
  row->icon_ranker = Panel("Crown", o, {left + 40, 0}, {50, 50}, {0.95f, 0.78f, 0.2f, 1});
  row->txt_name = Left(Label("Name", o, {left + 260, 10}, {340, 34}, 24, ""));
  row->txt_clan = Left(Label("Guild", o, {left + 260, -20}, {340, 26}, 18, ""));
  row->image_flag_rank = Rect("Flag", o, {-left - 330, 0}, {48, 32})->AddComponent<QWebImage>();
  // The country's box holds a two-word name on one line ("United States").
  row->txt_locale = Label("Country", o, {-left - 210, 0}, {180, 28}, 18, "");
  row->txt_rank = Label("Rank", o, {-left - 60, 0}, {100, 36}, 24, "");
  return row;
}

// A recycling list of ranking rows under `o`, its cells from the page's two
// templates; `top` is where the list's upper edge sits.
engine::LoopScrollRect* RankList(engine::GameObject* o, Vector2f size, float top) {
  // The height is chosen so that the list ends 20 above the page's lower edge wherever it starts.
  // For a page 1390 high and top = 575, it is 575 + 695 - 20 = 1250; the centre is then at 575 -
  // 625 = -50 and the lower edge at -675, against -695 for the page.
  const Vector2f list_size{size.x - 40, top + size.y / 2 - 20};
  engine::GameObject* list_object = Rect("List", o, {0, top - list_size.y / 2}, list_size);
  list_object->AddComponent<engine::RaycastTarget>();
  list_object->AddComponent<engine::RectMask2D>();
  list_object->AddComponent<DragEventHandler>();
  auto* list = list_object->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", list_object, {0, 0}, list_size)->GetComponent<engine::RectTransform>();
  list->cell_spacing = kRowHeight;
  // The cast drops the fraction, and a list in mid-scroll shows part of a cell at both ends, hence
  // the 2. At a height of 1250, 1250 / 96 gives 13, and the 15 cells cover any scroll position.
  // This must be worked out again whenever cell_spacing changes.
  list->visibleCells = static_cast<int>(list_size.y / kRowHeight) + 2;
  return list;
}

// Wires a page to its list and gives it two row templates of the same size. Both hang from the
// list object and not from its Content, and both are switched off at the end so that they don't
// show as rows. It serves the player ranking and the own league's page alike.
void RowTemplates(UIRankingPage_RankUser* page, engine::LoopScrollRect* list, float width) {
  page->rank_slot_source = RankRow("Row", list->gameObject(), {0, 0}, width - 10, kRow);
  page->rank_slot_source_local = RankRow("RowLocal", list->gameObject(), {0, 0}, width - 10, kRow);
  // Only the pointer is dropped; the label stays in the row with its empty text. Code that writes
  // the country has to test for null before using it.
  page->rank_slot_source_local->txt_locale = nullptr;
  // The list starts out with the first template; the local one is only kept on the page.
  list->cell_template = page->rank_slot_source->gameObject();
  page->loop_scroll_rect = list;
  page->rank_slot_source->gameObject()->SetActive(false);
  page->rank_slot_source_local->gameObject()->SetActive(false);
}

UIRankingPage_RankUser* BuildPlayerRanking(engine::GameObject* pages, Vector2f size) {
  engine::GameObject* o = Rect("Players", pages, {0, 0}, size);
  auto* page = o->AddComponent<UIRankingPage_RankUser>();
  const float top = size.y / 2;
  const float width = size.x - 40;
  // This row and the local one below fill the same rectangle, from top - 15 to top - 105. The list
  // starts 15 lower, at top - 120.
  page->my_rank = RankRow("Mine", o, {0, top - 60}, width, kOwnRow);
  page->my_rank_local = RankRow("MineLocal", o, {0, top - 60}, width, kOwnRow);
  RowTemplates(page, RankList(o, size, top - 120), width);
  o->SetActive(false);
  return page;
}

// The header of the own league's ranking: the league panel on the left,
// the player's icon, name, level, guild, country and score on the right,
// the season's title and remaining time under them.
void MyLeagueHeader(UIRankingPage_MyLeague* page, engine::GameObject* o, float top, float width) {
  // Reaches from top - 10 down to top - 250. BuildMyLeague starts its list at top - 260, so a
  // higher header means moving the list as well.
  engine::GameObject* head = Rect("Header", o, {0, top - 130}, {width, 240});
  head->AddComponent<engine::Image>()->set_color(kOwnRow);
  const float left = -width / 2;
  // A reference, so that the assignments below reach the page; with a copy they would be lost.
  auto& info = page->leagueInfo;
  // The order is emblem, left sword, right sword, division.
  info.icon_league_set = {Panel("League", head, {left + 90, 20}, {110, 110}, {0.8f, 0.7f, 0.3f, 1}),
                          Panel("SwordL", head, {left + 40, 0}, {30, 80}, {0.75f, 0.75f, 0.8f, 1}),
                          Panel("SwordR", head, {left + 140, 0}, {30, 80}, {0.75f, 0.75f, 0.8f, 1}),
                          Panel("Division", head, {left + 120, -20}, {34, 34}, {0.9f, 0.9f, 0.9f, 1})};
  info.txt_my_league = Label("LeagueName", head, {left + 90, -65}, {180, 34}, 24, "");
  info.icon_winpoint = Panel("RangeIcon", head, {left + 215, 60}, {30, 30}, {0.5f, 0.75f, 1.0f, 1});
  info.txt_league_score_range = Left(Label("Range", head, {left + 320, 60}, {180, 34}, 22, ""));
  info.txt_victory_gold = Left(Label("Gold", head, {left + 320, 20}, {180, 34}, 22, ""));
  page->icon_my_honor = Panel("Icon", head, {left + 490, 40}, {90, 90}, {0.5f, 0.5f, 0.6f, 1});
  PopupSamples::BuildTapButton("Profile", head, {left + 490, -50}, {110, 36}, [page] { page->OnBtnOpenMyProfile(); },
                               "Profile", kButton);
  page->icon_my_grade = Panel("Grade", head, {left + 525, 80}, {28, 28}, {0.9f, 0.3f, 0.3f, 1});
  page->txt_my_level = Left(Label("Level", head, {left + 640, 90}, {200, 30}, 20, ""));
  page->txt_my_name = Left(Label("Name", head, {left + 640, 55}, {300, 36}, 28, ""));
  page->txt_my_guildname = Left(Label("Guild", head, {left + 640, 20}, {300, 30}, 20, ""));
  page->txt_my_locale = Left(Label("Country", head, {left + 640, -15}, {300, 30}, 20, ""));
  page->icon_my_cc_flag = Rect("Flag", head, {-left - 90, 40}, {60, 40})->AddComponent<QWebImage>();
  // The icon and the points hang from this root, so switching it off hides both. Rank is a child
  // of the header and stays.
  page->tr_score_root = Rect("Score", head, {-left - 110, 40}, {200, 60});
  page->icon_winpoint = Panel("PointIcon", page->tr_score_root, {-70, 0}, {36, 36}, {0.5f, 0.75f, 1.0f, 1});
  page->txt_my_score = Label("Points", page->tr_score_root, {20, 0}, {150, 44}, 22, "");
  page->txt_my_rank = Label("Rank", head, {-left - 110, -10}, {200, 30}, 20, "-");
  // The box is 440 wide and centred at left + 250, so the text starts at left + 30. The remaining
  // time mirrors it with right alignment and ends 10 short of the right edge. At a width of 960
  // the boxes span -450 to -10 and 30 to 470 and don't meet.
  page->txt_season_name = Left(Label("Season", head, {left + 30 + 220, -100}, {440, 30}, 20, ""));
  page->txt_remain_season_time = Label("Remain", head, {-left - 230, -100}, {440, 30}, 20, "");
  page->txt_remain_season_time->set_alignment(engine::TextAnchor::MiddleRight);
  page->champions_font_size = 16;
}

// Shares RankList and RowTemplates with the player ranking; only the header takes more room than
// the single own row there. On a page 1390 high the list is 1110 high and gets 11 + 2 = 13 cells.
UIRankingPage_MyLeague* BuildMyLeague(engine::GameObject* pages, Vector2f size) {
  engine::GameObject* o = Rect("MyLeague", pages, {0, 0}, size);
  auto* page = o->AddComponent<UIRankingPage_MyLeague>();
  const float top = size.y / 2;
  const float width = size.x - 40;
  MyLeagueHeader(page, o, top, width);
  RowTemplates(page, RankList(o, size, top - 260), width);
  o->SetActive(false);
  return page;
}

// Leaves cell_template unset: the list cannot show rows before PlaceGuildRow has given it one.
UIRankingPage_RankClan* BuildGuildRanking(engine::GameObject* pages, Vector2f size) {
  engine::GameObject* o = Rect("Guilds", pages, {0, 0}, size);
  auto* page = o->AddComponent<UIRankingPage_RankClan>();
  engine::LoopScrollRect* list = RankList(o, size, size.y / 2 - 10);
  // RankList has set both values for rows of 96, so both are replaced here. A list 1360 high needs
  // 1360 / 150 = 9, plus 2, so 11 cells instead of 16.
  list->cell_spacing = kGuildRowHeight;
  list->visibleCells = static_cast<int>(list->gameObject()->GetComponent<engine::RectTransform>()->size().y / kGuildRowHeight) + 2;
  page->loop_scroll_rect = list;
  o->SetActive(false);
  return page;
}

// The player hall of fame: the remaining season time and a column of season
// blocks, each its title, detail button and rows.
UIRankingPage_HOFUser* BuildHallOfFame(engine::GameObject* pages, Vector2f size) {
  engine::GameObject* o = Rect("HallOfFame", pages, {0, 0}, size);
  auto* page = o->AddComponent<UIRankingPage_HOFUser>();
  page->txt_remain_season_time = Label("Remain", o, {0, size.y / 2 - 40}, {size.x - 40, 40}, 24, "");
  // Lowered by 30 and 100 shorter than the page, so the column's upper edge lies 80 below the
  // page's, clear of the time label, which ends 60 below it.
  engine::GameObject* column = Rect("Seasons", o, {0, -30}, {size.x - 40, size.y - 100});
  auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 16;
  layout->childForceExpandHeight = false;
  page->content_root = &column->transform();
  const float width = size.x - 60;
  // A title strip of 60 above room for five rows of 70, 410 in all. The block is a child of the
  // page and not of the column, so the template takes no slot among the seasons.
  engine::GameObject* block = Rect("Season", o, {0, 0}, {width, 60 + 5 * kShortRowHeight});
  block->AddComponent<engine::Image>()->set_color(kRow);
  auto* season = block->AddComponent<UIRankingPage_HOFUser_Season>();
  season->txt_season = Left(Label("Title", block, {-width / 2 + 220, 60 + 5 * kShortRowHeight / 2 - 30 - 0}, {400, 40}, 26, ""));
  // 5 * 70 / 2 = 175 is the middle of the title strip, which runs from 145 to 205 above the
  // block's centre.
  season->btn_detail = PopupSamples::BuildTapButton("Detail", block, {width / 2 - 90, 5 * kShortRowHeight / 2}, {150, 44},
                                                   [] {}, "All", kButton);
  // Lowered by half the title strip, so the rows fill the lower 350 of the block.
  engine::GameObject* rows = Rect("Rows", block, {0, -30}, {width - 20, 5 * kShortRowHeight});
  auto* row_layout = rows->AddComponent<engine::VerticalLayoutGroup>();
  row_layout->childForceExpandHeight = false;
  season->user_root = &rows->transform();
  season->user_source = ShortRow("Player", rows, width - 20);
  page->season_source = season;
  block->SetActive(false);
  o->SetActive(false);
  return page;
}

// Holds a fixed heading and no list. content_root is the object itself here, not its transform as
// in BuildHallOfFame.
UIRankingPage_HOFClan* BuildGuildHallOfFame(engine::GameObject* pages, Vector2f size) {
  engine::GameObject* o = Rect("GuildHallOfFame", pages, {0, 0}, size);
  auto* page = o->AddComponent<UIRankingPage_HOFClan>();
  page->content_root = Rect("Content", o, {0, 0}, size);
  Label("Soon", page->content_root, {0, 0}, {size.x - 40, 60}, 30, "Guild hall of fame");
  o->SetActive(false);
  return page;
}

// The detail of one past season: its title, the list of every honoured
// player, the loading mark and the close button.
UIHallOfFameDetail* BuildHallOfFameDetail(engine::GameObject& ui_root) {
  const Vector2f size{960, 1500};
  UIBlurredBackground* background = nullptr;
  // Returns the inner panel and hands the background back through the last argument. The component
  // goes on the panel's parent, so that its own object is the whole layer and not just the panel.
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("HallOfFameDetail", ui_root, size, kPanel, &background);
  auto* detail = panel->parent()->AddComponent<UIHallOfFameDetail>();
  detail->background = background;
  detail->content_root = panel;
  detail->txt_season_seq = Label("Title", panel, {0, size.y / 2 - 60}, {700, 50}, 32, "");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, size.y / 2 - 50}, {80, 70},
                               [detail] { detail->OnBtnClose(); }, "X", kButton);
  const Vector2f list_size{size.x - 40, size.y - 160};
  engine::GameObject* list_object = Rect("List", panel, {0, -50}, list_size);
  list_object->AddComponent<engine::RaycastTarget>();
  list_object->AddComponent<engine::RectMask2D>();
  // Wired by hand like RankList, but with the shorter row: a list 1340 high takes 1340 / 70 = 19,
  // plus 2, so 21 cells.
  auto* list = list_object->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", list_object, {0, 0}, list_size)->GetComponent<engine::RectTransform>();
  UIRanking_Item* row = ShortRow("Row", list_object, list_size.x - 10);
  row->gameObject()->SetActive(false);
  list->cell_template = row->gameObject();
  list->cell_spacing = kShortRowHeight;
  list->visibleCells = static_cast<int>(list_size.y / kShortRowHeight) + 2;
  detail->loopscrollrect = list;
  detail->tr_loading = Label("Loading", panel, {0, 0}, {400, 60}, 30, "Loading...")->gameObject();
  return detail;
}

// The ranks page: the rank tabs, the scope bar with the country button,
// and the three lists.
void BuildRanks(engine::GameObject* pages, Vector2f size, Screens& out) {
  engine::GameObject* o = Rect("Ranks", pages, {0, 0}, size);
  auto* ranks = o->AddComponent<UIRankingPage_Ranks>();
  out.ranks = ranks;
  const float top = size.y / 2;
  // The order must match page_rank_tabs at the end of this function, since a tab passes its index
  // i to OnRankTab. The handlers capture i by value; a reference would dangle once the loop is
  // over.
  const char* tabs[] = {"My league", "Players", "Guilds"};
  for (int i = 0; i < 3; ++i) {
    ranks->btn_rank_tabs.push_back(PopupSamples::BuildTapButton(std::string("RankTab") + std::to_string(i), o,
                                                                {-320.0f + 320.0f * i, top - 40}, {300, 70},
                                                                [ranks, i] { ranks->OnRankTab(i); }, tabs[i], kTab));
  }
  // The scope tabs, the flag and the country name are children of this bar, so one switch hides
  // them all.
  ranks->tr_local_tap = Rect("ScopeBar", o, {0, top - 120}, {size.x - 40, 70});
  const char* scopes[] = {"Global", "Country"};
  for (int i = 0; i < 2; ++i) {
    ranks->btn_local_tabs.push_back(PopupSamples::BuildTapButton(std::string("ScopeTab") + std::to_string(i),
                                                                 ranks->tr_local_tap, {-370.0f + 220.0f * i, 0},
                                                                 {200, 60}, [ranks, i] { ranks->OnLocaleTab(i); },
                                                                 scopes[i], kTab));
  }
  // A child of the page and not of the scope bar, so it stays in view when the bar is hidden.
  PopupSamples::BuildTapButton("HallOfFame", o, {size.x / 2 - 90, top - 120}, {150, 60},
                               [ranks] { ranks->OnBtnOpenInfoTopPlayer(); }, "Best", kTab);
  ranks->img_flag = Rect("Flag", ranks->tr_local_tap, {110, 0}, {54, 36})->AddComponent<QWebImage>();
  ranks->txt_btn_cc = Left(Label("CountryName", ranks->tr_local_tap, {230, 0}, {160, 40}, 22, ""));
  // The same two colours as the main tabs get in BuildRankingScreens; change both to keep the tab
  // rows alike.
  ranks->color_tab = {{0.75f, 0.75f, 0.8f, 1}, {1.0f, 0.9f, 0.4f, 1}};
  // The tabs and the scope bar take the upper 170. Lowering the area by half of that, 85, keeps
  // its lower edge on the page's own.
  const Vector2f list_size{size.x, size.y - 170};
  engine::GameObject* lists = Rect("Lists", o, {0, -85}, list_size);
  out.my_league = BuildMyLeague(lists, list_size);
  out.rank_user = BuildPlayerRanking(lists, list_size);
  out.rank_clan = BuildGuildRanking(lists, list_size);
  // Both pages get the own league's page here, which for the second is itself, so code working
  // through this field needs no special case for it. This has to follow the builders that set the
  // two pointers.
  out.rank_user->my_league_page = out.my_league;
  out.my_league->my_league_page = out.my_league;
  ranks->page_rank_tabs = {out.my_league, out.rank_user, out.rank_clan};
  o->SetActive(false);
}

}  // namespace

// Order matters here: the child count and the target index are taken before anything is built, and
// the pages exist before page_tab is filled. The returned pointers refer to objects in ui_root's
// tree, so they last no longer than that tree does.
Screens BuildRankingScreens(engine::GameObject& ui_root) {
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1700};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("Ranking", ui_root, size, kPanel, &background);
  auto* screen = panel->parent()->AddComponent<UIRanking>();
  screen->background = background;
  out.ranking = screen;
  // names and pages run in parallel, one entry per button. The handler passes on the page's own
  // index and not the button's position, because page_tab has more slots than there are buttons.
  const char* names[] = {"League", "Ranks", "Hall of fame"};
  const int pages[] = {UIRanking::page_index_league_info, UIRanking::page_index_rank, UIRanking::page_index_user_hof};
  for (int i = 0; i < 3; ++i) {
    const int page = pages[i];
    screen->btn_tabs.push_back(PopupSamples::BuildTapButton(std::string("Tab") + std::to_string(i), panel,
                                                            {-330.0f + 300.0f * i, size.y / 2 - 60}, {280, 80},
                                                            [screen, page] { screen->OnTab(page); }, names[i], kButton));
  }
  screen->color_tab = {{0.75f, 0.75f, 0.8f, 1}, {1.0f, 0.9f, 0.4f, 1}};
  // Stands just above the panel: its lower edge is at 855 and the panel ends at 850.
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, size.y / 2 + 40}, {80, 70},
                               [screen] { screen->OnBtnClose(); }, "X", kButton);
  // Spans 720 down to -840 in the panel, below the tab buttons, which end at 750, and 10 above the
  // panel's lower edge.
  engine::GameObject* page_root = Rect("Pages", panel, {0, -60}, {size.x, size.y - 140});
  BuildRanks(page_root, {size.x, size.y - 140}, out);
  out.league_info = BuildLeagueInfo(page_root, {size.x, size.y - 140});
  out.hall_of_fame = BuildHallOfFame(page_root, {size.x, size.y - 140});
  out.guild_hall_of_fame = BuildGuildHallOfFame(page_root, {size.x, size.y - 140});
  // One slot for each page index, so the order is fixed by UIRanking's constants. The fourth slot
  // is null, and code that walks the pages has to skip it.
  screen->page_tab = {out.league_info, out.ranks, out.hall_of_fame, nullptr, out.guild_hall_of_fame};
  // This layer and the three after it go straight under ui_root, beside the ranking layer, so they
  // don't depend on its panel. The order of the calls becomes their order among the siblings.
  out.hall_of_fame_detail = BuildHallOfFameDetail(ui_root);
  out.league_reward_info = BuildLeagueRewardInfo(ui_root);
  out.rank_up = RankUpSamples::BuildRankUp(ui_root);
  out.popup_rank_up = RankUpSamples::BuildPopupRankUp(ui_root);
  const int built = ui_root.childCount() - first_new;
  // Moves the new children from the end to the overlay index in their own order. With A B C D,
  // place 2 and new X Y, the first step gives A B X C D Y: Y is still at first_new + 1 and goes to
  // 3, for A B X Y C D. This holds as long as the builders append at the end and place is not
  // beyond first_new.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

// Lets the caller supply the guild row: build gets the list object as parent and the width to use,
// and the object it returns becomes the cell template. Call it after BuildRankingScreens. A second
// call replaces the template pointer but does not remove the earlier row.
void PlaceGuildRow(const Screens& screens,
                   const std::function<engine::GameObject*(engine::GameObject&, float)>& build) {
  // With no guild page, no list or an empty function there is nothing to wire, and the call
  // changes nothing.
  if (screens.rank_clan == nullptr || screens.rank_clan->loop_scroll_rect == nullptr || !build) return;
  engine::LoopScrollRect* list = screens.rank_clan->loop_scroll_rect;
  // The list is already 40 narrower than its page; taking off 20 more gives a row of 940 on a page
  // of 1000.
  const float width = list->gameObject()->GetComponent<engine::RectTransform>()->size().x - 20;
  list->cell_template = build(*list->gameObject(), width);
  // build may return null, which leaves the list without a template. A real row is hidden, since
  // it is a child of the list and would otherwise show as a stray entry.
  if (list->cell_template != nullptr) list->cell_template->SetActive(false);
}

}  // namespace RankingSamples
