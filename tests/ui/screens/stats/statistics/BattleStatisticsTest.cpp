// The battle statistics of stored matches from the sample server: the duel
// and team layouts with their numbers, the names by match type, a rebuild,
// closing, the per-member popup pages, records that cannot be shown, and
// the graph widgets' edge cases.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/FrameTime.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/history/HistoryFixture.h"
#include "ui/screens/stats/slots/UIUserSlotBase.h"
#include "ui/screens/stats/statistics/StatisticsGraphs.h"
#include "ui/screens/stats/statistics/UIBattleStatistics_Unit.h"

namespace historytest {
namespace {

// Opens stored matches on the battle statistics screen and compares what its widgets show with the
// sample data. Build is the usual entry: it gets a record with its match log, shows the screen,
// fills it and steps the UI. The later tests also build a match first, but then call Setup on
// single widgets with counts no stored match has. Expected tier-up times are given as frames and
// go through the conversion here.
std::string Time(int32_t frame) {
  return StringManager::MakeTimeString_MinuteSecond(static_cast<int32_t>(FrameTime::FrameToTime(frame)));
}

class BattleStatisticsTest : public HistoryTest {
 protected:
  // The ASSERTs end only this helper, as gtest does in any function: the failure is recorded, but
  // the calling test runs on. They also require the helper to return void.
  void Build(int64_t match) {
    std::shared_ptr<UserMatchLog4> record = Loaded(match);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->getMatchLog(), nullptr);
    Stats().Show();
    Stats().BuildMatchedStatistics(record);
    ui.Step(2);
  }
  // The shown widgets of the list in sibling order, by object name.
  std::vector<std::string> Order() {
    // Rows returned to the cache may stay under the root while inactive, so only active children
    // are named.
    std::vector<std::string> out;
    for (int i = 0; i < Stats().contents_root->childCount(); ++i) {
      engine::GameObject* child = Stats().contents_root->GetChild(i);
      if (child->activeSelf()) out.push_back(child->name());
    }
    return out;
  }
  // Looks at each icon's own flag, not at its parents, so the count is the same whether or not the
  // row itself is visible.
  static int Shown(const std::vector<engine::Image*>& icons) {
    int n = 0;
    for (auto* i : icons) n += i->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(BattleStatisticsTest, DuelListsCardsStructuresManaAndTierTimesInOrder) {
  Build(9001);
  EXPECT_EQ(Stats().txt_battleTime->text(), "04:05");
  // A 1v1 row plays the sample's stored match: its players' castle levels
  // are that match's (1), their names and statistics the row's.
  EXPECT_EQ(Stats().txt_MyName->text(), "<I><size=12><color=#fbcb7f>Lv.1</color></size></I> Sample Player");
  EXPECT_EQ(Order(), (std::vector<std::string>{"UnitRow", "UnitRow", "LineGraph", "LineGraph", "UsingMana", "TierUp"}));
  ASSERT_EQ(Stats().unit_items().size(), 2u);
  // Cards: 7 + 4 + 2 (a structure, from the building map) + 3 (an artifact,
  // shown once) + 2.
  UIBattleStatistics_Unit& cards = *Stats().unit_items()[0];
  EXPECT_EQ(cards.txt_my_value->text(), "18");
  EXPECT_EQ(Shown(cards.my.units), 5);
  // The artifact adds its 3 to the total of 18 while its label stays at x1, so the labels need not
  // add up to the total.
  EXPECT_EQ(cards.my.counts[3]->text(), "x1");
  EXPECT_EQ(cards.my.counts[2]->text(), "x2");
  EXPECT_FALSE(cards.my.levels[0]->text().empty()) << "ranked rows show the card levels";
  // Structures: the mine twice and the camp once; barracks and walls left out.
  UIBattleStatistics_Unit& built = *Stats().unit_items()[1];
  EXPECT_EQ(built.txt_my_value->text(), "3");
  EXPECT_EQ(Shown(built.my.units), 2);
  EXPECT_EQ(built.my.counts[0]->text(), "x2");
  EXPECT_EQ(built.my.counts[1]->text(), "x1");
  // Mana obtained less what returned units gave back; five minute points.
  UIBattleStatistics_LineGraph& obtained = *Stats().line_items()[0];
  EXPECT_EQ(obtained.txt_my_value->text(), "780");
  EXPECT_EQ(obtained.txt_opponent_value->text(), "820");
  int labels = 0;
  for (const auto& p : obtained.linePoints) labels += p.txt_barTime->gameObject()->activeSelf() ? 1 : 0;
  // 245 seconds are four full minutes and 5 seconds; the minute just begun gets a point as well,
  // which makes five.
  EXPECT_EQ(labels, UIBattleStatistics::MinutePoints(245));
  // Tier-up: both of the owner's times; the opponent never reached tier 3.
  const auto& tiers = Stats().tierUpStatistics->tiers;
  // Index 0 is tier 2 and index 1 is tier 3.
  EXPECT_EQ(tiers[0].txt_myTime->text(), Time(900));
  EXPECT_EQ(tiers[1].txt_myTime->text(), Time(2100));
  EXPECT_EQ(tiers[0].txt_opponentTime->text(), Time(960));
  EXPECT_EQ(tiers[1].txt_opponentTime->text(), " - ");
  EXPECT_EQ(tiers[0].txt_tier->text(), UiFormat("STATISTICS_TIERUP_NTIER", {"2"}));
  // Each block reads its title as text, never its string code.
  const std::vector<std::pair<const engine::Text*, const char*>> titles = {
      {cards.txt_statisticTitle, "STATISTICS_CARDS"},
      {built.txt_statisticTitle, "STATISTICS_CONSTRUCT_STRUCTURE"},
      {obtained.txt_statisticTitle, "STATISTICS_OBTAIN_MANA"},
      {Stats().line_items()[1]->txt_statisticTitle, "STATISTICS_USE_MANA"},
      {Stats().usingManaStatistics->txt_statisticTitle, "STATISTICS_WHERE_USE_MANA"},
      {Stats().tierUpStatistics->txt_statisticTitle, "STATISTICS_TIERUP"}};
  for (const auto& [title, code] : titles) {
    ASSERT_NE(title, nullptr) << code;
    EXPECT_TRUE(title->gameObject()->activeInHierarchy()) << code;
    EXPECT_EQ(title->text(), Ui(code)) << code;
    // Were the lookup to hand back the code itself, the check above would still pass; this one
    // would not.
    EXPECT_NE(title->text(), code);
  }
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("statistics_duel", 1.0f)));
}

TEST_F(BattleStatisticsTest, NamesByMatchTypeAndARebuildReturnsTheFirstWidgets) {
  Build(9006);
  // The opponent's name is the one the string table holds for id 10200, with the level put in
  // front in the same markup as the duel's.
  EXPECT_EQ(Stats().txt_OpponentName->text(),
            "<I><size=12><color=#fbcb7f>Lv.1</color></size></I> " + StringManager::GetName(10200));
  EXPECT_TRUE(Stats().unit_items()[0]->my.levels[0]->text().size() > 0);
  // Counted before the second build, as the base for the limit on new children at the end.
  const size_t children = static_cast<size_t>(Stats().contents_root->childCount());
  Build(9004);
  // A casual match has no level to show, so the markup in front of the name has to go as well,
  // even though the build before it had one.
  EXPECT_EQ(Stats().txt_MyName->text(), "Sample Player");
  EXPECT_EQ(Stats().txt_OpponentName->text(), "Dax");
  EXPECT_TRUE(Stats().unit_items()[0]->my.levels[0]->text().empty()) << "no levels in a casual match";
  EXPECT_EQ(Stats().unit_items().size(), 2u);
  EXPECT_EQ(Stats().line_items().size(), 2u);
  EXPECT_EQ(Order().size(), 6u) << "the first build's rows went back to the cache";
  // The slack of 4 equals one set of created rows, two unit rows and two line graphs. Builds that
  // kept adding rows beyond that would show up here.
  EXPECT_LE(static_cast<size_t>(Stats().contents_root->childCount()), children + 4);
}

TEST_F(BattleStatisticsTest, TeamMatchShowsKillsEveryMinuteAndTheMemberPopup) {
  Build(9002);
  EXPECT_TRUE(Stats().tr_name_root_3v3->activeSelf());
  EXPECT_FALSE(Stats().tr_name_root->activeSelf());
  const std::vector<std::string> order = Order();
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "LineGraph") << "hero kills first";
  EXPECT_EQ(order.back(), "TierUp");
  UIBattleStatistics_LineGraph& kills = *Stats().line_items()[0];
  EXPECT_EQ(kills.txt_statisticTitle->text(), Ui("STATISTICS_HERO_KILL_DEATH"));
  EXPECT_EQ(kills.txt_my_value->text(), "5");
  EXPECT_EQ(kills.txt_opponent_value->text(), "9");
  int labels = 0;
  for (const auto& p : kills.linePoints) labels += p.txt_barTime->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(labels, UIBattleStatistics::MinutePoints(430));
  EXPECT_TRUE(kills.tr_tooltip_3v3->activeSelf());
  EXPECT_EQ(Stats().members_info->player_team[1].txt_member_name->text(), "Bram");
  // The team layout follows the same rule for artifacts as the duel's card row.
  EXPECT_EQ(Stats().source_unit_3v3->player_team[0]->txt_counts[3]->text(), "x1") << "an artifact shows once";

  kills.OnBtnShowPopup();
  ASSERT_TRUE(Popup().gameObject()->activeSelf());
  // The cast is unchecked and holds only while page 0 is the kill page. Reordering the pages means
  // changing the type here and the indexes below.
  auto& kill_page = *static_cast<UIBattleStatisticsPopup_KillCount*>(Popup().pages[0]);
  EXPECT_EQ(kill_page.player_team[0]->txt_kill_count->text(), "1 " + Ui("STATISTICS_KILL_ENEMY_HERO"));
  // Two more popups are opened without closing the first. Each has to replace the page before it,
  // so that only the last one, page 2, remains with its own title.
  Stats().line_items()[1]->OnBtnShowPopup();
  Stats().usingManaStatistics_3v3->OnBtnShowPopup();
  EXPECT_FALSE(Popup().pages[0]->gameObject()->activeSelf());
  EXPECT_FALSE(Popup().pages[1]->gameObject()->activeSelf());
  EXPECT_TRUE(Popup().pages[2]->gameObject()->activeSelf());
  EXPECT_EQ(Popup().txt_title->text(), Ui("STATISTICS_WHERE_USE_MANA"));
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("statistics_team_popup_place", 1.0f)));
  Popup().OnBtnClose();
  EXPECT_FALSE(Popup().gameObject()->activeSelf()) << "the popup closes";
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("statistics_team", 1.0f)));

  // Mana after minute 5 does not count for the used-mana page.
  EXPECT_EQ(UIBattleStatisticsPopup_UsingMana::FirstMinutesUse(*Stats().match_log(), kMe), 60 + 140 + 170 + 190 + 120);

  Stats().OnClose();
  // Closing lets go of the record and puts the team back to -1.
  EXPECT_EQ(Stats().match_log(), nullptr);
  EXPECT_EQ(Stats().player_team_type(), -1);
  // The graph widget outlives the close, so its button can still be pressed when there is no match
  // left to read from.
  kills.OnBtnShowPopup();
  EXPECT_FALSE(Popup().gameObject()->activeSelf()) << "tooltips are inert once closed";
}

TEST_F(BattleStatisticsTest, ARecordWithoutItsReplayIsFetchedFirstAndOneLackingASideShowsAnError) {
  // Build is not used here because it insists on a record whose match log is already there. This
  // record must still lack its replay, so that the screen has to ask for it.
  Open();
  std::shared_ptr<UserMatchLog4> record = Record(9005);
  ASSERT_EQ(record->replay_data, nullptr);
  Stats().Show();
  Stats().BuildMatchedStatistics(record);
  ui.Step(2);
  // Exactly one query: the screen sends it itself and does not repeat it while waiting.
  EXPECT_EQ(Sent(MessageID::MatchLog_QueryReplay).size(), 1u);
  // The pointers must be equal: the screen goes on with the very record it was given, not with a
  // replacement.
  EXPECT_EQ(Stats().match_log(), record);
  EXPECT_EQ(Stats().unit_items().size(), 2u);

  // Works on a copy, so the changed owner id does not reach the record it was made from.
  auto stranger = std::make_shared<UserMatchLog4>(*Loaded(9004));
  stranger->user_id = kOther;  // no member of the log is the owner
  Stats().BuildMatchedStatistics(stranger);
  EXPECT_TRUE(Toast(Ui("ERROR_LOAD_STATISTICS")));
  // Two rows were up from the match before. The failed build must clear them, or the error would
  // stand over another match's numbers.
  EXPECT_TRUE(Stats().unit_items().empty());
}

TEST_F(BattleStatisticsTest, UnitRowsGuardEmptyTotalsAndSkipOnlyUnknownActors) {
  Build(9001);
  // Taken from the screen's own factory, so the row has its icons and gauges, and is then filled
  // directly.
  UIBattleStatistics_Unit& row = *Stats().CreateNewUnititems();
  IntMap none;
  row.Setup("Empty", none, none, nullptr);
  // Both totals are 0 here, and an unguarded division would leave NaN in the gauge.
  EXPECT_EQ(row.gauge_my->fillAmount(), 0.0f) << "0 / 0 fills nothing";
  EXPECT_FALSE(std::isnan(row.gauge_opponent->fillAmount()));
  IntMap mine;
  mine[100] = 2;
  mine[424242] = 9;  // no actor row
  mine[101] = 1;
  // Has to exist before Setup runs in order to catch its warning.
  engine::LogCapture log;
  row.Setup("Mixed", mine, none, nullptr);
  EXPECT_EQ(Shown(row.my.units), 2) << "the entry after an unknown actor still shows";
  // 2 + 1: the 9 of the unknown actor is left out of the total as well as out of the icons.
  EXPECT_EQ(row.txt_my_value->text(), "3");
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "[Statistics My:Mixed] Unknown!! [424242:9]"));
}

TEST_F(BattleStatisticsTest, UnitRowsWithCardLevelsShowOnlyActorsAddedAsCards) {
  Build(9001);
  UIBattleStatistics_Unit& row = *Stats().CreateNewUnititems();
  // Only actor 100 is added as a card, at level 7, so it is the one entry of the map below that
  // may show.
  const std::vector<MatchLog_UnlockCard> cards = {MatchLog_UnlockCard::Create(0, 100, 0, 0, BattleCardItem(100, 7, 0))};
  IntMap mine;
  mine[1000] = 1;    // a hero, never a card: skipped quietly
  mine[101] = 4;     // a unit not added as a card
  mine[424242] = 2;  // no actor row
  mine[100] = 3;
  engine::LogCapture log;
  row.Setup("Levels", mine, cards, IntMap{}, {}, nullptr);
  // An ASSERT, since the next lines read the first slot and mean nothing if no icon is shown.
  ASSERT_EQ(Shown(row.my.units), 1);
  EXPECT_EQ(row.my.levels[0]->text(), "Lv.7");
  EXPECT_EQ(row.my.counts[0]->text(), "x3");
  // The total counts only what is shown: the 1, 4 and 2 of the skipped entries are not in it.
  EXPECT_EQ(row.txt_my_value->text(), "3");
  // With card levels the two misses are told apart: a known unit that was not added as a card is a
  // warning, an id without an actor row an error. The overload without cards only warns about the
  // latter.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "[Statistics My:Levels] Not Exist Card!! [101:4]"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "[Statistics My:Levels] Unknown Card!! [424242:2]"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::kWarning, "[1000:1]"));
  // A filter rejecting the card's actor leaves the row empty.
  row.Setup("Levels", mine, cards, IntMap{}, {}, [](const RefActor&) { return false; });
  // The same row showed one icon a moment ago, so this also proves that Setup hides what an
  // earlier call switched on.
  EXPECT_EQ(Shown(row.my.units), 0);
}

TEST_F(BattleStatisticsTest, LineGraphPointsLabelsAndSegments) {
  Build(9001);
  UIBattleStatistics_LineGraph& graph = *Stats().CreateNewLineitems();
  // Taken from the widget, so the cases below follow the layout if its number of points changes.
  const size_t points = graph.linePoints.size();
  const auto count = [](const std::vector<engine::RectTransform*>& v) {
    int n = 0;
    for (auto* r : v) n += r->gameObject()->activeSelf() ? 1 : 0;
    return n;
  };
  struct Case {
    size_t values;
    int32_t value;
    int labels;
    int segments;
    bool warned;
  };
  // The cases are a full graph, one with two values too many and one with only three. Surplus
  // values are dropped with a warning, unused points stay hidden, and n points are joined by n - 1
  // segments.
  for (const Case& c : std::vector<Case>{{points, 0, static_cast<int>(points), static_cast<int>(points) - 1, false},
                                         {points + 2, 5, static_cast<int>(points), static_cast<int>(points) - 1, true},
                                         {3, 7, 3, 2, false}}) {
    std::vector<GraphValues> values(c.values);
    // A value holds the minute, the own amount and the opponent's. The halves are integers, so 5
    // gives 2 and 7 gives 3.
    for (size_t i = 0; i < values.size(); ++i) values[i] = {static_cast<int32_t>(i + 1), c.value, c.value / 2};
    engine::LogCapture log;
    graph.Setup("Graph", c.value, 0, values, false, -1);
    int labels = 0;
    for (const auto& p : graph.linePoints) labels += p.txt_barTime->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(labels, c.labels) << c.values;
    int markers = 0;
    for (const auto& p : graph.linePoints) {
      // Asks for the state in the hierarchy, so a marker also counts as hidden when only its
      // parent is switched off.
      markers += p.myPoint->gameObject()->activeInHierarchy() ? 1 : 0;
      markers += p.opponentPoint->gameObject()->activeInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(markers, 2 * c.labels) << "a minute without a value draws no marker: " << c.values;
    EXPECT_EQ(count(graph.myLineGroup.lineImages), c.segments) << c.values;
    EXPECT_EQ(log.Contains(engine::LogLevel::kWarning, "BarGraph Time Slot Count Over"), c.warned) << c.values;
  }
  // Each segment reaches the next marker: in its own space the marker sits
  // on its x axis at its length.
  for (size_t k = 0; k + 1 < 3; ++k) {
    engine::RectTransform* line = graph.myLineGroup.lineImages[k];
    const Vector3f to = graph.linePoints[k + 1].myPoint->gameObject()->transform().position();
    // Turning the marker's position into the segment's own space tests angle and length at once: a
    // wrong angle moves y away from 0, a wrong length moves x away from the width.
    const auto local = engine::ScreenPointToLocalPoint(*line, {to.x, to.y}, nullptr);
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, line->size().x, 0.5f) << k;
    EXPECT_NEAR(local->y, 0.0f, 0.5f) << k;
  }
  std::vector<GraphValues> zeros(points);
  graph.Setup("Zero", 0, 0, zeros, false, -1);
  // A total of 0 reads as a dash in the graph, not as the number 0.
  EXPECT_EQ(graph.txt_my_value->text(), " - ");
  EXPECT_EQ(graph.txt_opponent_value->text(), " - ");
  // With a largest value of 0 there is no scale to divide by, and the markers must rest on the
  // base line.
  for (const auto& p : graph.linePoints) EXPECT_EQ(p.myPoint->anchoredPosition().y, 0.0f);
  EXPECT_FALSE(graph.tr_tooltip_3v3->activeSelf()) << "no tooltip outside a team match";
}

TEST_F(BattleStatisticsTest, TierTimesAndDividedGauges) {
  Build(9001);
  UIBattleStatistics_TierUp& tier = *Stats().tierUpStatistics;
  tier.Setup("Tier", std::vector<float>{61.9f}, std::vector<float>{});
  // The fraction is cut off, not rounded: 61.9 seconds would otherwise read 01:02.
  EXPECT_EQ(tier.tiers[0].txt_myTime->text(), "01:01");
  // Only one time was given, so the second tier has no entry and shows the dash. The opponent's
  // empty list does the same for both tiers.
  EXPECT_EQ(tier.tiers[1].txt_myTime->text(), " - ");
  EXPECT_EQ(tier.tiers[0].txt_opponentTime->text(), " - ");
  EXPECT_EQ(tier.tiers[1].txt_opponentTime->text(), " - ");
  // A time of zero is still a time; the dash is kept for a missing entry.
  EXPECT_EQ(UIBattleStatistics_TierUp::TimeToString(0.0f), "00:00");

  UIBattleStatistics_UsingMana& mana = *Stats().usingManaStatistics;
  // The own side adds up to 40 and the opponent's to 0, which covers the normal split and the
  // empty one in a single call.
  mana.Setup("Mana", {"me", {0, 30, 10, 0}}, {"them", {0, 0, 0, 0}}, false, -1);
  const float full = static_cast<float>(mana.gaugeFullLength);
  std::vector<float> widths;
  std::vector<std::string> texts;
  for (size_t i = 0; i < 4; ++i) {
    widths.push_back(mana.divgauge_my.trArea[i]->size().x);
    texts.push_back(mana.divgauge_my.lenValue[i]->text());
  }
  // Each side is split by its own total: 30 / 40 and 10 / 40 of the full length, so the parts
  // together fill the gauge.
  EXPECT_EQ(widths, (std::vector<float>{0.0f, 0.75f * full, 0.25f * full, 0.0f}));
  // A part worth 0 has no width, and its label is left empty instead of showing a 0.
  EXPECT_EQ(texts, (std::vector<std::string>{"", "30", "10", ""}));
  EXPECT_EQ(mana.divgauge_opponent.trArea[0]->size().x, full / 4) << "nothing spent: equal shares";
  // When the whole side is 0, each part does have a width, a quarter of the gauge, and so the
  // label shows its 0.
  EXPECT_EQ(mana.divgauge_opponent.lenValue[0]->text(), "0");
}

}  // namespace
}  // namespace historytest
