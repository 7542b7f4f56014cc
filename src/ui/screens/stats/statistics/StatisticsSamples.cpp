/*
 * Builds the statistics screen and its tooltip popup in code, object by object, and stores the
 * created parts in the public fields of their components. Build is the entry: it makes the screen,
 * then the popup, and moves both to their place among the root's children. Small helpers scale the
 * written numbers, so builders pass unscaled positions and sizes, while values set directly on a
 * component must be multiplied by kScale by hand. Blocks meant as templates or for one kind of
 * match are left inactive, and the widgets' Setup calls fill in the empty texts later.
 */
#include "ui/screens/stats/statistics/StatisticsSamples.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "ui/screens/stats/slots/UIUserSlotBase.h"
#include "ui/screens/stats/statistics/StatisticsGraphs.h"
#include "ui/screens/stats/statistics/UIBattleStatistics.h"
#include "ui/screens/stats/statistics/UIBattleStatisticsPopup.h"
#include "ui/screens/stats/statistics/UIBattleStatistics_Unit.h"

namespace StatisticsSamples {
namespace {

// The screen is laid out in the units its viewport rule uses (430 wide):
// the numbers below are written at about twice that and scaled here, the
// fonts a little less so that they stay legible. Its panel is shown scaled
// back up, so the screen fills the phone's width.
constexpr float kScale = 0.46f;
// Adding 0.5 before the cast in Label rounds to the nearest whole size: 26 becomes 16.12, then
// 16.62, and ends as 16.
constexpr float kFontScale = 0.62f;

// Applied once to each position and size, at the helpers below. A vector that is already scaled
// must not go through them again, or it shrinks twice.
Vector2f S(Vector2f v) { return {v.x * kScale, v.y * kScale}; }
engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  return WidgetSamples::Rect(name, parent, S(at), S(size));
}
engine::Image* Panel(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, engine::Color c) {
  return WidgetSamples::Panel(name, parent, S(at), S(size), c);
}
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
                    const std::string& text) {
  return WidgetSamples::Label(name, parent, S(at), S(size), static_cast<int>(static_cast<float>(px) * kFontScale + 0.5f), text);
}
engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                    std::function<void()> action, const std::string& text, engine::Color color) {
  return PopupSamples::BuildTapButton(name, parent, S(at), S(size), std::move(action), text, color);
}

constexpr engine::Color kPanel{0.14f, 0.16f, 0.22f, 1.0f};
constexpr engine::Color kCard{0.22f, 0.25f, 0.33f, 1.0f};
constexpr engine::Color kMine{0.30f, 0.55f, 0.95f, 1.0f};
constexpr engine::Color kTheirs{0.92f, 0.35f, 0.32f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kSlot{0.35f, 0.38f, 0.45f, 1.0f};
// Shared by the blocks, the contents and the name rows so that their edges line up; the scroll
// view is 20 wider.
constexpr float kWidth = 920.0f;
constexpr int kGraphPoints = 10;

std::string N(const std::string& base, size_t i) { return base + std::to_string(i); }

// The height is given twice: as the rect's size through Rect, and as the preferred height that the
// contents column reads. The second bypasses S and is scaled here, so 250 becomes 115. Changing
// only one of them would make the block and its slot in the column disagree.
engine::GameObject* Block(const std::string& name, engine::GameObject* parent, float height) {
  engine::GameObject* o = Rect(name, parent, {0, 0}, {kWidth, height});
  o->AddComponent<engine::Image>()->set_color(kCard);
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(height * kScale);
  return o;
}

engine::Image* Bar(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, engine::Color c) {
  // The dark back is created first so that it draws behind the bar. Only the front image is
  // returned, since its fill is what changes; the back keeps showing the full length.
  Panel(name + "Back", parent, at, size, {0.1f, 0.1f, 0.12f, 1});
  return Panel(name, parent, at, size, c);
}

// Title, the two total bars meeting in the middle, and their totals.
void TotalGauge(engine::GameObject* o, float top, engine::Text** title, engine::Image** my, engine::Image** theirs,
                engine::Text** my_value, engine::Text** their_value) {
  *title = Label("Title", o, {0, top - 24}, {600, 36}, 26, "");
  *my = Bar("GaugeMy", o, {-200, top - 62}, {380, 20}, kMine);
  *theirs = Bar("GaugeOpponent", o, {200, top - 62}, {380, 20}, kTheirs);
  *my_value = Label("MyValue", o, {-420, top - 62}, {90, 30}, 22, "");
  *their_value = Label("OpponentValue", o, {420, top - 62}, {90, 30}, 22, "");
}

UIBattleStatistics_Unit* UnitRow(engine::GameObject* parent) {
  engine::GameObject* o = Block("UnitRow", parent, 250);
  auto* row = o->AddComponent<UIBattleStatistics_Unit>();
  TotalGauge(o, 125, &row->txt_statisticTitle, &row->gauge_my, &row->gauge_opponent, &row->txt_my_value,
             &row->txt_opponent_value);
  for (int side = 0; side < 2; ++side) {
    UIBattleStatistics_Unit::Side& s = side == 0 ? row->my : row->opponent;
    const std::string prefix = side == 0 ? "My" : "Opp";
    for (size_t i = 0; i < 6; ++i) {
      // Icons are 64 wide at a step of 70. The left side runs from -400 to -50 and the right side
      // from 60 to 410, so the two groups stay apart around the middle.
      const float x = (side == 0 ? -435.0f : 25.0f) + 70.0f * static_cast<float>(i) + 35.0f;
      engine::Image* icon = Panel(N(prefix + "Unit", i), o, {x, -20}, {64, 64}, kSlot);
      s.units.push_back(icon);
      // Level and count are children of the icon, so hiding the icon hides them too. The three
      // lists grow together, and index i means the same unit in each.
      engine::Text* level = Label("level", icon->gameObject(), {0, 44}, {70, 24}, 16, "");
      s.levels.push_back(level);
      engine::Text* count = Label("Text", icon->gameObject(), {0, -46}, {70, 26}, 18, "");
      s.counts.push_back(count);
    }
  }
  return row;
}

UIBattleStatistics_LineGraph* LineGraph(engine::GameObject* parent) {
  engine::GameObject* o = Block("LineGraph", parent, 330);
  auto* graph = o->AddComponent<UIBattleStatistics_LineGraph>();
  TotalGauge(o, 165, &graph->txt_statisticTitle, &graph->gauge_my, &graph->gauge_opponent, &graph->txt_my_value,
             &graph->txt_opponent_value);
  const float step = 84.0f;
  for (size_t i = 0; i < kGraphPoints; ++i) {
    UIBattleStatistics_LineGraph::DuelPoiint point;
    // Centres the columns: ten points at a step of 84 run from -378 to 378.
    const float x = -step * (kGraphPoints - 1) / 2.0f + step * static_cast<float>(i);
    // The minute number is written here for good, because the line graph's Setup only shows or
    // hides this label and never sets its text.
    point.txt_barTime = Label(N("Minute", i), o, {x, -145}, {60, 24}, 18, std::to_string(i + 1));
    // The column stands on its minute's label, so a minute the match did
    // not reach hides its markers with its label.
    engine::GameObject* column = Rect(N("Point", i), point.txt_barTime->gameObject(), {0, 105}, {20, 180});
    point.root = column->GetComponent<engine::RectTransform>();
    // The pivot goes to the bottom so that the rect's top edge equals its full height, which
    // DuelPoiint::Setup multiplies by the rate. A column centred at 105 and 180 high has its lower
    // edge at 15, hence the new position on the next line.
    point.root->SetPivot({0.5f, 0.0f});
    point.root->SetAnchoredPosition(S({0, 15}));
    for (int side = 0; side < 2; ++side) {
      engine::Image* marker = Panel(N(side == 0 ? "MyPoint" : "OppPoint", i), column, {0, 0}, {12, 12}, side == 0 ? kMine : kTheirs);
      auto* rect = marker->GetComponent<engine::RectTransform>();
      // Anchored to the column's bottom centre, a marker at offset 0 lies on the base line, which
      // is what a rate of 0 asks for.
      rect->SetAnchorMin({0.5f, 0.0f});
      rect->SetAnchorMax({0.5f, 0.0f});
      (side == 0 ? point.myPoint : point.opponentPoint) = rect;
    }
    graph->linePoints.push_back(point);
  }
  for (int side = 0; side < 2; ++side) {
    UIBattleStatistics_LineGraph::LineGroup& group = side == 0 ? graph->myLineGroup : graph->opponentLineGroup;
    // One segment fewer than the points, nine for ten. They hang on the block and not on a column,
    // since each spans two columns, and they stay hidden until LineGroup::Setup stretches them.
    for (size_t i = 0; i + 1 < kGraphPoints; ++i) {
      engine::Image* line = Panel(N(side == 0 ? "MyLine" : "OppLine", i), o, {0, 0}, {10, 3}, side == 0 ? kMine : kTheirs);
      group.lineImages.push_back(line->GetComponent<engine::RectTransform>());
      line->gameObject()->SetActive(false);
    }
  }
  engine::Button* tooltip =
      Tap("Tooltip", o, {420, 150}, {50, 50}, [graph] { graph->OnBtnShowPopup(); }, "?", kButton);
  // The button's object is also what Setup switches on for a team match, so it starts hidden. Its
  // listener names this graph; a copy gets its own listener in Link.
  graph->tr_tooltip_3v3 = tooltip->gameObject();
  tooltip->gameObject()->SetActive(false);
  return graph;
}

UIBattleStatistics_UsingMana::DivGauge DivRow(const std::string& name, engine::GameObject* parent, float y, size_t segments,
                                              bool titled) {
  UIBattleStatistics_UsingMana::DivGauge gauge;
  if (titled) gauge.txt_title = Label(name + "Name", parent, {-300, y}, {260, 30}, 20, "");
  engine::GameObject* row = Rect(name, parent, {100, y}, {600, 34});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  // The gauge's Setup sets each segment's width itself. With either of these two switches on, the
  // layout group would stretch or overwrite those widths and the shares would no longer show.
  layout->childForceExpandWidth = false;
  layout->childControlWidth = false;
  const engine::Color colors[] = {{0.35f, 0.7f, 0.4f, 1}, {0.85f, 0.7f, 0.3f, 1}, {0.6f, 0.45f, 0.85f, 1}, {0.4f, 0.7f, 0.85f, 1}};
  for (size_t i = 0; i < segments; ++i) {
    // The colour index wraps, so a fifth segment would reuse the first colour. Area and label are
    // pushed in the same pass, which keeps both lists matched by index.
    engine::Image* segment = Panel(N(name + "Area", i), row, {0, 0}, {100, 30}, colors[i % 4]);
    gauge.trArea.push_back(segment->GetComponent<engine::RectTransform>());
    gauge.lenValue.push_back(Label(N(name + "Value", i), segment->gameObject(), {0, 0}, {100, 30}, 18, ""));
  }
  return gauge;
}

UIBattleStatistics_UsingMana* UsingMana(engine::GameObject* parent, const std::string& name, size_t segments, bool team) {
  engine::GameObject* o = Block(name, parent, 190);
  auto* panel = o->AddComponent<UIBattleStatistics_UsingMana>();
  panel->txt_statisticTitle = Label("Title", o, {0, 70}, {600, 36}, 26, "");
  // SetSize takes this length as it is, so it has to be in scaled units: 600 becomes 276, the
  // width of the row built in DivRow. Change both together, or the bar overruns its row or falls
  // short.
  panel->gaugeFullLength = static_cast<int32_t>(600 * kScale);
  // Only the panel for single players has a name beside each bar. In the team panel txt_title
  // stays null, which the gauge's Setup accepts.
  panel->divgauge_my = DivRow("My" + name, o, 15, segments, !team);
  panel->divgauge_opponent = DivRow("Opp" + name, o, -45, segments, !team);
  if (team) {
    engine::Button* tooltip = Tap("Tooltip", o, {420, 70}, {56, 56}, [panel] { panel->OnBtnShowPopup(); },
                                                           "?", kButton);
    panel->tr_btn_tooltip = tooltip->gameObject();
  }
  o->SetActive(false);
  return panel;
}

UIBattleStatistics_TierUp* TierUp(engine::GameObject* parent) {
  engine::GameObject* o = Block("TierUp", parent, 180);
  auto* panel = o->AddComponent<UIBattleStatistics_TierUp>();
  panel->txt_statisticTitle = Label("Title", o, {0, 60}, {600, 36}, 26, "");
  // Two rows, because the first row stands for tier 2 and the second for tier 3; the tier number
  // is worked out from the row's index.
  for (size_t i = 0; i < 2; ++i) {
    const float y = 5.0f - 50.0f * static_cast<float>(i);
    UIBattleStatistics_TierUp::TierTime row;
    row.txt_myTime = Label(N("MyTime", i), o, {-300, y}, {200, 36}, 24, "");
    row.txt_tier = Label(N("Tier", i), o, {0, y}, {260, 36}, 24, "");
    row.txt_opponentTime = Label(N("OppTime", i), o, {300, y}, {200, 36}, 24, "");
    panel->tiers.push_back(row);
  }
  o->SetActive(false);
  return panel;
}

UIBattleStatistics_Unit_3v3* Cards3v3(engine::GameObject* parent) {
  engine::GameObject* o = Block("Cards3v3", parent, 330);
  auto* panel = o->AddComponent<UIBattleStatistics_Unit_3v3>();
  panel->txt_title = Label("Title", o, {0, 140}, {600, 36}, 26, "");
  for (int side = 0; side < 2; ++side) {
    for (size_t m = 0; m < 3; ++m) {
      const float x = side == 0 ? -230.0f : 230.0f;
      // Members stand at 80, -15 and -110. Each item is 90 high at a step of 95, which leaves a
      // gap of 5.
      const float y = 80.0f - 95.0f * static_cast<float>(m);
      engine::GameObject* item_object = Rect(N(side == 0 ? "MyMember" : "OppMember", m), o, {x, y}, {440, 90});
      auto* item = item_object->AddComponent<UIBattleStatistics_Unit_UserItem3v3>();
      item->img_hero_icon = Panel("Hero", item_object, {-185, 0}, {60, 60}, {0.55f, 0.4f, 0.7f, 1});
      item->img_player_icon = Panel("PlayerIcon", item_object, {-135, 18}, {28, 28}, kSlot);
      item->txt_user_name = Label("Name", item_object, {-60, 28}, {200, 28}, 18, "");
      for (size_t c = 0; c < 4; ++c) {
        // Four cards per member at -100, -38, 24 and 86, each with its count below it. Here the
        // count is a child of the item and not of the icon, so hiding a card's icon leaves its
        // count in place.
        engine::Image* icon = Panel(N("Card", c), item_object, {-100.0f + 62.0f * static_cast<float>(c), -12}, {52, 52}, kSlot);
        item->img_units.push_back(icon);
        item->txt_counts.push_back(Label(N("Count", c), item_object, {-100.0f + 62.0f * static_cast<float>(c), -40}, {60, 22}, 16, ""));
      }
      (side == 0 ? panel->player_team : panel->opponent_team).push_back(item);
    }
  }
  o->SetActive(false);
  return panel;
}

void Headers(UIBattleStatistics* screen, engine::GameObject* panel, float top) {
  // The duel names and the team list are both built and overlap in the same strip, so only one may
  // be active at a time. The team list is switched off at the end, which leaves the duel names as
  // the starting state.
  engine::GameObject* duel = Rect("NameRoot", panel, {0, top - 130}, {kWidth, 60});
  screen->tr_name_root = duel;
  screen->txt_MyName = Label("MyName", duel, {-280, 0}, {420, 44}, 24, "");
  screen->txt_MyName->set_color(kMine);
  screen->txt_battleTime = Label("BattleTime", duel, {0, 0}, {160, 44}, 28, "");
  screen->txt_OpponentName = Label("OpponentName", duel, {280, 0}, {420, 44}, 24, "");
  screen->txt_OpponentName->set_color(kTheirs);
  engine::GameObject* team = Rect("NameRoot3v3", panel, {0, top - 150}, {kWidth, 120});
  screen->tr_name_root_3v3 = team;
  auto* members = team->AddComponent<UIBattleStatistics_MembersInfo>();
  screen->members_info = members;
  members->txt_battle_time = Label("BattleTime3v3", team, {0, 0}, {160, 44}, 28, "");
  for (int side = 0; side < 2; ++side) {
    for (size_t m = 0; m < 3; ++m) {
      const float x = side == 0 ? -300.0f : 300.0f;
      const float y = 40.0f - 40.0f * static_cast<float>(m);
      MemberInfo info;
      info.img_player_icon = Panel(N(side == 0 ? "MyIcon" : "OppIcon", m), team, {x - 150, y}, {30, 30}, kSlot);
      info.txt_member_name = Label(N(side == 0 ? "MyMemberName" : "OppMemberName", m), team, {x, y}, {260, 34}, 22, "");
      (side == 0 ? members->player_team : members->opponent_team).push_back(info);
    }
  }
  team->SetActive(false);
}

UIBattleStatistics* BuildScreen(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1400};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIBattleStatistics", ui_root, S(size), kPanel, &background);
  // Undoes kScale for the panel as a whole: a width of 1000 is laid out as 460 and shown as 1000
  // again.
  panel->transform().SetLocalScale({1.0f / kScale, 1.0f / kScale, 1.0f});
  // The component sits on the layer around the panel, so switching the screen's object on or off
  // takes the blurred background along.
  auto* screen = panel->parent()->AddComponent<UIBattleStatistics>();
  screen->background = background;
  const float top = size.y / 2;
  Label("Title", panel, {0, top - 60}, {600, 60}, 36, "Battle statistics");
  Tap("Close", panel, {size.x / 2 - 60, top - 60}, {80, 70}, [screen] { screen->OnBtnBackButton(); },
                               "X", kButton);
  Headers(screen, panel, top);
  const Vector2f view{kWidth + 20, size.y - 300};
  // The view is 1100 high and stands 20 above the panel's lower edge, from -680 to 420, which
  // leaves the top 280 for the title and the names.
  engine::GameObject* viewport = Rect("Viewport", panel, {0, -size.y / 2 + 20 + view.y / 2}, view);
  // The viewport has no image of its own, so this gives the pointer something to hit when a drag
  // starts between blocks. The mask then clips the contents, which are taller than the view.
  viewport->AddComponent<engine::RaycastTarget>();
  viewport->AddComponent<engine::RectMask2D>();
  viewport->AddComponent<DragEventHandler>();
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  screen->rt_viewport = viewport->GetComponent<engine::RectTransform>();
  engine::GameObject* contents = Rect("Contents", viewport, {0, 0}, {kWidth, 2400});
  auto* rect = contents->GetComponent<engine::RectTransform>();
  // Anchors and pivot at the top centre make the contents hang from the view's upper edge, so the
  // list starts at its first block and extends downwards.
  rect->SetAnchorMin({0.5f, 1.0f});
  rect->SetAnchorMax({0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0, 0});
  scroll->content = rect;
  auto* column = contents->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 10 * kScale;
  // The blocks keep the preferred heights set in Block; with expansion on, they would be stretched
  // over the spare height of the contents.
  column->childForceExpandHeight = false;
  column->childControlHeight = true;
  screen->contents_root = contents;
  // The order of these calls is the order of the blocks from top to bottom, because the column
  // places its children in the order they were added.
  screen->source_Unit = UnitRow(contents);
  screen->source_LineBraph = LineGraph(contents);
  screen->source_unit_3v3 = Cards3v3(contents);
  screen->usingManaStatistics = UsingMana(contents, "UsingMana", 4, false);
  screen->usingManaStatistics_3v3 = UsingMana(contents, "UsingMana3v3", 3, true);
  screen->tierUpStatistics = TierUp(contents);
  // These two builders leave their block active, unlike the other four, so they are hidden here.
  screen->source_Unit->gameObject()->SetActive(false);
  screen->source_LineBraph->gameObject()->SetActive(false);
  return screen;
}

// Slot has to offer the banner field as well as the base fields, so it must derive from
// UIUserSlot_Banner. What differs between the rows is added by BuildPage's fill callback.
template <typename Slot>
Slot* MemberSlot(engine::GameObject* page, const std::string& name, Vector2f at) {
  engine::GameObject* o = Rect(name, page, at, {900, 110});
  o->AddComponent<engine::Image>()->set_color(kCard);
  auto* slot = o->AddComponent<Slot>();
  slot->img_banner = Panel("Banner", o, {-440, 0}, {12, 100}, kMine);
  slot->img_hero_icon = Panel("Hero", o, {-390, 0}, {80, 80}, {0.55f, 0.4f, 0.7f, 1});
  slot->img_player_icon = Panel("PlayerIcon", o, {-320, 25}, {36, 36}, kSlot);
  slot->txt_user_name = Label("Name", o, {-180, 25}, {240, 34}, 22, "");
  return slot;
}

// Page must have player_team and opponent_team lists that take a Slot pointer. Each slot is filled
// before it is pushed, so the lists hold finished rows. The pages lie on top of each other and
// start inactive, to be shown one at a time.
template <typename Page, typename Slot, typename Fill>
Page* BuildPage(engine::GameObject* panel, const std::string& name, Fill fill) {
  engine::GameObject* o = Rect(name, panel, {0, -40}, {920, 800});
  auto* page = o->AddComponent<Page>();
  for (int side = 0; side < 2; ++side) {
    for (size_t m = 0; m < 3; ++m) {
      // One side's rows stand at 330, 212 and 94, the other's at -50, -168 and -286. With rows 110
      // high, that is a gap of 8 within a side and 34 between the sides.
      const float y = 330.0f - 118.0f * static_cast<float>(m) - (side == 0 ? 0.0f : 380.0f);
      Slot* slot = MemberSlot<Slot>(o, N(side == 0 ? "My" : "Opp", m), {0, y});
      fill(*slot);
      (side == 0 ? page->player_team : page->opponent_team).push_back(slot);
    }
  }
  o->SetActive(false);
  return page;
}

UIBattleStatisticsPopup* BuildPopup(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{980, 1000};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("UIBattleStatisticsPopup", ui_root, S(size), kPanel, &background);
  panel->transform().SetLocalScale({1.0f / kScale, 1.0f / kScale, 1.0f});
  auto* popup = panel->parent()->AddComponent<UIBattleStatisticsPopup>();
  popup->background = background;
  popup->txt_title = Label("Title", panel, {0, size.y / 2 - 50}, {700, 50}, 32, "");
  Tap("Close", panel, {size.x / 2 - 50, size.y / 2 - 50}, {80, 70}, [popup] { popup->OnBtnClose(); },
                               "X", kButton);
  // The order of the pushes fixes the index in the list: kills 0, mana by minute 1, mana by place
  // 2. Reordering them changes which page a given index stands for.
  popup->pages.push_back(BuildPage<UIBattleStatisticsPopup_KillCount, UIUserSlot_KillCount>(
      panel, "PageKills", [](UIUserSlot_KillCount& slot) {
        slot.txt_kill_count = Label("Kills", slot.gameObject(), {150, 0}, {260, 34}, 22, "");
        slot.txt_death_count = Label("Deaths", slot.gameObject(), {340, 0}, {200, 34}, 22, "");
      }));
  popup->pages.push_back(BuildPage<UIBattleStatisticsPopup_UsingMana, UIUserSlot_UseMana>(
      panel, "PageUseMana", [](UIUserSlot_UseMana& slot) {
        // The cast cuts 257.6 to 257, so the longest bar stays just inside its row.
        slot.gaugeFullLength = static_cast<int>(560 * kScale);
        engine::GameObject* row = Rect("Gauge", slot.gameObject(), {150, -20}, {560, 30});
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        layout->childForceExpandWidth = false;
        for (size_t i = 0; i < 6; ++i) {
          // Six segments, one for each of the first six minutes, from darker to lighter green (0.4
          // to 0.9). They start with no width and take it from the slot's Setup.
          const float shade = 0.4f + 0.1f * static_cast<float>(i);
          slot.divgauge_my.trArea.push_back(
              Panel(N("Minute", i), row, {0, 0}, {0, 26}, {0.3f, shade, 0.5f, 1})->GetComponent<engine::RectTransform>());
        }
      }));
  popup->pages.push_back(BuildPage<UIBattleStatisticsPopup_PlaceOfUsingMana, UIUserSlot_PlaceOfUsingMana>(
      panel, "PagePlace", [](UIUserSlot_PlaceOfUsingMana& slot) {
        slot.gaugeFullLength = static_cast<int>(560 * kScale);
        engine::GameObject* row = Rect("Gauge", slot.gameObject(), {150, -20}, {560, 30});
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        layout->childForceExpandWidth = false;
        const engine::Color colors[] = {{0.35f, 0.7f, 0.4f, 1}, {0.85f, 0.7f, 0.3f, 1}, {0.6f, 0.45f, 0.85f, 1}};
        // Unlike the minute bar, each segment carries a label for its amount, pushed in the same
        // pass so that segments and amounts match by index.
        for (size_t i = 0; i < 3; ++i) {
          engine::Image* area = Panel(N("Area", i), row, {0, 0}, {0, 26}, colors[i]);
          slot.divgauge_my.segments.push_back(area->GetComponent<engine::RectTransform>());
          slot.divgauge_my.amounts.push_back(Label(N("Value", i), area->gameObject(), {0, 0}, {90, 26}, 16, ""));
        }
      }));
  return popup;
}

}  // namespace

Screens Build(engine::GameObject& ui_root) {
  // The count and the overlay position are both taken before anything is built, since the new
  // children would change them.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  out.statistics = BuildScreen(ui_root);
  out.popup = BuildPopup(ui_root);
  const int built = ui_root.childCount() - first_new;
  // Each move shifts only the children between the two positions, so the next new child is still
  // found at first_new + i. With 5 children, a place of 3 and 2 new ones, the moves are 5 to 3 and
  // 6 to 4. The screen stays before the popup, so the popup draws over it.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

}  // namespace StatisticsSamples
