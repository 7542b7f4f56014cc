// The battle page on the sample server: the penalty-guard counter and the
// season bonus it holds back, the 3v3 schedule's lock and countdown, the
// selected hero, the key row, the card-pack slots and the ranked start.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/strings/StringManager.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "refdata/actors/RefActor.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/lobby/battletab/SelectBattleType.h"
#include "ui/screens/lobby/battle/UIMain_Battle_HeroItem.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/framework/widgets/reward/UIWinnerCardPack_KeyItem.h"
#include "userdata/SharedCatalogueRows.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/events/EventData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/managers/FakeUtcClock.h"
#include "userdata/managers/skills/UserBuffManager_Client.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/preview/HeroSkinLooks.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace clienttest {
namespace {

// League rows of the sample tables: 1 grants no guard a day, 4 grants one.
constexpr int kWoodLeague = 1;
constexpr int kIronLeague = 4;

// The pointers are borrowed from the lobby's page and are null until Enter has run. The setters
// write into the shared user data and mostly redraw nothing, so a test changes the data first and
// then calls the refresh it wants to check.
class LobbyBattlePageTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(30);
    page = UIMainBattle::instance();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject()->activeInHierarchy());
    button = page->mainbattle_battlebutton;
    hero = page->mainbattle_selected_hero;
    info = page->mainbattle_userinfo;
  }
  static UserDataManager& Data() { return UserDataManager::instance(); }
  static void SetLeague(int ref_id) {
    Data().league()->cur_league_ref_id = ref_id;
    // The revision is raised after the new league is in place, so whatever compares revisions
    // finds the new value. SetGuards and SetKeys below write their fields without such a step.
    Data().league()->UpdateRevision();
  }
  static void SetGuards(int guards) { Data().coin()->penalty_guard = guards; }
  static void SetKeys(int64_t keys, int64_t max) {
    Data().game_data()->unpack_key = keys;
    Data().game_data()->unpack_key_max = max;
  }
  // The server-wide 3v3 row, as the catalogues bring it.
  static void SetSchedule(int status, int64_t remain_ms) {
    // A new row replaces the old one at each call. It carries match type 12 and is stored under
    // the same 12 as its key; the time left is in milliseconds.
    auto row = std::make_shared<ClientMatchSchedule>();
    row->match_type = 12;
    row->status = status;
    row->next_refresh_remian_time_tick = remain_ms;
    // The accessor gives only a const view, so the test casts it away to put its row where the
    // catalogue's would be.
    auto& shared = const_cast<SharedDataManager&>(Data().shared_data_manager());
    shared.dic_client_match_schedule[12] = row;
    // Has to come after the row is stored, as it passes the shared schedule on to the player's
    // data that the page reads.
    Data().UpdateMatchSchedule();
  }
  static bool Shown(const engine::GameObject* o) { return o->activeSelf(); }
  static std::string Text(const engine::Text* t) { return t->text(); }

  UIMainBattle* page = nullptr;
  MainBattle_BattleButton* button = nullptr;
  MainBattle_SelectedHero* hero = nullptr;
  MainBattle_UserInfo* info = nullptr;
};

// The counter hides only when there are no guards and the league grants none a day. With a daily
// grant, zero is drawn in grey; any guards held are counted in full colour, even in the wood
// league, as the case with 2 shows.
TEST_F(LobbyBattlePageTest, ThePenaltyGuardCounterHidesGreysOrCountsByTheGuardsAndTheDailyGrant) {
  Enter();
  struct Case {
    int league, guards;
    bool shown, grey;
    const char* text;
  };
  for (const Case& c : {Case{kWoodLeague, 0, false, false, ""}, Case{kIronLeague, 0, true, true, "0"},
                        Case{kIronLeague, 3, true, false, "3"}, Case{kWoodLeague, 2, true, false, "2"}}) {
    SetLeague(c.league);
    SetGuards(c.guards);
    button->RefreshPenaltyGuard();
    const std::string at = "league " + std::to_string(c.league) + ", guards " + std::to_string(c.guards);
    EXPECT_EQ(Shown(button->tr_penalty_guard), c.shown) << at;
    // A hidden counter has no text or colour worth checking, so the first case ends here.
    if (!c.shown) continue;
    EXPECT_EQ(Text(button->text_penalty_guard), c.text) << at;
    // Grey is drawn by giving the icon a material, so an empty material name means full colour.
    EXPECT_EQ(button->icon_penalty_guard->materialName().empty(), !c.grey) << at;
    EXPECT_EQ(Shown(button->penalty_guard_effects[0]), !c.grey) << at;
  }
}

TEST_F(LobbyBattlePageTest, TheSeasonBonusIsHeldBackUntilItsGainHasPlayed) {
  Enter();
  SetLeague(kIronLeague);
  SetGuards(5);
  // Set before InitMainBattle, which works out the bonus from the season change; the league and
  // guards are in place by then too.
  Data().SetChangeSeason(UserDataManager::kLeague, true);
  button->InitMainBattle();
  ASSERT_EQ(button->season_end_bonus_guard, 1) << "the iron league grants one guard at a season change";
  // The player already holds 5 guards, one of them the bonus, so the page draws 5 - 1 = 4 until
  // the gain has played.
  button->UpdateMainBattle();
  EXPECT_EQ(Text(button->text_penalty_guard), "4");
  button->ResetPGEffet();
  button->RefreshPenaltyGuard();
  EXPECT_EQ(button->last_pg_trigger, "get_point");
  EXPECT_EQ(Text(button->text_penalty_guard), "4") << "drawn again only when the gain animation says so";
  // Only step 1 of the animation releases the held bonus and redraws 4 as 5; step 2 is tried first
  // to show that it leaves the text alone.
  button->OnAnimationProcess(2);
  EXPECT_EQ(Text(button->text_penalty_guard), "4") << "other steps of the animation do nothing";
  button->OnAnimationProcess(1);
  EXPECT_EQ(Text(button->text_penalty_guard), "5");
  Data().SetChangeSeason(UserDataManager::kLeague, false);
}

TEST_F(LobbyBattlePageTest, TheTeamScheduleLocksBelowTheCutLineAndCountsDownAboveIt) {
  Enter();
  // The schedule is running with an hour left, so the lock below comes from the league alone.
  SetSchedule(1, 3600 * 1000);
  SetLeague(kWoodLeague);
  button->RefreshMatchSchedule();
  EXPECT_TRUE(button->select_battle_type->_disable_match_schedule);
  EXPECT_FALSE(Shown(button->select_battle_type->tr_icon_clock));
  // The lock text names league 2. The wood league's 1 is below it and the iron league's 4 above,
  // which is why the same schedule counts down once the league changes.
  EXPECT_EQ(Text(button->select_battle_type->txt_teamMatch_time), StringManager::FormatUIString("CARD_INFO_NOT_LOCK_DESC",
                                                                            {StringManager::GetLeagueName(2)}));
  EXPECT_FALSE(UIMain::instance()->_update_match_schedule);

  SetLeague(kIronLeague);
  // Status 1 counts towards the closing and 0 towards the opening; both keep UIMain's
  // once-a-second update running.
  for (auto [status, code] : {std::pair{1, "Closes in"}, std::pair{0, "Opens in"}}) {
    SetSchedule(status, 3600 * 1000);
    button->RefreshMatchSchedule();
    EXPECT_TRUE(UIMain::instance()->_update_match_schedule) << status;
    Frames(61);  // past the once-a-second rewrite
    // rfind from position 0 tests only the start of the text, because the time after it changes as
    // the frames pass.
    EXPECT_EQ(Text(button->select_battle_type->txt_teamMatch_time).rfind(code, 0), 0u) << status << ": " << Text(button->select_battle_type->txt_teamMatch_time);
  }
  // Status 2 means open without a timetable: the hour given here is ignored, nothing is counted
  // down and the team match can be played.
  SetSchedule(2, 3600 * 1000);
  button->RefreshMatchSchedule();
  EXPECT_FALSE(Shown(button->select_battle_type->tr_schedule_base));
  EXPECT_TRUE(button->select_battle_type->_open_team_match);
  EXPECT_FALSE(UIMain::instance()->_update_match_schedule);
}

TEST_F(LobbyBattlePageTest, NoSelectedHeroDrawsTheRandomPortraitAndAHeroItsCard) {
  Enter();
  const int selected = Data().game_data()->hero;
  // The hero's card is read below for its level text, so the test stops here if the sample player
  // does not own the selected hero.
  ASSERT_NE(Data().FindCard(selected), nullptr);
  hero->ForceUpdateSelectHero();
  ASSERT_NE(hero->hero_skin->current_skin_item(), nullptr);
  EXPECT_TRUE(Shown(hero->hero_skin->gameObject()));
  EXPECT_EQ(hero->hero_skin->ref_id(), selected);
  EXPECT_EQ(hero->hero_skin->model_mesh(), HeroSkinLooks::GetCurrentSkinInfo(selected)->portrait)
      << "the model is the hero's own";
  EXPECT_FALSE(Shown(hero->img_random_hero->gameObject()));
  EXPECT_EQ(Text(hero->txt_hero_level), Data().FindCard(selected)->str_growth_level());
  // Backgrounds are looked up by the last three digits of the hero's id, 1008 giving 8. A hero
  // without a background of its own falls back to the random one.
  const auto own_bg = Others_IconsData_Manager::instance()->GetHeroBG(selected % 1000);
  const auto random_bg = Others_IconsData_Manager::instance()->GetHeroBG_Random();
  EXPECT_EQ(hero->img_backGround->sprite(), (own_bg != nullptr ? own_bg : random_bg)->name);
  // Zero stands for no selected hero; the random portrait and background then replace the model,
  // and level and wins lose their numbers.
  Data().game_data()->hero = 0;
  hero->UpdateSelectedHero();
  EXPECT_TRUE(Shown(hero->img_random_hero->gameObject()));
  EXPECT_EQ(hero->img_random_hero->sprite(), Others_IconsData_Manager::instance()->GetRandomHero()->name);
  EXPECT_EQ(hero->img_backGround->sprite(), random_bg->name);
  EXPECT_FALSE(Shown(hero->hero_skin->gameObject()));
  EXPECT_EQ(Text(hero->txt_hero_level), "");
  EXPECT_EQ(Text(hero->txt_win_count), "-");
  EXPECT_EQ(hero->_mainBattle_revision, 0);
}

// The holder uses one kind of mask at a time: the start hook sets the rectangle and clears the
// image, the end hook does the reverse. SetupMask then picks the mask type from whichever is set.
TEST_F(LobbyBattlePageTest, TheTimelineHooksCutTheModelByTheMaskRectThenItsImageButNotTheRandomPortrait) {
  Enter();
  hero->ForceUpdateSelectHero();
  HeroSkin_Pivot* skin = hero->hero_skin;
  const auto* mask = hero->img_hero_mask->gameObject()->GetComponent<engine::RectTransform>();
  hero->OnAnimEventUpdateHeroMaskWhenStart();
  EXPECT_EQ(skin->img_mask, nullptr);
  EXPECT_EQ(skin->rt_mask, mask);
  EXPECT_EQ(skin->mask_type(), HeroSkin_Pivot::MASKTYPE::RectMask2D);
  const auto corners = mask->GetWorldCorners();
  const Vector4f cut = skin->clip_rect();
  // Corners 0 and 2 lie opposite each other, and the cut keeps its left edge in x and its right
  // edge in z, so both differences are the mask's width.
  EXPECT_FLOAT_EQ(cut.z - cut.x, corners[2].x - corners[0].x) << "the cut is the mask's rectangle";
  hero->OnAnimEventUpdateHeroMaskWhenEnd();
  EXPECT_EQ(skin->img_mask, hero->img_hero_mask);
  EXPECT_EQ(skin->rt_mask, nullptr);
  EXPECT_EQ(skin->mask_type(), HeroSkin_Pivot::MASKTYPE::Texture);
  skin->img_mask = nullptr;
  skin->SetupMask();
  EXPECT_EQ(skin->mask_type(), HeroSkin_Pivot::MASKTYPE::None) << "no mask, no cut";

  Data().game_data()->hero = 0;
  hero->UpdateSelectedHero();
  hero->OnAnimEventUpdateHeroMaskWhenStart();
  // The end hook left rt_mask null, so a start hook that still acted without a hero would have set
  // it here.
  EXPECT_EQ(skin->rt_mask, nullptr) << "the random portrait keeps the model's masks";
  hero->ActiveSkin(true);
  EXPECT_FALSE(Shown(skin->gameObject())) << "no model without a hero";
}

TEST_F(LobbyBattlePageTest, AHeroWithoutItsModelShowsTheRandomPortrait) {
  Enter();
  HeroSkin_Pivot* skin = hero->hero_skin;
  // Setup reports failure by returning false, first for an unknown hero and then for a known hero
  // with an unknown skin.
  EXPECT_FALSE(skin->Setup(999999, 0, HeroSkin_Pivot::kUITypeBasic));
  EXPECT_FALSE(skin->Setup(Data().game_data()->hero, 424242, HeroSkin_Pivot::kUITypeBasic)) << "no such skin";
  HeroSkin_Pivot* saved = hero->hero_skin;
  hero->hero_skin = nullptr;  // a page without a holder cannot show the model
  hero->ForceUpdateSelectHero();
  EXPECT_TRUE(Shown(hero->img_random_hero->gameObject()));
  hero->hero_skin = saved;
}

TEST_F(LobbyBattlePageTest, TheUnlimitedKeyMarkerCountsDownItsWindowAndHidesWhenItEnds) {
  Enter();
  // Created before the buff, so the window's end and the countdown are measured by a clock that
  // moves only when the test advances it.
  progresstest::FakeUtcClock clock;
  auto buff = std::make_shared<ClientBuffUnpackKey>();
  buff->id = 1;
  // The window began an hour ago and ends in 90 seconds, so it is open at the check and the text
  // must show 90 seconds.
  buff->schedule_begin_time_ticks = {-3'600'000};
  buff->schedule_end_time_ticks = {90'000};
  UserData::BuffManager store;
  store.Update({buff});
  UserBuffManager_Client::instance().RefreshBuff_Key(store);
  info->CheckUnpackKeyBuff();
  EXPECT_TRUE(Shown(info->tr_event));
  EXPECT_EQ(Text(info->txt_remain_event_time),
            StringManager::MakeTimeSpanString2(StringManager::Duration::FromSeconds(90)));
  EXPECT_NE(info->_next_update_event_buff, 0.0f);
  // 91 seconds pass the window's end by one. RefreshBuffTime alone then hides the marker and sets
  // the next update back to 0, which stops the countdown.
  clock.Advance(91'000);
  info->RefreshBuffTime();
  EXPECT_FALSE(Shown(info->tr_event)) << "the window ran out";
  EXPECT_EQ(info->_next_update_event_buff, 0.0f);
  info->CheckUnpackKeyBuff();
  EXPECT_FALSE(Shown(info->tr_event)) << "no window left";
  // The buff manager is shared, so an empty store takes the test's window out of it again.
  UserBuffManager_Client::instance().RefreshBuff_Key(UserData::BuffManager());
}

TEST_F(LobbyBattlePageTest, TheKeyRowFillsItsSlotsAndCountsTheKeysAboveTheMaximum) {
  Enter();
  // With 7 keys and a maximum of 5, all five slots are full and the remaining 7 - 5 = 2 appear as
  // +2.
  SetKeys(7, 5);
  info->UpdateUserUnpackKey();
  ASSERT_GE(info->key_item_count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(info->GetKeyItem(i)->full()) << i;
  // The text's parent is what the row shows and hides, so the flag is read there and not on the
  // text itself.
  EXPECT_TRUE(Shown(info->txt_key_over_count->gameObject()->parent()));
  EXPECT_EQ(Text(info->txt_key_over_count), "+2");
  SetKeys(3, 5);
  info->UpdateUserUnpackKey();
  EXPECT_TRUE(info->GetKeyItem(2)->full());
  EXPECT_FALSE(info->GetKeyItem(4)->full());
  EXPECT_EQ(info->GetKeyItem(4)->fill(), 0.0f);
  EXPECT_FALSE(Shown(info->txt_key_over_count->gameObject()->parent()));
  // With a maximum of 3 the slots 0 to 2 stay and slot 3 hides. An index beyond the row gives null
  // instead of a slot.
  SetKeys(2, 3);
  info->UpdateUserUnpackKey();
  EXPECT_FALSE(Shown(info->GetKeyItem(3)->gameObject())) << "slots past the maximum hide";
  EXPECT_EQ(info->GetKeyItem(99), nullptr);
}

TEST_F(LobbyBattlePageTest, KeysFlyingInPastTheMaximumPlayTheOverCountEffect) {
  Enter();
  SetKeys(5, 5);
  // Draws the full row with no extra keys first, so the text is empty before the keys start
  // flying.
  info->UpdateUserUnpackKey();
  // Two icons are on their way, and the row does not redraw until OnMoveIconComplete has been
  // called once for each. The first arrival plays the effect; the second ends the wait and draws
  // +2.
  info->SetMoveIconCount(2);
  EXPECT_EQ(info->_prev_user_key_count, -1);
  EXPECT_TRUE(info->is_product);
  SetKeys(7, 5);
  info->UpdateUserUnpackKey();
  EXPECT_EQ(Text(info->txt_key_over_count), "") << "the row waits while keys fly";
  info->OnMoveIconComplete();
  EXPECT_TRUE(Shown(info->pt_key_get_effect));
  info->OnMoveIconComplete();
  EXPECT_FALSE(info->is_product);
  EXPECT_EQ(Text(info->txt_key_over_count), "+2");
}

TEST_F(LobbyBattlePageTest, TheRankedStartTurnsAnEarlyAccessHeroRandomAndAsksTheSearchScreen) {
  Enter();
  int searches = 0;
  // The action takes the search screen's place, so the press is counted and no search begins.
  LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation.Ranked", [&searches] { ++searches; });
  // The selected hero is listed as early access, which the ranked start does not take: it sets the
  // selection to 0, the random hero, before asking for the search.
  page->list_earlyaccess_hero = {Data().game_data()->hero};
  auto driver = Driver();
  driver.Tap(*button->btn_start->gameObject());
  Frames(2);
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(Data().game_data()->hero, 0);
  EXPECT_FALSE(button->btn_start->interactable()) << "until the search screen has hidden the lobby";
}

TEST_F(LobbyBattlePageTest, TallScreensMoveTheStartButtonsDownOnce) {
  Enter();
  engine::Screen& screen = session->engine().screen();
  const engine::Screen saved = screen;
  struct Case {
    engine::Screen size;
    bool moved;
  };
  // A screen of 540x1080 is twice as high as it is wide and moves the buttons down by 35;
  // 1080x1920, about 1.78 times, leaves them.
  for (const Case& c : {Case{{540, 1080}, true}, Case{{1080, 1920}, false}}) {
    auto* root = button->rt_btns_root[0];
    // Read anew for each case, because the shift made by the tall screen is still there when the
    // second case starts.
    const float y = root->anchoredPosition().y;
    screen = c.size;
    // Clearing the flag lets the first InitMainBattle place the buttons again. The second call
    // finds it set and must not move them further, so the shift is 35 and not 70.
    button->_init = false;
    button->InitMainBattle();
    button->InitMainBattle();
    EXPECT_FLOAT_EQ(root->anchoredPosition().y, c.moved ? y - 35.0f : y) << c.size.width << "x" << c.size.height;
  }
  // The size was written straight into the engine's screen, so it is put back before the lobby is
  // taken down.
  screen = saved;
}

TEST_F(LobbyBattlePageTest, PictureOfTheBattlePage) {
  Enter();
  SetLeague(kIronLeague);
  SetGuards(3);
  SetKeys(7, 5);
  SetSchedule(0, 2 * 3600 * 1000);
  // Forgets the revision the page was last drawn at, so that Show draws the league, guards, keys
  // and schedule set above.
  page->ResetRevision();
  page->Show();
  Frames(61);  // past the once-a-second rewrite
  Driver().Screenshot("lobby_battle_page_guards_3v3_countdown_hero_league_keys_7_of_5");
}

}  // namespace
}  // namespace clienttest

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

// The reward slots as a reply brings them: slot id, then the pack's id.
void SyncSlots(const json& rows) {
  // The columns are named once under "c" and each row under "r" follows their order: {1, 91, 1, 3}
  // is slot 1 holding reward 1 of type 91, which costs 3 keys to open.
  const json table = {{"", {{"c", {"slot_id", "reward_type", "reward_ref_id", "payment_value"}}, {"r", rows}}}};
  LobbyReply::ApplySyncData(
      *ReplyJson::Pack({{"sync_data", {{"/user", {{"/match", {{"/reward", {{"/slot", table}}}}}}}}}}), "test");
}

class LobbyBattlePacksTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(30);
    info = UIMainBattle::instance()->mainbattle_userinfo;
  }
  MainBattle_UserInfo* info = nullptr;
};

// Slot id 1 is index 0 here. The arrival plays at the first update only; after that the price of 3
// decides, so 2 keys give empty_pack, the same trigger as a vacant slot, and 3 keys give
// open_ready.
TEST_F(LobbyBattlePacksTest, ASlotThatFillsWhileShownPlaysItsArrivalOnceThenTheKeysDecide) {
  Enter();
  UserDataManager::instance().game_data()->unpack_key = 2;
  SyncSlots(json::array({{1, 91, 1, 3}}));
  info->UpdateUserCardPacks();
  EXPECT_EQ(info->last_pack_trigger[0], "get_pack");
  EXPECT_EQ(info->last_pack_trigger[1], "empty_pack");
  info->UpdateUserCardPacks();
  EXPECT_EQ(info->last_pack_trigger[0], "empty_pack") << "2 keys, the pack costs 3";
  UserDataManager::instance().game_data()->unpack_key = 3;
  info->UpdateUserCardPacks();
  EXPECT_EQ(info->last_pack_trigger[0], "open_ready");
}

TEST_F(LobbyBattlePacksTest, WithEverySlotFullTheFirstStartOfTheRunWarnsAndTheNextSearches) {
  Enter();
  UserDataManager::instance().game_data()->unpack_key = 5;
  // Three rows fill every slot, so a win would have no place for its pack; that is what the first
  // start warns about.
  SyncSlots(json::array({{1, 91, 1, 3}, {2, 91, 1, 3}, {3, 91, 1, 3}}));
  int searches = 0;
  LobbyHooks::SetAction("UISearchOpponent.StartOpenAnimation.Ranked", [&searches] { ++searches; });
  MainBattle_BattleButton* button = UIMainBattle::instance()->mainbattle_battlebutton;
  button->OnBtnStart1v1Battle();
  EXPECT_EQ(searches, 0) << "the warning first";
  EXPECT_NE(TopPopup(), nullptr);
  // The handler is called directly, not tapped, so the second start does not depend on the first
  // warning being closed. The warning is not repeated and the search begins.
  button->OnBtnStart1v1Battle();
  EXPECT_EQ(searches, 1);
}

TEST_F(LobbyBattlePacksTest, ASlotsReplyWithAMistypedFieldReadsItsDefault) {
  Enter();
  // A text stands where the reward type's number belongs. The field falls back to its default and
  // the slot counts as vacant; with a readable type, this first update would have given get_pack.
  SyncSlots(json::array({{1, "ninety-one", 1, 3}}));
  info->UpdateUserCardPacks();
  EXPECT_EQ(info->last_pack_trigger[0], "empty_pack") << "no pack without its reward type";
}

}  // namespace
}  // namespace clienttest

namespace clienttest {
namespace {

class LobbyHeroItemTest : public LobbyClientTest {
 protected:
  // The item is put together from bare objects, so each part its methods draw on has to be linked
  // by hand. The effect sits on an object of its own because it is the one mark that moves to
  // whichever entry is selected.
  void Enter() {
    EnterLobby(10);
    engine::GameObject* o = session->engine().CreateGameObject("HeroItem");
    item = o->AddComponent<UIMain_Battle_HeroItem>();
    item->icon = o->AddComponent<engine::Image>();
    item->button = o->AddComponent<engine::Button>();
    item->tr_story_noti = session->engine().CreateGameObject("Badge", o);
    item->sale_item = session->engine().CreateGameObject("Sale", o)->AddComponent<UISaleItem>();
    effect = session->engine().CreateGameObject("Effect")->AddComponent<UISelectedHeroEffect>();
  }
  UIMain_Battle_HeroItem* item = nullptr;
  UISelectedHeroEffect* effect = nullptr;
};

TEST_F(LobbyHeroItemTest, TheRandomEntryTakesTheMarkOnlyWithoutASelectedHero) {
  Enter();
  // Hero 1008 is selected, so the random entry must leave the mark without a target. Once the
  // selection is 0, the same as the entry's card id, UpdateCurrent moves the mark onto it.
  UserDataManager::instance().game_data()->hero = 1008;
  item->SetupRandom(effect, [] {});
  EXPECT_EQ(item->card_id(), 0);
  EXPECT_EQ(item->ref_id, -1);
  EXPECT_EQ(effect->target(), nullptr);
  UserDataManager::instance().game_data()->hero = 0;
  item->UpdateCurrent();
  EXPECT_EQ(effect->target(), &item->gameObject()->transform());
}

TEST_F(LobbyHeroItemTest, AReferenceRowKeepsTheGreyAndTheBadgeCountStopsAtZero) {
  Enter();
  // Greyed before Setup on purpose: setting up from a reference row must not bring the colour
  // back.
  item->ActiveBtn(false);
  RefActor row;
  row.id = 1008;
  item->Setup(row);
  EXPECT_FALSE(item->icon->materialName().empty()) << "grey until set otherwise";
  // Switching off with nothing counted leaves the count at 0. Below, one switch-off after adding 2
  // does not yet clear the badge.
  item->NotiActive(false, 0);
  EXPECT_FALSE(item->GetNotiState());
  EXPECT_FALSE(item->tr_story_noti->activeSelf());
  item->NotiActive(true, 2);
  item->NotiActive(false, 0);
  EXPECT_TRUE(item->GetNotiState());
}

TEST_F(LobbyHeroItemTest, ADiscountedSkinShowsTheSaleBadgeElseNewSkinsOfAnOwnedHeroShowTheBadge) {
  Enter();
  const int owned = UserDataManager::instance().game_data()->hero;
  item->Setup(UserDataManager::instance().FindCard(owned), nullptr, {});
  auto& hooks = HeroSkinLooks::catalogue_hooks();
  float rate = 0.3f;
  // The rate is captured by reference so it can be changed below, while the other hook keeps
  // reporting new skins for every hero.
  hooks.discount_rate = [&rate](int32_t) { return rate; };
  hooks.hero_noti = [](int32_t) { return true; };
  // Cleared first, so that the check below shows the discount branch leaves this badge alone even
  // though the hook reports new skins.
  item->tr_story_noti->SetActive(false);
  item->SetupSkinNoti();
  EXPECT_TRUE(item->sale_item->gameObject()->activeSelf());
  // The rate 0.3 is shown as 30 percent.
  EXPECT_EQ(item->sale_item->percent(), 30);
  EXPECT_FALSE(item->tr_story_noti->activeSelf()) << "the badge is left as it was";
  rate = 0.0f;
  item->SetupSkinNoti();
  EXPECT_TRUE(item->tr_story_noti->activeSelf()) << "new skins of an owned hero";
  RefActor unowned;
  unowned.id = 999999;
  item->Setup(unowned);
  EXPECT_FALSE(item->sale_item->gameObject()->activeSelf());
  // The hook still answers true for this id, so the badge stays off only because the player does
  // not own the hero.
  item->SetupSkinNoti();
  EXPECT_FALSE(item->tr_story_noti->activeSelf()) << "not for a hero the player lacks";
  // Emptying the hooks takes the catalogue away for the last check and also leaves nothing behind
  // for later tests, since they are shared.
  hooks = {};
  item->Setup(UserDataManager::instance().FindCard(owned), nullptr, {});
  item->SetupSkinNoti();
  EXPECT_FALSE(item->tr_story_noti->activeSelf()) << "without the catalogue no skin is new";
}

}  // namespace
}  // namespace clienttest
