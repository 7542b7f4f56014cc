// The second battle tab on the sample server, opened as the developer
// command does: its mode switch and start, the tutorial's gates, the league
// header, the wardrobe button, the mode routine's wait, the rookie prompt's
// preference; the reward slots and the key row; the hero strip with new and
// early-access heroes and the portrait; the mode popup and the 3v3 badge.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/widgets/panels/UITooltipText.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/battle/UIMain_Battle_HeroItem.h"
#include "ui/screens/lobby/battletab/SelectBattleType.h"
#include "ui/screens/lobby/battletab/UIMain_Battle.h"
#include "ui/screens/lobby/battletab/UISelectMatchMode.h"
#include "userdata/LocalPref.h"
#include "userdata/SharedCatalogueRows.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

// The sample tables: 1005 is the casual matches' early-access hero once its
// row is out of the strip's own range; leagues 1 and 4 are wood and iron.
constexpr int kEarlyHero = 1005;
// The wood league lies below the cut-line of the team match badge and of the early-access hero;
// iron, below, lies above both, so the tests cross that line by moving from one to the other.
constexpr int kWoodLeague = 1;
constexpr int kIronLeague = 4;

// Wraps the rows in the server's table shape, column names under "c" and rows under "r", and
// applies them as a sync. In {1, 91, 1, 3} slot 1 holds a pack that costs 3 keys. Slot ids count
// from 1, while the tab's slot arrays count from 0.
void SyncSlots(const json& rows) {
  const json table = {{"", {{"c", {"slot_id", "reward_type", "reward_ref_id", "payment_value"}}, {"r", rows}}}};
  LobbyReply::ApplySyncData(
      *ReplyJson::Pack({{"sync_data", {{"/user", {{"/match", {{"/reward", {{"/slot", table}}}}}}}}}}), "test");
}

// Enter must run first, since it sets the tab pointer the other helpers use. A test that needs
// hooks, leagues or hero rows in place before the tab is drawn calls Enter(false), prepares them
// and then calls Open.
class LobbyBattleTabTest : public LobbyClientTest {
 protected:
  // The hero's reference row is edited in place, so its league is put back before the base fixture
  // tears down. The pointer stays null in tests that never made an early-access hero, and nothing
  // is restored then.
  void TearDown() override {
    if (early_row_ != nullptr) early_row_->unlock_league_ref_id = early_row_league_;
    LobbyClientTest::TearDown();
  }
  // In the lobby; `open` shows the tab as the developer command does.
  void Enter(bool open = true) {
    EnterLobby(30);
    tab = UIMain_Battle::instance();
    ASSERT_NE(tab, nullptr);
    // The ranked start is replaced by a counter, so a test can tell which start the tab chose
    // without a search beginning.
    LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation.Ranked", [this] { ++ranked_starts; });
    if (open) Open();
  }
  // Can be called again on an open tab: the tests change the league or the tutorial step and
  // reopen to have the tab redrawn from the new state.
  void Open() {
    LobbyHooks::Show("UIMain_Battle");
    Frames(2);
  }
  // Makes 1005 an early-access hero before the strip is built.
  void MakeEarlyAccessHero() {
    early_row_ = const_cast<RefActor*>(RefRows::Probe<RefActor>(kEarlyHero));
    ASSERT_NE(early_row_, nullptr);
    // The original league is saved before it is overwritten. Calling this twice in one test would
    // save 99 as the original, and TearDown would then restore the wrong value.
    early_row_league_ = early_row_->unlock_league_ref_id;
    early_row_->unlock_league_ref_id = 99;
  }
  static UserDataManager& Data() { return UserDataManager::instance(); }
  // The current league and the best league of the season are set apart because the tab reads both:
  // the wardrobe button follows the best one. The revision is raised last, so whoever watches it
  // finds both values already written.
  static void SetLeague(int ref_id, int best) {
    Data().league()->cur_league_ref_id = ref_id;
    Data().league()->total_season_max_league_ref_id = best;
    Data().league()->UpdateRevision();
  }
  // Puts a fresh team match row in the schedule, replacing the one from an earlier call; the map
  // key and match_type must both be 12. As the tests use it, status 1 counts down to the closing,
  // 0 to the opening, 2 hides the badge and -1 shows it without a time.
  static void SetSchedule(int status) {
    auto row = std::make_shared<ClientMatchSchedule>();
    row->match_type = 12;
    row->status = status;
    row->next_refresh_remian_time_tick = 3600 * 1000;
    const_cast<SharedDataManager&>(Data().shared_data_manager()).dic_client_match_schedule[12] = row;
    Data().UpdateMatchSchedule();
  }
  // Reads the object's own flag only, so an object under a hidden parent still counts as shown.
  // Null counts as hidden.
  static bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }
  template <class C>
  static bool Shown(const C* c) {
    return c != nullptr && c->gameObject()->activeSelf();
  }
  // Gives null when the strip has no item for the id, so callers assert on the result or compare
  // it.
  UIMain_Battle_HeroItem* Item(int ref_id) const {
    for (UIMain_Battle_HeroItem* item : tab->_battle_heroes) {
      if (item->ref_id == ref_id) return item;
    }
    return nullptr;
  }
  // The first hero of the strip's list without a card, or 0 when every one is owned. The
  // early-access hero is passed over because its item follows the league and quest rules, not
  // ownership alone.
  int UnownedHero() const {
    for (const RefActor* row : tab->ref_hero_list) {
      if (Data().FindCard(row->id) == nullptr && row->id != kEarlyHero) return row->id;
    }
    return 0;
  }

  UIMain_Battle* tab = nullptr;
  int ranked_starts = 0;
  RefActor* early_row_ = nullptr;
  int early_row_league_ = 0;
};

TEST_F(LobbyBattleTabTest, TheModeSwitchPlaysOnlyOnAChangeAndTheStartIsAlwaysRanked) {
  Enter();
  ASSERT_TRUE(tab->gameObject()->activeSelf());
  tab->OnBtnMatchMode(UIMain_Battle::match_casual);
  // Counted after the first switch to casual, so the comparison below covers the repeated press
  // alone.
  const size_t calls = tab->animator_league->calls().size();
  tab->OnBtnMatchMode(UIMain_Battle::match_casual);
  EXPECT_FALSE(tab->animator_league->GetBool(engine::NameHash("ranking_mode")));
  EXPECT_EQ(tab->cur_game_mode, UIMain_Battle::match_casual);
  EXPECT_EQ(tab->animator_league->calls().size(), calls) << "the same mode again: the state only";

  tab->OnBtnMatchMode(UIMain_Battle::match_ranked);
  EXPECT_TRUE(tab->animator_league->GetBool(engine::NameHash("ranking_mode")));
  EXPECT_TRUE(tab->animator_main_battle->GetBool(engine::NameHash("ranking_mode")));
  EXPECT_TRUE(Shown(tab->text_hero_level));

  tab->OnBtnMatchMode(UIMain_Battle::match_3v3);
  tab->OnStartBattle();
  EXPECT_EQ(ranked_starts, 1) << "3v3 shown, the start still ranked";
  EXPECT_FALSE(tab->btn_start->interactable());
  // The handler is called directly, not through the button, so it starts a second time although
  // the button is already disabled. Only the button's state keeps a player from starting twice.
  tab->OnStartBattle();
  EXPECT_EQ(ranked_starts, 2);
  tab->Show();
  EXPECT_TRUE(tab->btn_start->interactable()) << "showing the tab gives the button back";
}

TEST_F(LobbyBattleTabTest, TheTutorialHidesTheTabUpToStepTwoAndOnlyTheLeagueAfter) {
  Enter(false);
  // The hook captures this variable by reference, so assigning a new step changes the answer at
  // the next Open without setting the hook again.
  int step = 2;
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 1; });
  LobbyHooks::SetQuery("UITutorial_TEST.CompleteStepIndex", [&step] { return step; });
  int tutorial_starts = 0;
  LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation.Tutorial", [&tutorial_starts] { ++tutorial_starts; });
  Open();
  EXPECT_FALSE(tab->gameObject()->activeSelf());
  step = 3;
  Open();
  EXPECT_TRUE(tab->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(tab->root_league));
  tab->OnStartBattle();
  EXPECT_EQ(tutorial_starts, 1);
  EXPECT_EQ(ranked_starts, 0);
}

TEST_F(LobbyBattleTabTest, TheHeaderShowsPointsOrTheChampionsRankAndTheWardrobeAboveLeagueTwo) {
  Enter(false);
  // The current league stays iron in both halves and only the best league goes from 2 to 3, which
  // shows that the wardrobe button depends on the best one.
  SetLeague(kIronLeague, 2);
  Data().league()->cur_point = 1234;
  Open();
  EXPECT_EQ(tab->text_league_score->text(), "1,234");
  EXPECT_FALSE(Shown(tab->tr_btn_wardrobe));
  SetLeague(kIronLeague, 3);
  Open();
  EXPECT_TRUE(Shown(tab->tr_btn_wardrobe));

  // Found by its flag, not by an id, so the test holds whichever row of the sample table is the
  // champions league.
  const RefLeague* champions = RefRows::FindFirst<RefLeague>([](const RefLeague& row) { return row.view_as_rank; });
  ASSERT_NE(champions, nullptr) << "the sample leagues hold a champions league";
  SetLeague(champions->id, champions->id);
  Open();
  const std::string rank_text = tab->text_league_score->text();
  EXPECT_EQ(rank_text, RefLeague::GetChampionsLeaguePointString(tab->champions_font_size, tab->_cur_ranking));
  // No Open here: the raised revision alone makes the tab rewrite the header within a frame, and
  // it writes plain points even though the league is one shown by rank.
  Data().league()->cur_point = 99;
  Data().league()->UpdateRevision();
  Frames(1);
  EXPECT_EQ(tab->text_league_score->text(), "99") << "a league change rewrites the points";
}

// SetMatchMode does not switch at once as the button handler does. Its routine waits for the
// league panel to leave x = 0 and come back, and changes the mode only then. The test moves the
// panel by hand to play each case.
TEST_F(LobbyBattleTabTest, TheModeRoutineWaitsForThePanelAndGivesUpAfterFourSeconds) {
  Enter();
  tab->OnBtnMatchMode(UIMain_Battle::match_casual);
  auto* panel = tab->animator_league->gameObject()->GetComponent<engine::RectTransform>();
  panel->SetAnchoredPosition({0, panel->anchoredPosition().y});
  tab->SetMatchMode(UIMain_Battle::match_ranked);
  // At 60 frames a second this is over six seconds, longer than the four-second limit, so the
  // limit cannot be counting before the panel has moved.
  Frames(400);
  EXPECT_EQ(tab->cur_game_mode, UIMain_Battle::match_casual) << "a panel that never moves: still waiting";
  panel->SetAnchoredPosition({40, panel->anchoredPosition().y});
  // Five seconds away from 0, past the limit. The return that follows comes too late, and the mode
  // must stay casual.
  Frames(5 * 60);
  panel->SetAnchoredPosition({0, panel->anchoredPosition().y});
  Frames(5);
  EXPECT_EQ(tab->cur_game_mode, UIMain_Battle::match_casual) << "moved, not back within 4 s: given up";

  tab->SetMatchMode(UIMain_Battle::match_ranked);
  // Lets the new routine see the panel at rest before it moves. The panel is then away for 30
  // frames, half a second, well within the limit.
  Frames(2);
  panel->SetAnchoredPosition({40, panel->anchoredPosition().y});
  Frames(30);
  panel->SetAnchoredPosition({0, panel->anchoredPosition().y});
  Frames(3);
  EXPECT_EQ(tab->cur_game_mode, UIMain_Battle::match_ranked) << "back in time: switched";
}

TEST_F(LobbyBattleTabTest, TheRookiePromptWaitsOnlyForItsPreference) {
  Enter();
  int rankings = 0;
  LobbyHooks::SetScreen("UIRanking", [] { return 0; }, [&rankings] { ++rankings; }, [] {});
  // Each count is written before the check is called, and 30 frames give a waiting prompt time to
  // open by mistake. Of the values tried, only 3 opens the ranking.
  for (int count : {0, 1, 2}) {
    LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, count);
    tab->Check_n_RookiePopup();
    Frames(30);
    EXPECT_EQ(rankings, 0) << count;
  }
  LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, 3);
  tab->Check_n_RookiePopup();
  Frames(30);
  EXPECT_EQ(rankings, 1) << "3: the ranking opens";
}

TEST_F(LobbyBattleTabTest, SlotsFollowTheirPacksAndTheKeysWithOneArrivalEach) {
  Enter();
  Data().game_data()->unpack_key = 2;
  // A baseline, since entering the lobby may already have started arrivals; the later checks count
  // from it.
  const int before = tab->arrivals_started;
  // A slots reply moves no overall revision: the tab redraws them at its
  // next data refresh, here at once.
  SyncSlots(json::array({{1, 91, 1, 3}, {2, 91, 1, 0}}));
  tab->UpdateRewardSlot();
  EXPECT_EQ(tab->arrivals_started, before + 2) << "two packs arrived, two routines";
  // The sync held no row for slot 3, so index 2 is drawn empty at once, with no arrival to wait
  // for.
  EXPECT_EQ(tab->last_slot_trigger[2], "empty_pack");
  EXPECT_EQ(tab->reward_slot_icon[2]->sprite(), UIMain_Battle::kEmptySlotSprite);
  // Four seconds for both arrivals to finish; the triggers of slots 1 and 2 are read only after
  // that.
  Frames(4 * 60);
  EXPECT_FALSE(tab->reward_cardpack_product());
  EXPECT_EQ(tab->last_slot_trigger[0], "empty_pack") << "2 keys, the pack costs 3";
  EXPECT_EQ(tab->last_slot_trigger[1], "open_ready") << "a price of 0 is always ready";
  Data().game_data()->unpack_key = 3;
  tab->UpdateRewardSlot();
  EXPECT_EQ(tab->last_slot_trigger[0], "open_ready");
  EXPECT_EQ(tab->arrivals_started, before + 2) << "the same packs: no new arrival";

  tab->gameObject()->SetActive(false);
  // Slot 3 is a new pack, and its price of 1 is covered by the 3 keys, so on an active tab it
  // would start an arrival. Its trigger still reads empty from the first draw.
  SyncSlots(json::array({{1, 91, 1, 3}, {2, 91, 1, 0}, {3, 91, 1, 1}}));
  tab->UpdateRewardSlot();
  EXPECT_EQ(tab->arrivals_started, before + 2) << "inactive: drawn without the arrival";
  EXPECT_EQ(tab->last_slot_trigger[2], "empty_pack") << "and without a trigger";
}

TEST_F(LobbyBattleTabTest, TheTutorialsPackLessonStopsAtTheFirstSlot) {
  Enter();
  LobbyHooks::SetQuery("UITutorial_TEST.IsRemainTutorialStep", [] { return 1; });
  LobbyHooks::SetQuery("UITutorial_TEST.StageIndex", [] { return 4; });
  LobbyHooks::SetQuery("UITutorial_TEST.SubStepIndex", [] { return 1; });
  // A marker no redraw would write: if it is still there afterwards, the loop ended before the
  // second slot, although the sync gives that slot a pack too.
  tab->reward_slot_icon[1]->set_sprite("untouched");
  SyncSlots(json::array({{1, 91, 1, 3}, {2, 91, 1, 3}}));
  tab->UpdateRewardSlot();
  EXPECT_EQ(tab->reward_slot_icon[0]->sprite(), UIMain_Battle::kEmptySlotSprite);
  EXPECT_EQ(tab->reward_slot_icon[1]->sprite(), "untouched") << "the later slots are not redrawn";
}

TEST_F(LobbyBattleTabTest, TheKeyRowShowsItsCapacityAndTheSurplus) {
  Enter();
  // Two keys above the capacity: the row fills all its holders and the remainder appears as "+2".
  Data().game_data()->unpack_key = tab->_max_key_count + 2;
  tab->RefreshNextChargeTime();
  ASSERT_GT(tab->_max_key_count, 0) << "the capacity comes from the configuration";
  int holders = 0;
  // Counts the icons' parent objects, the holders, because an icon itself can be hidden while its
  // holder still shows the capacity.
  for (engine::Image* icon : tab->icon_card_pack_key) holders += Shown(icon->gameObject()->parent()) ? 1 : 0;
  EXPECT_EQ(holders, tab->_max_key_count);
  EXPECT_TRUE(Shown(tab->txt_key_over_count));
  EXPECT_EQ(tab->txt_key_over_count->text(), "+2");

  // With one key, index 0 is the full key, index 1 the one being charged, drawn darkened, and
  // index 2 onwards stays hidden.
  Data().game_data()->unpack_key = 1;
  tab->RefreshNextChargeTime();
  EXPECT_FALSE(Shown(tab->txt_key_over_count));
  EXPECT_TRUE(Shown(tab->icon_card_pack_key[1])) << "the key being charged";
  EXPECT_FALSE(Shown(tab->icon_card_pack_key[2]));
  EXPECT_EQ(tab->icon_card_pack_key[1]->color().r, 0.3455f);
}

TEST_F(LobbyBattleTabTest, ANewHeroIsAnnouncedOnceButNotOnTheFirstRefresh) {
  Enter();
  EXPECT_EQ(tab->_last_add_new_hero, 0) << "the first refresh announces none";
  const int hero = UnownedHero();
  ASSERT_NE(hero, 0);
  Data().card_list();
  auto card = std::make_shared<CardItem>(hero, 1);
  // The card goes straight into the player's list, with no server reply, so the strip learns of it
  // only through the UpdateHeroItems call that follows.
  const_cast<std::vector<std::shared_ptr<CardItem>>&>(Data().card_list()).push_back(card);
  tab->UpdateHeroItems();
  EXPECT_EQ(tab->_last_add_new_hero, hero);
  EXPECT_EQ(tab->_new_hero_slot, Item(hero));
  Frames(90);
  EXPECT_EQ(tab->_new_hero_slot, nullptr) << "the effect has played";
  EXPECT_TRUE(Shown(tab->tooltip_new_hero));
  tab->UpdateHeroItems();
  EXPECT_EQ(tab->_new_hero_slot, nullptr) << "announced once";
  tab->OnBtnMatchMode(UIMain_Battle::match_casual);
  tab->OnClickHeroItem(*Item(hero));
  EXPECT_EQ(tab->_last_add_new_hero, 0) << "clicking the new hero ends its tooltip";
  EXPECT_EQ(Data().game_data()->hero, hero);
}

TEST_F(LobbyBattleTabTest, EarlyAccessHeroesWaitForTheLeagueAndTheQuestsAndStayOutOfRanked) {
  Enter(false);
  // Must come between Enter and Open: the row has to carry its changed league before the strip
  // sorts its heroes and builds its items.
  MakeEarlyAccessHero();
  SetLeague(kWoodLeague, 1);
  Open();
  ASSERT_EQ(tab->list_earlyaccess_hero(), std::vector<int>{kEarlyHero});
  EXPECT_EQ(tab->Ref_hero_list().front()->id, kEarlyHero) << "early access first";
  EXPECT_FALSE(Shown(Item(kEarlyHero))) << "below the league";
  SetLeague(kIronLeague, 4);
  tab->UpdateHeroItems();
  ASSERT_NE(Item(kEarlyHero)->card(), nullptr) << "the league alone binds its level-1 card";
  // The expected visibility is taken from the sample player's own quest state, so the test holds
  // whether or not those quests are done.
  const bool quests = Data().tutorial() != nullptr && Data().tutorial()->is_all_quest_completed();
  EXPECT_EQ(Shown(Item(kEarlyHero)), quests) << "shown only with the tutorial's quests done";

  tab->OnBtnMatchMode(UIMain_Battle::match_casual);
  // The click handler is called directly, so the hero can be picked even when its item is hidden
  // because the quests are not done.
  tab->OnClickHeroItem(*Item(kEarlyHero));
  EXPECT_EQ(Data().game_data()->hero, kEarlyHero);
  EXPECT_TRUE(Shown(tab->text_earlyaccess_desc));
  tab->OnBtnMatchMode(UIMain_Battle::match_ranked);
  EXPECT_EQ(Data().game_data()->hero, 0) << "ranked takes the random hero first";
  // In ranked the pick is refused: the hero stays 0, the random one, and a notice appears, which
  // is looked up by its text.
  tab->OnClickHeroItem(*Item(kEarlyHero));
  EXPECT_EQ(Data().game_data()->hero, 0);
  EXPECT_NE(UIInform::instance()->Find(StringManager::FindUIString("CARD_INFO_AVALIABLE_DESC")), nullptr);
}

TEST_F(LobbyBattleTabTest, TheStripsGreyHeroesDoNothingAndTheSkinScreenHoldsThePortrait) {
  Enter();
  tab->OnBtnMatchMode(UIMain_Battle::match_casual);
  const int before = Data().game_data()->hero;
  // The hero must not be 0 at the start, since 0 is the random hero picked further down and the
  // change could not be seen.
  ASSERT_NE(before, 0);
  UIMain_Battle_HeroItem* grey = Item(UnownedHero());
  ASSERT_NE(grey, nullptr);
  ASSERT_EQ(grey->card(), nullptr);
  if (grey->button != nullptr) grey->button->Click();
  EXPECT_EQ(Data().game_data()->hero, before) << "a grey hero picks nothing";

  const std::string name = tab->text_hero_name->text();
  LobbyHooks::SetScreen("UIHeroSkin_Select", [] { return 1; }, [] {}, [] {});
  // Item 0 is the random hero. The choice is stored at once even while the skin screen is up; only
  // the portrait's redraw is held back, until OnCurrentHeroChanged runs with that screen closed.
  tab->OnClickHeroItem(*tab->_battle_heroes[0]);
  Frames(2);
  EXPECT_EQ(Data().game_data()->hero, 0);
  EXPECT_EQ(tab->text_hero_name->text(), name) << "the skin screen is up: no redraw";
  LobbyHooks::SetScreen("UIHeroSkin_Select", [] { return 0; }, [] {}, [] {});
  tab->OnCurrentHeroChanged();
  EXPECT_EQ(tab->text_hero_name->text(), StringManager::FindUIString("BATTLE_HERONAME_RANDOM"));
}

TEST_F(LobbyBattleTabTest, TheBadgeLocksBelowTheCutLineAndCountsDownOrHidesAbove) {
  Enter();
  SelectBattleType* badge = tab->select_battle_type;
  // With status -1 the badge stays visible but shows no time, and the lobby's main screen is told
  // not to keep updating the schedule.
  SetSchedule(-1);
  badge->RefreshMatchSchedule();
  EXPECT_TRUE(Shown(badge->tr_schedule_base));
  EXPECT_FALSE(Shown(badge->txt_teamMatch_time));
  EXPECT_TRUE(badge->_disable_match_schedule);
  EXPECT_FALSE(UIMain::instance()->_update_match_schedule);

  SetSchedule(1);
  SetLeague(kWoodLeague, 1);
  badge->RefreshMatchSchedule();
  EXPECT_FALSE(Shown(badge->tr_icon_clock));
  EXPECT_TRUE(badge->_disable_match_schedule) << "below the cut-line: no countdown";
  // Calling rfind from position 0 tests for a prefix. Only the first four bytes are compared,
  // because the rest of the text may have values filled in.
  EXPECT_EQ(badge->txt_teamMatch_time->text().rfind(StringManager::FindUIString("CARD_INFO_NOT_LOCK_DESC").substr(0, 4), 0),
            0u);
  SetLeague(kIronLeague, 4);
  // Both open and closed schedules count down above the cut-line, each with its own wording. The
  // refresh comes first and CheckMatchSchedule then writes the time, so the text is read after
  // both.
  for (auto [status, code] : {std::pair{1, "TEAM_MOD_TIME_UNTIL_INACTIVATION"}, std::pair{0, "TEAM_MOD_TIME_UNTIL_ACTIVATION"}}) {
    SetSchedule(status);
    badge->RefreshMatchSchedule();
    badge->CheckMatchSchedule();
    const std::string head = StringManager::FindUIString(code).substr(0, 5);
    EXPECT_EQ(badge->txt_teamMatch_time->text().rfind(head, 0), 0u) << status;
    EXPECT_TRUE(UIMain::instance()->_update_match_schedule);
  }
  SetSchedule(2);
  badge->RefreshMatchSchedule();
  EXPECT_FALSE(Shown(badge->tr_schedule_base));
  EXPECT_FALSE(UIMain::instance()->_update_match_schedule);
  tab->OnBtnMatchMode(UIMain_Battle::match_ranked);
  Frames(120);  // the strip's pop-ins and the effects' wait are behind
  Driver().Screenshot("battle_tab_ranked_hero");
}

TEST_F(LobbyBattleTabTest, ThePopupGreysTheClosedTeamModeAndItsTooltipsFollowTheirButtons) {
  Enter();
  SetSchedule(0);
  tab->ShowSelectMatch();
  Frames(2);
  UISelectMatchMode* popup = UISelectMatchMode::instance();
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  popup->RefreshTeamMatchStatus(false);
  Frames(70);
  EXPECT_FALSE(popup->btn_team_match->interactable());
  const std::string raw = StringManager::FindUIString(UISelectMatchMode::string_tag);
  // The text up to the {0} placeholder must match the raw string, and the next check makes sure
  // the placeholder itself was replaced by a time.
  EXPECT_EQ(popup->txt_open_time->text().rfind(raw.substr(0, raw.find("{0}")), 0), 0u);
  EXPECT_EQ(popup->txt_open_time->text().find("{0}"), std::string::npos) << popup->txt_open_time->text();
  popup->OnBtnShowTooltip(3);
  EXPECT_FALSE(popup->tr_tooltip->activeSelf()) << "index 3: nothing";
  popup->OnBtnShowTooltip(UISelectMatchMode::team);
  EXPECT_TRUE(popup->tr_tooltip->activeSelf());
  EXPECT_EQ(popup->txt_tooltip->text(), StringManager::FindUIString("BATTLE_TEXT_TEAM_DESC"));
  // The tooltip is placed 50 units above the button it explains, so it must move with the index it
  // is given.
  EXPECT_EQ(popup->tr_tooltip->transform().localPosition().y,
            popup->tr_buttons[UISelectMatchMode::team]->transform().localPosition().y + 50.0f);
  Driver().Screenshot("battle_tab_mode_popup_team_closed");
  // Index 7 matches no mode, yet the popup still closes; the 40 frames let its closing finish
  // before the flag is read.
  popup->OnBtnSelectMatch(7);
  Frames(40);
  EXPECT_FALSE(popup->gameObject()->activeSelf()) << "any index hides it";
}

}  // namespace
}  // namespace clienttest
