// The client's battle plays what the search screen started, on the sample
// server: a practice level taken from the list plays that stage's single
// mode and its win reaches the list; a bot-training start plays the chosen
// map, computer hero, bot and difficulty; a challenge start the challenge
// mode with the drafted deck. In a window the player's side is the player's
// own deck and takes no scripted input; headless it keeps its script.

#include <limits>
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/headless/HeadlessMatch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "match/brain/MatchBrain.h"
#include "match/modes/ModeScreens.h"
#include "match/modes/challenge/MatchManager_Chellenge.h"
#include "foundation/FrameTime.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/overlays/UIWaveCountdown.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "engine/draw/DrawContext.h"
#include "engine/ui/text/FontFace.h"
#include "tools/readability/ReadabilityCheck.h"
#include "match/modes/single/MatchManager_Single.h"
#include "match/session/MatchManager.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/singlemode/RefSingleModeWave.h"
#include "tools/LobbyFixture.h"
#include "tools/client/ClientMatch.h"
#include "tools/client/ClientMatchModes.h"
#include "tools/client/OfflineStart.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/practice/UIPracticeModeInfo_desc.h"
#include "ui/screens/practice/UIPracticeModeInfo_slot.h"
#include "ui/screens/practice/training/TrainingHooks.h"
#include "ui/screens/practice/training/UIBotTrainingMatch.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/modes/SingleModeData.h"
#include "userdata/match/MatchStartMember.h"
#include "ui/screens/practice/training/TrainingRules.h"

namespace clienttest {
namespace {

std::vector<int32_t> Ids(const std::vector<BattleCardItem>& deck) {
  std::vector<int32_t> ids;
  for (const BattleCardItem& card : deck) ids.push_back(card.ref_id);
  return ids;
}

// A 1v1 map of the shipped tables besides map 1.
constexpr int32_t kSecondMap = 3;

bool Has(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

class ClientMatchModesTest : public LobbyClientTest {
 protected:
  void TearDown() override {
    SearchHooks::Get().show_intro = saved_intro_;
    start_.reset();
    LobbyClientTest::TearDown();
  }
  // game_client's offline start in place of the match starter, and the
  // intro's hand-over noted instead of shown.
  void UseOfflineStart() {
    start_ = std::make_unique<OfflineStart>();
    saved_intro_ = SearchHooks::Get().show_intro;
    SearchHooks::Get().show_intro = [this](const TcpMapPacket&) { intro_ = true; };
  }
  // Frames until the search screen hands the found match to the intro: the
  // battle the client then plays, headless.
  ClientMatch::Request Started() {
    FramesUntil(
        [this] {
          start_->Step();
          return intro_;
        },
        900);
    return start_->request();
  }
  std::unique_ptr<OfflineStart> start_;
  std::function<void(const TcpMapPacket&)> saved_intro_;
  bool intro_ = false;
};

TEST_F(ClientMatchModesTest, APracticeLevelFromTheListPlaysItsStageAndTheWinLightsItsStar) {
  server->answers().SetPracticeSamples(true);
  EnterLobby(10);
  // The player has cleared the first level of stage 1 only.
  LobbyReply::ApplySyncData(*ReplyJson::Pack({{"sync_data", {{"/user", {{"/singlemode", {{"", {{"c", {"league_id", "stages"}}, {"r", {{1, R"({"1":[true,false,false]})"}}}}}}}}}}}}), "test");
  UseOfflineStart();
  LobbyHooks::Show("UIPracticeModeInfo");
  UIPracticeModeInfo* screen = UIPracticeModeInfo::instance();
  FramesUntil([&] { return screen->gameObject()->activeInHierarchy(); }, 200);
  Frames(30);
  Driver().Tap(*screen->slots()[0]->btn_desc_open->gameObject());
  Frames(40);
  Driver().Screenshot("modes_practice_level_to_start");
  // The level's own start (its button's listener, bound on the row the
  // scene was built with, does not reach the list's copies of the row).
  screen->descs()[0]->rows()[1]->OnBtnStart();
  const ClientMatch::Request request = Started();
  EXPECT_EQ(request.started_match_type, Const::MatchType_SingleMode);
  EXPECT_EQ(ClientMatchModes::Describe(request), "practice stage 1.1.2");
  const ModeScreens* client_screens = &ModeScreens::current();

  ClientMatchModes::Played played;
  std::optional<TcpMapPacket> first;
  std::optional<TcpMapPacket> second;
  int32_t client_id = 0;
  {
    ClientMatch match(PROJECT_DATA_DIR, request);
    HeadlessMatch& m = match.match();
    ASSERT_NE(MatchManager_Single::mode_instance(), nullptr);
    EXPECT_EQ(&m.match(), MatchManager_Single::mode_instance()) << "the single mode's session plays";
    const ModeScreens::PracticeChoice choice = MatchManager_Single::mode_instance()->practice_choice();
    EXPECT_EQ(choice.league, 1);
    EXPECT_EQ(choice.stage, 1);
    EXPECT_EQ(choice.level, 2);
    // The computer's deck is the level's wave cards.
    const std::vector<int32_t> enemy = Ids(m.computer().deck_list());
    const std::vector<RefSingleModeWave*>* waves = RefSingleModeWave::GetWaveList(1, 1, 2);
    ASSERT_NE(waves, nullptr);
    for (const RefSingleModeWave* wave : *waves) {
      for (int32_t card : {wave->card1, wave->card2, wave->card3, wave->card4, wave->card5, wave->card6}) {
        if (card > 0) {
          EXPECT_TRUE(Has(enemy, card)) << "wave card " << card;
        }
      }
    }
    EXPECT_GT(m.script_input_count(), 0) << "headless, the player's side plays its script";
    m.Run([](HeadlessMatch&) {});
    played = ClientMatchModes::Settle(request, m);
    first = match.FirstEndAnswer();
    second = match.SecondEndAnswer();
    client_id = match.client_id();
  }
  EXPECT_EQ(&ModeScreens::current(), client_screens) << "the client's mode screens are back after the match";
  ASSERT_TRUE(played.won) << "the sample script wins this level";
  bool clear = false;
  EXPECT_TRUE(UserDataManager::instance().single_mode_data_manager().GetSinlgeModeState(1, 1, 2, clear));
  EXPECT_TRUE(clear) << "the won level is credited to the player's records";
  UIMatchOver::MatchView view;
  ClientMatchModes::FillResultView(view, played);
  EXPECT_EQ(view.practice_stage, 1);
  EXPECT_EQ(view.practice_level, 2);
  EXPECT_FALSE(view.deck_icons.empty()) << "the result's practice panel shows the deck played";
  // The card-pack gauge is the player's, not the view's defaults (0 of 100).
  ASSERT_NE(UserDataManager::instance().coin(), nullptr);
  EXPECT_EQ(view.card_pack_point, UserDataManager::instance().coin()->card_pack_point);
  EXPECT_EQ(view.card_pack_point_max, 10) << "the reference data's pack size";
  EXPECT_EQ(view.member_id, played.member_id);
  // The result shows the practice panel with the stage and its difficulty,
  // from the match's end answers as game_client hands them over.
  ASSERT_TRUE(first.has_value() && second.has_value());
  UIMatchOver::Hooks& result_hooks = UIMatchOver::hooks();
  const auto saved_view = result_hooks.match_view;
  result_hooks.match_view = [&] {
    UIMatchOver::MatchView v;
    ClientMatchModes::FillResultView(v, played);
    v.client_id = client_id;
    v.match_type = Const::MatchType_SingleMode;
    return v;
  };
  // The search screen's curtain lifts and its doors go as the battle starts
  // (no intro here).
  UISearchOpponent* search = UISearchOpponent::instance();
  search->BattleReady();
  search->PlayUIAnimation_Clear(search->ui_move_time_open);
  Frames(60);
  UIMatchOver* result = UIMatchOver::instance();
  result->ApplyEndResult(*first, false);
  result->StartShow(*second);
  FramesUntil([&] { return Showing("result"); }, 900);
  Driver().Screenshot("modes_practice_result");
  EXPECT_EQ(result->txt_single_stage_name->text(),
            StringManager::FormatUIString("MODE_PRACTICE_MATCHING",
                                          {"1", StringManager::FindUIString("MODE_PRACTICE_DIFFICULTY_2")}));
  EXPECT_EQ(result->txt_single_result->text(), StringManager::FindUIString("BATTLE_RESULT_CLEAR"));
  result_hooks.match_view = saved_view;
  // The way back re-runs the list's completion pass: stage 1 gets its new star.
  LobbyHooks::Run("UIPracticeModeInfo.ClearCheck");
  EXPECT_EQ(screen->star_product_target(), screen->slots()[0]);
}

TEST_F(ClientMatchModesTest, ABotTrainingStartPlaysTheChosenMapHeroBotAndDifficulty) {
  EnterLobby(10);
  UseOfflineStart();
  struct Chosen {
    int32_t map, hero, bot, difficulty;
  };
  std::optional<Chosen> chosen;
  TrainingHooks& hooks = TrainingHooks::Get();
  const auto send = hooks.set_training_option;
  hooks.set_training_option = [&](int32_t map, int32_t hero, int32_t bot, int32_t difficulty) {
    chosen = Chosen{map, hero, bot, difficulty};
    send(map, hero, bot, difficulty);
  };
  // The shipped leagues list map 1, which the training screen keeps for its
  // random entry, and a second 1v1 map.
  LobbyHooks::Show("UIBotTrainingMatch");
  UIBotTrainingMatch* screen = UIBotTrainingMatch::instance();
  FramesUntil([&] { return screen->gameObject()->activeInHierarchy(); }, 200);
  Frames(30);
  screen->OnBtnDifficulty(2);
  // The second entry is the real map; the first and last draw one.
  ASSERT_EQ(screen->GetSelectMapList().size(), 3u);
  Driver().Tap(*screen->btn_select_map[1]->gameObject());
  EXPECT_EQ(screen->cur_map_index(), 1);
  Driver().Tap(*screen->btn_start->gameObject());
  const ClientMatch::Request request = Started();
  hooks.set_training_option = send;
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(request.started_match_type, Const::MatchType_Training);
  EXPECT_EQ(chosen->map, kSecondMap);
  EXPECT_EQ(chosen->difficulty, 2);
  EXPECT_EQ(request.map_id, kSecondMap) << "the chosen map, not the server's";
  // The intro's record shows the chosen computer hero on the chosen map.
  const std::optional<TcpMapPacket> record = SearchHooks::StartRecord();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->get<int32_t>("map_id"), kSecondMap);
  const auto members = record->get<std::vector<MatchStartMember>>("array_member");
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1].array_deck.front().ref_id, chosen->hero);

  ClientMatch match(PROJECT_DATA_DIR, request);
  const MatchManager& session = match.match().match();
  EXPECT_EQ(session.field_index(), chosen->map);
  EXPECT_EQ(session.training_ai_bot_id(), chosen->bot);
  EXPECT_EQ(session.training_ai_difficulty(), 2);
  EXPECT_EQ(match.match().computer().deck_list().front().ref_id, chosen->hero) << "the computer's hero";
}

// The lobby's battle without a match server: the intro's record carries
// the player's standing, as a match server's does (its points and league
// badge, its castle's level).
TEST_F(ClientMatchModesTest, TheLobbysOfflineBattleShowsThePlayersLeaguePointsAndCastleOnTheIntro) {
  EnterLobby(10);
  player.reset();
  UseOfflineStart();
  Driver().Tap(*UIMainBattle::instance()->mainbattle_battlebutton->btn_start->gameObject());
  Started();
  const std::optional<TcpMapPacket> record = SearchHooks::StartRecord();
  ASSERT_TRUE(record.has_value());
  const auto members = record->get<std::vector<MatchStartMember>>("array_member");
  ASSERT_EQ(members.size(), 2u);
  // The sample login's: 320 points in league 3, castle level 4.
  EXPECT_EQ(members[0].user_data.point, 320);
  EXPECT_EQ(members[0].user_data.league_id, 3);
  EXPECT_EQ(members[0].user_data.castle_level, 4);
}

TEST_F(ClientMatchModesTest, InAWindowThePlayersSideIsTheOwnDeckWithoutScriptedInputs) {
  // game_client's options: only a window without --play has a person play.
  struct Case {
    bool window, play, person;
  };
  for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, true, false}, Case{false, false, false}}) {
    EXPECT_EQ(ClientMatchModes::PersonPlays(c.window, c.play), c.person) << c.window << c.play;
  }
  EnterLobby(10);
  ClientMatch::Request request;
  request.started_match_type = 1;
  request.person_plays = true;
  {
    ClientMatch match(PROJECT_DATA_DIR, request);
    EXPECT_EQ(match.match().script_input_count(), 0) << "only the person's taps";
    // A tutorial step holds the clock while frames run on: no guard counted
    // from the clock may end a person's battle while the step waits.
    EXPECT_EQ(match.match().frame_limit(), std::numeric_limits<int32_t>::max());
    const std::vector<int32_t> deck = Ids(match.match().player().deck_list());
    // The sample player's hero and owned cards, none of the script's others.
    for (int32_t id : {1008, 100, 101, 102, 104, 10}) EXPECT_TRUE(Has(deck, id)) << id;
    for (int32_t id : {400, 401, 407}) EXPECT_FALSE(Has(deck, id)) << id;
  }
  request.person_plays = false;
  ClientMatch headless(PROJECT_DATA_DIR, request);
  EXPECT_GT(headless.match().script_input_count(), 0) << "headless the script plays";
  EXPECT_LT(headless.match().frame_limit(), std::numeric_limits<int32_t>::max()) << "headless a guard stops it";
  EXPECT_TRUE(Has(Ids(headless.match().player().deck_list()), 407)) << "with the script's deck";
}

TEST_F(ClientMatchModesTest, WithoutAUsableHeroOrCardThePlayersDataGivesNoDeck) {
  EnterLobby(10);
  UserDataManager& data = UserDataManager::instance();
  UserGameData& game = *data.game_data();
  ASSERT_TRUE(ClientMatchModes::OwnDeck().has_value());
  EXPECT_EQ(ClientMatchModes::OwnDeck()->hero, 1008);
  const int32_t hero = game.hero;
  for (int32_t not_a_hero : {0, 100, 999999}) {
    game.hero = not_a_hero;
    EXPECT_FALSE(ClientMatchModes::OwnDeck().has_value()) << not_a_hero;
  }
  game.hero = hero;
  for (const auto& card : data.card_list()) card->level = 0;
  EXPECT_FALSE(ClientMatchModes::OwnDeck().has_value()) << "no owned card";
  // The script's deck then plays in the window.
  ClientMatch::Request request;
  request.person_plays = true;
  ClientMatch match(PROJECT_DATA_DIR, request);
  EXPECT_TRUE(Has(Ids(match.match().player().deck_list()), 407));
}

// A screen stand-in holding a drafted deck.
class Drafted : public ModeScreens {
 public:
  explicit Drafted(std::vector<BattleCardItem> deck) : deck_(std::move(deck)) {}
  std::vector<BattleCardItem> GetSelectedDeck() const override { return deck_; }

 private:
  std::vector<BattleCardItem> deck_;
};

TEST_F(ClientMatchModesTest, AChallengeStartPlaysTheChallengeModeWithTheDraftedDeck) {
  EnterLobby(10);
  ModeScreens* client_screens = &ModeScreens::current();
  Drafted draft({{1001, 1, 0}, {100, 1, 0}, {102, 1, 0}, {104, 1, 0}});
  ModeScreens::Install(&draft);
  ClientMatch::Request request;
  request.started_match_type = Const::MatchType_ChallengeMode;
  // Headless, the script keeps only what the draft can play.
  const MatchScript side = ClientMatchModes::PlayerSide(request, LoadMatchScript(std::string(PROJECT_DATA_DIR) + "/scripts/challenge.txt"));
  EXPECT_EQ(side.player.hero, 1001);
  EXPECT_EQ(side.player.cards, (std::vector<int32_t>{100, 102, 104}));
  for (const MatchScriptEvent& e : side.events) {
    if (e.kind == MatchScriptEvent::Kind::Card) {
      EXPECT_TRUE(Has(side.player.cards, e.id)) << e.id;
    }
  }
  {
    ClientMatch match(PROJECT_DATA_DIR, request);
    EXPECT_NE(MatchManager_Chellenge::mode_instance(), nullptr) << "the challenge mode's session plays";
    const std::vector<int32_t> deck = Ids(match.match().player().deck_list());
    for (int32_t id : {1001, 100, 102, 104}) EXPECT_TRUE(Has(deck, id)) << id;
    EXPECT_FALSE(Has(deck, 116)) << "not the script's deck";
  }
  EXPECT_EQ(&ModeScreens::current(), &draft) << "the screens installed before the match come back";
  ModeScreens::Install(client_screens);
}

// The challenge hall counts down to each wave over itself, the seconds
// falling as the gauge fills, and flashes as it sends the wave's units.
TEST_F(ClientMatchModesTest, TheChallengeHallCountsDownToEachWaveAndFlashesAsItSendsOne) {
  EnterLobby(10);
  ModeScreens* client_screens = &ModeScreens::current();
  Drafted draft({{1001, 1, 0}, {100, 1, 0}, {102, 1, 0}, {104, 1, 0}});
  ModeScreens::Install(&draft);
  ClientMatch::Request request;
  request.started_match_type = Const::MatchType_ChallengeMode;
  {
    ClientMatch match(PROJECT_DATA_DIR, request);
    ASSERT_TRUE(match.BuildScreen());
    HeadlessMatch& m = match.match();
    UIWaveCountdown* view = UIWaveCountdown::instance();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 100 && !view->countdown_root->activeSelf(); ++i) m.Step();
    ASSERT_TRUE(view->countdown_root->activeSelf()) << "the first wave's countdown";
    const int32_t first_wave = view->wave_frame();
    EXPECT_GT(first_wave, m.frame());
    for (int i = 0; i < 30; ++i) m.Step();
    const std::string seconds = view->txt_seconds->text();
    EXPECT_EQ(seconds, std::to_string(static_cast<int>(std::ceil(FrameTime::FrameToTime(first_wave - m.frame())))));
    EXPECT_GT(view->gauge->fillAmount(), 0.0f);
    EXPECT_LT(view->gauge->fillAmount(), 1.0f);
    screen_test::ScreenDriver(m.engine(), HeadlessMatch::kStepSeconds).Screenshot("challenge_next_wave", 1.0f);
    // The wave goes out: the hall flashes and counts down to the next one.
    for (int i = 0; i < 3000 && !view->flash->gameObject()->activeSelf(); ++i) m.Step();
    ASSERT_TRUE(view->flash->gameObject()->activeSelf()) << "the flash of a unit sent";
    EXPECT_GE(m.frame(), first_wave);
    screen_test::ScreenDriver(m.engine(), HeadlessMatch::kStepSeconds).Screenshot("challenge_wave_sent", 1.0f);
    for (int i = 0; i < 20 && view->wave_frame() == first_wave; ++i) m.Step();
    EXPECT_GT(view->wave_frame(), first_wave) << "the next wave's countdown";
  }
  ModeScreens::Install(client_screens);
}

// The challenge's bar: the computer player, named by a text code, shows the
// text, never the code; the elapsed time takes the timer's box, the one
// clock of the bar, and no word of the bar runs into another's.
TEST_F(ClientMatchModesTest, TheChallengeBarNamesTheComputerByItsTextAndShowsOneClock) {
  EnterLobby(10);
  ModeScreens* client_screens = &ModeScreens::current();
  Drafted draft({{1001, 1, 0}, {100, 1, 0}, {102, 1, 0}, {104, 1, 0}});
  ModeScreens::Install(&draft);
  ClientMatch::Request request;
  request.started_match_type = Const::MatchType_ChallengeMode;
  {
    ClientMatch match(PROJECT_DATA_DIR, request);
    ASSERT_TRUE(match.BuildScreen());
    HeadlessMatch& m = match.match();
    for (int i = 0; i < 40; ++i) m.Step();
    UIMatchStatus* bar = UIMatchStatus::instance();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->opponent_name, nullptr);
    const std::string name = bar->opponent_name->text();
    EXPECT_EQ(name.find('#'), std::string::npos) << name;
    EXPECT_NE(name.find("Challenge AI"), std::string::npos) << name;

    ASSERT_TRUE(bar->base_challenge_time->activeInHierarchy());
    EXPECT_FALSE(bar->txt_challenge_time->text().empty());
    EXPECT_EQ(bar->base_challenge_time->transform().parent(), &bar->root_timer->transform())
        << "the elapsed time sits in the timer's box";
    EXPECT_EQ(bar->txt_remain_time->text(), "");
    const engine::DrawOptions draw;
    std::string error;
    const std::shared_ptr<engine::FontFace> font = engine::LoadFont(draw.font_file, error, draw.fallback_font_files);
    ASSERT_NE(font, nullptr) << error;
    for (const readability::Finding& f : readability::Check(m.engine(), *font, "challenge")) {
      if (f.path.find("MatchStatus") != std::string::npos) {
        EXPECT_NE(f.rule, "overlap") << readability::Line(f);
      }
    }
    screen_test::ScreenDriver(m.engine(), HeadlessMatch::kStepSeconds).Screenshot("challenge_status_bar", 1.0f);
  }
  ModeScreens::Install(client_screens);
}

TEST_F(ClientMatchModesTest, APracticeStartReadsItsStageFromTheParametersElseFromTheScreen) {
  const auto params = [](std::optional<MsgPackValue> league, std::optional<MsgPackValue> stage,
                         std::optional<MsgPackValue> level) {
    auto p = std::make_shared<MsgPackMessage>();
    if (league) p->put(NetConst::Message_LeagueID, *league);
    if (stage) p->put(NetConst::Message_StageID, *stage);
    if (level) p->put(NetConst::Message_StageLevel, *level);
    return p;
  };
  struct Case {
    const char* name;
    std::shared_ptr<MsgPackMessage> params;
    std::optional<int32_t> stage;
  };
  const Case cases[] = {
      {"whole numbers", params(MsgPackValue(int32_t{1}), MsgPackValue(int32_t{3}), MsgPackValue(int32_t{2})), 3},
      {"64-bit numbers", params(MsgPackValue(int64_t{1}), MsgPackValue(int64_t{4}), MsgPackValue(int64_t{1})), 4},
      {"no level", params(MsgPackValue(int32_t{1}), MsgPackValue(int32_t{3}), std::nullopt), std::nullopt},
      {"a text stage", params(MsgPackValue(int32_t{1}), MsgPackValue(std::string("3")), MsgPackValue(int32_t{2})),
       std::nullopt},
      {"no parameters", nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<ModeScreens::PracticeChoice> read = ClientMatchModes::StageOf(c.params.get());
    ASSERT_EQ(read.has_value(), c.stage.has_value());
    if (read) {
      EXPECT_EQ(read->stage, *c.stage);
    }
    // Unreadable parameters fall back to the screen's record (the default stage here).
    SearchHooks::StartRequest start;
    start.match_type = Const::MatchType_SingleMode;
    start.params = c.params;
    ClientMatch::Request request;
    ClientMatchModes::FromStart(start, request);
    EXPECT_EQ(request.stage.stage, c.stage.value_or(ModeScreens::current().GetCurSelectedInfo().stage));
  }
}

TEST_F(ClientMatchModesTest, AWonLevelIsSetInTheLeaguesRecordsUnlessTheyDoNotRead) {
  struct Case {
    const char* held;
    int32_t stage, index;
    std::optional<std::string> after;
  };
  const Case cases[] = {
      {R"({"1":[true,false,false]})", 1, 1, R"({"1":[true,true,false]})"},
      {R"({"1":[true,true,true]})", 2, 0, R"({"1":[true,true,true],"2":[true]})"},
      {R"({"1":[true]})", 1, 2, R"({"1":[true,false,true]})"},
      {R"({"1":["true"]})", 1, 0, R"({"1":[true]})"},
      {"{}", 3, 16, std::nullopt},
      {"{}", 3, -1, std::nullopt},
      {"not json", 1, 0, std::nullopt},
      {"[true]", 1, 0, std::nullopt},
      {R"({"1":true})", 1, 0, std::nullopt},
      {R"({"1":[[true]]})", 2, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    EXPECT_EQ(ClientMatchModes::WithLevelCleared(c.held, c.stage, c.index), c.after);
  }
  // Through the player's records: an unreadable league is left as it was.
  EnterLobby(10);
  SingleModeDataManager& single = UserDataManager::instance().single_mode_data_manager();
  auto row = std::make_shared<UserSingleMode>();
  row->league_id = 1;
  row->stages = R"({"1":"all"})";
  single.UpdateSingleMode(row);
  EXPECT_FALSE(ClientMatchModes::CreditPracticeClear({1, 1, 1}));
  EXPECT_EQ(single.SingleModeMap().at(1)->stages, R"({"1":"all"})");
  EXPECT_TRUE(ClientMatchModes::CreditPracticeClear({2, 1, 1})) << "a league without records gets its first";
  bool clear = false;
  EXPECT_TRUE(single.GetSinlgeModeState(2, 1, 1, clear));
  EXPECT_TRUE(clear);
}

}  // namespace
}  // namespace clienttest
