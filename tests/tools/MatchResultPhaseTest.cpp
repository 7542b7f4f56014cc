// The result screen's first phase in the assembled client: the outcome of
// the first end answer for the local player, the draw notes by the end
// reason, the zoom onto the right town hall, the surrender speech, the wait
// for the second answer before OK; and the comparison rows' counting and
// time texts.

#include <optional>
#include <string>
#include <vector>

#include "engine/app/DeviceState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/MatchResultMember.h"
#include "net/tcp/TcpMapPacket.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstMatch.h"
#include "tools/LobbyFixture.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/result/UIMatchOver_Tooltip_Item.h"

namespace clienttest {
namespace {

// SetUp feeds this id to the screen as view.client_id, so a member row carrying it is the local
// player's own and a list without it is a match the player is missing from.
constexpr int32_t kMe = 7001;
constexpr int32_t kThem = 7002;

// Builds the first end answer. Each member pairs a client id with an outcome, where 1 is a win, 0
// a defeat and -1 a draw; {{kMe, 0}, {kThem, 1}} is therefore a lost match.
TcpMapPacket FirstAck(std::vector<MatchResultMember> members, int32_t reason) {
  TcpMapPacket ack(15);
  ack.put("result", 1);
  ack.put("result_members", members);
  ack.put("end_reason", reason);
  return ack;
}

class MatchResultPhaseTest : public LobbyClientTest {
 protected:
  // The lambdas read and write this fixture's members, so a test steers the screen by editing view
  // before it applies a result and reads back what the screen asked for.
  void SetUp() override {
    LobbyClientTest::SetUp();
    EnterLobby(5);
    player.reset();
    result = UIMatchOver::instance();
    // A fatal failure here makes gtest skip the test body, so the tests use result without a check
    // of their own.
    ASSERT_NE(result, nullptr);
    UIMatchOver::Hooks& h = UIMatchOver::hooks();
    h.match_view = [this] { return view; };
    h.zoom_to_town_hall = [this](int32_t team) { zoomed = team; };
    h.surrender_speech = [this](bool player_won) { speech = player_won; };
    h.confirm = [this] { ++confirmed; };
  }
  // The phase to its end (with its waits).
  void Apply(const TcpMapPacket& ack) {
    // Both records are emptied first, so a value found after Apply came from this very result and
    // an empty one means that its hook was not called.
    zoomed.reset();
    speech.reset();
    // The second argument is the replay flag; these tests run live matches.
    result->ApplyEndResult(ack, false);
    FramesUntil([&] { return result->end_match_process_first(); }, 300);
  }
  bool Active(engine::GameObject* o) const { return o->activeSelf(); }

  UIMatchOver* result = nullptr;
  // Filled by a lambda that runs at construction, before SetUp: only client_id is set and the
  // other fields keep the view's own defaults until a test changes them.
  UIMatchOver::MatchView view = [] {
    UIMatchOver::MatchView v;
    v.client_id = kMe;
    return v;
  }();
  // Optional because team 0 is a real target: an empty value says that no zoom was asked for.
  // speech below needs the same distinction between false and no call.
  std::optional<int32_t> zoomed;
  std::optional<bool> speech;
  int confirmed = 0;
};

TEST_F(MatchResultPhaseTest, DefeatAndVictoryZoomOntoTheFallenHallAndOkWaitsForTheSecondAnswer) {
  Apply(FirstAck({{kMe, 0}, {kThem, 1}}, GameConst::MatchEndReason::TownHallDestroyed));
  EXPECT_FALSE(result->is_win());
  EXPECT_EQ(result->match_result->text(), "Defeat!");
  EXPECT_EQ(zoomed, 0) << "the player's own hall fell";
  EXPECT_TRUE(Active(result->tr_replay_desc));
  EXPECT_TRUE(Active(result->background_wait_net_msg)) << "no second answer yet";
  EXPECT_FALSE(Active(result->btn_ok->gameObject()));
  Driver().Screenshot("result_defeat_after_zoom");
  // The packet carries no fields, as its arrival alone has to replace the waiting notice with the
  // way to OK.
  result->StartShow(TcpMapPacket(16));
  Frames(2);
  EXPECT_FALSE(Active(result->background_wait_net_msg));
  // OK has to be both waited for and interactable before the tap, so the loop watches the two
  // together.
  FramesUntil([&] { return result->wait_ok() && result->btn_ok->interactable(); }, 1200);
  ASSERT_TRUE(Active(result->btn_ok->gameObject()));
  Driver().Tap(*result->btn_ok->gameObject());
  Frames(2);
  EXPECT_EQ(confirmed, 1);

  // The second answer may come first.
  result->StartShow(TcpMapPacket(16));
  // Rows are swapped here: the loser stands first in the list, yet the zoom goes to 1. The hook's
  // team is thus not the loser's place in the list; 0 was the player's own hall in the defeat
  // above.
  Apply(FirstAck({{kThem, 0}, {kMe, 1}}, GameConst::MatchEndReason::TownHallDestroyed));
  EXPECT_TRUE(result->is_win());
  EXPECT_TRUE(Active(result->tr_win));
  EXPECT_EQ(result->txt_match_result_win->text(), "Victory");
  EXPECT_EQ(zoomed, 1);
  EXPECT_FALSE(Active(result->tr_replay_desc));
  EXPECT_FALSE(Active(result->btn_ok->gameObject())) << "a new result waits for its own second answer";
}

// The battle kept the device awake; the second answer lets it sleep again.
TEST_F(MatchResultPhaseTest, TheSecondAnswerGivesTheScreenSleepBackToTheSystem) {
  // Set by hand because no battle runs in this test. The first answer must leave it alone, and
  // StartShow must change it at once, before another frame passes.
  engine::DeviceState::SetSleepTimeout(engine::DeviceState::kNeverSleep);
  Apply(FirstAck({{kMe, 1}, {kThem, 0}}, GameConst::MatchEndReason::TownHallDestroyed));
  EXPECT_EQ(engine::DeviceState::sleepTimeout(), engine::DeviceState::kNeverSleep);
  result->StartShow(TcpMapPacket(16));
  EXPECT_EQ(engine::DeviceState::sleepTimeout(), engine::DeviceState::kSystemSetting);
}

// The match's end sounds at once; a time-out adds the system's end call.
TEST_F(MatchResultPhaseTest, TheFirstPhasePlaysTheMatchOverSound) {
  std::vector<int32_t> sounds;
  // The replacement hook writes into a local vector by reference, so the former one is kept and
  // put back before that vector goes out of scope.
  const auto before = UIMatchOver::hooks().play_sound;
  UIMatchOver::hooks().play_sound = [&](int32_t id) { sounds.push_back(id); };
  // ApplyEndResult is called directly, not through Apply, so no frame passes before the check and
  // the sound must come from the call itself.
  result->ApplyEndResult(FirstAck({{kMe, 1}, {kThem, 0}}, GameConst::MatchEndReason::TownHallDestroyed), false);
  EXPECT_EQ(sounds, std::vector<int32_t>{Const::UISound_Battle_MatchOver});
  sounds.clear();
  result->ApplyEndResult(FirstAck({{kMe, -1}, {kThem, -1}}, GameConst::MatchEndReason::Timeout), false);
  // The vectors compare in order: the match-over sound comes first, the system's end call second.
  EXPECT_EQ(sounds, (std::vector<int32_t>{Const::UISound_Battle_MatchOver, Const::UISound_Ingame_System_End}));
  // The phase runs out while the recording hook is still in place; only then does the former hook
  // return.
  FramesUntil([&] { return result->end_match_process_first(); }, 300);
  UIMatchOver::hooks().play_sound = before;
}

// A result left waiting for its second answer hands the next result no
// waiting notice and no grey backdrop over the battle's last moment.
TEST_F(MatchResultPhaseTest, ANewResultStartsWithoutTheLastOnesNoticeAndBackdrop) {
  Apply(FirstAck({{kMe, 0}, {kThem, 1}}, GameConst::MatchEndReason::TownHallDestroyed));
  ASSERT_TRUE(Active(result->background_wait_net_msg));
  ASSERT_TRUE(Active(result->background_image->gameObject()));
  // Again without Apply: the notice and the backdrop must be gone before the first frame of the
  // new result, and Apply would have run the phase that brings both back.
  result->ApplyEndResult(FirstAck({{kMe, 1}, {kThem, 0}}, GameConst::MatchEndReason::TownHallDestroyed), false);
  EXPECT_FALSE(Active(result->background_wait_net_msg));
  EXPECT_FALSE(Active(result->background_image->gameObject()));
  FramesUntil([&] { return result->end_match_process_first(); }, 300);
  EXPECT_TRUE(Active(result->background_image->gameObject())) << "the phase greys the battle again";
  EXPECT_TRUE(Active(result->background_wait_net_msg));
}

// The cases share one screen, so each also proves that the note of the case before it is put away.
// A time-out shows txt_time_out, the other two reasons txt_draw_result, and never both.
TEST_F(MatchResultPhaseTest, ADrawShowsTheNoteOfItsReasonWithoutAZoom) {
  struct Case {
    int32_t reason;
    bool time_out;
    bool judged;
  };
  for (const Case& c : {Case{GameConst::MatchEndReason::Timeout, true, false},
                        Case{GameConst::MatchEndReason::ResultMisatch, false, true},
                        Case{GameConst::MatchEndReason::ServerError, false, true}}) {
    SCOPED_TRACE(c.reason);
    Apply(FirstAck({{kMe, -1}, {kThem, -1}}, c.reason));
    EXPECT_EQ(result->match_result->text(), "Draw!");
    EXPECT_TRUE(Active(result->tr_draw_result));
    EXPECT_EQ(Active(result->txt_time_out->gameObject()), c.time_out);
    EXPECT_EQ(Active(result->txt_draw_result->gameObject()), c.judged);
    EXPECT_FALSE(Active(result->point_root));
    EXPECT_FALSE(zoomed.has_value());
  }
}

TEST_F(MatchResultPhaseTest, AMissingPlayerIsNoWinNoDrawAndNoZoomAndAChallengeAlwaysWins) {
  // Only the opponent is listed, with a win. The screen must not read that as the player's defeat:
  // the outcome text stays empty and no hall is zoomed onto.
  Apply(FirstAck({{kThem, 1}}, GameConst::MatchEndReason::TownHallDestroyed));
  EXPECT_FALSE(result->is_win());
  EXPECT_EQ(result->match_result->text(), "");
  EXPECT_FALSE(Active(result->tr_draw_result));
  EXPECT_FALSE(zoomed.has_value());
  EXPECT_TRUE(result->end_match_process_first()) << "the rest of the phase still runs";

  // Match type 8 is the challenge. The player's row says 0, a defeat in other types, and still
  // counts as a win here.
  view.match_type = 8;
  Apply(FirstAck({{kMe, 0}, {kThem, 1}}, GameConst::MatchEndReason::TownHallDestroyed));
  EXPECT_TRUE(result->is_win());
}

// The flag tells who won: true when the opponent gave up, false when the player did. The last two
// cases repeat the winning answer, so only the match type or the tutorial flag can silence the
// speech.
TEST_F(MatchResultPhaseTest, ASurrenderShowsTheWinnersSpeechOutsideTheTutorialAndThePracticeModes) {
  Apply(FirstAck({{kMe, 1}, {kThem, 0}}, GameConst::MatchEndReason::Surrender));
  EXPECT_EQ(speech, true);
  Apply(FirstAck({{kMe, 0}, {kThem, 1}}, GameConst::MatchEndReason::Surrender));
  EXPECT_EQ(speech, false);
  view.match_type = 9;
  Apply(FirstAck({{kMe, 1}, {kThem, 0}}, GameConst::MatchEndReason::Surrender));
  EXPECT_FALSE(speech.has_value());
  // Back to an ordinary type, so that the tutorial flag alone is tested.
  view.match_type = 1;
  view.tutorial_running = true;
  Apply(FirstAck({{kMe, 1}, {kThem, 0}}, GameConst::MatchEndReason::Surrender));
  EXPECT_FALSE(speech.has_value());
}

TEST(ComparisonTimeTextTest, SecondsMinutesAndTheirSigns) {
  struct Case {
    int32_t seconds;
    const char* text;
  };
  // Zero is a dash and a part that is zero is left out: 60 gives "1m", not "1m0s". 125 is 2 * 60 +
  // 5, hence "2m5s". A negative time carries one sign in front: -65 gives "-1m5s".
  for (const Case& c : {Case{0, "-"}, Case{45, "45s"}, Case{59, "59s"}, Case{60, "1m"}, Case{61, "1m1s"},
                        Case{125, "2m5s"}, Case{-30, "-30s"}, Case{-65, "-1m5s"}}) {
    EXPECT_EQ(UIMatchOver_Tooltip_Item::MakeInfo_TierUpString(c.seconds), c.text) << c.seconds;
  }
}

class ComparisonRowTest : public MatchResultPhaseTest {
 protected:
  // Builds a comparison row by hand under the result's object, with the widgets Setup and
  // MoveValue write to. The parent is switched on last, once the row's fields are filled.
  UIMatchOver_Tooltip_Item* Row() {
    engine::GameObject* o = WidgetSamples::Rect("Row", result->gameObject(), {0, 0}, {800, 80});
    auto* row = o->AddComponent<UIMatchOver_Tooltip_Item>();
    row->txt_my_value = WidgetSamples::Label("Mine", o, {-300, 0}, {200, 80}, 30, "");
    row->txt_opponent_value = WidgetSamples::Label("Theirs", o, {300, 0}, {200, 80}, 30, "");
    row->txt_gap_value = WidgetSamples::Label("Gap", o, {0, 0}, {200, 80}, 30, "");
    row->tr_effect = WidgetSamples::Rect("Effect", o, {0, 0}, {10, 10});
    row->tr_slush = WidgetSamples::Rect("Slush", o, {0, 0}, {10, 10});
    result->gameObject()->SetActive(true);
    return row;
  }
};

TEST_F(ComparisonRowTest, BothZeroShowsTheGapAtOnceAndACountEndsOnTheValues) {
  UIMatchOver_Tooltip_Item* row = Row();
  // Setup only prepares the row: the gap stays hidden until MoveValue. With 0 against 0 there is
  // nothing to count, so MoveValue reveals it in the same call.
  row->Setup(0, 0, UIMatchOver_Tooltip_Item::kViewNumber, "+0", {1, 1, 1, 1}, true);
  EXPECT_EQ(row->txt_my_value->text(), "-");
  EXPECT_FALSE(row->txt_gap_value->gameObject()->activeSelf());
  row->MoveValue();
  EXPECT_TRUE(row->txt_gap_value->gameObject()->activeSelf());
  EXPECT_FALSE(row->counting());

  // A count starts from "0" and ends on the formatted values: 300 seconds is "5m" and 240 is "4m".
  // The gap's text is passed in ready made, and the closing true lets tr_effect show at the end.
  row->Setup(300, 240, UIMatchOver_Tooltip_Item::kViewTime, "+60", {0, 1, 0, 1}, true);
  EXPECT_EQ(row->txt_my_value->text(), "0");
  row->MoveValue();
  EXPECT_TRUE(row->counting());
  FramesUntil([&] { return !row->counting(); }, 200);
  EXPECT_EQ(row->txt_my_value->text(), "5m");
  EXPECT_EQ(row->txt_opponent_value->text(), "4m");
  EXPECT_TRUE(row->txt_gap_value->gameObject()->activeSelf());
  EXPECT_TRUE(row->tr_effect->activeSelf());

  // Values within 19 stop after the first step.
  row->Setup(10, 15, UIMatchOver_Tooltip_Item::kViewNumber, "-5", {1, 0, 0, 1}, false);
  // 10 and 15 are both below the limit, so one frame is enough to finish. The false given to Setup
  // keeps tr_effect hidden this time.
  row->MoveValue();
  Frames(1);
  EXPECT_FALSE(row->counting());
  EXPECT_EQ(row->txt_opponent_value->text(), "15");
  EXPECT_FALSE(row->tr_effect->activeSelf());
}

}  // namespace
}  // namespace clienttest
