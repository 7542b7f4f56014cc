// The battle log against the sample server: which matches each history
// lists, the rows' result, points, decks and buttons, replays and their
// report, statistics through the row, guild sharing, member texts that are
// missing or mistyped, the tabs and the record button.

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/history/HistoryFixture.h"
#include "userdata/cards/CardItem.h"
#include "tools/sample_server/answers/matches/SampleBattleLog.h"

namespace historytest {
namespace {

// Reduces records to their ids in list order, so that one comparison checks which matches are
// listed and how they are sorted.
std::vector<int64_t> Ids(const std::vector<std::shared_ptr<UserMatchLog4>>& list) {
  std::vector<int64_t> out;
  for (const auto& r : list) out.push_back(r->match_id);
  return out;
}

TEST_F(HistoryTest, OwnHistoryHidesTutorialsAndAnotherPlayersHidesTrainingToo) {
  Open(kMe);
  EXPECT_TRUE(Log().is_my_log());
  // The two expected lists differ only in 9006, the training match: the owner sees it, a visitor
  // does not. 9007 is in neither.
  EXPECT_EQ(Ids(Log().list_match_log()), (std::vector<int64_t>{9001, 9002, 9003, 9004, 9005, 9006, 9008, 9009}));
  EXPECT_FALSE(Log().img_loading->activeSelf());
  EXPECT_FALSE(Log().txt_not_exist_log_msg->activeSelf());
  // Counted before the second Open, so it proves that opening the log once sends a single list
  // query.
  EXPECT_EQ(Sent(MessageID::MatchLog_Query3).size(), 1u);

  Open(kOther);
  EXPECT_FALSE(Log().is_my_log());
  EXPECT_EQ(Ids(Log().list_match_log()), (std::vector<int64_t>{9001, 9002, 9003, 9004, 9005, 9008, 9009}));
  UIBattleLog_Item* row = Row(9001);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->txt_time->gameObject()->activeSelf()) << "no time-ago line in another player's history";
}

TEST_F(HistoryTest, AnEmptyOrFailedListShowsTheNoLogMessage) {
  // The override has to be in place before Open, which sends the query. The reply carries no
  // log_list, so there is nothing to draw and the loading image must still go away.
  answers->SetOverride(MessageID::MatchLog_Query3, [](const MsgPackMessage&) {
    return MsgPackMessage::createFail(1, std::nullopt);
  });
  Open();
  EXPECT_TRUE(Log().list_match_log().empty());
  EXPECT_TRUE(Log().txt_not_exist_log_msg->activeSelf());
  EXPECT_FALSE(Log().img_loading->activeSelf());
}

TEST_F(HistoryTest, RowsShowResultStreakPointsDeckAndProfiles) {
  Open();
  UIBattleLog_Item* win = Row(9001);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->txt_battle_result->text(), UiFormat("BATTLE_RESULT_WIN_STREAK_TITLE", {"3"}));
  EXPECT_EQ(win->txt_result_score->text(), "+12");
  EXPECT_GT(win->txt_result_score->color().g, win->txt_result_score->color().r) << "a gain is green";
  EXPECT_EQ(win->txt_battle_time->text(), "04:05");
  EXPECT_TRUE(win->txt_battle_Type_with_score->gameObject()->activeSelf());
  EXPECT_EQ(win->txt_battle_Type_with_score->text(), Ui("MATCH_TYPE_RANKED"));
  // The town hall card is left out and the deck padded to six.
  UIBattleLog_Item_Player& me = *win->players[0];
  ASSERT_EQ(me.cards().size(), 6u);
  // Four cards are left once the town hall is out, so two of the six slots show slot_empty.
  int empty = 0;
  for (engine::Image* card : me.cards()) empty += card->sprite() == "slot_empty" ? 1 : 0;
  EXPECT_EQ(empty, 2);
  EXPECT_EQ(me.txt_guild_name->text(), "Night Owls");
  // A game master's points read "Master"; his profile is not open.
  EXPECT_EQ(win->players[1]->txt_point->text(), "Master");
  EXPECT_EQ(win->players[1]->txt_guild_name->text(), Ui("CLAN_NOT_IN_A_CLAN"));
  win->OnBtnOpponentProfile();
  EXPECT_TRUE(Toast(Ui("PROFILE_BLOCKED_INFO")));

  struct Case {
    int64_t match;
    std::string result;
    std::string score;
  };
  // The score has three forms: a sign in front of a gain or a loss, and a bare dash for no change.
  // These matches lie further down the list, so each row is scrolled into view before it is read.
  for (const Case& c : std::vector<Case>{{9004, Ui("BATTLE_RESULT_DRAW"), " - "},
                                         {9005, Ui("BATTLE_RESULT_DEFEAT"), "-8"},
                                         {9006, Ui("BATTLE_RESULT_VICTORY"), "+9"}}) {
    UIBattleLog_Item* row = Scrolled(c.match);
    ASSERT_NE(row, nullptr) << c.match;
    EXPECT_EQ(row->txt_battle_result->text(), c.result) << c.match;
    EXPECT_EQ(row->txt_result_score->text(), c.score) << c.match;
  }
  // Only the absence of the plain number is checked here, so the wording of the champions text may
  // change freely.
  EXPECT_NE(Scrolled(9005)->players[1]->txt_point->text(), "1,520") << "a champion shows the champions text";
}

// The point icons are the icon manager's: master for a game master,
// champions for a ranked champion, the normal one for everybody else; the
// hero level is the growth-level text of the hero's rarity.
TEST_F(HistoryTest, PointIconsComeFromTheIconManagerAndHeroLevelsAreGrowthTexts) {
  IconData::Install([](std::string_view name) { return std::make_shared<const IconSprite>(IconSprite{std::string(name)}); });
  // A failed ASSERT leaves the test body early. The destructor runs on that path too, so the icon
  // lookup never leaks into the next test.
  struct Restore {
    ~Restore() { IconData::Install(nullptr); }
  } restore;
  engine::GameObject* icons_object = engine.CreateGameObject("HistoryIcons");
  // The object stays inactive until both sprite lists are filled, so whatever the manager does
  // when it is activated finds them complete. Only after activation is it expected to be the
  // shared instance.
  icons_object->SetActive(false);
  auto* icons = icons_object->AddComponent<Others_IconsData_Manager>();
  for (int i = 0; i < 12; ++i) icons->sprite_stat_type.push_back(std::make_shared<IconSprite>(IconSprite{"icon_stat" + std::to_string(i)}));
  icons->sprtie_sns_icon = {std::make_shared<IconSprite>(IconSprite{"icon_winpoint_m"})};
  icons_object->SetActive(true);
  ASSERT_EQ(Others_IconsData_Manager::instance(), icons);
  Open();
  // A missing sprite reads as an empty name, which keeps the comparisons below from dereferencing
  // null.
  const auto name = [](const std::shared_ptr<const IconSprite>& s) { return s != nullptr ? s->name : std::string(); };
  UIBattleLog_Item* win = Scrolled(9001);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->players[1]->icon_star->sprite(), name(icons->GetPointIcon_M())) << "a game master";
  EXPECT_EQ(win->players[0]->icon_star->sprite(), name(icons->GetPointIcon()));
  EXPECT_EQ(win->icon_winpoint->sprite(), name(icons->GetPointIcon()));
  UIBattleLog_Item* champion = Scrolled(9005);
  ASSERT_NE(champion, nullptr);
  EXPECT_EQ(champion->players[1]->icon_star->sprite(), name(icons->GetPointIcon_Champions()));
  // If both getters gave the same sprite, or none, the checks above would pass without proving
  // anything. This line rules that out.
  EXPECT_NE(name(icons->GetPointIcon_Champions()), name(icons->GetPointIcon()));

  const std::shared_ptr<UserMatchLog4> record = Record(9001);
  ASSERT_NE(record, nullptr);
  // The expected level text is worked out from the owner's member entry in the same record, so the
  // test follows the sample data instead of repeating a level and a rarity.
  const nlohmann::json* me = record->getMemberByUserID(record->user_id);
  ASSERT_NE(me, nullptr);
  const RefActor* hero = RefDataManager::GetRefData<RefActor>(me->value("hero", 0));
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(win->players[0]->txt_heroLevel->text(), StringManager::GetActorGrowthLevel(hero->rarity, me->value("hero_level", 0)));
}

TEST_F(HistoryTest, DeckCardsAreCachedWidgetsWithLevelsOnlyForRankedAndTrainingAndRowsCarryHeroFrames) {
  Open();
  UIBattleLog_Item* ranked = Row(9001);
  ASSERT_NE(ranked, nullptr);
  const auto& cards = ranked->players[0]->card_list();
  ASSERT_EQ(cards.size(), 6u);
  // Slots 0 to 3 hold real cards, all of level 7. Slots 4 and 5 are padding, and a padded slot has
  // no card behind it, only the empty sprite.
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_NE(cards[i]->card(), nullptr) << i;
    EXPECT_EQ(cards[i]->card()->level, 7);
    EXPECT_TRUE(cards[i]->txt_level->gameObject()->activeSelf()) << "ranked shows levels";
  }
  EXPECT_EQ(cards[0]->card()->ref_id, 100) << "the town hall is left out";
  EXPECT_EQ(cards[4]->card(), nullptr);
  EXPECT_EQ(cards[4]->icon->sprite(), "slot_empty");
  EXPECT_EQ(ranked->players[0]->ui_hero_edge->edge_level(), 2);
  EXPECT_FALSE(ranked->txt_debug_info->gameObject()->activeSelf());
  // The colour list is indexed by outcome: entry 0 for a win, entry 1 for a defeat, as match 9005
  // shows below.
  EXPECT_EQ(ranked->txt_battle_result->color(), ranked->clr_battle_result[0]);
  UIBattleLog_Item* casual = Scrolled(9004);
  ASSERT_NE(casual, nullptr);
  ASSERT_FALSE(casual->players[0]->card_list().empty());
  EXPECT_FALSE(casual->players[0]->card_list()[0]->txt_level->gameObject()->activeSelf()) << "casual hides levels";
  UIBattleLog_Item* lost = Scrolled(9005);
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(lost->txt_battle_result->color(), lost->clr_battle_result[1]);
  UIBattleLog_Item* run = Scrolled(9003);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->challenge_hero_edge->edge_level(), 2);
  EXPECT_NE(run->challenge_hero_edge->icon_hero_edge, ranked->players[0]->ui_hero_edge->icon_hero_edge) << "each row its own";
  // A row set up again gives its widgets back to the cache first.
  ranked = Scrolled(9001);
  ASSERT_NE(ranked, nullptr);
  EXPECT_EQ(ranked->players[0]->card_list().size(), 6u);
  // If the old widgets stayed under the root when the row was set up again, the new six would be
  // added to them and the count would exceed 6.
  EXPECT_EQ(ranked->players[0]->card_root->childCount(), 6);
}

TEST_F(HistoryTest, TheLogHoldsTheMapTooltipOnTheTouchManagerWhileShown) {
  std::vector<bool> listens;
  // Installed before Open so that the call made while showing is caught. Only the last value is
  // checked, so the log may repeat itself without failing the test.
  HistoryHooks::Get().map_tooltip_listen = [&](bool on) { listens.push_back(on); };
  Open();
  ASSERT_FALSE(listens.empty());
  EXPECT_TRUE(listens.back());
  Log().OnClose();
  EXPECT_FALSE(listens.back());
}

TEST_F(HistoryTest, TeamAndChallengeRowsUseTheirOwnLayouts) {
  Open();
  UIBattleLog_Item* team = Row(9002);
  ASSERT_NE(team, nullptr);
  EXPECT_TRUE(team->pivot_3v3_match->activeSelf());
  EXPECT_FALSE(team->pivot_match->activeSelf());
  // A team row has its own fixed height, which the scroll list needs to place the rows after it.
  EXPECT_EQ(team->gameObject()->GetComponent<engine::RectTransform>()->size().y, 260.0f);
  // Names are collected in slot order and compared as whole lists, so a player on the wrong side
  // or in the wrong place fails the test.
  std::vector<std::string> allies;
  std::vector<std::string> enemies;
  for (auto* p : team->player_team) allies.push_back(p->txt_player_name->text());
  for (auto* p : team->opponent_team) enemies.push_back(p->txt_player_name->text());
  EXPECT_EQ(allies, (std::vector<std::string>{"Sample Player", "Bram", "Edda"}));
  EXPECT_EQ(enemies, (std::vector<std::string>{"Dax", "Finn", "Gale"}));

  UIBattleLog_Item* run = Row(9003);
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(run->pivot_challenge->activeSelf());
  // The run's time is split over two texts: 100.7 seconds give 01:40 for the whole seconds and .7
  // for the rest.
  EXPECT_EQ(run->txt_challenge_time->text(), "01:40");
  EXPECT_EQ(run->txt_challenge_frame->text(), ".7");
  // 100 s in, wave 3 (from 80 s) had started and wave 5 (from 160 s) not.
  EXPECT_EQ(run->txt_challenge_wave->text(), Ui("MODE_CHALLENGE_WAVE") + " 3");
  EXPECT_TRUE(run->btn_replay_challenge->interactable());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("battle_log_rows")));
}

TEST_F(HistoryTest, AnOlderRevisionDisablesReplayStatisticsAndShare) {
  Open();
  UIBattleLog_Item* old = Scrolled(9009);
  ASSERT_NE(old, nullptr);
  EXPECT_FALSE(old->btn_replay->interactable());
  EXPECT_FALSE(old->btn_statistics->interactable());
  EXPECT_FALSE(old->btn_guild_shared->interactable());
  // After scrolling to 9009 the row of 9001 may be out of view, which is accepted. If it is still
  // shown, its replay button must have stayed on, so disabling one row does not spread to the
  // others.
  EXPECT_TRUE(Row(9001) == nullptr || Row(9001)->btn_replay->interactable());
}

TEST_F(HistoryTest, FirstReplayPressFetchesAndReportsTheSecondStartsAtOnce) {
  Open();
  UIBattleLog_Item* row = Row(9001);
  ASSERT_NE(row, nullptr);
  ui.Tap(*row->btn_replay->gameObject());
  // The steps give the server's reply time to arrive. The replay starts from that reply and not
  // from the tap itself.
  ui.Step(2);
  ASSERT_EQ(Sent(MessageID::MatchLog_QueryReplay).size(), 1u);
  const auto report = Sent(MessageID::Client_Log);
  ASSERT_EQ(report.size(), 1u);
  // The report names the match in long_param1, so it can be tied to the replay that was fetched.
  EXPECT_EQ(report[0]->getLong("param1"), 200);
  EXPECT_EQ(report[0]->getLong("long_param1"), 9001);
  ASSERT_EQ(started_.size(), 1u);
  // A started record must already carry its decoded match log, otherwise there would be nothing to
  // play.
  EXPECT_NE(started_[0]->getMatchLog(), nullptr);

  ui.Tap(*row->btn_replay->gameObject());
  ui.Step(2);
  // Two starts against one query: the second press finds the replay on the record and skips the
  // request.
  EXPECT_EQ(started_.size(), 2u);
  EXPECT_EQ(Sent(MessageID::MatchLog_QueryReplay).size(), 1u) << "the loaded replay stays with the record";
}

TEST_F(HistoryTest, AnUnreadableReplayWarnsAndTurnsTheButtonsOff) {
  Open();
  UIBattleLog_Item* row = Scrolled(SampleBattleLog::kUnreadableReplay);
  ASSERT_NE(row, nullptr);
  row->OnBtnReplay();
  ui.Step(2);
  EXPECT_TRUE(started_.empty());
  EXPECT_TRUE(Toast(Ui("ERROR_LOAD_REPLAY")));
  // The statistics are built from the same replay, so one failed load turns both buttons off.
  EXPECT_FALSE(row->btn_replay->interactable());
  EXPECT_FALSE(row->btn_statistics->interactable());

  // A reply without its replay, or with one of the wrong kind, is no replay.
  for (const char* replay : {"", "not a table"}) {
    // The manager is made anew for each pass, so that nothing it kept from earlier steps can stand
    // in for the server's reply.
    UserMatchLogManager::DestroySingleton();
    UserMatchLogManager::InitSingleton();
    Open();
    // Set after Open, since the replay is asked for only when a button is pressed. The lambda
    // copies the pointer, which is fine because it points to a string literal that lives as long
    // as the program.
    answers->SetOverride(MessageID::MatchLog_QueryReplay, [replay](const MsgPackMessage&) {
      auto reply = MsgPackMessage::createFail(1, std::nullopt);
      if (*replay != 0) reply->put("replay_data", MsgPackValue(std::string(replay)));
      return reply;
    });
    UIBattleLog_Item* first = Row(9001);
    ASSERT_NE(first, nullptr);
    first->OnBtnBattleInfo();
    ui.Step(2);
    // The statistics button loads the same replay but reports failure with its own text, and the
    // statistics screen must stay closed.
    EXPECT_TRUE(Toast(Ui("ERROR_LOAD_STATISTICS"))) << replay;
    EXPECT_FALSE(Stats().gameObject()->activeSelf()) << replay;
  }
}

TEST_F(HistoryTest, MissingOrMistypedMemberFieldsReadAsEmptyAndTheRowIsDrawn) {
  answers->SetOverride(MessageID::MatchLog_Query3, [](const MsgPackMessage&) {
    json table;
    // A table travels as column names under "c" and rows under "r", with each row's values in the
    // order of the names. No map column is sent here.
    table["c"] = {"match_id", "event_time", "user_id", "match_type", "result", "elapsed_sec", "member_0", "member_1"};
    // The match id is sent as text and still has to be found as 77. Members are JSON objects
    // dumped to strings inside the row. The first has text where numbers belong and a number as
    // its name; the second has no user id and a colour tag in its name.
    table["r"] = json::array({json::array(
        {"77", 1798675200000LL, kMe, 1, 1, 61,
         json({{"user_id", kMe}, {"team_type", 0}, {"role_type", 0}, {"streak", "3"}, {"point_delta", "x"},
               {"user_name", 42}, {"card_deck", "none"}})
             .dump(),
         json({{"team_type", 1}, {"role_type", 0}, {"user_name", "<color=red>Bad</color>"}}).dump()})});
    // Code 1 does not stop the list from being read: the row below is drawn from this very reply.
    auto reply = MsgPackMessage::createFail(1, std::nullopt);
    reply->put("log_list", MsgPackValue(table.dump()));
    return reply;
  });
  Open();
  UIBattleLog_Item* row = Row(77);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->txt_battle_result->text(), Ui("BATTLE_RESULT_VICTORY")) << "a mistyped streak reads 0";
  // The point change "x" cannot be read as a number and counts as 0, which gives the same dash as
  // a draw.
  EXPECT_EQ(row->txt_result_score->text(), " - ");
  // 61 elapsed seconds are one minute and one second.
  EXPECT_EQ(row->txt_battle_time->text(), "01:01");
  // This text is fixed in the row and not looked up in the string table. It appears because the
  // record names no map.
  EXPECT_EQ(row->txt_map->text(), "Map info is Null !");
  EXPECT_EQ(row->players[0]->cards().size(), 6u) << "no deck: six empty slots";
  EXPECT_EQ(row->players[1]->txt_name->text().find("<color=red>"), std::string::npos) << "tags are not applied";
  row->OnBtnOpponentProfile();
  EXPECT_TRUE(Toast(Ui("PROFILE_BLOCKED_INFO"))) << "no user id: no profile";
}

TEST_F(HistoryTest, GuildShareSendsTheMatchAndReportsTheResult) {
  Open();
  EXPECT_FALSE(Row(9001)->btn_guild_shared->gameObject()->activeSelf()) << "no guild: no share";
  const json all = json::parse(ReadData("/sample_server/guilds.json"));
  json guild;
  // A guild's own row sits in the table under the empty key, with its id as the first value, so
  // the sample guild 301 is found by that cell.
  for (const json& g : all["guilds"]) {
    if (g[""]["r"][0][0] == 301) guild = g;
  }
  // The player is added to the member table before the guild is synced, so the client sees himself
  // as a member. The values follow the order of that table's columns.
  guild["/member"][""]["r"].push_back({9, 7001, "Sample Player", 1, 4, 3, 320, ""});
  // The server's player joins too: a share reaches the guild it is in.
  MsgPackMessage join;
  join.put(NetConst::Message_ID, MsgPackValue(MessageID::Guild_Join_Req));
  join.put("guild_id", MsgPackValue(int32_t{301}));
  ASSERT_TRUE(answers->Call(join)->succeeded());
  // Both halves go in one sync: the user's guild id and the guild it points to. UpdateMyGuildInfo
  // then takes them over.
  Sync(json{{"/user", {{"/guild", {{"", {{"c", {"guild_id"}}, {"r", {{301}}}}}}}}}, {"/guild", guild}});
  GuildDataManager_Client::instance().UpdateMyGuildInfo();
  // The rows drawn earlier belong to a player without a guild. Opening the log again sets them up
  // with the guild known, and the share button appears.
  Open();
  UIBattleLog_Item* row = Row(9001);
  ASSERT_TRUE(row->btn_guild_shared->gameObject()->activeSelf());
  row->OnBtnGuildShare();
  // Pressing share only opens the text input. The request goes out when that is confirmed.
  ASSERT_TRUE(screens.input_chat->gameObject()->activeSelf());
  screens.input_chat->OnOK();
  ui.Step(2);
  const auto shared = Sent(MessageID::Guild_Replay_Share);
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0]->getLong("match_id"), 9001);
  EXPECT_EQ(shared[0]->getLong("target_user_id"), kMe);
  // Nothing was typed, so the input's default text is what gets sent.
  EXPECT_EQ(Text(*shared[0], "data"), Ui("MAIL_SHARE_DESC"));
  EXPECT_TRUE(Toast(Ui("GUILD_ALARM_SHARED")));
  EXPECT_FALSE(screens.input_chat->gameObject()->activeSelf());

  answers->SetOverride(MessageID::Guild_Replay_Share,
                       [](const MsgPackMessage&) { return MsgPackMessage::createFail(-1, std::string("denied")); });
  // The capture starts after the successful share, so the warning can come only from the denied
  // one.
  engine::LogCapture log;
  row->OnBtnGuildShare();
  screens.input_chat->OnOK();
  ui.Step(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "Guild_Replay_Share ack.failed ack.failed ack.failed"));
  // The input closes on refusal too, so the player is not left in it.
  EXPECT_FALSE(screens.input_chat->gameObject()->activeSelf());
}

TEST_F(HistoryTest, TabsMapButtonAndTheDelayedTopReplayTab) {
  Open();
  Log().OnTap(1);
  // The second tab belongs to another screen and is reached through the best_replay hook, which
  // the fixture turns into this flag. The log hides its own root meanwhile.
  EXPECT_TRUE(best_shown_);
  EXPECT_FALSE(Log().tr_root[0]->activeSelf());
  Open();
  EXPECT_EQ(Log().current_index(), 0) << "Show returns to the log tab";
  EXPECT_FALSE(best_shown_);
  EXPECT_TRUE(Log().tr_root[0]->activeSelf());

  // The top-replay tab waits while the list loads.
  Log().img_loading->SetActive(true);
  Log().DelayShow_BestReplay();
  ui.Step(3);
  EXPECT_EQ(Log().current_index(), 0);
  Log().img_loading->SetActive(false);
  ui.Step(2);
  EXPECT_EQ(Log().current_index(), 1);

  int toggles = 0;
  HistoryHooks::Get().map_tooltip_toggle = [&toggles](int32_t map, engine::RectTransform* anchor) {
    // These checks run inside the hook, at the moment of the press. The count afterwards is needed
    // as well, because a hook that is never called would pass them silently.
    EXPECT_EQ(map, 1);
    EXPECT_NE(anchor, nullptr);
    ++toggles;
  };
  // Returns to the log tab first, since the wait above left the top-replay tab open.
  Log().OnTap(0);
  Log().OnBtnPointerDown(Row(9001)->gameObject());
  EXPECT_EQ(toggles, 1);
}

TEST_F(HistoryTest, ARowTakenBackByTheCacheHidesItsContent) {
  Open();
  UIBattleLog_Item* row = Row(9001);
  ASSERT_NE(row, nullptr);
  // Confirms that the content was visible before, so the last check shows a real change.
  ASSERT_TRUE(row->root->activeSelf());
  // What the cache sends to the components of an object it takes back.
  engine::MessageRegistry::Instance().Deliver(*row, "OnDeleteByGameObjectCache", {});
  EXPECT_FALSE(row->root->activeSelf());
}

// Opened inside another screen the log leaves the back press to it; from
// the side menu a back press closes the log.
TEST_F(HistoryTest, TheBackPressFollowsTheSideMenuState) {
  ASSERT_NE(Log().back_btn_handler, nullptr);
  // Both states are set while the log has not been opened, which shows that the handler follows
  // SetupShowState alone.
  Log().SetupShowState(false);
  EXPECT_FALSE(Log().back_btn_handler->enabled());
  Log().SetupShowState(true);
  EXPECT_TRUE(Log().back_btn_handler->enabled());
  Open();
  ASSERT_TRUE(Log().gameObject()->activeSelf());
  Log().back_btn_handler->OnBtnBackButton();
  EXPECT_FALSE(Log().gameObject()->activeSelf());
}

TEST_F(HistoryTest, RecordButtonFollowsTheCaptureOverlayAndLogsRefusals) {
  Log().SetupShowState(true);
  Open();
  EXPECT_FALSE(Log().tr_record->activeSelf()) << "no capture service: no record button";
  Log().ShowRecordBtn(true);
  // Showing the button costs the list 32 units of height: the viewport goes from 561 to 529 and
  // its base from 565 to 533. The base stays 4 taller than the viewport in both states, so the two
  // must change together.
  EXPECT_EQ(Log().rt_viewport->size().y, 529.0f);
  EXPECT_EQ(Log().rt_in_base->size().y, 533.0f);
  Log().ShowRecordBtn(false);
  EXPECT_FALSE(Log().tr_record->activeSelf());
  EXPECT_EQ(Log().rt_viewport->size().y, 561.0f);
  EXPECT_EQ(Log().rt_in_base->size().y, 565.0f);

  HistoryHooks::Capture& capture = HistoryHooks::Get().capture;
  int registered = 0;
  int overlays = 0;
  capture.authenticated = [] { return true; };
  capture.register_listener = [&registered] { ++registered; };
  capture.capabilities = [](auto done) { done("NotAuthorized", false); };
  capture.capture_supported = [] { return true; };
  capture.capture_available = [](auto done) { done("", true); };
  capture.show_overlay = [&overlays] { ++overlays; };
  engine::LogCapture log;
  Log().OnBtnRecodeMode();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "Error: NotAuthorized"));
  EXPECT_EQ(overlays, 0);
  // Only this answer changes between the two presses, so the overlay's appearance depends on it
  // alone.
  capture.capabilities = [](auto done) { done("", true); };
  Log().OnBtnRecodeMode();
  EXPECT_EQ(overlays, 1);
  // Two presses, the first of them refused, still add up to one registration.
  EXPECT_EQ(registered, 1) << "the listener is registered once";
}

}  // namespace
}  // namespace historytest
