// The rank-up presentation and the rookie move-up popup against the sample
// server: when a league is presented, the cards it unlocks turning over,
// the skip, the tutorial's trainee start, a demotion that is not presented,
// the wait for the opponent search, and the move out of the rookie group.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "refdata/constants/ConstKeys.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/answers/social/SampleRankings.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/stats/RankingFixture.h"
#include "ui/screens/stats/rankup/UICastleUnlockCard.h"
#include "ui/screens/stats/rankup/UIPopupRankUp.h"
#include "ui/screens/stats/rankup/UIRankUp.h"
#include "userdata/LocalPref.h"
#include "userdata/league/LeagueData.h"

namespace socialscreen {
namespace {

// League 4 unlocks five cards (a hero among them is a card too here), in
// mixed order of rarity, tier, type and id; league 5 unlocks none.
const RefDataTableText kActors = {"RefActor", R"({"c":["id","type","tier","rarity","unlock_league_ref_id","icon"],"r":[
  [2001,1,2,1,4,"icon_a"],[2002,1,1,1,4,"icon_b"],[2003,1,1,3,4,"icon_c"],[2004,2,1,1,4,"icon_d"],
  [2005,1,1,1,4,"icon_e"],[2101,1,1,1,3,"icon_f"]]})"};

// Each test sets the league last shown and the league now played, calls Check_N_Show and then
// steps frames, because the screen opens and its timeline signals arrive over time. The league
// data, the device preferences and the engine clock outlive a single call, so SetUp and TearDown
// put them into a known state around each test.
class RankUpTest : public RankingTest {
 protected:
  void SetUp() override {
    RankingTest::SetUp();
    reftest::LoadTables({kActors});
    ranking_.rank_up->InitSingleton();
    ranking_.popup_rank_up->InitSingleton();
    // The client made now would put its own account under the device
    // preferences midway: the test's account is set again after it.
    HttpClient::instance();
    LocalPref::SetAccountHook([] { return LocalPrefAccount{true, "http://guild.test", 7001}; });
    // With 0 as the highest league reached, league 4 counts as new and lists its cards. A test
    // that wants it already reached writes 4 here instead.
    LocalPref::setIntPrivate(Const::PrefID_MyTopLeague, 0);
    // -1 is the state in which the move-up popup gives its explanation first; with 0 it opens on
    // the offer.
    LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, -1);
  }
  void TearDown() override {
    // A test that stops in the middle of a skip would leave the clock running fast, so it goes
    // back to one before the screens are taken down.
    engine.time().setTimeScale(1.0f);
    RankingTest::TearDown();
  }
  UIRankUp& RankUp() { return *ranking_.rank_up; }
  UIPopupRankUp& Popup() { return *ranking_.popup_rank_up; }
  UserLeague& League() { return *UserDataManager::instance().league(); }
  bool Shown() { return RankUp().gameObject()->activeSelf(); }
  // The player was shown in league `from` and now plays in league `to`.
  void Move(int32_t from, int32_t to) {
    // The order matters: InitLeaugeId remembers whatever league is current when it runs. Move(3,
    // 4) remembers 3 and then plays in 4, which reads as a promotion; setting `to` first would
    // leave nothing to present.
    League().cur_league_ref_id = from;
    RankUp().InitLeaugeId();
    League().cur_league_ref_id = to;
  }
  // Steps until the timeline has played out (its last signal at 2.4 s).
  void PlayTimeline() { ui.StepUntil([&] { return !RankUp().timeline[0]->playing(); }, 400); }
  std::vector<int32_t> CardIds() {
    std::vector<int32_t> ids;
    for (engine::GameObject* item : RankUp().unlock_card_list()) ids.push_back(item->GetComponent<UICard>()->card()->ref_id);
    return ids;
  }
  // An empty list counts as all face up, so a caller that expects true must first know that cards
  // were listed.
  bool AllFaceUp() {
    for (engine::GameObject* item : RankUp().unlock_card_list()) {
      if (!item->GetComponent<UICastleUnlockCard>()->face_up()) return false;
    }
    return true;
  }
};

TEST_F(RankUpTest, TheFirstCallRemembersTheLeagueAndTheSameLeagueIsPresentedOnlyWhenForced) {
  RankUp().Check_N_Show(3, false);
  ui.Step(2);
  EXPECT_FALSE(Shown()) << "nothing remembered yet: the league is only remembered";
  EXPECT_EQ(RankUp().CurLeague(), 3);
  // The remembered league and the current one are now both 3, so the unforced call has no change
  // to present and the forced one shows it anyway.
  League().cur_league_ref_id = 3;
  RankUp().Check_N_Show(3, false);
  ui.Step(2);
  EXPECT_FALSE(Shown());
  RankUp().Check_N_Show(3, true);
  ui.Step(2);
  EXPECT_TRUE(Shown()) << "forced: the same league again";
  EXPECT_TRUE(RankUp().rankup_product());
  RankUp().OnBtnScreen();
  // Closing takes some frames, so the screen is read as hidden after these steps and not straight
  // after the button.
  ui.Step(30);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(RankUp().rankup_product());

  // A season change pending: nothing, even forced.
  UserDataManager::instance().SetChangeSeason(UserDataManager::kLeague, true);
  // Going from 3 to 4 with force would be presented on two grounds, so it is the pending season
  // change alone that holds the screen back.
  League().cur_league_ref_id = 4;
  RankUp().Check_N_Show(4, true);
  ui.Step(2);
  EXPECT_FALSE(Shown());
  // The flag sits on the shared user data, so it is cleared before the test ends.
  UserDataManager::instance().SetChangeSeason(UserDataManager::kLeague, false);
}

TEST_F(RankUpTest, ANewLeagueTurnsItsCardsOverOneAfterAnotherAndATapCloses) {
  Move(3, 4);
  RankUp().Check_N_Show(4, false);
  ui.Step(2);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(RankUp().rankup_product());
  EXPECT_EQ(RankUp().text_league->text(), StringManager::GetLeagueName(3)) << "it starts from the league left";
  EXPECT_FALSE(RankUp().btn_screen->interactable());
  EXPECT_EQ(RankUp().cur_effect_index(), 1);
  EXPECT_EQ(RankUp().next_effect_index(), 0);

  // Event 7 lists the cards: rarity first, then tier, type, id.
  ui.StepUntil([&] { return !RankUp().unlock_card_list().empty(); }, 200);
  // Worked through kActors: 2003 leads with rarity 3. The rest have rarity 1, where tier 1 comes
  // before tier 2, which puts 2001 last. Within tier 1, type 1 comes before type 2, so 2002 and
  // 2005 go by id ahead of 2004. Actor 2101 unlocks at league 3 and is left out.
  EXPECT_EQ(CardIds(), (std::vector<int32_t>{2003, 2002, 2005, 2004, 2001}));
  // The league is stored as reached once its cards are listed, which is why a later presentation
  // of league 4 would list none.
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_MyTopLeague, 0), 4);
  EXPECT_EQ(RankUp().text_league->text(), StringManager::GetLeagueName(4));

  // Event 8 turns them; the picture is taken with the first ones turned.
  ui.StepUntil([&] { return RankUp().unlock_card_list()[1]->GetComponent<UICastleUnlockCard>()->face_up(); }, 200);
  // The second card is up while the fifth is still down, which shows that the cards turn in
  // sequence and not together.
  EXPECT_FALSE(RankUp().unlock_card_list()[4]->GetComponent<UICastleUnlockCard>()->face_up());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("rankup_turning_cards")));
  ui.StepUntil([&] { return RankUp().btn_screen->interactable(); }, 200);
  EXPECT_TRUE(AllFaceUp()) << "the last card's end hands the screen back";
  EXPECT_FALSE(RankUp().btn_skip->gameObject()->activeSelf());

  // A real tap, not a call of the handler, so it also proves that the button takes input again
  // after being locked at the start.
  ui.Tap(*RankUp().btn_screen->gameObject());
  ui.Step(30);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(RankUp().rankup_product());
  EXPECT_EQ(RankUp().CurLeague(), 4) << "the league shown is taken over";
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
}

// The timeline's signals are sent by hand here, in the order 5, 6, 2, so that the state between
// two of them can be checked. Just two frames have run before that, and the screen still shows
// league 3.
TEST_F(RankUpTest, TheBackgroundPlaysThenStopsAndTheEmblemTurnsBeforeTheName) {
  Move(3, 4);
  RankUp().Check_N_Show(4, false);
  ui.Step(2);
  ASSERT_TRUE(Shown());
  auto* particles = RankUp().bg_eff->GetComponent<engine::ParticleSystem>();
  RankUp().OnAnimationProcess(5);
  EXPECT_TRUE(RankUp().bg_eff->activeSelf());
  EXPECT_TRUE(particles->isPlaying());
  // A marker sprite shows that event 6 writes the emblem, without the test having to know the
  // sprite name of league 4.
  RankUp().img_cur_league[0]->set_sprite("left_as_it_was");
  RankUp().OnAnimationProcess(6);
  EXPECT_NE(RankUp().img_cur_league[0]->sprite(), "left_as_it_was") << "the new league's emblem";
  EXPECT_EQ(RankUp().text_league->text(), StringManager::GetLeagueName(3)) << "the name waits for event 2";
  EXPECT_FALSE(particles->isPlaying());
  EXPECT_TRUE(RankUp().bg_eff->activeSelf()) << "stopped, not cut off";
  RankUp().OnAnimationProcess(2);
  EXPECT_EQ(RankUp().text_league->text(), StringManager::GetLeagueName(4));
}

TEST_F(RankUpTest, ALeagueReachedBeforeOrWithoutCardsEndsTheTimelineWithTheScreenButton) {
  struct Case {
    int32_t top, to;
  };
  // Two ways to have no cards: league 4 unlocks five but was reached before (top 4), and league 5
  // is new (top 0) but unlocks none. Both are promotions from 3, so the presentation itself still
  // runs.
  for (const Case c : {Case{4, 4}, Case{0, 5}}) {
    // Written in each pass, because a presentation stores the league it shows as the highest
    // reached.
    LocalPref::setIntPrivate(Const::PrefID_MyTopLeague, c.top);
    Move(3, c.to);
    RankUp().Check_N_Show(c.to, false);
    PlayTimeline();
    EXPECT_TRUE(RankUp().unlock_card_list().empty()) << "league " << c.to;
    EXPECT_FALSE(RankUp().pivot_unlock_cards->activeSelf());
    EXPECT_TRUE(RankUp().btn_screen->interactable()) << "event 3 ends it";
    EXPECT_FALSE(RankUp().btn_skip->gameObject()->activeSelf());
    // Closed before the next pass, so that the second case starts from a hidden screen and not
    // from the first one's end state.
    RankUp().OnBtnScreen();
    ui.Step(30);
  }
}

TEST_F(RankUpTest, TheTutorialStartsFromTheTraineeLeagueAndListsNoCards) {
  // League 1 is both remembered and current, so the call below needs force to present it.
  // PrePareTutorial comes before that call, as it decides what the screen starts from.
  League().cur_league_ref_id = 1;
  RankUp().InitLeaugeId();
  RankUp().PrePareTutorial();
  RankUp().Check_N_Show(1, true);
  ui.Step(2);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(RankUp().img_cur_league[0]->sprite(), "icon_League_trainee");
  EXPECT_EQ(RankUp().img_cur_league[1]->sprite(), "icon_League_trainee_sword");
  EXPECT_EQ(RankUp().text_league->text(), "");
  PlayTimeline();
  EXPECT_TRUE(RankUp().unlock_card_list().empty());
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_MyTopLeague, 0), 1) << "the league is still counted as reached";
}

TEST_F(RankUpTest, ASkipRunsFastUntilTheCardsTurnAndAScreenClosedMeanwhileLeavesTheClockAtOne) {
  Move(3, 4);
  RankUp().Check_N_Show(4, false);
  ui.Step(2);
  ui.Tap(*RankUp().btn_skip->gameObject());
  EXPECT_FLOAT_EQ(engine.time().timeScale(), UIRankUp::kSkipTimeScale);
  EXPECT_FALSE(RankUp().btn_skip->gameObject()->activeSelf());
  ui.Tap(*RankUp().btn_skip->gameObject());  // hidden and locked: nothing
  // The exact comparison with 1.0f works because the scale is assigned and not computed step by
  // step.
  ui.StepUntil([&] { return engine.time().timeScale() == 1.0f; }, 50);
  EXPECT_FALSE(RankUp().unlock_card_list().empty()) << "event 8 sets the clock back once the cards are out";
  EXPECT_TRUE(RankUp().btn_skip->gameObject()->activeSelf()) << "the turns can be skipped again";
  EXPECT_FALSE(AllFaceUp()) << "the turns play at normal speed";

  // Skipped again, then closed another way: the clock is set back.
  ui.Tap(*RankUp().btn_skip->gameObject());
  EXPECT_FLOAT_EQ(engine.time().timeScale(), UIRankUp::kSkipTimeScale);
  // Deactivating the object goes around the screen button and the timeline, so the reset has to
  // come with the deactivation itself. Without it the whole engine would keep running at the skip
  // speed.
  RankUp().gameObject()->SetActive(false);
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(RankUpTest, ADemotionIsNotPresentedAndReleasesTheScreensThatWait) {
  Move(5, 3);
  RankUp().Check_N_Show(3, false);
  ui.Step(3);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(RankUp().rankup_product()) << "waiting screens would wait for good";
  EXPECT_EQ(RankUp().CurLeague(), 3);
  RankUp().Check_N_Show(3, false);
  ui.Step(3);
  EXPECT_FALSE(Shown()) << "the league is taken over: nothing further";
}

TEST_F(RankUpTest, ThePresentationWaitsWhileTheOpponentSearchShows) {
  bool searching = true;
  // The hook reads the local variable at each call, so changing `searching` further down ends the
  // search without installing the hook again.
  StatsHooks::Get().search_active = [&] { return searching; };
  Move(3, 4);
  RankUp().Check_N_Show(4, false);
  ui.Step(20);
  EXPECT_FALSE(Shown());
  // The flag is raised by the request and not by the screen appearing. A screen that waits on it
  // is therefore held back during the search too.
  EXPECT_TRUE(RankUp().rankup_product()) << "other presentations wait meanwhile";
  searching = false;
  ui.Step(10);
  EXPECT_TRUE(Shown());
}

// Starts the player in league 3, group 1, with league 3 already remembered. A move up on the
// server then counts as a promotion from 3, and a failed one can be recognised by both values
// staying as they are.
class PopupRankUpTest : public RankUpTest {
 protected:
  void SetUp() override {
    RankUpTest::SetUp();
    League().cur_league_ref_id = 3;
    League().cur_league_group_id = 1;
    RankUp().InitLeaugeId();
  }
  bool PopupShown() { return Popup().gameObject()->activeSelf(); }
  bool ButtonsShown() { return Popup().tr_pivot_btns->activeSelf(); }
};

TEST_F(PopupRankUpTest, TheExplanationComesOnceThenTheOffer) {
  Popup().Show();
  EXPECT_EQ(Popup().text_desc->text(), Ui("LEAGUE_MAJOR_DESC_1"));
  // The text has two places: y 2 while it stands alone and y 25.4 once the buttons are shown with
  // it.
  EXPECT_FLOAT_EQ(Popup().text_desc->transform().localPosition().y, 2.0f);
  EXPECT_FALSE(ButtonsShown());
  EXPECT_TRUE(Popup().btn_screen->interactable());
  // The point lies 400 above the centre and still belongs to the screen button, so the tap turns
  // the explanation to the offer.
  const Vector2f outside = ui.Centre(*Popup().btn_screen->gameObject()) + Vector2f{0, 400};
  ui.Tap(outside);
  EXPECT_EQ(Popup().text_desc->text(), Ui("LEAGUE_MAJOR_DESC_2"));
  EXPECT_FLOAT_EQ(Popup().text_desc->transform().localPosition().y, 25.4f);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_FALSE(Popup().btn_screen->interactable());
  Popup().OnBtnNo();
  ui.Step(30);
  Popup().Show();
  EXPECT_EQ(Popup().text_desc->text(), Ui("LEAGUE_MAJOR_DESC_2")) << "explained once per account and device";
}

TEST_F(PopupRankUpTest, YesMovesThePlayerUpOnTheServerAndPresentsTheLeagueReached) {
  // 0 marks the explanation as already given, so the popup opens on the offer with its buttons
  // there to tap.
  LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, 0);
  Popup().Show();
  ui.Tap("PopupRankUp/Body/Buttons/Yes");
  ASSERT_EQ(Sent(MessageID::LeagueGroup_Up).size(), 1u);
  EXPECT_EQ(League().cur_league_ref_id, SampleRankings::kMoveUpLeague);
  EXPECT_EQ(League().cur_league_group_id, SampleRankings::kMainLeagueGroup);
  EXPECT_EQ(League().total_season_max_league_ref_id, SampleRankings::kMoveUpLeague);
  // The default given here is 0, so -1 can come from nothing but a stored value.
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_League_Group_Battle_Count, 0), -1) << "explained again next time";
  EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_WinCountRankedMatch, 0), UIPopupRankUp::kWinCountAfterMoveUp);
  ui.Step(30);
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(Shown()) << "the league reached is presented";
  // The presentation has opened but event 2 has not come yet, so the text still names the league
  // left.
  EXPECT_EQ(RankUp().text_league->text(), StringManager::GetLeagueName(3));
}

// A refusal, a reply without the league record and one whose league does
// not read: nothing changes and the popup stays to try again.
TEST_F(PopupRankUpTest, ARefusedOrUnreadableMoveUpChangesNothing) {
  // Each case prepares the server's next answer when called, and the loop runs it just before the
  // request, so it replaces the override of the case before.
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"refused", [this] { Refuse(MessageID::LeagueGroup_Up); }},
      {"no league record", [this] {
         answers->SetOverride(MessageID::LeagueGroup_Up, [](const MsgPackMessage&) {
           return ReplyJson::Pack(json{{"sync_data", json::object()}});
         });
       }},
      {"league mistyped", [this] {
         answers->SetOverride(MessageID::LeagueGroup_Up, [](const MsgPackMessage&) {
           // The record has the right shape, but both ids are words where numbers belong. The
           // group must stay 1 as well as the league 3: taking over one without the other would
           // leave the player in a mixed state.
           const json row = {{"c", {"cur_league_ref_id", "cur_league_group_id"}}, {"r", {{"four", "main"}}}};
           return ReplyJson::Pack(json{{"sync_data", {{"/user", {{"/league", {{"", row}}}}}}}});
         });
       }},
  };
  LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, 0);
  for (const auto& [name, serve] : cases) {
    serve();
    Popup().Show();
    Popup().OnBtnYes();
    // Each failure has to release the lock, or the next pass could not send. The count after the
    // loop confirms it: three cases, three requests.
    EXPECT_FALSE(Popup().request_locked()) << name;
    if (name == "refused") {
      EXPECT_TRUE(Toast("refused")) << "the server's reason is shown";
    }
    EXPECT_EQ(League().cur_league_ref_id, 3) << name;
    EXPECT_EQ(League().cur_league_group_id, 1) << name;
    EXPECT_TRUE(PopupShown()) << name;
    ui.Step(3);
    EXPECT_FALSE(Shown()) << name;
  }
  EXPECT_EQ(Sent(MessageID::LeagueGroup_Up).size(), cases.size());
}

}  // namespace
}  // namespace socialscreen
