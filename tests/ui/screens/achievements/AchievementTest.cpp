// The achievements screen against the loopback server: the claimable count
// with its banners and game-services reports, the trophy order and row
// texts, the trophy claim (one request, refused, timed out), and the
// player-icon missions with their order, counts and claim.

#include "AchievementFixture.h"

namespace achievetest {
namespace {

// CheckComplete returns the number of claimable lines on every call, while a banner goes out only
// the first time a line is found claimable. That is why the second call still returns 3 although
// the banner list stays at three entries.
TEST_F(AchievementTest, ClaimableTrophiesGetOneBannerEachTwoSecondsApart) {
  // Claimable: the league (450 of 300), the hero line (12 of 10), the
  // random-hero line at its third tier? No: it has two tiers and two are
  // taken. Packs opened (20 of 20 at tier 2).
  EXPECT_EQ(screen->CheckComplete(true, 1, 0), 3);
  ASSERT_EQ(banners.size(), 3u);
  // The delays are multiples of two seconds, 2 x 1, 2 x 2 and 2 x 3, so banners raised by one call
  // do not all appear together.
  EXPECT_FLOAT_EQ(banners[0].second, 2.0f);
  EXPECT_FLOAT_EQ(banners[1].second, 4.0f);
  EXPECT_FLOAT_EQ(banners[2].second, 6.0f);
  // Again: still counted, no banner.
  EXPECT_EQ(screen->CheckComplete(true, 0, 0), 3);
  EXPECT_EQ(banners.size(), 3u);
  // One type only, and no banner without show_noti.
  SetTrophies({{8, 0, 2, 0}});
  // Emptied so that the check below speaks only for the next call. That call passes 8 as the type
  // and the table now holds a single line of type 8, hence the count of 1.
  banners.clear();
  EXPECT_EQ(screen->CheckComplete(false, 0, 8), 1);
  EXPECT_TRUE(banners.empty());
}

// Several sample lines are claimable, yet only the hero line produces a report. The four calls
// give 0 reports while signed out, 1 that fails, 1 that succeeds, and then none, so 2 in total.
TEST_F(AchievementTest, GameServicesHearOfAClaimableTrophyOnceSignedInUntilItSucceeds) {
  screen->CheckComplete(false, 0, 0);
  EXPECT_TRUE(reports.empty()) << "signed out";
  signed_in = true;
  report_ok = false;
  screen->CheckComplete(false, 0, 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, "gs_hero_1000");
  EXPECT_DOUBLE_EQ(reports[0].second, 100.0);
  report_ok = true;
  screen->CheckComplete(false, 0, 0);
  // The call before this one repeats the failed report and succeeds; this one has to stay silent,
  // or the total would be 3.
  screen->CheckComplete(false, 0, 0);
  EXPECT_EQ(reports.size(), 2u) << "a failed report is sent again, a successful one never";
}

TEST_F(AchievementTest, TrophyListPutsClaimableFirstAndHeroLinesBySortIndex) {
  screen->Show();
  Frames(3);
  const auto& rows = screen->trophy_rows();
  ASSERT_EQ(rows.size(), 7u);
  // Each neighbouring pair is compared backwards: a row may not sort strictly before the one above
  // it. Rows that compare equal pass, since the comparison is false both ways. The i + 1 in the
  // condition also avoids an unsigned underflow on an empty list.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    EXPECT_FALSE(UIAchievement::CompareTrophy(*rows[i + 1]->trophy(), *rows[i]->trophy())) << i;
  }
  // State 1 is a line whose reward can be taken now, and state 3 one whose tiers have all been
  // taken.
  EXPECT_EQ(rows[0]->trophy()->CurState(), 1);
  EXPECT_TRUE(rows[0]->claim_shown());
  EXPECT_EQ(rows.back()->trophy()->CurState(), 3) << "the finished random-hero line last";
  EXPECT_TRUE(screen->tr_tap_noti[0]->activeSelf());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("achievements_trophy_tab")));
}

TEST_F(AchievementTest, RowTextsFollowTheTrophyType) {
  screen->Show();
  Frames(2);
  UIAchievement_Item* score = RowOf(7, 0);
  ASSERT_NE(score, nullptr);
  // The raw values read as tenths of a second: 1234 is 123.4 seconds, shown as 2:03 with the
  // fraction dropped.
  EXPECT_EQ(score->txt_progress->text(), "2:03/5:00");
  UIAchievement_Item* league = RowOf(2, 0);
  EXPECT_EQ(league->txt_progress->text(), "300/300") << "never more than the requirement";
  EXPECT_EQ(league->txt_level->text(), "Lv.1");
  EXPECT_EQ(RowOf(3, 1000)->txt_progress->text(), "10/10") << "a hero line past its tier reads as met";
  // With both tiers taken there is no next tier to show, so the level stays at the last one, the
  // check mark replaces the go button and the gauge is full.
  UIAchievement_Item* done = RowOf(3, -1);
  EXPECT_TRUE(done->is_complete());
  EXPECT_EQ(done->txt_level->text(), "Lv.2");
  EXPECT_FALSE(done->btn_go->gameObject()->activeSelf());
  EXPECT_TRUE(done->tr_check->activeSelf());
  EXPECT_EQ(done->img_gauge->fillAmount(), 1.0f);
}

// Small rewards fly one coin per unit (9 gives 9, 4 gives 4), larger ones a stepped number: for
// type 10, 99 gives 10, 100 gives 16 and 1000 gives 20. Type 90 flies nothing whatever its value
// of 5 would suggest.
TEST_F(AchievementTest, CoinsFlownByReward) {
  const std::vector<std::tuple<int, int, int>> cases = {{10, 9, 9}, {10, 99, 10}, {10, 100, 16}, {10, 1000, 20}, {30, 25, 10}, {30, 4, 4}, {90, 5, 0}};
  for (const auto& [type, value, coins] : cases) EXPECT_EQ(UIAchievement_Item::CoinCount(type, value), coins) << type << " " << value;
  EXPECT_EQ(UIAchievement_Item::TimeText(1234), "2:03");
  // Rubies spread narrowly from a width / height of 0.62 on, widely below it.
  EXPECT_EQ(UIAchievement_Item::RubySpread(0.62f), 6.0f);
  // 9 / 16 is 0.5625, under the 0.62 limit, so the wide spread applies. The line above shows that
  // the limit itself already counts as narrow.
  EXPECT_EQ(UIAchievement_Item::RubySpread(9.0f / 16.0f), 18.0f);
}

TEST_F(AchievementTest, ClaimSendsOneRequestAndTheListShowsTheSyncedTier) {
  screen->Show();
  Frames(2);
  UIAchievement_Item* hero = RowOf(3, 1000);
  ASSERT_TRUE(hero->claim_shown());
  // The synced row differs from the present one in its last value, the tiers taken. With 1 taken
  // the line moves on to its second tier, which 12 wins do not meet, so it reads Lv.2 without a
  // claim.
  Answer(MessageID::Trophy_Reward, {{"sync_data", {{"/user", {{"/trophy", {{"", TrophyRows({{3, 1000, 12, 1}})}}}}}}}});
  ui.Tap(*hero->btn_get_reward->gameObject());
  // Calling the handler directly goes past the button and its interactable state, so this
  // exercises the handler's own guard against a second request.
  hero->OnBtnGetReward();
  Await(MessageID::Trophy_Reward, 1);
  ASSERT_EQ(Sent(MessageID::Trophy_Reward).size(), 1u) << "a second press while waiting sends nothing";
  const auto request = Sent(MessageID::Trophy_Reward)[0];
  EXPECT_EQ(request->getLong("trophy_type"), 3);
  EXPECT_EQ(request->getLong("ref_id"), 1000);
  // The row is looked up by type and id again, because the refreshed list may place the line in
  // another row than the one hero points to.
  ASSERT_TRUE(RunUntil([&] { return !RowOf(3, 1000)->claim_in_flight(); }));
  EXPECT_EQ(count_ups, (std::vector<std::pair<int32_t, int32_t>>{{30, 10}})) << "25 rubies fly 10";
  EXPECT_EQ(RowOf(3, 1000)->txt_level->text(), "Lv.2");
  EXPECT_FALSE(RowOf(3, 1000)->claim_shown());
}

TEST_F(AchievementTest, RefusedOrSilentClaimGivesTheButtonBack) {
  screen->Show();
  Frames(2);
  game.SetAnswer(MessageID::Trophy_Reward, [](const MsgPackMessage&) { return ReplyJson::Refusal(5, "refused"); });
  UIAchievement_Item* league = RowOf(2, 0);
  league->OnBtnGetReward();
  Await(MessageID::Trophy_Reward, 1);
  EXPECT_TRUE(league->btn_get_reward->interactable());
  EXPECT_TRUE(Logged("TrophyReward : refused"));
  // No reply within a minute: the failure path.
  game.SetAnswer(MessageID::Trophy_Reward, [](const MsgPackMessage&) {
    // The server holds its reply back in real time, while the loop below moves only the engine's
    // clock, so the time-out can come first.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return ReplyJson::Refusal(5, "late");
  });
  league->OnBtnGetReward();
  EXPECT_FALSE(league->btn_get_reward->interactable());
  // 61 x 50 ticks of 0.02 are 61 seconds of engine time, just past the one-minute limit.
  for (int i = 0; i < 61 * 50; ++i) engine.Tick(0.02);
  EXPECT_TRUE(league->btn_get_reward->interactable());
  EXPECT_TRUE(Logged("time-out"));
  // The late refusal changes nothing more.
  RunUntil([&] { return game.answered() == 2; });
  // The condition never holds, so this runs for the full 300 milliseconds and gives the client
  // time to process the late reply after the server has sent it.
  RunUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_TRUE(league->btn_get_reward->interactable());
}

TEST_F(AchievementTest, IconMissionsListClaimableThenOwnedThenInProgress) {
  // Each entry is the mission id, its count and whether the reward has been taken. Mission 1
  // stands at 7 of 5, mission 2 is taken, and mission 3 is still short of its goal.
  SetMissions({{1, 7, false}, {2, 1, true}, {3, 4, false}});
  screen->Show();
  screen->OnTab(UIAchievement::kIcons);
  Frames(3);
  const auto& list = screen->list_icon_mission();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->mission_id, 1);
  EXPECT_EQ(list[1]->mission_id, 2);
  EXPECT_EQ(list[2]->mission_id, 3);
  UIAchievement_Item_Icon* claimable = screen->icon_rows()[0];
  // This state means the goal is met and the reward still waits. The mission's own complete flag
  // is a different thing: it is set once the reward has been taken, and is false here.
  EXPECT_EQ(claimable->state(), UIAchievement_Item_Icon::mission_state_complete);
  EXPECT_EQ(claimable->txt_count->text(), "5/5") << "7 of 5";
  EXPECT_EQ(claimable->img_gauge->fillAmount(), 1.0f);
  EXPECT_TRUE(claimable->btn_get_reward->interactable());
  // The title's frame halved, mirrored unless the reward is taken; the
  // claim's picture and its open title only while it can be taken.
  struct Look {
    // The sign carries the mirroring and the size the halving, so -0.5 is a halved, mirrored
    // frame.
    float frame_x;
    bool claim_seen;
  };
  // In list order: claimable, owned, in progress. Only the owned row has an unmirrored frame, and
  // only the claimable one shows the claim.
  const Look looks[] = {{-0.5f, true}, {0.5f, false}, {-0.5f, false}};
  for (size_t i = 0; i < 3; ++i) {
    const UIAchievement_Item_Icon& row = *screen->icon_rows()[i];
    ASSERT_NE(row.img_title_frame, nullptr);
    EXPECT_EQ(row.img_title_frame->transform().localScale().x, looks[i].frame_x) << i;
    EXPECT_EQ(row.img_title_frame->transform().localScale().y, 0.5f) << i;
    // A row may come without a claim picture; then only its frame is checked.
    if (row.img_reward_btn == nullptr) continue;
    // The picture is hidden through its alpha and stays active, whereas the two titles are
    // switched by activation, exactly one of them at a time.
    EXPECT_EQ(row.img_reward_btn->color().a, looks[i].claim_seen ? 1.0f : 0.0f) << i;
    EXPECT_EQ(row.txt_reward_titles[1]->gameObject()->activeSelf(), looks[i].claim_seen) << i;
    EXPECT_EQ(row.txt_reward_titles[0]->gameObject()->activeSelf(), !looks[i].claim_seen) << i;
  }
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("achievements_icon_tab")));
  // Opening the tab again without new data does not rebuild the list.
  const int builds = screen->icon_list_builds();
  screen->OnTab(UIAchievement::kIcons);
  EXPECT_EQ(screen->icon_list_builds(), builds);
}

TEST_F(AchievementTest, IconClaimSendsTheMissionAndHoldsOtherRowsDuringItsFlight) {
  // Missions 1 and 2 are both claimable, so the second row has a reward of its own to ask for and
  // is held back only by the first row's claim.
  SetMissions({{1, 7, false}, {2, 1, false}, {3, 4, false}});
  screen->Show();
  screen->OnTab(UIAchievement::kIcons);
  Frames(3);
  Answer(MessageID::Honor_Icon_MissionComplete, {{"sync_data", {{"/user", {{"/honor", {{"/player", {{"/icon", {{"/mission", {{"", MissionRows({{1, 7, true}})}}}}}}}}}}}}}});
  UIAchievement_Item_Icon* first = screen->icon_rows()[0];
  UIAchievement_Item_Icon* second = screen->icon_rows()[1];
  ASSERT_EQ(first->state(), UIAchievement_Item_Icon::mission_state_complete);
  ASSERT_EQ(second->state(), UIAchievement_Item_Icon::mission_state_complete);
  first->OnBtnGetReward();
  // The wait flag is static and so shared by all icon rows. While the first row's claim holds it,
  // a press on another row returns without sending.
  ASSERT_TRUE(RunUntil([&] { return UIAchievement_Item_Icon::static_product_wait(); }));
  const auto request = Sent(MessageID::Honor_Icon_MissionComplete)[0];
  const MsgPackValue* ids = request->get("list_mission_ref_id");
  ASSERT_NE(ids, nullptr);
  second->OnBtnGetReward();
  Frames(2);
  EXPECT_EQ(Sent(MessageID::Honor_Icon_MissionComplete).size(), 1u) << "held while the flight runs";
  // The screen hides: the wait goes with it.
  screen->OnBtnClose();
  // Being static, the flag would outlive the hidden screen; left set, it would block claims when
  // the screen is opened again.
  EXPECT_FALSE(UIAchievement_Item_Icon::static_product_wait());
}

TEST_F(AchievementTest, IconClaimRevealPutsTheRewardsEssenceEffectOnTheRow) {
  SetMissions({{1, 7, false}});
  engine::GameObject* effect = engine.CreateGameObject("EssenceEffect");
  std::vector<std::pair<int32_t, int32_t>> asked;
  AchievementHooks::Get().essence_effect = [&](int32_t rarity_index, int32_t effect_index) {
    asked.push_back({rarity_index, effect_index});
    return effect;
  };
  screen->Show();
  screen->OnTab(UIAchievement::kIcons);
  Frames(3);
  // Two entries, so the test can tell which one decides: rarity 3 from the last row wins over
  // rarity 2 from the first.
  const json essence = {{"c", {"rarity", "count"}}, {"r", {{2, 5}, {3, 10}}}};
  // The tables are nested: reward_data_set holds a table whose single cell is the essence table
  // above.
  const json rewards = {{"c", {"array_reward_mystic_essence"}}, {"r", {{essence}}}};
  Answer(MessageID::Honor_Icon_MissionComplete,
         {{"sync_data", {{"/user", {{"/honor", {{"/player", {{"/icon", {{"/mission", {{"", MissionRows({{1, 7, true}})}}}}}}}}}}}}},
          {"common_output", {{"c", {"reward_data_set"}}, {"r", {{rewards}}}}}});
  UIAchievement_Item_Icon* row = screen->icon_rows()[0];
  row->OnBtnGetReward();
  ASSERT_TRUE(RunUntil([&] { return row->essence_effect() != nullptr; }));
  EXPECT_EQ(row->current_reward_rarity(), 3) << "the last essence entry's rarity";
  // The hook is given a zero-based rarity index, so rarity 3 is asked for as 2, and it is asked
  // only once.
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{2, 6}}));
  EXPECT_EQ(row->essence_effect()->transform().parent(), &row->transform());
  // Filled again, the row hands its effect back.
  row->Setup(row->mission());
  // Filling a row must drop the effect and the rarity of its last claim, or a reused row would
  // show them for another mission.
  EXPECT_EQ(row->essence_effect(), nullptr);
  EXPECT_EQ(row->current_reward_rarity(), 0);
}

}  // namespace
}  // namespace achievetest

namespace achievetest {
namespace {

TEST_F(AchievementTest, RepliesWithFieldsMissingOrMistypedClaimWithoutFlyingAnything) {
  screen->Show();
  Frames(2);
  // A trophy reply without sync data: the row comes back, the tier stays.
  Answer(MessageID::Trophy_Reward, json::object());
  RowOf(3, 1000)->OnBtnGetReward();
  Await(MessageID::Trophy_Reward, 1);
  ASSERT_TRUE(RunUntil([&] { return !RowOf(3, 1000)->claim_in_flight(); }));
  // Without sync data the trophy keeps its tier, so the line is still claimable and can be pressed
  // again.
  EXPECT_TRUE(RowOf(3, 1000)->claim_shown());
  EXPECT_TRUE(RowOf(3, 1000)->btn_get_reward->interactable());
  // An icon reply whose output is of the wrong kind, or a sync of the wrong kind.
  SetMissions({{1, 7, false}, {2, 1, false}});
  screen->OnTab(UIAchievement::kIcons);
  Frames(2);
  // The first reply has both fields with a number where a table belongs. The second has no sync
  // data at all, and its output is an object without columns or rows.
  for (const json& reply : {json{{"sync_data", 5}, {"common_output", 7}}, json{{"common_output", {{"x", 1}}}}}) {
    Answer(MessageID::Honor_Icon_MissionComplete, reply);
    // Sent requests accumulate over both passes, so each pass waits for one more than it started
    // with.
    const size_t before = Sent(MessageID::Honor_Icon_MissionComplete).size();
    // The flag is shared between rows and passes; clearing it makes sure the press below is not
    // swallowed by an earlier wait.
    UIAchievement_Item_Icon::ClearWait();
    screen->icon_rows()[0]->OnBtnGetReward();
    Await(MessageID::Honor_Icon_MissionComplete, before + 1);
    ASSERT_TRUE(RunUntil([] { return !UIAchievement_Item_Icon::static_product_wait(); }));
    // No usable sync arrived, so the mission stays untaken, which also lets the second pass claim
    // the same row again.
    EXPECT_FALSE(screen->list_icon_mission()[0]->complete);
  }
}

}  // namespace
}  // namespace achievetest
