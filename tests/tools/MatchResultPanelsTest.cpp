// The result's clip events and mode panels: the card-pack gauge completing
// a pack and wrapping, the league gauge's sweep with its clamp and rank-up,
// the penalty guard used, the challenge's play time, the 3v3 result greyed
// on a draw with its rematch countdown, the other team's best player
// ignored, and the comparison rows' gaps after a defeat.

#include <mutex>
#include <string>
#include <vector>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMaterial.h"
#include "engine/ui/widgets/Button.h"
#include "match/online/MatchStarter.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/Const.h"
#include "engine/rendering/Material.h"
#include "refdata/strings/StringManager.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "support/SampleMatchFixture.h"
#include "tools/LobbyFixture.h"
#include "tools/ResultAnswers.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/reward/UIWinnerCardPack_KeyItem.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/result/UIMatchOver_Replay.h"
#include "ui/screens/match/result/UIMatchOver_WaitingRoom.h"
#include "ui/screens/match/result/UIMatchOver_Tooltip_Item.h"

namespace clienttest {
namespace {

using namespace result_answers;

// These tests play the result screen on a real lobby client and look at what its clips leave on
// the widgets. The screen pulls its match data through hooks, which the fixture points at its own
// view and clock, so a test fills view first, then hands over the two server answers with Run, or
// step by step, and pumps frames until a widget shows that the wanted moment is reached. The later
// fixtures check what the screen's buttons set off, with hooks that write down their calls, and
// the key icons on their own.
class MatchResultPanelsTest : public LobbyClientTest {
 protected:
  void SetUp() override {
    LobbyClientTest::SetUp();
    EnterLobby(5);
    player.reset();
    result = UIMatchOver::instance();
    ASSERT_NE(result, nullptr);
    // The lambda reads view at each call, so a test can change it after SetUp and between two
    // shows.
    UIMatchOver::hooks().match_view = [this] { return view; };
    UIMatchOver::hooks().confirm = [] {};
    // Time for the rematch countdown comes from this member, in seconds; a test moves it forward
    // by adding to clock instead of waiting.
    result->local_clock = [this] { return clock; };
    view.client_id = kMe;
    view.league_id = 8;  // cut line 1400, the next 1700
    view.card_pack_point_max = 100;
  }
  void TearDown() override {
    // The function holds a pointer to this fixture, so it is emptied before the base TearDown and
    // before the fixture itself is gone.
    result->local_clock = nullptr;
    LobbyClientTest::TearDown();
  }
  // The first answer settles who won, the second brings the points and rewards and starts the
  // show. A test that has to set something between the two makes both calls itself.
  void Run(const TcpMapPacket& first, const TcpMapPacket& second) {
    result->ApplyEndResult(first, false);
    result->StartShow(second);
  }
  bool Active(engine::Component* c) const { return c->gameObject()->activeSelf(); }
  // Texts take the grey text material, images the bright grey; a win clears both.
  void ExpectTargetGraphicsGreyed(bool grey) const {
    // Without these two flags an empty list, or one with a single kind, would pass without
    // checking anything.
    bool saw_text = false;
    bool saw_image = false;
    for (engine::Graphic* g : result->target_graphics) {
      if (auto* text = dynamic_cast<engine::Text*>(g)) {
        saw_text = true;
        // A text with no TextMaterial counts as having an empty name: right after a win, a failure
        // when grey is expected.
        const auto* material = text->gameObject()->GetComponent<engine::TextMaterial>();
        EXPECT_EQ(material != nullptr ? material->materialName : std::string(),
                  grey ? Const::Material_GrayverodIext->shader_name() : std::string());
      } else if (auto* image = dynamic_cast<engine::Image*>(g)) {
        saw_image = true;
        EXPECT_EQ(image->materialName(), grey ? Const::Material_Grayscale_Bright->shader_name() : std::string());
      }
    }
    EXPECT_TRUE(saw_text && saw_image) << "the sample holds both kinds";
  }

  UIMatchOver* result = nullptr;
  UIMatchOver::MatchView view;
  double clock = 1000.0;
};

// The gauge counts in packs of 100 points: from 90 a gain of 30 makes 120, so one pack is
// completed and 20 points are left. The test calls the fill events itself, to stop at exact values
// on either side of 1.
TEST_F(MatchResultPanelsTest, TheCardPackGaugeCompletesAPackAtOneAndWraps) {
  view.card_pack_point = 20;  // after the gain of 30, from 90
  view.pre_card_pack_point = 90;
  Run(FirstAck(1, 0), SecondAck({Entry({{"point", MsgPackValue(1500)}, {"point_delta", MsgPackValue(10)},
                                        {"card_pack_point_delta", MsgPackValue(30)}})}));
  FramesUntil([&] { return result->result_win->activeSelf(); }, 600);
  // The show starts from the points before the gain, not from the 20 held now.
  EXPECT_EQ(result->card_pack_point(), 90);
  EXPECT_FALSE(result->reward_icon->activeSelf());
  // OK stays locked until PieceFillAmountComplete, so the player cannot leave in the middle of the
  // fill.
  EXPECT_FALSE(result->btn_ok->interactable());
  result->PieceFillAmountUpdate(0.95f);
  EXPECT_NEAR(result->gauge_piece_front->fillAmount(), 0.95f, 1e-5);
  EXPECT_FALSE(result->reward_icon->activeSelf());
  // 1.1 is past the full mark: the pack is given and the front gauge shows only the rest, 0.1.
  result->PieceFillAmountUpdate(1.1f);
  EXPECT_TRUE(result->reward_icon->activeSelf()) << "a pack completed";
  EXPECT_TRUE(result->tr_effect_card_get_reward->activeSelf());
  EXPECT_TRUE(result->animator->IsTriggerSet(engine::NameHash("card_get")));
  EXPECT_NEAR(result->gauge_piece_front->fillAmount(), 0.1f, 1e-5) << "the gauge starts again";
  result->PieceFillAmountComplete();
  // The last event does not keep the fill of the last update, 0.1; it writes 20 of 100, which is
  // 0.2.
  EXPECT_NEAR(result->gauge_piece_front->fillAmount(), 0.2f, 1e-5) << "the points held now";
  EXPECT_TRUE(result->btn_ok->interactable());
  Driver().Screenshot("result_card_pack_completed");
}

TEST_F(MatchResultPanelsTest, ATapOnTheCardPackGaugeTogglesItsTooltipAndATapElsewhereHidesIt) {
  Run(FirstAck(1, 0), SecondAck({Entry({{"point", MsgPackValue(1500)}, {"point_delta", MsgPackValue(10)}})}));
  // The taps wait for wait_ok, when the show is through and the screen is waiting for the player.
  FramesUntil([&] { return result->wait_ok(); }, 900);
  // The count is a baseline: thirty idle frames must not raise it, and the first tap must.
  const int casts = result->raycast_count();
  Frames(30);
  EXPECT_EQ(result->raycast_count(), casts) << "no touch, no ray-cast";
  Driver().Tap(*result->pick_check_object);
  Frames(2);
  EXPECT_TRUE(result->tr_tooltip->activeSelf());
  EXPECT_GT(result->raycast_count(), casts);
  Driver().Tap(*result->pick_check_object);
  Frames(2);
  EXPECT_FALSE(result->tr_tooltip->activeSelf()) << "a second tap toggles it off";
  // The tooltip is opened once more, so that the next tap has something to hide.
  Driver().Tap(*result->pick_check_object);
  Frames(2);
  Driver().Tap(*result->txt_match_result_win->gameObject());
  Frames(2);
  EXPECT_FALSE(result->tr_tooltip->activeSelf()) << "a tap elsewhere hides it";
}

// The league runs from 1400 to 1700, a span of 300. With 1610 points after a gain of 30 the gauge
// goes from 180/300 = 0.6 to 210/300 = 0.7. With 1730 after 40 it goes from 290/300 to 330/300 =
// 1.1, which is past the next cut line and so a rank-up.
TEST_F(MatchResultPanelsTest, TheLeagueGaugeSweepsClampsAndShowsTheRankUp) {
  struct Case {
    int32_t points, delta;
    // The target is kept unclamped; the checks below clamp it to 1 themselves.
    float target;
    bool rank_up;
  };
  // The case without a rank-up comes first, so its check cannot meet an effect left on by the
  // other one.
  for (const Case& c : {Case{1610, 30, 0.7f, false}, Case{1730, 40, 1.1f, true}}) {
    SCOPED_TRACE(c.points);
    Run(FirstAck(1, 0), SecondAck({Entry({{"point", MsgPackValue(c.points)}, {"point_delta", MsgPackValue(c.delta)}})}));
    FramesUntil([&] { return result->result_win->activeSelf(); }, 600);
    EXPECT_NEAR(result->gauge_league->fillAmount(), (c.points - c.delta - 1400) / 300.0f, 1e-4) << "the start";
    // This decoration appears at the end of the sweep; before that the fill is still on its way.
    FramesUntil([&] { return result->gauge_effect_deco1->activeSelf(); }, 600);
    // The fill shows at most full; the bright bar stops at the clamp.
    EXPECT_NEAR(result->gauge_league->fillAmount(), std::min(1.0f, c.target), 1e-4);
    // The bright bar is sized in layout units and not by a fill amount, so the expected fill is
    // multiplied by the gauge's width.
    const float width = result->gauge_league->GetComponent<engine::RectTransform>()->size().x;
    EXPECT_NEAR(result->gauge_league_bright->size().x, std::min(1.0f, c.target) * width, 0.5f);
    EXPECT_EQ(result->rankup_effect->activeSelf(), c.rank_up);
  }
}

// penalty_guard in the view is the count left after the match. The text therefore starts one
// higher and drops: 2 to 1 in the first case, 1 to 0 in the second, where the zero effect replaces
// the normal one and the icon takes a material.
TEST_F(MatchResultPanelsTest, APenaltyGuardUsedCountsDownAndTheLastGreys) {
  struct Case {
    int32_t now;
    bool zero;
  };
  for (const Case& c : {Case{1, false}, Case{0, true}}) {
    SCOPED_TRACE(c.now);
    view.penalty_guard = c.now;
    Run(FirstAck(0, 1), SecondAck({Entry({{"point", MsgPackValue(900)}, {"point_delta", MsgPackValue(0)},
                                          {"penalty_guard_cp", MsgPackValue(1)}})}));
    // The trigger may still be set from the round before; clearing it makes the check below speak
    // for this round alone.
    result->animator_rank_up->ResetTrigger(engine::NameHash("penalty_guard"));
    FramesUntil([&] { return result->tr_penalty_guard->activeSelf(); }, 900);
    EXPECT_TRUE(result->animator_rank_up->IsTriggerSet(engine::NameHash("penalty_guard")));
    EXPECT_EQ(result->txt_penalty_guard_count->text(), std::to_string(c.now + 1)) << "the count before";
    FramesUntil([&] { return result->txt_penalty_guard_count->text() == std::to_string(c.now); }, 300);
    EXPECT_EQ(result->tr_effect_counting->activeSelf(), !c.zero);
    EXPECT_EQ(result->tr_effect_counting_zero->activeSelf(), c.zero);
    EXPECT_EQ(result->icon_penalty_guard->materialName().empty(), !c.zero);
  }
}

TEST_F(MatchResultPanelsTest, TheChallengePanelWritesThePlayTime) {
  // Play time is given in frames, ten to the second: 1234 frames are 123.4 seconds, or 2 minutes
  // and 3.4 seconds. Seconds are padded to two digits, minutes are not.
  EXPECT_EQ(UIMatchOver::PlayTimeText(1234), "2:03.4");
  EXPECT_EQ(UIMatchOver::PlayTimeText(0), "0:00.0");
  view.match_type = 8;
  view.match_all_frame = 1234;
  view.challenge_score = UIMatchOver::MatchView::ChallengeScore{0, 1234, 3};
  view.challenge_deck_icons = {"card_a", "card_b"};
  view.challenge_hero_icon = "hero_x";
  // The answer is the one for a defeat on purpose, since is_win below must be true all the same.
  Run(FirstAck(0, 1), SecondAck({Entry({})}));
  FramesUntil([&] { return result->tr_challenge_result->activeSelf(); }, 900);
  EXPECT_EQ(result->txt_challenge_playtime->text(), "2:03.4");
  EXPECT_TRUE(result->tr_new_record_effect->activeSelf());
  EXPECT_EQ(result->txt_challenge_current->text(), StringManager::FindUIString("MODE_CHALLENGE_TIME_FINAL"));
  EXPECT_TRUE(result->is_win()) << "a challenge counts as won";
  // The deck fills the icons from the front and the hero takes the last one, so the size is
  // checked before any index is used.
  ASSERT_GE(result->icons_challenge_actor.size(), 2u);
  EXPECT_EQ(result->icons_challenge_actor[0]->sprite(), "card_a");
  EXPECT_EQ(result->icons_challenge_actor[1]->sprite(), "card_b");
  EXPECT_EQ(result->icons_challenge_actor.back()->sprite(), "hero_x") << "the hero on the last";
  Driver().Screenshot("result_challenge_panel");
}

TEST_F(MatchResultPanelsTest, AThreeVersusThreeDrawGreysAndTheRematchCountsDown) {
  view.match_type = 12;
  view.player_team_type = 1;
  // The intro saw the player in team 1 with two mates.
  std::vector<MatchStartMember> members;
  for (int i = 0; i < 6; ++i) {
    // Teams alternate by index, so team 1 is members 1, 3 and 5, with the player at 1. That is why
    // the waiting room is expected to list member1, member3 and member5.
    members.push_back(testing_support::Member(i, i == 1 ? kMe : 8000 + i, i % 2, 1001));
  }
  // The intro's hooks are shared by the process, so they are saved, emptied for this one Show and
  // put back right after it.
  UIMatchStart::Hooks saved = UIMatchStart::hooks();
  UIMatchStart::hooks() = {};
  UIMatchStart::hooks().match_type = [] { return 12; };
  UIMatchStart::hooks().own_client_id = [] { return kMe; };
  UIMatchStart::instance()->Show(testing_support::StartRecord(members));
  UIMatchStart::instance()->gameObject()->SetActive(false);
  UIMatchStart::hooks() = saved;
  result->ApplyEndResult(FirstAck(-1, -1), false);
  // The rematch data arrives between the two answers, so Run cannot be used here. The last
  // argument is the time left in milliseconds: 15000 gives the 15 seconds shown below.
  result->SetRematch(std::string("R-77"), 5000, 15000);
  result->SetMvp(0, 2, 7002);  // the other team's: ignored
  result->StartShow(SecondAck({Entry({})}));
  FramesUntil([&] { return result->result_3v3->activeSelf(); }, 900);
  EXPECT_EQ(result->txt_result_3v3->text(), StringManager::FindUIString("BATTLE_RESULT_DRAW"));
  ExpectTargetGraphicsGreyed(true);
  // A draw has no clip of its own in 3v3; it plays the one for a defeat.
  EXPECT_TRUE(result->animator->IsTriggerSet(engine::NameHash("lose_3v3")));
  ASSERT_EQ(result->waiting_room->users_item.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(result->waiting_room->users_item[i]->txt_user_name->text(), "member" + std::to_string(2 * i + 1));
  }
  const auto remain = [](int seconds) {
    return StringManager::Format(StringManager::FindUIString("BATTLE_REPLAY_REMAIN_TIME") + ": {0}", {std::to_string(seconds)});
  };
  EXPECT_EQ(result->txt_rematch_reamin_time->text(), remain(15));
  EXPECT_TRUE(result->txt_btn_rematch->gameObject()->activeSelf());
  EXPECT_TRUE(result->tr_rematch_parent->activeSelf());
  EXPECT_TRUE(result->btn_rematch->interactable());
  Driver().Screenshot("result_3v3_rematch_countdown");
  // 15 less 3.2 leaves 11.8 seconds, and the text rounds down to 11.
  clock += 3.2;
  FramesUntil([&] { return result->txt_rematch_reamin_time->text() == remain(11); }, 200);
  EXPECT_EQ(result->txt_rematch_reamin_time->text(), remain(11));
  // Now 15.2 seconds have passed in all, just beyond the 15 allowed, so the room counts as gone.
  clock += 12;
  Frames(2);
  EXPECT_FALSE(result->is_alive_rematch_room());
  EXPECT_FALSE(result->btn_rematch->interactable()) << "the deadline passed";

  // A deadline already passed greys at once.
  result->SetRematch(std::nullopt, std::nullopt, -30);
  EXPECT_FALSE(result->btn_rematch->interactable());
  EXPECT_FALSE(result->is_alive_rematch_room());

  // Joining sends the code once.
  std::vector<std::string> joined;
  // The hook holds a reference to the local list, so it has to be emptied again before the test
  // returns.
  UIMatchOver::hooks().enter_rematch_room = [&](const std::string& code, int64_t) { joined.push_back(code); };
  // A new time left opens the button again. The missing code leaves the earlier one in place,
  // which is why R-77 is still what gets sent.
  result->SetRematch(std::nullopt, std::nullopt, 10000);
  Driver().Tap(*result->btn_rematch->gameObject());
  Frames(2);
  // The second tap must add nothing: the list is expected to hold a single code.
  Driver().Tap(*result->btn_rematch->gameObject());
  Frames(2);
  EXPECT_EQ(joined, std::vector<std::string>{"R-77"});
  EXPECT_TRUE(result->tr_rematch_check->activeSelf());
  UIMatchOver::hooks().enter_rematch_room = nullptr;
}

// Both shows run on the same screen object, so a win has to take off the materials that the defeat
// put on the graphics.
TEST_F(MatchResultPanelsTest, AThreeVersusThreeWinClearsTheGreyOfAnEarlierDefeat) {
  view.match_type = 12;
  view.player_team_type = 0;
  result->ApplyEndResult(FirstAck(0, 1), false);
  result->StartShow(SecondAck({Entry({})}));
  FramesUntil([&] { return result->result_3v3->activeSelf(); }, 900);
  ExpectTargetGraphicsGreyed(true);
  EXPECT_EQ(result->txt_result_3v3->text(), StringManager::FindUIString("BATTLE_RESULT_DEFEAT"));
  result->ApplyEndResult(FirstAck(1, 0), false);
  result->StartShow(SecondAck({Entry({})}));
  // The panel may still be active from the first show, so the wait is for the new text instead.
  FramesUntil([&] { return result->txt_result_3v3->text() == StringManager::FindUIString("BATTLE_RESULT_VICTORY"); }, 900);
  EXPECT_EQ(result->txt_result_3v3->text(), StringManager::FindUIString("BATTLE_RESULT_VICTORY"));
  ExpectTargetGraphicsGreyed(false);
}

// The gap is the first value less the second, and equal values give a dash. Sign and colour are
// separate: +1 in the second row has colour 0, while +1m in the fourth has colour 1.
TEST_F(MatchResultPanelsTest, ADefeatComparesBothSidesRowByRow) {
  view.comparison = {{30, 30}, {2, 1}, {5, 15}, {300, 240}, {0, 300}};
  // The time rows also come in frames: 3000 against 2400 is 600 frames, which is 60 seconds and
  // reads +1m. The last row, 0 against 3000, reads +5m, with a plus although the first side is the
  // smaller.
  view.comparison_frames = {{0, 0}, {0, 0}, {0, 0}, {3000, 2400}, {0, 3000}};
  Run(FirstAck(0, 1), SecondAck({Entry({{"point", MsgPackValue(900)}, {"point_delta", MsgPackValue(-10)}})}));
  FramesUntil([&] { return result->btn_ok->interactable(); }, 1200);
  EXPECT_TRUE(result->animator_lose_tooltip->IsTriggerSet(engine::NameHash("valuemove")))
      << "a defeat's gauge moves the comparison's values";
  // A defeat earns no reward: every empty icon shows and both key roots stay hidden.
  for (engine::GameObject* icon : result->tr_reward_empty_icon) EXPECT_TRUE(icon->activeSelf());
  EXPECT_FALSE(result->tr_get_key_root->activeSelf());
  EXPECT_FALSE(result->tr_empty_key_root->activeSelf());
  // The loop below indexes five rows, so a shorter list has to stop the test here.
  ASSERT_EQ(result->arr_tooltip_info.size(), 5u);
  struct Row {
    const char* gap;
    size_t colour;
  };
  const Row rows[] = {{"-", 0}, {"+1", 0}, {"-10", 1}, {"+1m", 1}, {"+5m", 1}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(result->arr_tooltip_info[i]->txt_gap_value->text(), rows[i].gap);
    EXPECT_EQ(result->arr_tooltip_info[i]->txt_gap_value->color(), result->clr_gap_value[rows[i].colour]);
  }
  FramesUntil([&] { return result->wait_ok(); }, 900);
  Driver().Screenshot("result_defeat_comparison");
}

}  // namespace
}  // namespace clienttest

namespace clienttest {
namespace {

using namespace result_answers;

// The tutorial's retry and its start's answers, and the replay button.
class MatchResultRetryTest : public LobbyClientTest {
 protected:
  void SetUp() override {
    LobbyClientTest::SetUp();
    // The answer is made on the server's thread, hence the lock. A request with no match_type, or
    // one that is not an int32, is noted as -1 and not dropped, so it still shows up in the
    // comparison.
    server->answers().SetOverride(MessageID::Match_Request, [this](const MsgPackMessage& m) {
      const MsgPackValue* type = m.get("match_type");
      std::lock_guard<std::mutex> lock(requested_mutex);
      requested.push_back(type != nullptr && type->Get<int32_t>() != nullptr ? *type->Get<int32_t>() : -1);
      return ReplyJson::Pack(nlohmann::ordered_json{{"result", 0}});
    });
    EnterLobby(5);
    player.reset();
    result = UIMatchOver::instance();
    UIMatchOver::hooks().match_view = [this] { return view; };
    UIMatchOver::hooks().opponent_is_ai = [this] { return opponent_ai; };
    // Both hooks write to the same list, which keeps the order in which the screen called them.
    UIMatchOver::hooks().disconnect = [this] { calls.push_back("disconnect"); };
    UIMatchOver::hooks().clear_match = [this] { calls.push_back("clear"); };
  }
  UIMatchOver* result = nullptr;
  UIMatchOver::MatchView view;
  bool opponent_ai = false;
  // The match types asked for, filled on the server's thread.
  std::vector<int32_t> Requested() {
    std::lock_guard<std::mutex> lock(requested_mutex);
    return requested;
  }
  std::mutex requested_mutex;
  std::vector<int32_t> requested;
  std::vector<std::string> calls;
};

// Each condition is first tried alone, the tutorial without the computer and the computer without
// the tutorial, and neither may do anything. Only both together start a match.
TEST_F(MatchResultRetryTest, TheRetryStartsOnlyAgainstTheComputerInTheTutorial) {
  view.tutorial_running = true;
  result->OnBtnRematch();
  view.tutorial_running = false;
  opponent_ai = true;
  result->OnBtnRematch();
  // A request would take some frames to reach the server, so the empty list is meaningful only
  // after a wait.
  Frames(30);
  EXPECT_TRUE(Requested().empty());
  EXPECT_TRUE(calls.empty());

  view.tutorial_running = true;
  result->OnBtnRematch();
  // The old connection and match are dropped within the button call itself, in this order; the new
  // request follows some frames later.
  EXPECT_EQ(calls, (std::vector<std::string>{"disconnect", "clear"}));
  FramesUntil([&] { return !Requested().empty(); }, 600, true);
  EXPECT_EQ(Requested(), std::vector<int32_t>{3}) << "a tutorial match is asked for";
}

TEST_F(MatchResultRetryTest, AStartThatFailsShowsItsTextButACancelShowsNothing) {
  struct Case {
    int32_t code;
    std::string text;  // empty: no popup
  };
  // The two cancels come from the player's side and stay silent. Code 9 has no text of its own and
  // gets the general one, with the starter's step and the code filled in; the step is read here,
  // before any callback runs.
  const Case cases[] = {
      {NetConst::ErrorCode::MATCH_USER_CANCEL, ""},
      {NetConst::ErrorCode::MATCH_USER_CANCEL_BY_APP_PAUSE, ""},
      {NetConst::ErrorCode::MATCH_NOT_STARTED, StringManager::FindUIString("ERROR_MATCH_NOT_STARTED")},
      {NetConst::ErrorCode::MATCH_ENTER_TIMEOUT, StringManager::FormatUIString("ERROR_MATCH_CANCELLED_ENTER_TIMEOUT", {"107"})},
      {9, StringManager::FormatUIString("ERROR_MATCH_DESC",
                                        {std::to_string(MatchStarter::instance()->step()), "9"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    result->MatchStarterCallback(c.code);
    Frames(2);
    if (c.text.empty()) {
      EXPECT_EQ(TopPopup(), nullptr);
      continue;
    }
    ASSERT_NE(TopPopup(), nullptr);
    EXPECT_EQ(PopupText(), c.text);
    TapPopupButton("OK");
    // The popup must be gone before the next round, or TopPopup would find the old one.
    FramesUntil([&] { return TopPopup() == nullptr; }, 200);
  }
}

// The button call disconnects first and asks for the log second, then shows a passage screen. When
// that has closed itself, the result is hidden, the replay has been prepared once and the intro
// holds the same log object.
TEST_F(MatchResultRetryTest, TheReplayButtonLetsTheServerGoThenOpensTheReplaysIntro) {
  auto log = std::make_shared<UserMatchLog4>();
  log->match_type = 2;
  UIMatchOver::hooks().last_match_log = [&] {
    calls.push_back("log");
    return log;
  };
  std::vector<std::shared_ptr<UserMatchLog4>> prepared;
  UIMatchOver_Replay::prepare_replay() = [&](const std::shared_ptr<UserMatchLog4>& l) { prepared.push_back(l); };
  result->ApplyEndResult(FirstAck(0, 1), false);
  result->OnBtnReplay();
  EXPECT_EQ(calls, (std::vector<std::string>{"disconnect", "log"}));
  UIMatchOver_Replay* passage = UIMatchOver_Replay::instance();
  ASSERT_NE(passage, nullptr);
  EXPECT_TRUE(passage->gameObject()->activeSelf());
  FramesUntil([&] { return !passage->gameObject()->activeSelf(); }, 600);
  EXPECT_FALSE(result->gameObject()->activeSelf());
  ASSERT_EQ(prepared.size(), 1u);
  EXPECT_EQ(prepared[0], log);
  UIMatchStart* intro = UIMatchStart::instance();
  EXPECT_TRUE(intro->is_replay());
  EXPECT_TRUE(intro->is_direct_replay());
  EXPECT_EQ(intro->match_log(), log);
  // The function refers to the local list prepared, so it must not outlive this test.
  UIMatchOver_Replay::prepare_replay() = nullptr;
}

}  // namespace
}  // namespace clienttest

namespace clienttest {
namespace {

// The icons are built by hand here, each with just an image, so their states can be checked
// without any screen around them.
class KeyIconTest : public LobbyClientTest {};

TEST_F(KeyIconTest, KeysHeldAreFullTheNextChargesAndTheRestHide) {
  EnterLobby(2);
  std::vector<UIWinnerCardPack_KeyItem*> icons;
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* o = WidgetSamples::Rect("Key" + std::to_string(i), nullptr, {0, 0}, {60, 60});
    auto* icon = o->AddComponent<UIWinnerCardPack_KeyItem>();
    icon->icon_key = WidgetSamples::Panel("Icon", o, {0, 0}, {60, 60}, {1, 1, 1, 1});
    icon->Setup(i);
    icons.push_back(icon);
  }
  struct Case {
    int64_t keys;
    std::vector<int> states;  // 0 hidden, 1 full, 2 charging
  };
  // A slot below the key count is full, the slot equal to it charges and those above hide. With 3
  // keys slots 0 to 2 are full, 3 charges, 4 and 5 hide. The second case uses the same icons, so
  // slot 0 also has to go back from full to charging.
  for (const Case& c : {Case{3, {1, 1, 1, 2, 0, 0}}, Case{0, {2, 0, 0, 0, 0, 0}}}) {
    for (size_t i = 0; i < icons.size(); ++i) {
      SCOPED_TRACE(testing::Message() << c.keys << " keys, icon " << i);
      // The fill is set before the refresh: a full key overwrites it with 1, a charging one keeps
      // the 0.4.
      icons[i]->SetKeyFillAmount(0.4f);
      icons[i]->RefreshState(c.keys);
      const engine::Image* image = icons[i]->icon_key;
      // Full and charging icons are both active, so the progress colour is what tells them apart.
      const int state = !image->gameObject()->activeSelf() ? 0 : image->color() == icons[i]->clr_progress_key ? 2 : 1;
      EXPECT_EQ(state, c.states[i]);
      if (state == 1) {
        EXPECT_EQ(image->fillAmount(), 1.0f);
      }
      if (state == 2) {
        EXPECT_NEAR(image->fillAmount(), 0.4f, 1e-6) << "the caller's fill stays";
      }
    }
  }
  icons[0]->PlayGetKeyEffect(true);  // no effect of its own: nothing happens
  EXPECT_EQ(icons[0]->slot_index(), 0);
}

}  // namespace
}  // namespace clienttest
