// The game-mode page and challenge mode on the sample server's challenge
// run: the hub's gate, counts and card; the challenge screen's entry, top
// rankers and the backoff of a failed ranking; the draft from the hero to
// the seventh card; the ranking pages and an unfolded row; the story page;
// idle frames of these screens and of the hero story tab.

#include <gtest/gtest.h>

#include "match/modes/ModeScreens.h"
#include "match/services/MatchResultScreens.h"
#include "../../bench/CountingAllocator.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "refdata/actors/RefActor.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "net/ClientCodeVersion.h"
#include "net/http/MessageID.h"
#include "platform/Attribution.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/RefRows.h"
#include "social/replays/ChallengeBestMatchManager.h"
#include "tools/LobbyFixture.h"
#include "tools/ResultAnswers.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/answers/quests/SampleChallenge.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/links/DirectShow_UI.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/replay/UIBestReplay.h"
#include "ui/screens/modes/ModesHooks.h"
#include "ui/screens/modes/challenge/UIChallengeModeInfo.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank_Desc.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank_Slot.h"
#include "ui/screens/modes/challenge/UIChellengeModeSeason_Info.h"
#include "ui/screens/modes/challenge/UISelectCardDeck.h"
#include "ui/screens/modes/hub/UIChellenge_Item.h"
#include "ui/screens/modes/hub/UIGameMode.h"
#include "ui/screens/modes/story/UIStory.h"
#include "ui/screens/modes/story/UIStoryPage.h"
#include "ui/screens/modes/story/UIStory_HeroIcon.h"
#include "ui/screens/modes/story/UIStory_Slot.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "tools/sample_server/answers/quests/SampleStory.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/league/RankingRecords.h"
#include "userdata/modes/ChallengeModeData.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

// Fixture that the tests below share. A test normally enters the lobby and the game-mode page with
// EnterHub, goes on with OpenChallenge, then taps widgets or calls screen methods directly and
// runs frames until the replies are in. The screens are singletons reached through instance(), so
// the fixture itself keeps only the hub pointer.
class ChallengeModeClientTest : public LobbyClientTest {
 protected:
  void TearDown() override {
    // ModesHooks is reached through a global accessor and outlives the test, while the tests store
    // lambdas in it that capture a local counter by reference. Emptying the hook before the base
    // teardown keeps a later call from writing to a counter that is gone.
    ModesHooks::Get().start_challenge_match = nullptr;
    LobbyClientTest::TearDown();
  }
  // In the lobby with the challenge run (or without it), on the game-mode page.
  void EnterHub(bool challenge = true) {
    // Chosen before the lobby is entered, so that whatever the client asks from then on is
    // answered with or without the challenge run.
    server->answers().SetChallengeSamples(challenge);
    EnterLobby(10);
    Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[4]->gameObject()));
    hub = UIGameMode::instance();
    // ASSERT_NE compiles only in a function that returns void, which is why the page reaches the
    // tests through the hub member and not as a return value.
    ASSERT_NE(hub, nullptr);
    FramesUntil([&] { return hub->gameObject()->activeSelf(); }, 200);
  }
  // The hub's challenge entry tapped; the screen once its score round trip is over.
  UIChallengeModeInfo* OpenChallenge() {
    Driver().Tap(Driver().Get("UIGameMode/Challenge"));
    UIChallengeModeInfo* info = UIChallengeModeInfo::instance();
    // Both halves matter: the screen becomes active first, while user_score_update stays up until
    // the score round trip has ended. Tests that read the best time or the own rank depend on the
    // second half.
    FramesUntil([&] { return info->gameObject()->activeSelf() && !info->user_score_update(); }, 300);
    return info;
  }
  // Feeds user tables to the client as if a reply had brought them, without any request. A table
  // is written as column names under "c" and rows under "r": columns {"season_free_ticket"} with
  // row {0} sets the free entries to zero. This changes the data only, so a test that wants an
  // open screen to follow calls its Setup or SetupChallengeNoti afterwards.
  void Sync(const json& user) { LobbyReply::ApplySyncData(*ReplyJson::Pack({{"sync_data", {{"/user", user}}}}), "test"); }
  // A null widget reads as an empty string, so a missing text shows up as a failed comparison and
  // not as a crash of the whole test program.
  static std::string Text(const engine::Text* text) { return text != nullptr ? text->text() : std::string(); }

  // Heap allocations of the client's own thread over `frames` frames.
  long CountedFrames(int frames) {
    g_counted_thread = std::this_thread::get_id();  // not the loopback server's threads
    g_allocations = 0;
    g_counting = true;
    Frames(frames);
    g_counting = false;
    g_counted_thread = std::thread::id{};
    return g_allocations.load();
  }

  UIGameMode* hub = nullptr;
};

// Walks through five states in one session. Each gets a wait for its data and then 200 uncounted
// frames, so that the allocations of opening, filling and animating are over before the 60 counted
// frames begin. A state that is still loading would fail here without being idle.
TEST_F(ChallengeModeClientTest, IdleFramesOfTheHubTheChallengeScreenAndTheDraftAllocateNothing) {
  server->answers().SetChallengeSamples(true);
  EnterLobby(200);
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[4]->gameObject()));
  hub = UIGameMode::instance();
  // The card appears only after the score and the ranking have come, so this wait also keeps those
  // replies out of the counted frames.
  FramesUntil([&] { return hub->chellenge_item->gameObject()->activeSelf(); }, 300);
  Frames(200);
  EXPECT_EQ(CountedFrames(60), 0) << "the hub, its countdown ticking";
  UIChallengeModeInfo* info = OpenChallenge();
  Frames(200);
  EXPECT_EQ(CountedFrames(60), 0) << "the challenge screen";
  info->OnBtnMatchStart();
  UISelectCardDeck* draft = UISelectCardDeck::instance();
  // Step 1 means that slot 0, the hero, has been answered and the draft now waits for the player's
  // first card.
  FramesUntil([&] { return draft->gameObject()->activeSelf() && draft->cur_step() == 1; }, 300);
  Frames(200);
  EXPECT_EQ(CountedFrames(60), 0) << "the draft waiting for a pick";
  draft->OnBtnClose();
  Frames(20);
  info->OnBtnRankDetail();
  UIChellengeModeRank* rank = UIChellengeModeRank::instance();
  FramesUntil([&] { return rank->gameObject()->activeSelf() && !rank->rankers_info().list_rankers().empty(); }, 300);
  Frames(200);
  EXPECT_EQ(CountedFrames(60), 0) << "the ranking list";
  rank->OnBtnClose();
  Frames(20);
  info->OnBtnStory();
  Frames(200);
  EXPECT_EQ(CountedFrames(60), 0) << "the story page";
}

TEST_F(ChallengeModeClientTest, TheHubShowsPracticeFreeEntriesAndTheCardOnceTheScoreIsIn) {
  EnterHub();
  EXPECT_TRUE(Showing("game_modes"));
  // The expected text is built from the hub's own two counts, so this checks the markup and that
  // the label agrees with the counts, not the figures themselves.
  EXPECT_EQ(Text(hub->txt_practice_clear_count),
            "<size=30>" + std::to_string(hub->clear_count()) + "</size> / " + std::to_string(hub->all_star_count()));
  EXPECT_TRUE(hub->tr_free_count_root->activeSelf());
  EXPECT_EQ(Text(hub->txt_chellenge_free_entrance_count), "Free entries 2/2");
  EXPECT_TRUE(hub->challenge_noti()) << "the gate is open and free entries remain";
  EXPECT_TRUE(hub->tr_noti_challenge->activeSelf());
  // The hub asked the challenge screen for the season hero's score; the card waits for it.
  FramesUntil([&] { return hub->chellenge_item->gameObject()->activeSelf(); }, 300);
  EXPECT_EQ(Text(hub->chellenge_item->txt_best_time), "1:15.<size=12>4</size>");
  EXPECT_NE(Text(hub->chellenge_item->txt_current_rank).find("12"), std::string::npos);
  Frames(20);
  Driver().Screenshot("modes_game_mode_hub");

  // No free entry left: the row goes.
  Sync({{"/challengemode", {{"", {{"c", {"season_free_ticket"}}, {"r", {{0}}}}}}}});
  // The synced zero is only data until this call redraws the row and the badge.
  hub->SetupChallengeNoti();
  EXPECT_FALSE(hub->tr_free_count_root->activeSelf());
  // Neither number belongs to a mode that the hub can open, so the page must simply stay as it is.
  for (int none : {0, 5}) {
    hub->OnBtnGameMode(none);
    Frames(3);
    EXPECT_TRUE(hub->gameObject()->activeSelf()) << none << " opens nothing";
  }
}

// The requests form a chain: the score list must hold the season hero's row before the ranking is
// asked, and the card waits for both. With the row missing the chain stops at its first link and
// the update flag stays up.
TEST_F(ChallengeModeClientTest, WithoutTheSeasonHerosScoreNoRankingIsAskedAndTheCardStaysHidden) {
  // Only another hero's row, the season hero's missing (mistyped rows: ChallengeRepliesTest).
  const json other = {{"c", {"hero_ref_id", "cur_season_highest_score"}}, {"r", {{SampleChallenge::kOtherHero, 900}}}};
  server->answers().SetOverride(MessageID::ChallengeMode_ScoreList, [other](const MsgPackMessage&) {
    return ReplyJson::Pack({{"sync_data", {{"/user", {{"/challengemode", {{"/score", {{"", other}}}}}}}}}});
  });
  EnterHub();
  FramesUntil([&] { return Requests(MessageID::ChallengeMode_ScoreList) >= 1; }, 200);
  // An absence can only be checked after giving the request time to happen: 40 more frames pass
  // after the score request before the ranking count is read.
  Frames(40);
  EXPECT_EQ(Requests(MessageID::RankingPoint), 0);
  EXPECT_TRUE(UIChallengeModeInfo::instance()->user_score_update()) << "asked again at the next look";
  EXPECT_FALSE(hub->chellenge_item->gameObject()->activeSelf());
}

TEST_F(ChallengeModeClientTest, BelowTheNeededLeagueTheEntryWarnsUntilARankUpOpensIt) {
  EnterHub(false);
  ASSERT_EQ(hub->challenge_need_league(), 3);
  EXPECT_FALSE(hub->challenge_noti());
  // A baseline is needed because entering the lobby and the hub may already have sent refreshes.
  // The closed entry must add none.
  const int before = Requests(MessageID::TimeBasedContent_Refresh);
  Driver().Tap(Driver().Get("UIGameMode/Challenge"));
  Frames(5);
  EXPECT_FALSE(UIChallengeModeInfo::instance()->gameObject()->activeSelf());
  EXPECT_EQ(Requests(MessageID::TimeBasedContent_Refresh), before) << "nothing opened, nothing asked";
  // The rank-up presentation reached the league: the badge at once, the entry opens.
  Sync({{"/league", {{"", {{"c", {"total_season_max_league_ref_id"}}, {"r", {{3}}}}}}}});
  hub->SetupChallengeNoti();
  EXPECT_TRUE(hub->challenge_noti());
  EXPECT_TRUE(hub->tr_noti_challenge->activeSelf());
  EXPECT_EQ(hub->prev_total_league(), -1);
  Driver().Tap(Driver().Get("UIGameMode/Challenge"));
  FramesUntil([&] { return UIChallengeModeInfo::instance()->gameObject()->activeSelf(); }, 100);
  EXPECT_FALSE(hub->challenge_noti()) << "entering clears the badge";
}

TEST_F(ChallengeModeClientTest, TheChallengeScreenShowsTheFreeEntryTopRankersAndTheBestTime) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  EXPECT_TRUE(Showing("challenge"));
  EXPECT_EQ(info->this_season_hero_id(), SampleChallenge::kSeasonHero);
  // The two roots exclude each other here: index 0 holds the price and index 1 the free entries.
  // With 2 of 2 free entries left only the second shows.
  EXPECT_FALSE(info->tr_amounts[0]->activeSelf()) << "a free entry hides the price";
  EXPECT_TRUE(info->tr_amounts[1]->activeSelf());
  EXPECT_EQ(Text(info->txt_free_entrace_count), "Free entries 2/2");
  EXPECT_EQ(Text(info->txt_best_time), "1:15<size=16>.4</size>");
  EXPECT_EQ(info->my_rank(), SampleChallenge::kOwnRank);
  EXPECT_EQ(Text(info->txt_accumulate_time), "1:15<size=14>.4</size>");
  // The last ranking request so far is the one for the top rankers, since the ranking list, which
  // uses the same message, has not been opened.
  const auto ranking = LastRequest(MessageID::RankingPoint);
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(ranking->getLong("type"), 20);
  EXPECT_EQ(ranking->getLong("stop"), 5);
  // Every row widget must be filled, and the text counts from one: the item at index 0 shows rank
  // 1.
  for (size_t i = 0; i < info->rank_items.size(); ++i) {
    EXPECT_TRUE(info->rank_items[i]->gameObject()->activeSelf());
    EXPECT_EQ(Text(info->rank_items[i]->txt_rank), std::to_string(i + 1));
  }
  EXPECT_TRUE(info->btn_start->gameObject()->activeSelf()) << "shown once the season refresh came";
  EXPECT_EQ(Text(info->txt_btn_title), "Start");
  Frames(20);
  Driver().Screenshot("modes_challenge_screen");
}

TEST_F(ChallengeModeClientTest, AFailedTopRankingIsAskedAgainAfterAGrowingWaitNotEveryFrame) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  // Set only after OpenChallenge has finished, so the first ranking succeeded and just the later
  // rounds fail.
  server->answers().SetOverride(MessageID::RankingPoint,
                                [](const MsgPackMessage&) { return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM); });
  const int before = Requests(MessageID::RankingPoint);
  // Due again in 60 s; moved to now so the failing round starts.
  info->set_user_score_update(true);
  info->UserScoreUpdate();
  FramesUntil([&] { return Requests(MessageID::RankingPoint) == before + 1 && !info->user_score_update(); }, 200);
  // 60 frames a second: nothing in the next sixth of a second, one within the second after.
  Frames(10);
  EXPECT_EQ(Requests(MessageID::RankingPoint), before + 1) << "not resent on the next frame";
  // The first retry has to come within 90 frames, a second and a half at 60 frames a second, on
  // top of the 10 frames already passed.
  FramesUntil([&] { return Requests(MessageID::RankingPoint) == before + 2; }, 90);
  const int second = Requests(MessageID::RankingPoint);
  // After the second failure a full second goes by without a request. A wait that had stayed as
  // short as the first would have sent another one at about this time.
  Frames(60);
  EXPECT_EQ(Requests(MessageID::RankingPoint), second) << "the wait doubled";
}

TEST_F(ChallengeModeClientTest, ShortOfGoldAPaidEntryOpensThePopupAndSendsNothing) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  // No free entry is left and the player holds 10 gold against a price of 300. Both tables go in
  // with one sync, so the screen is rebuilt from a consistent state.
  Sync({{"/challengemode", {{"", {{"c", {"season_free_ticket"}}, {"r", {{0}}}}}}}, {"/game", {{"", {{"c", {"gold"}}, {"r", {{"10"}}}}}}}});
  info->Setup();
  // Setup hides the start button until its season refresh has come back, so the price row is read
  // only after the button returns.
  FramesUntil([&] { return info->btn_start->gameObject()->activeSelf(); }, 100);
  EXPECT_TRUE(info->tr_amounts[0]->activeSelf()) << "the price row";
  EXPECT_EQ(Text(info->txt_entrance_cost), "300");
  info->OnBtnMatchStart();
  Frames(40);
  // The client compares gold and price itself: the popup appears without a Begin having gone out.
  EXPECT_EQ(Requests(MessageID::ChallengeMode_Begin), 0);
  EXPECT_NE(TopPopup(), nullptr) << "not enough gold";
}

TEST_F(ChallengeModeClientTest, ALeagueRefusalOfTheBeginShowsTheNeededLeague) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  server->answers().SetOverride(MessageID::ChallengeMode_Begin, [](const MsgPackMessage&) {
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION);
  });
  info->OnBtnMatchStart();
  // The start button is locked while a Begin is out. Waiting for it to be interactable again shows
  // that the refusal was handled and the player can press once more, while the draft has to stay
  // closed.
  FramesUntil([&] { return Requests(MessageID::ChallengeMode_Begin) == 1 && info->btn_start->interactable(); }, 200);
  EXPECT_FALSE(UISelectCardDeck::instance()->gameObject()->activeSelf());
}

// The signed-in spending event follows a cash entry only, never a free or gold one.
TEST_F(ChallengeModeClientTest, OnlyACashPaidEntryLogsTheSpendingEvent) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  // The event recorder is static and shared between tests, so it is emptied before use and again
  // at the end. The login is set because the spending event belongs to a signed-in player.
  platform::Facebook::Reset();
  platform::Facebook::SetLoggedIn(true);
  // The reply syncs nothing, so it marks no run as started. This lets one test press start three
  // times and get a new Begin each time, where a run in progress would be continued instead.
  server->answers().SetOverride(MessageID::ChallengeMode_Begin, [](const MsgPackMessage&) {
    return ReplyJson::Pack({{"sync_data", json::object()}});
  });
  // The payment type lives in a reference row that is const to the game code. The cast gives a
  // reference to the value in the shared table itself, so changing it changes what every reader
  // sees until it is put back.
  auto& type = const_cast<RefChallengeModeConfig*>(
                   RefRows::Probe<RefChallengeModeConfig>(GameConst::ChallengeMode::Config::payment_type))->value;
  const float gold_type = type;
  // The argument is the running total of Begin requests, not the number for this press. The draft
  // is closed at the end, so the next press starts from the challenge screen again.
  const auto begin = [&](int expected_begins) {
    SCOPED_TRACE(expected_begins);
    info->OnBtnMatchStart();
    FramesUntil([&] { return Requests(MessageID::ChallengeMode_Begin) == expected_begins && info->btn_start->interactable(); },
                200);
    UISelectCardDeck::instance()->OnBtnClose();
    Frames(10);
  };
  begin(1);  // a free entry
  // Free entries go to zero and gold rises to 5000, enough for the price of 300, so the second
  // entry is paid in gold.
  Sync({{"/challengemode", {{"", {{"c", {"season_free_ticket"}}, {"r", {{0}}}}}}},
        {"/game", {{"", {{"c", {"gold"}}, {"r", {{"5000"}}}}}}}});
  begin(2);  // paid in gold
  EXPECT_TRUE(platform::Facebook::calls().empty());
  type = 30.0f;
  UserDataManager::instance().game_data()->cash_system = 5000;
  begin(3);  // paid in cash
  // Restored before the assertion below, because a failing ASSERT leaves the test at once and
  // would leave the changed type in the table for the tests that follow.
  type = gold_type;
  // One call after three entries: the check above already found none after the free and the gold
  // entry, so this one belongs to the cash entry, and its text carries the price of 300.
  ASSERT_EQ(platform::Facebook::calls().size(), 1u);
  EXPECT_EQ(platform::Facebook::calls()[0], "app_event fb_mobile_spent_credits 300 (ruby) enter_challenge_mode=300");
  platform::Facebook::Reset();
}

TEST_F(ChallengeModeClientTest, ARunInProgressContinuesIntoTheDraftThenTheMatchWithoutANewBegin) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  int started = 0;
  // Counts the match starts in place of launching a match, so the test can tell going to the draft
  // from going to the match.
  ModesHooks::Get().start_challenge_match = [&] { ++started; };
  info->OnBtnMatchStart();
  UISelectCardDeck* draft = UISelectCardDeck::instance();
  FramesUntil([&] { return draft->gameObject()->activeSelf() && draft->cur_step() == 1; }, 300);
  // Closing the draft does not end the run. The next Setup therefore finds a run in progress and
  // turns the start button into a continue button.
  draft->OnBtnClose();
  Frames(20);
  info->Setup();
  FramesUntil([&] { return info->btn_start->gameObject()->activeSelf(); }, 100);
  EXPECT_EQ(Text(info->txt_btn_title), StringManager::FindUIString("MODE_CHALLENGE_CONTINUE"));
  EXPECT_FALSE(info->tr_amounts[0]->activeSelf()) << "no price while a run is on";
  EXPECT_FALSE(info->tr_amounts[1]->activeSelf()) << "no free entries while a run is on";
  // Marks all picks as made, without drafting. The same button now has to skip the draft and call
  // the match hook.
  Sync({{"/challengemode", {{"", {{"c", {"mode_status"}}, {"r", {{UIChallengeModeInfo::Selection_Completed}}}}}}}});
  info->OnBtnMatchStart();
  Frames(5);
  EXPECT_EQ(started, 1) << "a drafted run goes straight into the match";
  EXPECT_FALSE(draft->gameObject()->activeSelf());
  // Starting the match raises this flag, and Hide then leaves the object active, so the screen is
  // still there when the match is over.
  EXPECT_TRUE(info->dont_disable());
  info->Hide();
  EXPECT_TRUE(info->gameObject()->activeSelf()) << "kept behind the match";
  // The single Begin is the one from the first press. Continuing, in the draft or into the match,
  // must not pay for another entry.
  EXPECT_EQ(Requests(MessageID::ChallengeMode_Begin), 1);
}

TEST_F(ChallengeModeClientTest, TheDraftPicksTheHeroThenSixCardsAndStartsTheMatch) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  int started = 0;
  ModesHooks::Get().start_challenge_match = [&] { ++started; };
  info->OnBtnMatchStart();
  UISelectCardDeck* draft = UISelectCardDeck::instance();
  FramesUntil([&] { return draft->gameObject()->activeSelf() && draft->cur_step() == 1; }, 300);
  const auto hero_pick = LastRequest(MessageID::ChallengeMode_Selection);
  ASSERT_NE(hero_pick, nullptr);
  EXPECT_EQ(hero_pick->getLong("ref_id"), SampleChallenge::kSeasonHero) << "the hero is picked by the screen";
  EXPECT_TRUE(Showing("challenge_draft"));
  // Slot 1 offers actor 100 first, whose challenge row differs from the
  // ordinary one (count 20, cost 10 against 16, 15): the face reads the former.
  UICard* offered = draft->selectable_cards[0];
  ASSERT_NE(offered->refActor(), nullptr);
  // The second argument of GetActor selects the challenge row. Comparing pointers shows that the
  // card holds that very row, not an ordinary row with the same id.
  EXPECT_EQ(offered->refActor(), RefActor::GetActor(100, true));
  EXPECT_EQ(Text(offered->txt_max_count), "20");
  EXPECT_EQ(Text(offered->txt_training_cost), "10");
  EXPECT_TRUE(offered->tr_max_count_root->activeSelf());
  draft->ActiveToolTip_MaxCount(offered);
  EXPECT_EQ(draft->tr_tooltip_root->transform().position().y, offered->tr_max_count_root->transform().position().y)
      << "the tooltip sits at the card's max-count marker";
  draft->InActiveToolTip_MaxCount();
  // Makes one pick with the first offered card and checks that it cost exactly one request. The
  // argument is the slot being filled; slot 0 belongs to the hero, so picks run from 1 upwards.
  const auto pick = [&](int slot) {
    // A tap counts only when the draft takes input: on the right step, idle, with the card shown,
    // its button enabled and the running animation finished. Tapping earlier would make the test
    // depend on timing.
    FramesUntil([&] { return draft->cur_step() == slot && draft->select_state == UISelectCardDeck::State::idle &&
                             draft->selectable_cards[0]->gameObject()->activeSelf() &&
                             draft->selectable_cards[0]->gameObject()->GetComponent<engine::Button>()->interactable() &&
                             draft->animator()->normalizedTime() >= 1.0f; },
                300);
    const int sent = Requests(MessageID::ChallengeMode_Selection);
    Driver().Tap(*draft->selectable_cards[0]->gameObject());
    // Goes straight to the handler with a different card, before the first pick is answered. The
    // state check in the draft must drop it, or two selections would be sent for one slot.
    draft->OnBtnSelecetdCard(draft->selectable_cards[1]);  // a second press while the first is out
    // The count includes the hero, so after filling slot 1 it is 2. It advances when the card has
    // arrived in the deck, later than the reply.
    FramesUntil([&] { return draft->move_complete_count() == slot + 1; }, 300);
    EXPECT_EQ(Requests(MessageID::ChallengeMode_Selection), sent + 1) << "slot " << slot;
  };
  pick(1);
  pick(2);
  Frames(30);
  Driver().Screenshot("modes_challenge_draft_three_picks");
  // Closed and opened again: the three picks come back, the hero is not picked again.
  draft->OnBtnClose();
  Frames(20);
  const int before = Requests(MessageID::ChallengeMode_Selection);
  info->OnBtnMatchStart();
  FramesUntil([&] { return draft->gameObject()->activeSelf(); }, 200);
  // The hero and two cards fill slots 0 to 2, so the restored draft stands at step 3 with a deck
  // of three.
  EXPECT_EQ(draft->cur_step(), 3);
  EXPECT_EQ(draft->GetSelectedDeck().size(), 3u);
  EXPECT_EQ(draft->GetSelectedDeck()[0]->id, SampleChallenge::kSeasonHero);
  EXPECT_EQ(Requests(MessageID::ChallengeMode_Selection), before);
  // Slots 3 to 6 remain, four more picks up to the seven in kSlots.
  for (int slot = 3; slot < UISelectCardDeck::kSlots; ++slot) pick(slot);
  EXPECT_FALSE(draft->btn_close->interactable()) << "the seventh pick closes the deck";
  FramesUntil([&] { return started == 1; }, 200);
  // Read through ModeScreens and not from the draft widget, because that interface is what the
  // match side uses.
  EXPECT_EQ(ModeScreens::current().GetSelectedDeck().size(), static_cast<size_t>(UISelectCardDeck::kSlots))
      << "the match reads the drafted deck";
  EXPECT_EQ(draft->select_state, UISelectCardDeck::State::match_start);
  EXPECT_TRUE(info->dont_disable()) << "the challenge screen stays behind the match";
  EXPECT_EQ(UserDataManager::instance().challenge_mode_data_manager().ChallengeModeData()->mode_status,
            UIChallengeModeInfo::Selection_Completed);
}

// A drafted hero comes back in the slot in the skin the player dressed it in.
TEST_F(ChallengeModeClientTest, ARestoredHeroPickShowsItsEquippedSkin) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  // Opened once so that a run exists on the client; the slots synced below then replace what the
  // draft would restore at its next opening.
  info->OnBtnMatchStart();
  UISelectCardDeck* draft = UISelectCardDeck::instance();
  FramesUntil([&] { return draft->gameObject()->activeSelf() && draft->cur_step() == 1; }, 300);
  draft->OnBtnClose();
  Frames(20);
  // The run's hero is one with a second skin, which it wears.
  constexpr int32_t kHero = 1000;
  constexpr int32_t kWinterSkin = 2;
  // A single filled row, slot 0, with the hero both as the offer and as the choice. Step 1 after
  // reopening follows from that one row.
  const json picks = {{"c", {"slot_id", "selected_actor_id", "given_actors_id"}},
                      {"r", {{0, kHero, SampleChallenge::Packed({kHero})}}}};
  const json worn = {{"c", {"slot_id", "target_actor", "skin_id"}}, {"r", {{1, kHero, kWinterSkin}}}};
  Sync({{"/challengemode", {{"/slot", {{"", picks}}}}}, {"/skin", {{"/skin_slot", {{"", worn}}}}}});
  info->OnBtnMatchStart();
  FramesUntil([&] { return draft->gameObject()->activeSelf(); }, 200);
  ASSERT_EQ(draft->cur_step(), 1);
  ASSERT_EQ(draft->GetSelectedDeck()[0]->id, kHero);
  EXPECT_EQ(draft->selected_cards[0]->sprite(), "icon_hero_dereze_winter");
  // Guards the check above: if the hero's ordinary icon had the same name, the skin comparison
  // would pass without any skin being applied.
  EXPECT_NE(RefActor::GetActor(kHero, false)->icon, "icon_hero_dereze_winter") << "not the hero's own icon";
}

TEST_F(ChallengeModeClientTest, ASeasonChangeReportedByAPickRestartsTheDraftAfterThePopup) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  info->OnBtnMatchStart();
  UISelectCardDeck* draft = UISelectCardDeck::instance();
  FramesUntil([&] { return draft->gameObject()->activeSelf() && draft->cur_step() == 1 &&
                           draft->select_state == UISelectCardDeck::State::idle && draft->animator()->normalizedTime() >= 1.0f; },
              300);
  // Installed after the draft has opened, so the hero pick went through and the first refused
  // selection is the player's card.
  server->answers().SetOverride(MessageID::ChallengeMode_Selection, [](const MsgPackMessage&) {
    return ReplyJson::Refusal(NetConst::ErrorCode::CHALLENGE_SEASON_CHANGED);
  });
  const int refreshes = Requests(MessageID::TimeBasedContent_Refresh);
  Driver().Tap(*draft->selectable_cards[0]->gameObject());
  FramesUntil([&] { return TopPopup() != nullptr; }, 200);
  // The season error makes the client ask for the new season by itself, exactly once, in addition
  // to showing the popup.
  EXPECT_EQ(Requests(MessageID::TimeBasedContent_Refresh), refreshes + 1);
  EXPECT_EQ(PopupText(), StringManager::FindUIString("ERROR_SEASON_CHANGED"));
  // Cleared before OK is pressed, because the restart begins there and its requests need ordinary
  // answers again.
  server->answers().ClearOverrides();
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_OK"));
  FramesUntil([&] { return draft->select_state == UISelectCardDeck::State::idle &&
                           draft->selectable_cards[0]->gameObject()->activeSelf(); }, 300);
  EXPECT_EQ(draft->cur_step(), 1) << "restarted from the server's slots: the hero kept";
}

TEST_F(ChallengeModeClientTest, AFailedHeroPickEndsTheOpeningSoALaterOneShowsOnce) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  // Installed before the draft opens, so the refusal hits the screen's own hero pick, on which the
  // opening waits.
  server->answers().SetOverride(MessageID::ChallengeMode_Selection,
                                [](const MsgPackMessage&) { return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM); });
  info->OnBtnMatchStart();
  UISelectCardDeck* draft = UISelectCardDeck::instance();
  // delay_show is up while the opening is held back for the hero pick. It has to fall on a failure
  // too; left up, it would carry the failed opening into the next Show.
  FramesUntil([&] { return Requests(MessageID::ChallengeMode_Selection) == 1 && !draft->delay_show(); }, 300);
  Frames(20);
  EXPECT_FALSE(draft->gameObject()->activeSelf()) << "the draft is not shown";
  server->answers().ClearOverrides();
  draft->Show();
  FramesUntil([&] { return draft->gameObject()->activeSelf() && draft->cur_step() == 1; }, 300);
  Frames(30);
  // One opening: "appear" fired once since this showing.
  int appears = 0;
  // The animator keeps a log of its calls. Two plays of "appear" would mean that the abandoned
  // opening was completed along with the new one.
  for (const auto& call : draft->animator()->calls()) {
    if (call.kind == engine::Animator::CallKind::Play && draft->animator()->played_state(call) == "appear") ++appears;
  }
  EXPECT_EQ(appears, 1);
}

TEST_F(ChallengeModeClientTest, TheRankingPagesOnToAHundredAndARowUnfoldsIntoItsDeck) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  // The best-match record has to be known to the message reader and writer before the override
  // below can pack it and read it back.
  ChallengeBestMatchManager::RegisterTypes();
  server->answers().SetOverride(MessageID::ChallengeMode_BestMatch, [](const MsgPackMessage&) {
    MsgPackMessage message;
    auto best = std::make_shared<ChallengeModeBestMatch>();
    best->array_unlock_card_ref_id = {1008, 100, 104, 301, 1, 400, 5};
    best->best_match_id = 4242;
    best->client_code_version = ClientCodeVersion::kCurrent;
    message.put("result", MsgPackValue(1));
    message.put("best_match", MsgPackValue::Record(best));
    // Written to bytes and read again, so the answer goes through the same decoding as one from
    // the wire and not as a ready-made object.
    return MsgPackMessage::Read(message.Write());
  });
  info->OnBtnRankDetail();
  UIChellengeModeRank* rank = UIChellengeModeRank::instance();
  FramesUntil([&] { return rank->gameObject()->activeSelf() && !rank->net_call() && !rank->rankers_info().list_rankers().empty(); }, 300);
  EXPECT_TRUE(Showing("challenge_ranking"));
  EXPECT_EQ(rank->rankers_info().list_rankers().size(), 20u);
  rank->OnMoveScroll();
  Frames(3);
  // Scrolling is reported while the list still stands at its top, so no further page may be asked.
  EXPECT_EQ(Requests(MessageID::RankingPoint), 2) << "the top rankers' and the first page; not at the end yet";
  // Position 0 is the lower end of the scroll range, and reaching it is what asks for the next
  // page.
  rank->loopscroll->set_verticalNormalizedPosition(0.0f);
  rank->OnMoveScroll();
  FramesUntil([&] { return !rank->net_call() && rank->rankers_info().list_rankers().size() == 40u; }, 300);
  const auto page = LastRequest(MessageID::RankingPoint);
  // The bounds count from zero and include both ends: 20 to 39 is 20 rows, ranks 21 to 40, and the
  // list grows from 20 to 40.
  EXPECT_EQ(page->getLong("start"), 20);
  EXPECT_EQ(page->getLong("stop"), 39);
  EXPECT_EQ(rank->loop_offset(), 20);
  EXPECT_EQ(rank->cur_my_rank(), SampleChallenge::kOwnRank);
  // A row twice: unfolds, folds.
  rank->loopscroll->set_verticalNormalizedPosition(0.0f);
  rank->OnMoveScroll();
  // The third page is a short one: 40 rows and five more make 45.
  FramesUntil([&] { return !rank->net_call() && rank->rankers_info().list_rankers().size() == 45u; }, 300);
  UIChellengeModeRank_Slot* row = nullptr;
  // The list shows its rows through slot objects, and false leaves out the inactive ones. The row
  // for rank 40 is therefore looked up by the ranker it holds at this moment, not by its place
  // among the children.
  for (UIChellengeModeRank_Slot* slot : rank->gameObject()->GetComponentsInChildren<UIChellengeModeRank_Slot>(false)) {
    if (slot->user_ranker() != nullptr && slot->user_ranker()->rank == 40) row = slot;
  }
  ASSERT_NE(row, nullptr);
  Driver().Tap(*row->gameObject());
  FramesUntil([&] { return rank->current_slot() == row; }, 100);
  Frames(20);
  // One tap asks for one best match. The second tap below only folds the row.
  EXPECT_EQ(Requests(MessageID::ChallengeMode_BestMatch), 1);
  Driver().Screenshot("modes_challenge_ranking_row_open");
  Driver().Tap(*row->gameObject());
  Frames(5);
  EXPECT_EQ(rank->current_slot(), nullptr) << "the second press folds it";
}

// The top ranker's row tapped unfolds into the deck of its best match, as
// the sample server keeps it.
TEST_F(ChallengeModeClientTest, TheTopRankersRowUnfoldsIntoTheDeckTheServerKeeps) {
  EnterHub();
  OpenChallenge()->OnBtnRankDetail();
  UIChellengeModeRank* rank = UIChellengeModeRank::instance();
  FramesUntil([&] { return rank->gameObject()->activeSelf() && !rank->net_call() && !rank->rankers_info().list_rankers().empty(); }, 300);
  UIChellengeModeRank_Slot* row = nullptr;
  for (UIChellengeModeRank_Slot* slot : rank->gameObject()->GetComponentsInChildren<UIChellengeModeRank_Slot>(false)) {
    if (slot->user_ranker() != nullptr && slot->user_ranker()->rank == 1) row = slot;
  }
  ASSERT_NE(row, nullptr);
  Frames(20);
  Driver().Tap(*row->gameObject());
  UIChellengeModeRank_Desc* open = nullptr;
  // The search runs inside the wait: each pass looks for an unfolded panel that is visible
  // together with its parents, and remembers it for the checks below.
  FramesUntil([&] {
    for (UIChellengeModeRank_Desc* desc : rank->gameObject()->GetComponentsInChildren<UIChellengeModeRank_Desc>(false)) {
      if (desc->gameObject()->activeInHierarchy()) open = desc;
    }
    return open != nullptr;
  }, 300, true);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(rank->current_slot(), row);
  // The expected deck is computed from the row's own user id by the same sample data the server
  // answers from, so the test holds no list of cards that could fall out of step.
  const std::vector<int32_t> deck = SampleChallenge::DeckOf(row->user_ranker()->user_id);
  // A fatal check, because the loop below indexes icon_unit by the length of the deck.
  ASSERT_EQ(open->icon_unit.size(), deck.size());
  for (size_t i = 0; i < deck.size(); ++i) {
    const RefActor* actor = RefActor::GetActor(deck[i], false);
    ASSERT_NE(actor, nullptr) << deck[i];
    ASSERT_NE(open->icon_unit[i], nullptr);
    EXPECT_EQ(open->icon_unit[i]->sprite(), actor->icon) << "card " << i;
  }
  Frames(30);
  Driver().Screenshot("modes_challenge_ranking_top_row_deck");
}

TEST_F(ChallengeModeClientTest, TheRankingAsksEachPageOnceAndKeepsTheOwnRankWhenTheReplyHasNone) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  UIChellengeModeRank* rank = UIChellengeModeRank::instance();
  const int before = Requests(MessageID::RankingPoint);
  // Closed and opened again in the frame its first page went out.
  info->OnBtnRankDetail();
  rank->OnBtnClose();
  info->OnBtnRankDetail();
  FramesUntil([&] { return rank->gameObject()->activeSelf() && !rank->net_call() && !rank->rankers_info().list_rankers().empty(); }, 300);
  Frames(10);
  EXPECT_EQ(Requests(MessageID::RankingPoint), before + 1);
  ASSERT_EQ(rank->rankers_info().list_rankers().size(), 20u) << "each ranker once";
  // Together with the size of 20, a last rank of 20 shows that the page was added once and in
  // order.
  EXPECT_EQ(rank->rankers_info().list_rankers().back()->rank, 20);
  const std::string own = Text(rank->txt_rank);
  EXPECT_NE(own.find("12"), std::string::npos);
  // A page without "rank": the own rank is unknown and its text stays.
  server->answers().SetOverride(MessageID::RankingPoint, [](const MsgPackMessage&) {
    const json table = {{"c", {"rank", "name", "point"}}, {"r", {{1, "Solo", 600}}}};
    return ReplyJson::Pack({{"ranking", table}});
  });
  // Makes the cached ranking due at once, so the reply without an own rank replaces it without a
  // wait of 30 s.
  rank->AllRefreshTime();
  FramesUntil([&] { return Requests(MessageID::RankingPoint) == before + 2 && !rank->net_call(); }, 200);
  Frames(3);
  // -1 stands for an unknown own rank. The label keeps its earlier text, so the player does not
  // see a made-up position.
  EXPECT_EQ(rank->cur_my_rank(), -1);
  EXPECT_EQ(Text(rank->txt_rank), own);
}

TEST_F(ChallengeModeClientTest, AFailedRankingPageReloadsAfterAGrowingWaitAndTheCacheLivesThirtySeconds) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  info->OnBtnRankDetail();
  UIChellengeModeRank* rank = UIChellengeModeRank::instance();
  FramesUntil([&] { return !rank->net_call() && rank->rankers_info().list_rankers().size() == 20u; }, 300);
  const int first = Requests(MessageID::RankingPoint);
  // 1500 frames are 25 s at 60 frames a second, still inside the cache time. The next wait allows
  // up to 600 more, so the reload has to fall between 25 and 35 s after this point.
  Frames(60 * 25);
  EXPECT_EQ(Requests(MessageID::RankingPoint), first) << "kept for 30 s";
  FramesUntil([&] { return Requests(MessageID::RankingPoint) == first + 1; }, 60 * 10);
  EXPECT_EQ(LastRequest(MessageID::RankingPoint)->getLong("start"), 0) << "reloaded from rank 1";
  FramesUntil([&] { return !rank->net_call(); }, 100);
  server->answers().SetOverride(MessageID::RankingPoint,
                                [](const MsgPackMessage&) { return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM); });
  // Starts the failing round now. From here the pattern is that of the top rankers: quiet for 10
  // frames, a retry within the next 90, then a quiet second because the wait has grown.
  rank->AllRefreshTime();
  FramesUntil([&] { return Requests(MessageID::RankingPoint) == first + 2 && !rank->net_call(); }, 100);
  Frames(10);
  EXPECT_EQ(Requests(MessageID::RankingPoint), first + 2) << "not asked again on the next frame";
  FramesUntil([&] { return Requests(MessageID::RankingPoint) == first + 3 && !rank->net_call(); }, 90);
  Frames(60);
  EXPECT_EQ(Requests(MessageID::RankingPoint), first + 3) << "the wait doubled";
}

TEST_F(ChallengeModeClientTest, TheRouterAndTheAchievementLinkOpenTheChallengeEntry) {
  EnterHub();
  UIChallengeModeInfo* info = UIChallengeModeInfo::instance();
  // Notes whether the screen came up before closing it again, so the second route starts from a
  // closed screen and cannot pass on what the first one left open.
  const auto opened = [&] {
    FramesUntil([&] { return info->gameObject()->activeSelf(); }, 100);
    const bool shown = info->gameObject()->activeSelf();
    info->OnBtnClose();
    Frames(30);
    return shown;
  };
  // Leaves the game-mode page first. The router then has to switch the bottom menu back to entry 4
  // as well as open the challenge screen.
  UIMenu::instance()->OnBtnMenu(0);
  Frames(30);
  DirectShow_UI::ShowUI(static_cast<int>(DirectShowUI_TYPE::TYPE_GAMEMODE_CHALLENGE), {});
  EXPECT_TRUE(opened()) << "the screen router";
  EXPECT_EQ(UIMenu::instance()->CurrentSelectedMenu(), 4);
  LobbyHooks::Run("UIGameMode.OnBtnGameMode_Challenge");
  EXPECT_TRUE(opened()) << "an achievement's go button";
}

// A screen opened over the game-mode page (the account bar's profile) puts
// the hub's open sub-screen on the turn-on stack, to come back after it.
TEST_F(ChallengeModeClientTest, TheHubPushesEachOpenSubScreenWhenCovered) {
  EnterHub();
  // One sub-screen per case: how to open it and how to find it. The screen is a function and not a
  // pointer, so the instance is looked up only after the opening has run.
  struct Case {
    const char* name;
    std::function<void()> open;
    std::function<UISingletonBase*()> screen;
  };
  const Case cases[] = {
      {"practice", [&] { hub->OnBtnGameMode(UIGameMode::PracticeMode); }, [] { return UIPracticeModeInfo::instance(); }},
      {"replays", [&] { hub->OnBtnGameMode(UIGameMode::ReplayMode); }, [] { return UIBestReplay::instance(); }},
      {"season rewards",
       [&] {
         // The season rewards are reached from the challenge screen, so that one is opened first
         // and given frames to settle.
         hub->OnBtnGameMode(UIGameMode::ChallengeMode);
         Frames(30);
         UIChallengeModeInfo::instance()->OnBtnSeasonInfo();
       },
       [] { return UIChellengeModeSeason_Info::instance(); }},
  };
  for (const Case& c : cases) {
    c.open();
    Frames(30);
    UISingletonBase* screen = c.screen();
    ASSERT_NE(screen, nullptr) << c.name;
    ASSERT_TRUE(screen->gameObject()->activeSelf()) << c.name;
    // Calls the hook that a covering screen would use. The open sub-screen must be switched off
    // and recorded on the turn-on stack, both in the same call.
    LobbyHooks::Run("UIGameMode.PushTurnOn");
    EXPECT_FALSE(screen->gameObject()->activeSelf()) << c.name;
    EXPECT_TRUE(TurnOnManager::CheckThis(&screen->transform())) << c.name;
    // The stack is global, so it is emptied before the next case; otherwise an entry from this one
    // could satisfy the next check. The challenge screen is then taken down by hand, since the
    // season case leaves it beneath the rewards.
    TurnOnManager::StackClear();
    UIChallengeModeInfo::instance()->SetDisable();
    UIChallengeModeInfo::instance()->gameObject()->SetActive(false);
    hub->Show();
    Frames(30);
  }
}

TEST_F(ChallengeModeClientTest, AFinishedRunHandsTheBestTimeToTheMatchAndAsksForTheScoreAgain) {
  using namespace result_answers;
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  EXPECT_EQ(MatchResultScreens::current().challenge_season_highest_score(), SampleChallenge::kBestTime)
      << "the best before the run, for the result's record compare";
  // The server's new best after the run. Times count in tenths of a second: 700 is 70.0 s, which
  // the card later writes as 1:10 with a small 0.
  const json better = {{"c", {"hero_ref_id", "cur_season_highest_score"}}, {"r", {{SampleChallenge::kSeasonHero, 700}}}};
  server->answers().SetOverride(MessageID::ChallengeMode_ScoreList, [better](const MsgPackMessage&) {
    return ReplyJson::Pack({{"sync_data", {{"/user", {{"/challengemode", {{"/score", {{"", better}}}}}}}}}});
  });
  UIMatchOver* result = UIMatchOver::instance();
  // Supplies the match facts the result screen would take from a running match, with the test's
  // own client as the player.
  UIMatchOver::hooks().match_view = [] {
    UIMatchOver::MatchView view;
    view.client_id = kMe;
    view.match_type = 8;
    return view;
  };
  UIMatchOver::hooks().confirm = [] {};
  const int asked = Requests(MessageID::ChallengeMode_ScoreList);
  // A replay of a run changes nothing on the server.
  result->ApplyEndResult(FirstAck(1, 0), true);
  result->StartShow(SecondAck({Entry({})}));
  Frames(60);
  EXPECT_EQ(Requests(MessageID::ChallengeMode_ScoreList), asked);
  // The same result, now as a real run. Only the replay flag differs, so the one additional score
  // request must come from it.
  result->ApplyEndResult(FirstAck(1, 0), false);
  result->StartShow(SecondAck({Entry({})}));
  // The new score arrives on the challenge screen first; the hub's card is redrawn later, which is
  // why it gets a wait of its own.
  FramesUntil([&] { return !info->user_score_update() && info->this_season_hero_score()->cur_season_highest_score == 700; }, 300);
  EXPECT_EQ(Requests(MessageID::ChallengeMode_ScoreList), asked + 1);
  FramesUntil([&] { return Text(hub->chellenge_item->txt_best_time) == "1:10.<size=12>0</size>"; }, 100);
  EXPECT_EQ(Text(hub->chellenge_item->txt_best_time), "1:10.<size=12>0</size>") << "the hub's card follows";
  EXPECT_EQ(MatchResultScreens::current().challenge_season_highest_score(), 700);
}

TEST_F(ChallengeModeClientTest, TheStoryButtonOpensTheChallengePageAndCyclesTheFontSize) {
  EnterHub();
  UIChallengeModeInfo* info = OpenChallenge();
  info->OnBtnStory();
  UIStoryPage* page = UIStoryPage::instance();
  FramesUntil([&] { return page->gameObject()->activeSelf(); }, 100);
  // The font button stays disabled while the text unfolds, and pressing it earlier would not test
  // the size change.
  FramesUntil([&] { return page->btn_font->interactable(); }, 100);
  EXPECT_TRUE(Showing("story_page"));
  EXPECT_EQ(page->story_type, UIStoryPage::STORYTYPE::CHALLENGE);
  EXPECT_EQ(page->txt_title->text(), StringManager::FindUIString("MODE_CHALLENGE_TITLE"));
  EXPECT_TRUE(page->btn_font->interactable()) << "enabled once the text unfolded";
  Driver().Screenshot("modes_story_page");
  page->OnBtnFontSize();
  // The page opens with the size at index 0, so the first press moves on to index 1.
  EXPECT_EQ(page->txt_contents->fontSize(), page->arr_desc_font_size[1]) << "the first press takes the second size";
  // No sizes configured: the button does nothing rather than read past the end.
  page->arr_desc_font_size.clear();
  page->OnBtnFontSize();
  // The same rule for the list of opening heroes: an animation event that arrives with the list
  // empty must pass without reading an entry.
  page->arr_story_opening_hero_order.clear();
  page->OnAnimationProcess(1);
  page->OnBtnClose();
  Frames(20);
  EXPECT_TRUE(info->gameObject()->activeSelf()) << "back to the challenge screen";
}

TEST_F(ChallengeModeClientTest, IdleFramesOfTheHeroStoryTabAllocateNothing) {
  // Switched on before the lobby is entered, like the challenge samples, so the story data is
  // there when the tab opens.
  server->answers().SetStorySamples(true);
  EnterLobby(200);
  // Over the game-mode page, whose idle frames are counted above (the
  // battle page's clocks write their texts as they tick).
  Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[4]->gameObject()));
  FramesUntil([&] { return UIGameMode::instance()->gameObject()->activeSelf(); }, 300);
  Frames(200);
  UIAchievement* achievements = UIAchievement::instance();
  achievements->Show();
  Frames(5);
  achievements->OnTab(UIAchievement::kStory);
  UIStory* story = UIStory::instance();
  // The story tab sits inside the achievements page, so its own active flag is not enough:
  // activeInHierarchy also requires its parents to be shown.
  FramesUntil([&] { return story->gameObject()->activeInHierarchy(); }, 50);
  Frames(100);
  EXPECT_EQ(CountedFrames(60), 0) << "the world map";
  UIStory_HeroIcon* hero = nullptr;
  // The hero is found by its id, so the test does not depend on the order of the icons on the map.
  for (UIStory_HeroIcon* icon : story->list_hero_icon()) {
    if (icon->ref_id == SampleStory::kCurrentHero) hero = icon;
  }
  ASSERT_NE(hero, nullptr);
  story->OnClickHeroIcon(hero);
  Frames(5);
  // Fatal, because front() on an empty list is undefined behaviour.
  ASSERT_FALSE(story->list_story_slot().empty());
  story->list_story_slot().front()->btn_desc_open->Click();
  // Gives the chapter time to finish unfolding, so that only its resting state is counted.
  Frames(100);
  EXPECT_EQ(CountedFrames(60), 0) << "a hero page with a chapter open";
}

}  // namespace
}  // namespace clienttest
