// The result's second phase in the assembled client: the point change and
// its count-up with the streak's share, the streak triggers, the gold split
// from its bonuses, the card-pack gauge's start, answers with missing or
// mistyped values, and the buttons that end the wait for OK.

#include <string>
#include <vector>

#include <msgpack.hpp>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/msgpack/MsgPackReader.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "net/MatchResultMember.h"
#include "net/tcp/TcpMapPacket.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "userdata/LocalPref.h"
#include "tools/ResultAnswers.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/match/result/ResultNumbers.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "userdata/match/MatchEndSecondAckMember.h"

namespace clienttest {
namespace {

using namespace result_answers;

// Drives the one UIMatchOver instance through its two answers. The hooks stand in for the match
// behind the screen: match_view supplies the fixture's view and confirm only counts, so a test
// needs no match that was really played.
class MatchResultShowTest : public LobbyClientTest {
 protected:
  void SetUp() override {
    LobbyClientTest::SetUp();
    EnterLobby(5);
    player.reset();
    result = UIMatchOver::instance();
    ASSERT_NE(result, nullptr);
    UIMatchOver::Hooks& h = UIMatchOver::hooks();
    // The lambda copies view at the moment it is called, so a test can edit view's fields after
    // SetUp and the next result sees the edit.
    h.match_view = [this] { return view; };
    h.confirm = [this] { ++confirmed; };
  }
  // Plays a live result. The first answer says who won and the second brings the points and
  // rewards, so they are applied in that order. The false is the replay flag; tests of replays
  // make the two calls themselves.
  void Run(const TcpMapPacket& first, const TcpMapPacket& second) {
    result->ApplyEndResult(first, false);
    result->StartShow(second);
  }
  bool Active(engine::Component* c) const { return c->gameObject()->activeSelf(); }

  UIMatchOver* result = nullptr;
  // The defaults fit a card-pack gain of 20: 50 points now, 30 before, out of 100. A test that
  // needs another league, gauge or match type overwrites single fields before it runs a result.
  UIMatchOver::MatchView view = [] {
    UIMatchOver::MatchView v;
    v.client_id = kMe;
    v.member_id = 0;
    v.league_id = 8;
    v.card_pack_point = 50;
    v.card_pack_point_max = 100;
    v.pre_card_pack_point = 30;
    return v;
  }();
  // Calls of the confirm hook. It starts at 0 in each test because the framework builds a new
  // fixture object for each one.
  int confirmed = 0;
};

TEST_F(MatchResultShowTest, ARankedWinCountsTheStreakBonusThenThePoints) {
  // The entry holds the points after the match, so the count-up starts at 1530 - 30 = 1500. Of the
  // 30 points won, 10 are the streak's share, which the change text leaves out at first.
  Run(FirstAck(1, 0),
      SecondAck({Entry({{"point", MsgPackValue(1530)}, {"point_delta", MsgPackValue(30)}, {"streak", MsgPackValue(3)},
                        {"streak_bonus_cp", MsgPackValue(10)}, {"card_pack_point_delta", MsgPackValue(20)}},
                       RewardTable(150, 0))}));
  // Waits only until the win panel appears, so the checks that follow read the state before the
  // count-up has moved anything.
  FramesUntil([&] { return result->result_win->activeSelf(); }, 600);
  // The change without the streak's share: 30 - 10 = 20. The full 30 is checked further down, once
  // the buttons are there.
  EXPECT_EQ(result->txt_add_point->text(), "+ 20");
  EXPECT_EQ(result->txt_point->text(), "1500");
  EXPECT_TRUE(Active(result->win_icon)) << "the points' icon";
  EXPECT_FALSE(Active(result->win_icon_rank));
  EXPECT_TRUE(result->pivot_wining_streak->activeSelf());
  // A streak bonus above 0 picks this trigger. The same win without a bonus sets win_rank, even
  // with a streak of 2, as the test of the triggers shows.
  EXPECT_TRUE(result->animator->IsTriggerSet(engine::NameHash("win_rank_streak")));
  EXPECT_EQ(result->txt_streak_wins->text(),
            StringManager::FormatUIString("BATTLE_RESULT_WIN_STREAK_TITLE", {"3"}));
  EXPECT_EQ(result->txt_reward_gold->text(), "150");
  EXPECT_EQ(result->txt_piece_count->text(), "30/100") << "the gauge starts before the gain";
  EXPECT_EQ(result->txt_piece_percent->text(), "+20%");
  EXPECT_TRUE(result->effect_wingauge_pivot->activeSelf());
  // The league gauge also starts from the old points: 1500 lies 100 into the 300 points between
  // 1400 and 1700, which fills a third of it.
  EXPECT_NEAR(result->gauge_league->fillAmount(), (1500.0f - 1400) / (1700 - 1400), 1e-4);
  Frames(150);
  Driver().Screenshot("result_ranked_win_counting");
  FramesUntil([&] { return result->wait_ok(); }, 900);
  EXPECT_EQ(result->txt_add_point->text(), "+ 30");
  // The point text is waited for separately, since the buttons may come while the number is still
  // counting.
  FramesUntil([&] { return result->txt_point->text() == "1530"; }, 300);
  EXPECT_EQ(result->txt_point->text(), "1530");
  ASSERT_TRUE(Active(result->btn_ok));
  Driver().Tap(*result->btn_ok->gameObject());
  Frames(2);
  EXPECT_EQ(confirmed, 1);
  // The tap ends the wait, and the back button below goes through the same confirm. Without this
  // state a second input would confirm the result twice.
  EXPECT_FALSE(result->wait_ok());
  result->OnBtnBackButton();
  EXPECT_EQ(confirmed, 1) << "the back key is inert while the buttons are hidden";
}

// The second answer's entry as the sample server settles a ranked win of
// this client's player: the screen shows the gold, the points won and the
// card-pack gain it granted.
TEST_F(MatchResultShowTest, AWinTheSampleServerSettledShowsItsGoldPointsAndCardPackGain) {
  // The entry comes from the fixture's own server instead of being written by hand, so the figures
  // expected below follow from that server's sample data and change with it.
  const std::optional<MatchEndSecondAckMember> entry = server->answers().SettleMatchEnd({9301, 1, kMe, 1, 1008});
  ASSERT_TRUE(entry.has_value());
  view.league_id = 3;
  view.card_pack_point = 2;
  view.card_pack_point_max = 10;
  view.pre_card_pack_point = 10;
  // The settled entry is placed first in the list because the view names the player as member 0.
  Run(FirstAck(1, 0), SecondAck({*entry}));
  FramesUntil([&] { return result->wait_ok(); }, 900);
  EXPECT_EQ(result->txt_reward_gold->text(), "19");
  EXPECT_TRUE(result->tr_gold_reward->activeSelf());
  EXPECT_FALSE(result->root_noti_gold_get_all->activeSelf()) << "the day's gold is not all taken";
  EXPECT_EQ(result->txt_add_point->text(), "+ 23");
  // The final total of 343 less the 23 points won gives the 320 from which the text counts up.
  FramesUntil([&] { return result->txt_point->text() == "343"; }, 300);
  EXPECT_EQ(result->txt_point->text(), "343") << "counted up from 320";
  EXPECT_EQ(result->txt_piece_percent->text(), "+2%");
  EXPECT_EQ(result->txt_streak_wins->text(), StringManager::FormatUIString("BATTLE_RESULT_WIN_STREAK_TITLE", {"1"}));
  Driver().Screenshot("result_sample_server_win");
}

TEST_F(MatchResultShowTest, StreakTriggersAndADefeatsLossInItsColour) {
  struct Case {
    // The value of mine is 1 for a win and 0 for a defeat; streak is the number of wins in a row
    // that the second answer reports.
    int32_t mine, streak;
    const char* trigger;
    const char* change;
  };
  // Streaks of 2 and 0 both expect win_rank, because none of these entries carries a streak bonus.
  // All three results run on the same screen object, so each row after the first also covers the
  // change from the result before it.
  for (const Case& c : {Case{1, 2, "win_rank", "+ 12"}, Case{1, 0, "win_rank", "+ 12"}, Case{0, 0, "lose", "-12"}}) {
    SCOPED_TRACE(c.trigger);
    const int32_t delta = c.mine == 1 ? 12 : -12;
    // The two sides get opposite values: (1, 0) for a win and (0, 1) for a defeat.
    Run(FirstAck(c.mine, 1 - c.mine),
        SecondAck({Entry({{"point", MsgPackValue(600)}, {"point_delta", MsgPackValue(delta)},
                          {"streak", MsgPackValue(c.streak)}})}));
    // Either panel ends the wait, so the same line serves the wins and the defeat.
    FramesUntil([&] { return result->result_win->activeSelf() || result->result_lose->activeSelf(); }, 600);
    EXPECT_TRUE(result->animator->IsTriggerSet(engine::NameHash(c.trigger)));
    // The texts differ in more than the sign: a gain has a space after the plus, a loss has none
    // after the minus.
    EXPECT_EQ(result->txt_add_point->text(), c.change);
    // The streak label needs a streak of at least 1 and no bonus, whereas the streak pivot checked
    // next stays hidden without a bonus.
    EXPECT_EQ(Active(result->txt_streak_wins), c.streak >= 1);
    EXPECT_FALSE(result->pivot_wining_streak->activeSelf()) << "no streak bonus";
    // Entry 0 of color_point is the colour of a win, entry 1 that of a defeat.
    EXPECT_EQ(result->txt_add_point->color(), result->color_point[c.mine == 1 ? 0 : 1]);
  }
}

TEST_F(MatchResultShowTest, AnswersWithoutTheMemberOrWithMistypedValuesShowNoPointsOrRewards) {
  // No entry at the player's index, then an entry whose values are texts.
  for (const TcpMapPacket& second :
       {SecondAck({}), SecondAck({Entry({{"point", MsgPackValue(std::string("1530"))},
                                         {"point_delta", MsgPackValue(std::string("x"))}})}),
        TcpMapPacket(16)}) {
    // The third answer is a bare packet that was not built by SecondAck, so even the list of
    // entries is absent.
    Run(FirstAck(1, 0), second);
    FramesUntil([&] { return result->wait_ok(); }, 900);
    // Repeats the condition of the wait, so a screen that got stuck on a bad answer is reported
    // here and not only through the texts below.
    EXPECT_TRUE(result->wait_ok()) << "the buttons still come";
    EXPECT_EQ(result->txt_add_point->text(), "");
    // The text "1530" is not converted to a number: a value of the wrong type counts as absent and
    // the total stays at 0.
    EXPECT_EQ(result->txt_point->text(), "0");
    EXPECT_EQ(result->gold_delta(), 0);
    EXPECT_TRUE(result->root_noti_gold_get_all->activeSelf());
  }
}

TEST(ResultNumbersTest, GoldSplitsFromItsBonusesAndTheCardPackGaugeStartsBeforeTheGain) {
  // The total already contains both bonuses: 150 - 20 - 30 leaves 100 gold and a bonus of 50. The
  // info text names each bonus with its sign and joins them with a slash.
  const ResultNumbers::Gold split = ResultNumbers::SplitGold(150, 20, 30);
  EXPECT_EQ(split.gold, 100);
  EXPECT_EQ(split.total_bonus, 50);
  EXPECT_TRUE(split.bonus_line);
  EXPECT_NE(split.bonus_info.find(" / "), std::string::npos);
  EXPECT_NE(split.bonus_info.find("+20"), std::string::npos);
  EXPECT_NE(split.bonus_info.find("+30"), std::string::npos);
  // Bonuses of 100 and 50 use up the whole 150, so the plain gold is 0. The separate bonus line
  // then goes away, while bonus_root stays on.
  const ResultNumbers::Gold all_bonus = ResultNumbers::SplitGold(150, 100, 50);
  EXPECT_EQ(all_bonus.gold, 0);
  EXPECT_FALSE(all_bonus.bonus_line);
  EXPECT_TRUE(all_bonus.bonus_root);
  EXPECT_EQ(ResultNumbers::SplitGold(80, 0, 0).bonus_info, "");

  struct Case {
    int32_t current, gain, earlier, start;
  };
  // The maximum is 100. Ending at 20 after a gain of 30 means the gauge wrapped, 90 + 30 - 100 =
  // 20, so it starts at the earlier 90. Ending at 50 after a gain of 20 starts at 30, though the
  // earlier value says 0. In the last row the start is 20, neither the difference of 0 nor the
  // earlier 40.
  for (const Case& c : {Case{20, 30, 90, 90}, Case{20, 20, 0, 0}, Case{50, 20, 0, 30}, Case{20, 20, 40, 20}}) {
    EXPECT_EQ(ResultNumbers::CardPackStart(c.current, c.gain, 100, c.earlier), c.start)
        << c.current << " " << c.gain << " " << c.earlier;
  }
  // The second argument is the streak's share and is taken off first: 30 - 10 = 20. No change
  // gives an empty text, not a zero.
  EXPECT_EQ(ResultNumbers::PointChangeText(30, 10), "+ 20");
  EXPECT_EQ(ResultNumbers::PointChangeText(-12, 0), "-12");
  EXPECT_EQ(ResultNumbers::PointChangeText(0, 0), "");
  EXPECT_EQ(ResultNumbers::N0(12000), "12,000");
  EXPECT_EQ(ResultNumbers::N0(999), "999");
}

// The bonuses split off the gold: a 3v3 result takes the bonus layout (the
// second pair of large icons, the plus), other results the plain one; the
// large and small icons take gold's pictures, rubies their own.
TEST_F(MatchResultShowTest, TheMembershipAndBestPlayerBonusesShowBesideTheGold) {
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  ASSERT_NE(icons, nullptr);
  // A missing sprite becomes an empty name, so the comparison fails with a readable message
  // instead of dereferencing null.
  const auto name = [](const Others_IconsData_Manager::Sprite& s) { return s != nullptr ? s->name : std::string(); };
  struct Case {
    int32_t type;
    bool bonus_layout;
  };
  // Type 12 is the 3v3 match and type 1 stands for the results with the plain layout. The amounts
  // are the same for both; only the objects that show them differ.
  for (const Case& c : {Case{12, true}, Case{1, false}}) {
    SCOPED_TRACE(c.type);
    view.match_type = c.type;
    // The best player's bonus is 30. Of the buff table's two rows only the one with buff_id 1
    // counts, with 20; the 5 of buff_id 2 is left out. That makes a bonus of 50 and leaves 150 -
    // 50 = 100 gold.
    Run(FirstAck(1, 0),
        SecondAck({Entry({{"mvp_bonus_gold", MsgPackValue(30)}},
                         RewardTable(150, 0, R"({"c":["buff_id","bonus_amount"],"r":[[2,5],[1,20]]})"))}));
    FramesUntil([&] { return result->wait_ok(); }, 900);
    EXPECT_EQ(result->txt_reward_gold->text(), "100");
    EXPECT_EQ(result->txt_reward_bonus->text(), "+50");
    EXPECT_TRUE(Active(result->txt_reward_bonus));
    EXPECT_EQ(result->tr_bonus_root->activeSelf(), c.bonus_layout);
    EXPECT_EQ(result->tr_reward_plus->activeSelf(), c.bonus_layout);
    EXPECT_EQ(result->tr_icon_gold_reward_add->activeSelf(), c.bonus_layout);
    EXPECT_EQ(result->tr_reward_mask_effect[1]->activeSelf(), c.bonus_layout);
    EXPECT_EQ(result->tr_reward_mask_effect[0]->activeSelf(), !c.bonus_layout);
    EXPECT_EQ(Active(result->icon_big_rewards[0]), !c.bonus_layout);
    // The large icons come in pairs: entries 0 and 1 belong to the plain layout, 2 and 3 to the
    // bonus layout.
    const size_t first = c.bonus_layout ? 2 : 0;
    EXPECT_EQ(result->icon_big_rewards[first]->sprite(), name(icons->GetPaymentIcon(10, true)));
    EXPECT_EQ(result->icon_big_rewards[first + 1]->sprite(), name(icons->GetPaymentIcon(10, true)));
    EXPECT_EQ(result->icon_reward_small->sprite(), name(icons->GetPaymentIcon(10, false)));
  }
  // No gold and 30 rubies. The match type is still 1 from the last row of the loop, so the plain
  // layout applies and entry 1 of the large icons is the one to look at.
  Run(FirstAck(1, 0), SecondAck({Entry({}, RewardTable(0, 30))}));
  FramesUntil([&] { return result->wait_ok(); }, 900);
  EXPECT_EQ(result->icon_big_rewards[1]->sprite(), "icon_shop_ruby_03");
  EXPECT_TRUE(Active(result->icon_big_rewards[1]));
  EXPECT_EQ(result->icon_reward_small->sprite(), name(icons->GetPaymentIcon(30, false)));
  EXPECT_FALSE(result->tr_reward_plus->activeSelf());
}

// The card-pack row shows through the reward panel's card block (ranked,
// casual, challenge, a tutorial defeat) or the 3v3 panel, never in other
// results, a replay or a draw.
TEST_F(MatchResultShowTest, TheCardPackRowShowsOnlyWhereTheRewardPanelBringsIt) {
  struct Case {
    int32_t type, mine;
    bool replay, row;
  };
  // The last two rows repeat the ranked type of the first, once as a replay and once as a draw, to
  // show that either one alone hides the row.
  for (const Case& c : {Case{1, 1, false, true}, Case{2, 0, false, true}, Case{3, 0, false, true}, Case{8, 1, false, true},
                        Case{12, 0, false, true}, Case{4, 1, false, false}, Case{5, 0, false, false},
                        Case{1, 1, true, false}, Case{1, -1, false, false}}) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " won " << c.mine << " replay " << c.replay);
    view.match_type = c.type;
    // A draw passes -1 for both sides. The usual 1 - mine would give 2 here, so it has its own
    // branch.
    result->ApplyEndResult(FirstAck(c.mine, c.mine == -1 ? -1 : 1 - c.mine), c.replay);
    result->StartShow(SecondAck({Entry({})}));
    FramesUntil([&] { return result->wait_ok(); }, 1200);
    // Gives the screen another 60 frames after the buttons appear, so a row that turns up late is
    // still caught where none is expected.
    Frames(60);
    EXPECT_EQ(result->tr_reward_card_pivot->activeSelf(), c.row);
  }
}

// Rubies take the reward title; in ranked, casual and challenge results the
// reward panel's card block writes the gold title over it (none in a replay).
TEST_F(MatchResultShowTest, ARubyRewardsTitleGivesWayToTheGoldTitleAtTheRewardPanel) {
  const std::string ruby = StringManager::FindUIString("BATTLE_NOTI_REWARD");
  const std::string gold = StringManager::FormatUIString("BATTLE_NOTI_REWARD_GOLD", {"0"});
  // If both titles had the same text, the checks below could not tell which one was written.
  ASSERT_NE(ruby, gold);
  struct Case {
    int32_t type;
    bool replay;
    std::string title;
  };
  // Only the first three rows end with the gold title. Type 5 keeps the ruby title even in a live
  // match, and the ranked type keeps it in a replay.
  for (const Case& c : {Case{1, false, gold}, Case{2, false, gold}, Case{8, false, gold}, Case{5, false, ruby},
                        Case{1, true, ruby}}) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " replay " << c.replay);
    view.match_type = c.type;
    result->ApplyEndResult(FirstAck(1, 0), c.replay);
    result->StartShow(SecondAck({Entry({}, RewardTable(0, 30))}));
    // The title is read twice, at the win panel and again when the buttons are there, because the
    // overwriting happens between these two points.
    FramesUntil([&] { return result->result_win->activeSelf(); }, 600);
    EXPECT_EQ(result->txt_reward_gold->text(), "30");
    EXPECT_EQ(result->txt_reward_gold_title->text(), ruby) << "before the reward panel";
    FramesUntil([&] { return result->wait_ok(); }, 900);
    EXPECT_EQ(result->txt_reward_gold_title->text(), c.title);
  }
}

}  // namespace
}  // namespace clienttest

namespace clienttest {
namespace {

using namespace result_answers;

// Adds nothing to the base fixture; it only gives the tests below a suite name of their own.
class MatchResultCountersTest : public MatchResultShowTest {};

TEST_F(MatchResultCountersTest, ARankedResultCountsItsWinsAndPlaysButAReplayWritesNothing) {
  // Starts just below the limit: three wins from 998 would make 1001, so the result shows whether
  // the counter stops at 1000. The play count goes from 3 to 6 and has no limit in reach.
  LocalPref::setIntPrivate(Const::PrefID_WinCountRankedMatch, 998);
  LocalPref::setIntPrivate(Const::PrefID_PlayCountRankedMatch, 3);
  LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, -1);
  // Plays one result through to its buttons before the next begins, so counts written at any stage
  // of the show are in place when they are read.
  const auto play = [&](int32_t mine, bool replay) {
    result->ApplyEndResult(FirstAck(mine, 1 - mine), replay);
    result->StartShow(SecondAck({Entry({{"point", MsgPackValue(600)}, {"point_delta", MsgPackValue(5)}})}));
    FramesUntil([&] { return result->wait_ok(); }, 900);
  };
  play(1, false);
  play(1, false);
  play(1, false);
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_WinCountRankedMatch, 0), 1000) << "stops at 1000";
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_PlayCountRankedMatch, 0), 6);
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_League_Group_Battle_Count, 0), -1) << "not started: stays";
  play(0, true);
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_PlayCountRankedMatch, 0), 6) << "a replay counts nothing";
}

}  // namespace
}  // namespace clienttest

namespace clienttest {
namespace {

using namespace result_answers;

// The status bar's place follows this result's replay flag, also the first
// time a replay ends after a live match.
TEST_F(MatchResultCountersTest, TheStatusBarGoesUnderTheBattleForAReplayFromItsFirstResult) {
  // Collects the argument of each call in order. Comparing the whole list also catches a missing
  // or repeated call, since each result has to place the bar exactly once.
  std::vector<bool> placed;
  UIMatchOver::hooks().place_status_bar = [&](bool under_battle) { placed.push_back(under_battle); };
  // The bar is placed while the first answer is applied, so no show has to be started here.
  result->ApplyEndResult(FirstAck(1, 0), false);
  result->ApplyEndResult(FirstAck(1, 0), true);
  result->ApplyEndResult(FirstAck(1, 0), false);
  EXPECT_EQ(placed, (std::vector<bool>{false, true, false}));
  // The lambda refers to the local vector, while the hooks belong to the class and not to this
  // test, so it is removed before the vector goes out of scope.
  UIMatchOver::hooks().place_status_bar = nullptr;
}

}  // namespace
}  // namespace clienttest

namespace clienttest {
namespace {

TEST_F(MatchResultCountersTest, ThePracticeTipsWrapAfterTheLastAndSurviveResults) {
  // The list must not be empty, because front(), back() and the modulo at the end all depend on
  // it.
  const std::vector<int32_t> tips = StringManager::GetStringGroupID(310);
  ASSERT_FALSE(tips.empty()) << "the sample strings hold practice tips";
  result->SetupLoseTooltip_SingleMode(310);
  EXPECT_EQ(result->txt_tip->text(), StringManager::FindString(310, tips.front()));
  // Each press shows the tip at the cursor; with 3 tips the fourth shows the first again.
  for (size_t i = 0; i < tips.size(); ++i) result->OnBtnNextTip(false);
  // The set-up shows the first tip without moving the cursor, so the first press shows that tip
  // again. With 3 tips the three presses show the first, second and third, and the loop ends on
  // the last.
  EXPECT_EQ(result->txt_tip->text(), StringManager::FindString(310, tips.back()));
  result->OnBtnNextTip(false);
  EXPECT_EQ(result->txt_tip->text(), StringManager::FindString(310, tips.front())) << "after the last, the first";
  // A second result in the same language keeps the list and its cursor.
  result->SetupLoseTooltip_SingleMode(310);
  // This time the set-up leaves the text empty; a tip appears only at the next press.
  EXPECT_EQ(result->txt_tip->text(), "");
  result->OnBtnNextTip(false);
  // The press after the wrap showed the first tip and moved the cursor to 1, so the second tip is
  // next. The modulo covers a list with a single tip, where 1 % 1 is 0.
  EXPECT_EQ(result->txt_tip->text(), StringManager::FindString(310, tips[1 % tips.size()]));
}

}  // namespace
}  // namespace clienttest
