/*
 * Builds two object trees in code: the scrolling league page with its item templates, and the
 * league reward tooltip. BuildLeagueInfo makes the scroll view, then has LeagueItem, ChampionBoard
 * and DotLine build five inactive templates, which it stores in the page's _source_ fields; it
 * puts no item into the list. BuildLeagueRewardInfo makes a complete tooltip with one RewardRow
 * per kind. Both leave their root object switched off. Positions are offsets from the parent's
 * centre, so the helpers measure from left = -width / 2 and top = height / 2, and -left is the
 * right edge.
 */
#include "ui/screens/stats/ranking/LeagueInfoSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICardPress.h"
#include "ui/framework/widgets/card/UICastleBuffInfo_Item.h"
#include "ui/screens/stats/ranking/UIRankingPage_LeagueInfo.h"
#include "ui/screens/stats/ranking/UIRankingPage_LeagueInfoItem2.h"
#include "ui/screens/stats/ranking/UIReward_League_Info.h"

namespace RankingSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kBoard{0.24f, 0.27f, 0.35f, 1.0f};
constexpr engine::Color kMarker{1.0f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
// Room for three bands. With top = 225 the icons and the reset line reach down to 50, the map row
// in LeagueItem spans 40 to -90 and the card row -104 to -216, just above the lower edge at -225.
// A higher band means raising this too.
constexpr float kItemHeight = 450.0f;
// CardRow derives its sizes from this: a face is 2 * 72 + 50 = 194 wide and 72 + 24 = 96 high.
constexpr float kCard = 72.0f;
constexpr float kBoardHeight = 520.0f;

// Returns its argument, so it can wrap a Label call inside an assignment. The box is still placed
// by its centre: the league name at left + 400, 400 wide, starts its text at left + 200. The
// pointer must not be null.
engine::Text* Left(engine::Text* text) {
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  return text;
}

// The parts every league item and the board share: board, marker, label,
// the league's icons and name.
UIRankingPage_LeagueInfoItem2* ItemFrame(const std::string& name, engine::GameObject* parent, float width,
                                         float height) {
  engine::GameObject* o = Rect(name, parent, {0, 0}, {width, height});
  auto* item = o->AddComponent<UIRankingPage_LeagueInfoItem2>();
  // Selected is as large as the item and Board 12 smaller each way, so an edge of 6 in the marker
  // colour is left around the board.
  engine::GameObject* selected = Rect("Selected", o, {0, 0}, {width, height});
  selected->AddComponent<engine::Image>()->set_color(kMarker);
  item->selected = selected;
  item->board = Panel("Board", o, {0, 0}, {width - 12, height - 12}, kBoard);
  // All but the marker and the board hangs from Pivot, so moving or scaling it leaves those two
  // alone.
  item->pivot = Rect("Pivot", o, {0, 0}, {width, height});
  engine::GameObject* p = item->pivot;
  const float left = -width / 2;
  const float top = height / 2;
  // The order is emblem, left sword, right sword. The division mark is kept apart in league_num,
  // whereas the header in RankingSamples.cpp has it as the fourth of its set.
  item->icon_league = {Panel("Emblem", p, {left + 100, top - 100}, {120, 120}, {0.8f, 0.7f, 0.3f, 1}),
                       Panel("SwordL", p, {left + 40, top - 100}, {30, 90}, {0.75f, 0.75f, 0.8f, 1}),
                       Panel("SwordR", p, {left + 160, top - 100}, {30, 90}, {0.75f, 0.75f, 0.8f, 1})};
  item->league_num = Panel("Division", p, {left + 135, top - 140}, {36, 36}, {0.9f, 0.9f, 0.9f, 1});
  item->txt_league = Left(Label("LeagueName", p, {left + 400, top - 50}, {400, 44}, 32, ""));
  // A box 220 wide, centred 130 in from the right edge, ends 20 short of that edge.
  item->myleague_info = Rect("MyLeague", p, {-left - 130, top - 40}, {220, 50});
  item->myleague_image = Panel("LabelBack", item->myleague_info, {0, 0}, {220, 50}, {0.25f, 0.75f, 0.35f, 1});
  item->myleague_desc = WidgetSamples::Outlined(Label("LabelText", item->myleague_info, {0, 0}, {210, 44}, 22, ""));
  // These slots hold objects, not images, hence gameObject(). Effect1 and Effect3 have the same
  // rectangle and overlap if both are active.
  item->tr_icon_effect = {Panel("Effect0", p, {left + 100, top - 100}, {150, 20}, {1, 1, 1, 0.5f})->gameObject(),
                          Panel("Effect1", p, {left + 100, top - 170}, {150, 10}, {1, 1, 1, 0.5f})->gameObject(),
                          Panel("Effect2", p, {left + 100, top - 30}, {150, 10}, {0.6f, 0.3f, 1, 0.5f})->gameObject(),
                          Panel("Effect3", p, {left + 100, top - 170}, {150, 10}, {0.6f, 0.3f, 1, 0.5f})->gameObject()};
  item->txt_leagueResetDesc = Left(Label("ResetDesc", p, {left + 480, top - 140}, {560, 60}, 20, ""));
  item->icon_resetnoti = Panel("ResetNote", p, {left + 185, top - 140}, {26, 26}, {0.95f, 0.55f, 0.2f, 1});
  return item;
}

// The cards a league unlocks: one line of small faces.
UICastleBuffInfo_Item* CardRow(engine::GameObject* parent, Vector2f at, float width) {
  engine::GameObject* o = Rect("UnlockCards", parent, at, {width, kCard + 40});
  auto* row = o->AddComponent<UICastleBuffInfo_Item>();
  engine::GameObject* area = Rect("CardsArea", o, {0, 0}, {width, kCard + 40});
  row->root_cardUnlockInfo = &area->transform();
  engine::GameObject* line = Rect("CardLine", area, {0, 0}, {width, kCard + 30});
  // The same transform as contents_root below, so children added through either field land in the
  // horizontal group.
  row->card_layer = &line->transform();
  auto* cards = line->AddComponent<engine::HorizontalLayoutGroup>();
  cards->spacing = 8;
  // Cards keep their own width instead of sharing out spare room. In a row 920 wide, four faces of
  // 194 with gaps of 8 take 800; a fifth would need 1002.
  cards->childForceExpandWidth = false;
  row->contents_root = &line->transform();
  // Wide enough for a reward's name in two lines at the least letter.
  engine::GameObject* face = Rect("Card", o, {0, 0}, {kCard * 2 + 50, kCard + 24});
  // The face hangs from the row's root and not from CardLine, so the template takes no slot in the
  // layout.
  face->AddComponent<engine::Image>()->set_color({0.35f, 0.35f, 0.42f, 1});
  auto* card = face->AddComponent<UICard>();
  UICardPress::Bind(*face);  // a press opens the card's detail
  card->icon = Panel("CardIcon", face, {0, 10}, {kCard - 10, kCard - 14}, {0.6f, 0.5f, 0.35f, 1});
  card->rarity_ribbon = Panel("CardRibbon", face, {0, -kCard / 2 + 8}, {kCard, 8}, {0.8f, 0.7f, 0.3f, 1});
  card->txt_name = Label("CardName", face, {0, -kCard / 2}, {kCard * 2 + 50, 52}, 13, "");
  card->txt_lockReason = Label("CardLock", face, {0, 10}, {kCard, 18}, 12, "");
  row->source_card = card;
  return row;
}

// A league's item: cut line, season reward, maps.
UIRankingPage_LeagueInfoItem2* LeagueItem(const std::string& name, engine::GameObject* parent, float width,
                                          bool season_reward) {
  UIRankingPage_LeagueInfoItem2* item = ItemFrame(name, parent, width, kItemHeight);
  engine::GameObject* p = item->pivot;
  const float left = -width / 2;
  const float top = kItemHeight / 2;
  item->icon_score = Panel("ScoreIcon", p, {left + 220, top - 95}, {30, 30}, {0.5f, 0.75f, 1.0f, 1});
  item->txt_cutline = Left(Label("Cutline", p, {left + 340, top - 95}, {200, 34}, 26, ""));
  // Without a season reward these fields keep the values the component starts with, so code that
  // fills an item cannot count on the widgets being there.
  if (season_reward) {
    item->root_seasonReward = Rect("SeasonReward", p, {-left - 140, top - 110}, {240, 90});
    item->icon_season_reward = Panel("PackIcon", item->root_seasonReward, {-70, 0}, {70, 70}, {0.7f, 0.4f, 0.9f, 1});
    item->season_reward_desc = Label("PackDesc", item->root_seasonReward, {40, 0}, {150, 60}, 18, "");
    // season_reward refers to the same root and icon as the fields above; replacing one means
    // replacing its twin.
    item->season_reward.root = item->root_seasonReward;
    item->season_reward.icon_pack = item->icon_season_reward;
  }
  // What the league grants: a touch opens the league reward tooltip. It
  // stands on the name's row, clear of the reset line under the cut line.
  engine::Image* growth = Panel("Growth", p, {left + 650, top - 50}, {64, 64}, {0.35f, 0.7f, 0.5f, 1});
  WidgetSamples::Outlined(Label("GrowthMark", growth->gameObject(), {0, 0}, {60, 40}, 30, "+"));
  item->growth_view_btn.icon_reward_btn = growth;
  engine::GameObject* maps = Rect("Maps", p, {0, -top + 200}, {width - 40, 130});
  auto* row = maps->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 10;
  row->childForceExpandWidth = false;
  item->root_map_unlock = &maps->transform();
  engine::GameObject* map = Rect("Map", maps, {0, 0}, {200, 120});
  auto* button = map->AddComponent<UIRankingPage_MapInfoItem>();
  button->img_map = Panel("MapImage", map, {0, 12}, {190, 90}, {0.35f, 0.55f, 0.4f, 1});
  button->txt_name = Label("MapName", map, {0, -45}, {200, 28}, 18, "");
  // btn_info takes the Image, so the button's own object is asked for it; this relies on
  // BuildTapButton putting one there. The handler holds a raw pointer to the map component, which
  // must live as long as the button can be tapped.
  button->btn_info = PopupSamples::BuildTapButton("MapInfo", map, {80, 40}, {36, 36}, [button] { button->OnBtnClick(); },
                                                  "i", kButton)
                         ->gameObject()
                         ->GetComponent<engine::Image>();
  item->map_info_source = button;
  item->unlock_card_list = CardRow(p, {0, -top + 65}, width - 40);
  return item;
}

// The champion board: the league's icons and its rank reward rows.
UIRankingPage_LeagueInfoItem2* ChampionBoard(engine::GameObject* parent, float width) {
  UIRankingPage_LeagueInfoItem2* item = ItemFrame("ChampionBoard", parent, width, kBoardHeight);
  engine::GameObject* p = item->pivot;
  // A height of 340 holds four reward rows of 80 with gaps of 4, which take 332.
  engine::GameObject* rows = Rect("Rewards", p, {0, -70}, {width - 60, 340});
  auto* column = rows->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 4;
  column->childForceExpandHeight = false;
  item->tr_champions_reward_root = &rows->transform();
  engine::GameObject* r = Rect("RewardRow", rows, {0, 0}, {width - 60, 80});
  r->AddComponent<engine::Image>()->set_color({0.2f, 0.22f, 0.3f, 1});
  auto* reward = r->AddComponent<UIRankingPage_Champions_reward>();
  // Measured from the row's width, not the board's, since the widgets below are placed relative to
  // the row.
  const float left = -(width - 60) / 2;
  reward->icon_rank = Panel("Crown", r, {left + 50, 0}, {60, 60}, {0.95f, 0.78f, 0.2f, 1});
  reward->text_campions_rank = Left(Label("Ranks", r, {left + 260, 0}, {300, 50}, 26, ""));
  reward->icon_season_reward = Panel("Pack", r, {-left - 180, 0}, {64, 64}, {0.7f, 0.4f, 0.9f, 1});
  reward->text_total_reward = Label("Total", r, {-left - 80, 0}, {120, 44}, 26, "");
  reward->season_reward.icon_pack = reward->icon_season_reward;
  item->champions_reward_source = reward;
  return item;
}

// Spreads twelve dots evenly with 40 free at each end: at a width of 960 the step is 880 / 11 =
// 80, from -440 to 440. The component gets none of its fields filled; it gives the line the same
// type as the other templates.
UIRankingPage_LeagueInfoItem2* DotLine(engine::GameObject* parent, float width) {
  engine::GameObject* o = Rect("DotLine", parent, {0, 0}, {width, 30});
  for (int i = 0; i < 12; ++i) Panel("Dot", o, {-width / 2 + 40 + i * (width - 80) / 11, 0}, {14, 6}, {0.6f, 0.6f, 0.7f, 1});
  return o->AddComponent<UIRankingPage_LeagueInfoItem2>();
}

// A row of the league reward tooltip: its title, then what it shows.
Reward_League_desc* RewardRow(engine::GameObject* parent, int32_t viewtype, const std::string& title, float width) {
  // The two guild card kinds need a second line for their slots, so their row is 96 high with the
  // title raised to 24. Other kinds are 56 high with the title in the middle.
  const bool cards = viewtype == UIReward_League_Info::guild_cardsupport_request ||
                     viewtype == UIReward_League_Info::guild_cardsupport_response;
  engine::GameObject* o = Rect("Reward" + std::to_string(viewtype), parent, {0, 0}, {width, cards ? 96.0f : 56.0f});
  o->AddComponent<engine::Image>()->set_color({0.16f, 0.18f, 0.25f, 1});
  auto* row = o->AddComponent<Reward_League_desc>();
  row->viewtype = viewtype;
  const float left = -width / 2;
  row->txt_reward_type = Left(Label("Title", o, {left + 130, cards ? 24.0f : 0.0f}, {240, 40}, 20, title));
  row->txt_growth_rate = Label("Value", o, {-left - 110, 0}, {200, 40}, 22, "");
  if (viewtype == UIReward_League_Info::match_reward_gold) {
    row->icon_gold = Panel("Gold", o, {-left - 230, 0}, {30, 30}, {0.95f, 0.8f, 0.2f, 1});
  }
  // Rubies has the same rectangle as Value, so only one of the two can hold text without
  // overlapping.
  if (viewtype == UIReward_League_Info::attendance_sequence) {
    row->txt_ruby_count = Label("Rubies", o, {-left - 110, 0}, {200, 40}, 22, "");
  }
  if (cards) {
    // Slots are 56 wide and 62 apart, which leaves 6 between them. Two of the fields are written
    // by index and txt_card_count by push_back, so the loop must run upwards from 0 for all three
    // to agree.
    for (int i = 0; i < Reward_League_desc::kCardSlots; ++i) {
      engine::GameObject* base = Rect("Slot" + std::to_string(i), o, {left + 300 + 62.0f * i, -18}, {56, 56});
      row->tr_base[static_cast<size_t>(i)] = base;
      row->icon_card[static_cast<size_t>(i)] = Panel("Card", base, {0, 6}, {40, 44}, {0.6f, 0.5f, 0.35f, 1});
      row->txt_card_count.push_back(Label("Count", base, {0, -22}, {56, 28}, 15, ""));
    }
    if (viewtype == UIReward_League_Info::guild_cardsupport_response) {
      row->txt_desc_max = Label("Max", o, {-left - 105, -18}, {200, 30}, 16, "");
    }
  }
  return row;
}

}  // namespace

// Covers ui_root at the size it has now; a later resize is not followed here. ui_root must carry a
// RectTransform.
UIReward_League_Info* BuildLeagueRewardInfo(engine::GameObject& ui_root) {
  const Vector2f size = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("LeagueRewardInfo", &ui_root, {0, 0}, size);
  auto* info = o->AddComponent<UIReward_League_Info>();
  constexpr float kWidth = 600.0f;
  // The body hangs below and left of the anchor, the button it opened from
  // left in view.
  engine::GameObject* anchor = Rect("Anchor", o, {0, 0}, {10, 10});
  info->tr_base = &anchor->transform();
  // As the anchor's child the body follows tr_base. Relative to the anchor it spans -560 to 40
  // across and -40 down to -580.
  engine::GameObject* body = Panel("Body", anchor, {-kWidth / 2 + 40, -310}, {kWidth, 540}, {0.1f, 0.11f, 0.16f, 0.96f})->gameObject();
  // Five rows of 56, two of 96 and six gaps of 4 make 496, which just fits 500. Another kind of
  // reward needs a higher list and body.
  engine::GameObject* rows = Rect("Rows", body, {0, -20}, {kWidth - 20, 500});
  auto* column = rows->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 4;
  column->childForceExpandHeight = false;
  Label("Heading", body, {0, 245}, {kWidth, 36}, 24, "League rewards");
  info->img_attendance_reward = Panel("AttendanceIcon", body, {kWidth / 2 - 40, 245}, {32, 32}, {0.9f, 0.3f, 0.4f, 1});
  // This order becomes the order of the rows in the column and in reward_descs.
  const std::pair<int32_t, const char*> kinds[] = {
      {UIReward_League_Info::match_reward_cardpack, "Match card pack"},
      {UIReward_League_Info::match_reward_gold, "Victory gold"},
      {UIReward_League_Info::quest_complete_reward, "Quest reward"},
      {UIReward_League_Info::ad_gacha_reward, "Lucky spin"},
      {UIReward_League_Info::attendance_sequence, "Attendance rubies"},
      {UIReward_League_Info::guild_cardsupport_request, "Card requests"},
      {UIReward_League_Info::guild_cardsupport_response, "Card donations"}};
  for (const auto& [viewtype, title] : kinds) info->reward_descs.push_back(RewardRow(rows, viewtype, title, kWidth - 20));
  o->SetActive(false);
  return info;
}

UIRankingPage_LeagueInfo* BuildLeagueInfo(engine::GameObject* pages, Vector2f size) {
  engine::GameObject* o = Rect("LeagueInfo", pages, {0, 0}, size);
  auto* page = o->AddComponent<UIRankingPage_LeagueInfo>();
  engine::GameObject* view = Rect("Viewport", o, {0, 0}, size);
  // Gives the viewport a surface for drags to land on between the items; the mask then clips what
  // scrolls out of it.
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  page->scroll = scroll;
  page->rt_viewport = view->GetComponent<engine::RectTransform>();
  engine::GameObject* content = Rect("Content", view, {0, 0}, {size.x - 20, size.y});
  auto* rect = content->GetComponent<engine::RectTransform>();
  // With anchors and pivot at the top centre, the content hangs from the viewport's upper edge and
  // grows downwards. They are set before the position, which is measured from them.
  rect->SetAnchorMin({0.5f, 1.0f});
  rect->SetAnchorMax({0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0, 0});
  scroll->content = rect;
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->childForceExpandHeight = false;
  page->content_root = &content->transform();
  // Stands beside the viewport and not in Content, so the templates take no place in the list.
  engine::GameObject* templates = Rect("Templates", o, {0, 0}, {size.x, 10});
  const float width = size.x - 40;
  page->_source_champions_league_item = ChampionBoard(templates, width);
  // This item and the season item come from the same call and differ only in name; the common item
  // is the one without a season reward.
  page->_source_champions_season_league_item2 = LeagueItem("ChampionItem", templates, width, true);
  page->_source_season_league_item = LeagueItem("SeasonItem", templates, width, true);
  page->_source_common_league_item = LeagueItem("CommonItem", templates, width, false);
  page->_source_dot_line = DotLine(templates, width);
  // Each template is switched off by itself while Templates stays active, so a new template has to
  // be added to this list too.
  for (engine::GameObject* t : {page->_source_champions_league_item->gameObject(),
                                page->_source_champions_season_league_item2->gameObject(),
                                page->_source_season_league_item->gameObject(),
                                page->_source_common_league_item->gameObject(), page->_source_dot_line->gameObject()}) {
    t->SetActive(false);
  }
  o->SetActive(false);
  return page;
}

}  // namespace RankingSamples
