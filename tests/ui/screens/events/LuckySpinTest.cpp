// The lucky spin against the loopback server: the three states the record
// puts it in, the spin request and its reply, the wheel stopping on the
// server's slot, the fly-in with the account bar's count-up, the gauge and
// the bonus; failed, refused and malformed replies; and the screenshots of
// the video state and of the arrow stopped on its slot.

#include <filesystem>
#include <set>

#include "ui/screens/events/LuckySpinFixture.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "userdata/cards/CardItem.h"

namespace spintest {

// The roulette row's bonus count after a spin, with the gold it paid.
json SpinSync(int bonus_count, int64_t gold) {
  json user = {{"/roulette", {{"", {{"c", {"slot_id", "roulette_id", "board_id", "bonus_roulette_count"}}, {"r", {{1, 1, 3, bonus_count}}}}}}}};
  if (gold >= 0) user["/game"] = {{"", {{"c", {"gold"}}, {"r", {{std::to_string(gold)}}}}}};
  return {{"/user", user}};
}

TEST_F(LuckySpinTest, FreeSpinSendsFreeWithoutVideoAndStopsOnTheServersSlot) {
  Open();
  EXPECT_EQ(Desc(), "Free spin");
  EXPECT_FALSE(spin().tr_gauge_group->activeSelf());
  EXPECT_TRUE(spin().tr_turn_group[1]->activeSelf());
  const int64_t gold = Gold();
  ui.Tap(*ShownSpinButton().gameObject());
  Await(1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]->getLong("roulette_id"), 1);
  EXPECT_EQ(FreeFlag(*Sent()[0]), true);
  EXPECT_EQ(videos, 0);
  EXPECT_FALSE(spin().btn_close->activeSelf());
  EXPECT_FALSE(UIScreenLock::IsShown());
  // The sample server's first prize: slot 11, 150 gold, on widget 0.
  EXPECT_EQ(spin().target_index(), 0);
  EXPECT_EQ(Gold(), gold + 150);
  ASSERT_TRUE(RunUntil([&] { return spin().wheel().turn_arrow; }));
  ui.Tap(*spin().btn_stop->gameObject());
  ASSERT_TRUE(RunUntil([&] { return spin().tr_eff[1]->activeSelf(); }));
  EXPECT_LT(Angle(), 10.0f);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "luckyspin_get_01"), sounds.end());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("lucky_spin_stopped")));
  SpinToEnd(false);
  // 150 gold: 20 icons, the bar frozen, then counted up to the new total.
  EXPECT_EQ(spin().launched_icons(), 20);
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0].type, 10);
  EXPECT_EQ(counts[0].steps, (std::vector<int32_t>{20}));
  EXPECT_EQ(counts[0].totals, (std::vector<int64_t>{gold + 150}));
  EXPECT_EQ(log, (std::vector<std::string>{"menu_off", "account_lock", "quest_banner", "menu_on"}));
  // Back to idle in the video state with the gauge at 4 of 5.
  EXPECT_TRUE(spin().btn_close->activeSelf());
  EXPECT_TRUE(spin().tr_gauge_group->activeSelf());
  EXPECT_EQ(spin().text_gauge_value->text(), "4 / 5");
  EXPECT_FLOAT_EQ(spin().exp_gauge_bg->fillAmount(), 0.8f);
  RunUntil([&] { return Angle() == 0.0f; }, std::chrono::seconds(5));
  EXPECT_FLOAT_EQ(Angle(), 0.0f);  // the arrow came back to rest
}

TEST_F(LuckySpinTest, VideoSpinWatchedSkippedAndRefused) {
  SetCounts(1, 1, 1, 4);
  Open();
  EXPECT_TRUE(spin().tr_gauge_group->activeSelf());
  EXPECT_EQ(spin().text_gauge_value->text(), "4 / 5");
  EXPECT_FALSE(Grey(spin().btn_turn[0]));
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("lucky_spin_video_gauge")));
  // Refused by the video service: the buttons and the close button come back.
  ui.Tap(*ShownSpinButton().gameObject());
  ASSERT_EQ(videos, 1);
  video_cancel();
  EXPECT_FALSE(Grey(spin().btn_turn[0]));
  EXPECT_FALSE(spin().view_product());
  EXPECT_TRUE(spin().btn_close->activeSelf());
  EXPECT_FALSE(UIScreenLock::IsShown());
  // Skipped: the video service turns the buttons back on; no request.
  ui.Tap(*ShownSpinButton().gameObject());
  ASSERT_EQ(videos, 2);
  EXPECT_FALSE(spin().btn_close->activeSelf());
  spin().OnVideoSkipped();
  EXPECT_FALSE(Grey(spin().btn_turn[0]));
  EXPECT_TRUE(spin().btn_close->activeSelf());
  EXPECT_TRUE(Sent().empty());
  // Another try, watched: the spin goes out as a paid one.
  ui.Tap(*ShownSpinButton().gameObject());
  ASSERT_EQ(videos, 3);
  video_watched();
  Await(1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(FreeFlag(*Sent()[0]), false);
  SpinToEnd();
}

TEST_F(LuckySpinTest, SkipAdSpinsWithoutVideo) {
  SetCounts(1, 1, 1, 0);
  spin().set_skip_ad(true);
  Open();
  ui.Tap(*ShownSpinButton().gameObject());
  Await(1);
  EXPECT_EQ(videos, 0);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(FreeFlag(*Sent()[0]), false);
  SpinToEnd();
}

TEST_F(LuckySpinTest, UsedUpForTheDayShowsTheTimeGreyAndNoGauge) {
  SetCounts(1, 10, 3, 2, 3600LL * 1000 * 10000);
  Open();
  EXPECT_TRUE(spin().use_max());
  EXPECT_TRUE(Grey(spin().btn_turn[0]));
  EXPECT_TRUE(Grey(spin().btn_turn[1]));
  EXPECT_FALSE(spin().tr_gauge_group->activeSelf());
  const std::string label = StringManager::FindUIString("SHOP_WHEEL_TIME");
  EXPECT_EQ(Desc().rfind("<size=13>" + label + " ", 0), 0u) << Desc();
  StringManager::set_cur_language_type(StringManager::KO);
  spin().Setup();
  const std::string korean = Desc();
  EXPECT_EQ(korean.substr(korean.size() - label.size() - 7), label + "</size>") << korean;
  StringManager::set_cur_language_type(StringManager::EN);
  // Pressing the grey button sends nothing.
  ui.Tap(*spin().btn_turn[0]->gameObject());
  Frames(3);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(LuckySpinTest, PeriodUsedShowsTheGaugeFillAndTime) {
  SetCounts(1, 5, 5, 3, 3600LL * 1000 * 10000);
  Open();
  EXPECT_FALSE(spin().use_max());
  EXPECT_TRUE(spin().use_delay());
  EXPECT_TRUE(spin().tr_gauge_group->activeSelf());
  EXPECT_FLOAT_EQ(spin().exp_gauge->fillAmount(), 0.6f);
  EXPECT_TRUE(Grey(spin().btn_turn[0]));
  EXPECT_NE(Desc().find(StringManager::FindUIString("SHOP_WHEEL_TIME")), std::string::npos);
}

TEST_F(LuckySpinTest, BoardRarityThreeSetsTheRibbonAndEffect) {
  Open();
  // The sample board is of rarity 3: the ribbon trigger, the third colours
  // and board effect 1.
  EXPECT_EQ(spin().ribbon_change_ani(), "ribbon_appear");
  EXPECT_FALSE(spin().board_effects[0]->activeSelf());
  EXPECT_TRUE(spin().board_effects[1]->activeSelf());
  EXPECT_EQ(spin().img_board->color().r, spin().clr_board_rarity[2].r);
  // The next bonus is row 1 (sequence 0 + 1): 300 gold.
  EXPECT_EQ(spin().pre_reward_amount(), 300);
  EXPECT_EQ(spin().txt_pre_reward->text(), "300");
}

TEST_F(LuckySpinTest, NoRecordShowsADisabledWheelThatCloses) {
  UserDataManager::DestroyInstance();
  UserDataManager::instance().Init();
  spin().InitUserData();
  Open();
  EXPECT_EQ(spin().user_roulette(), nullptr);
  EXPECT_TRUE(Grey(spin().btn_turn[0]));
  EXPECT_TRUE(Grey(spin().btn_turn[1]));
  EXPECT_FALSE(spin().tr_gauge_group->activeSelf());
  spin().OnbtnTurn();
  Frames(3);
  EXPECT_TRUE(Sent().empty());
  ui.Tap(*spin().btn_close);
  ASSERT_TRUE(RunUntil([&] { return !spin().gameObject()->activeSelf(); }));
}

TEST_F(LuckySpinTest, FailedReplyReleasesTheLockAndTheCloseButton) {
  Refuse();
  Open();
  ui.Tap(*ShownSpinButton().gameObject());
  Await(1);
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_FALSE(spin().view_product());
  EXPECT_EQ(spin().target_index(), -1);
  EXPECT_TRUE(spin().btn_close->activeSelf());
  EXPECT_FALSE(Grey(spin().btn_turn[1]));  // the free spin is still there
  EXPECT_TRUE(Logged("ack.failed!! free_roulette : true, count : 0"));
  // The close button works.
  ui.Tap(*spin().btn_close);
  ASSERT_TRUE(RunUntil([&] { return !spin().gameObject()->activeSelf(); }));
}

// Replies with fields missing or of the wrong kind: the wheel still stops
// (on the first slot when the slot is unreadable) and the spin ends.
TEST_F(LuckySpinTest, MalformedRepliesLandSafely) {
  struct Case {
    const char* name;
    json reply;
    int target;
    const char* warning;
    bool bonus;
  };
  const std::vector<Case> cases = {
      {"no slot", {{"sync_data", json::object()}}, 0, "not match slot id", false},
      {"unknown slot", {{"reward_slot_id", 999}, {"sync_data", json::object()}}, 0, "not match slot id", false},
      {"slot as text", {{"reward_slot_id", "13"}, {"sync_data", json::object()}}, 0, "not match slot id", false},
      {"no sync", {{"reward_slot_id", 13}}, 2, "CheckReward sync_data is null!!", false},
      {"sync of another kind", {{"reward_slot_id", 13}, {"sync_data", 5}}, 2, "CheckReward sync_data is null!!", false},
      {"bonus as text", {{"reward_slot_id", 13}, {"reward_bonus_seq", "1"}, {"sync_data", json::object()}}, 2, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCounts(0, 0, 0, 1);
    Answer(c.reply);
    Open();
    const size_t before = Sent().size();
    ui.Tap(*ShownSpinButton().gameObject());
    Await(before + 1);
    EXPECT_EQ(spin().target_index(), c.target);
    EXPECT_EQ(spin().is_pre_reward(), c.bonus);
    if (c.warning != nullptr) {
      EXPECT_TRUE(Logged(c.warning));
    }
    SpinToEnd();
    EXPECT_TRUE(spin().btn_close->activeSelf());
  }
}

TEST_F(LuckySpinTest, GoldOfAnotherSlotMovesTheTarget) {
  // The server names slot 11 (150 gold) but its sync pays 300: the wheel
  // stops on the 300 gold slot (widget 6).
  const int64_t gold = Gold();
  Answer({{"reward_slot_id", 11}, {"sync_data", SpinSync(4, gold + 300)}});
  Open();
  ui.Tap(*ShownSpinButton().gameObject());
  Await(1);
  EXPECT_EQ(spin().target_index(), 6);
  EXPECT_TRUE(Logged("ori_target : 0, check_target : 6"));
  EXPECT_EQ(spin().reward_amount(), 300);
  SpinToEnd();
}

TEST_F(LuckySpinTest, ABonusWithoutItsRowTakesNothingOffTheRubyCheck) {
  // No bonus rows: a granted bonus has no amount, so 10 rubies match the
  // server's 10-ruby slot and the wheel does not move to a 5-ruby slot.
  reftest::LoadFresh({UiStrings(), {"RefRoulette", ReadData("/refdata/RefRoulette.json")},
                      {"RefRouletteBoardByWeight", ReadData("/refdata/RefRouletteBoardByWeight.json")},
                      {"RefActor", ReadData("/refdata/RefActor.json")}, {"RefString", ReadData("/refdata/RefString.json")}});
  spin().InitUserData();  // the rows it held went with the old tables
  Sync({{"/user",
         {{"/roulette",
           {{"/slot",
             {{"", {{"c", {"slot_id", "roulette_id", "roulette_slot_id", "view_sequence", "reward_type", "reward_ref_id", "reward_amount"}},
                    {"r", {{17, 1, 7, 7, 30, 0, 5}}}}}}}}}}}});
  const auto game = UserDataManager::instance().game_data();
  json sync = SpinSync(4, -1);
  sync["/user"]["/game"] = {{"", {{"c", {"cash_system", "cash_bought"}},
                                  {"r", {{std::to_string(game->cash_system + 10), std::to_string(game->cash_bought)}}}}}};
  Answer({{"reward_slot_id", 12}, {"reward_bonus_seq", 1}, {"sync_data", sync}});
  Open();
  ASSERT_EQ(spin().pre_reward_amount(), 0);
  ui.Tap(*ShownSpinButton().gameObject());
  Await(1);
  EXPECT_EQ(spin().target_index(), 1);
  EXPECT_FALSE(Logged("check_target"));
  SpinToEnd();
}

TEST_F(LuckySpinTest, FlyingClonesTakeTheirIconAndLeaveTheTemplatesAlone) {
  // A pack prize with a gold bonus: the pack's clone shows the slot's
  // icon, the bonus clones the preview's, and no template is repainted
  // (a later essence prize would otherwise fly the pack's picture).
  SetCounts(1, 1, 1, 4);
  spin().set_skip_ad(true);
  const int64_t gold = Gold();
  Answer({{"reward_slot_id", 18}, {"reward_bonus_seq", 1}, {"sync_data", SpinSync(0, gold + 300)}});
  Open();
  spin().spin_item[7]->img_icon->set_sprite("icon_pack_slot");
  spin().img_pre_reward->set_sprite("icon_bonus_gold");
  std::vector<std::string> templates;
  for (engine::Image* icon : spin().reward_icon) templates.push_back(icon->sprite());
  ui.Tap(*ShownSpinButton().gameObject());
  Await(1);
  ASSERT_TRUE(RunUntil([&] { return spin().wheel().turn_arrow; }));
  ui.Tap(*spin().btn_stop->gameObject());
  std::set<std::string> flown;
  RunUntil([&] {
    for (engine::GameObject* o : Flying()) flown.insert(o->GetComponent<engine::Image>()->sprite());
    return !spin().view_product();
  });
  EXPECT_EQ(flown, (std::set<std::string>{"icon_pack_slot", "icon_bonus_gold"}));
  for (size_t i = 0; i < templates.size(); ++i) EXPECT_EQ(spin().reward_icon[i]->sprite(), templates[i]) << i;
}

TEST_F(LuckySpinTest, SlotAmountsScaleOnlyGoldRubyAndCardsByLeague) {
  // The sample player is in league 3; essence by league shows its amount.
  reftest::LoadTables({{"RefLeagueGrowth", R"({"c":["growth_reward_type","reward_type","league_ref_id","growh_ratio"],
      "r":[[11,10,3,1.2],[31,30,3,1.5],[94,90,3,3.0],[121,120,3,2.0]]})"}});
  struct Case {
    int32_t type, amount;
    const char* text;
  };
  UILuckySpin_item& item = *spin().spin_item[0];
  for (const Case& c : {Case{11, 100, "120"}, Case{31, 10, "15"}, Case{94, 2, "x6"}, Case{121, 5, "5"}, Case{120, 5, "5"},
                        Case{90, 2, "x2"}}) {
    SCOPED_TRACE(c.type);
    item.SetupRewardAmount(c.type, c.amount, 0);
    EXPECT_EQ(item.txt_amount->text(), c.text);
  }
}

TEST_F(LuckySpinTest, ACardPrizeShowsTheWonCardNewAndItsCopyTheAmount) {
  // Two of card 103, not owned before: the new-card result is asked for,
  // the face shows that card marked new, the flying copy reads "x2".
  std::vector<int32_t> new_cards;
  EventHooks::Get().show_new_card = [&](int32_t ref_id) { new_cards.push_back(ref_id); };
  ASSERT_EQ(UserDataManager::instance().FindCard(103), nullptr);
  Sync({{"/user",
         {{"/roulette",
           {{"/slot",
             {{"", {{"c", {"slot_id", "roulette_id", "roulette_slot_id", "view_sequence", "reward_type", "reward_ref_id", "reward_amount"}},
                    {"r", {{14, 1, 4, 4, 90, 103, 2}}}}}}}}}}}});
  json sync = SpinSync(4, -1);
  sync["/user"]["/card"] = {{"", {{"c", {"user_id", "ref_id", "level", "count", "card_state", "book_mark"}}, {"r", {{1, 103, 1, 2, 1, false}}}}}};
  Answer({{"reward_slot_id", 14}, {"sync_data", sync}});
  Open();
  ui.Tap(*ShownSpinButton().gameObject());
  Await(1);
  EXPECT_EQ(spin().reward_type(), 90);
  ASSERT_TRUE(RunUntil([&] { return spin().wheel().turn_arrow; }));
  ui.Tap(*spin().btn_stop->gameObject());
  ASSERT_TRUE(RunUntil([&] { return spin().reward_card->gameObject()->activeSelf(); }));
  ASSERT_NE(spin().reward_card->card(), nullptr);
  EXPECT_EQ(spin().reward_card->card()->ref_id, 103);
  EXPECT_EQ(spin().reward_card->card()->card_state, CardItem::kNew);
  std::set<std::string> amounts;
  RunUntil([&] {
    for (engine::GameObject* o : Flying()) {
      if (auto* face = o->GetComponent<UICard>()) amounts.insert(face->txt_level->text());
    }
    return !spin().view_product();
  });
  EXPECT_EQ(amounts, (std::set<std::string>{"x2"}));
  EXPECT_EQ(new_cards, (std::vector<int32_t>{103}));
}

TEST_F(LuckySpinTest, KeysFlyByTheirFullAmountAndAFullGaugePaysTheBonus) {
  // 25 keys on the spin that fills the gauge: the 300 gold bonus flies too.
  SetCounts(1, 1, 1, 4);
  spin().set_skip_ad(true);
  const int64_t gold = Gold();
  Answer({{"reward_slot_id", 13}, {"reward_bonus_seq", 1}, {"sync_data", SpinSync(0, gold + 300)}});
  Open();
  ui.Tap(*ShownSpinButton().gameObject());
  Await(1);
  EXPECT_EQ(spin().reward_type(), 70);
  EXPECT_TRUE(spin().is_pre_reward());
  EXPECT_EQ(spin().target_index(), 2);  // the bonus gold is not the prize's
  SpinToEnd();
  EXPECT_EQ(menu_icons, (std::vector<int>{25}));
  // 25 key icons, then the 20 icons of the bonus.
  EXPECT_EQ(spin().launched_icons(), 45);
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0].type, 10);
  EXPECT_EQ(counts[0].steps, (std::vector<int32_t>{20}));
  EXPECT_EQ(counts[0].totals, (std::vector<int64_t>{gold + 300}));
  EXPECT_NE(std::find(log.begin(), log.end(), "account_lock"), log.end());
  EXPECT_FLOAT_EQ(spin().cur_count(), 0.0f);
}

TEST_F(LuckySpinTest, GaugeStartsAgainFromEmpty) {
  // A count going from 9 back to 1: the front fill is emptied before it
  // fills to 1 / interval; a count at the interval reads the full text.
  SetCounts(1, 1, 1, 4);
  spin().set_skip_ad(true);
  Open();
  spin().exp_gauge->set_fillAmount(0.9f);
  Answer({{"reward_slot_id", 13}, {"sync_data", SpinSync(1, -1)}});
  ui.Tap(*ShownSpinButton().gameObject());
  Await(1);
  ASSERT_TRUE(RunUntil([&] { return spin().wheel().turn_arrow; }));
  ui.Tap(*spin().btn_stop->gameObject());
  ASSERT_TRUE(RunUntil([&] { return spin().tr_eff[6]->activeSelf(); }));
  float highest = 0.0f;
  RunUntil([&] {
    highest = std::max(highest, spin().exp_gauge->fillAmount());
    return !spin().view_product();
  });
  EXPECT_LE(highest, 0.2f + 1e-4f);
  EXPECT_FLOAT_EQ(spin().exp_gauge->fillAmount(), 0.2f);
  Answer({{"reward_slot_id", 13}, {"sync_data", SpinSync(5, -1)}});
  ui.Tap(*ShownSpinButton().gameObject());
  Await(2);
  SpinToEnd();
  EXPECT_EQ(spin().text_gauge_value->text(), StringManager::FindUIString("SHOP_WHEEL_FULL"));
}

TEST_F(LuckySpinTest, ShopTabAgainDoesNotCloseMidSpin) {
  Open();
  ui.Tap(*ShownSpinButton().gameObject());
  spin().OnbtnClose();  // what the shop tab does when pressed again
  Frames(20);
  EXPECT_TRUE(spin().gameObject()->activeSelf());
  Await(1);
  SpinToEnd();
  spin().OnbtnClose();
  ASSERT_TRUE(RunUntil([&] { return !spin().gameObject()->activeSelf(); }));
}

TEST_F(LuckySpinTest, VipSlotOpensTheMonthlyPopupOnlyWhenIdle) {
  std::vector<int32_t> opened;
  EventHooks::Get().monthly_popup = [&](int32_t id) { opened.push_back(id); };
  Open();
  spin().spin_item[5]->OnPointDown();
  EXPECT_EQ(opened, (std::vector<int32_t>{1}));
  spin().spin_item[0]->OnPointDown();  // gold: nothing
  ui.Tap(*ShownSpinButton().gameObject());
  spin().spin_item[5]->OnPointDown();
  EXPECT_EQ(opened.size(), 1u);
  Await(1);
  SpinToEnd();
}

}  // namespace spintest
