// The reward nodes and the reward choice popup against the loopback game
// server: node states from the best points and the synced milestone
// record, icon sizes, the claim's request, reply and fly-in, the one claim
// in flight, failures that leave the node claimable, and the popup's
// spacing, warning and choice.

#include <filesystem>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/screens/milestone/MilestoneRoadFixture.h"

namespace milestonetest {
namespace {

// Claims are asynchronous, so these tests share a shape: At sets the points and draws, Answer or
// Refuse sets the reply, a tap or a direct handler call starts the claim, and Await lets the reply
// arrive before anything is checked.
class MilestoneClaimTest : public MilestoneRoadTest {
 protected:
  // The player at `points` (current, season best and best ever).
  void At(int points, int total_best = -1) {
    // A negative total_best means the same as points, so 0 can still be passed as a real best.
    League(points, points, total_best < 0 ? points : total_best);
    road->InitMainBattle();
    Draw();
  }
  // One table inside another: the outer row holds a reward_data_set cell, and that cell is a table
  // whose single reward_gold row is the amount.
  static json GoldSet(int gold) { return {{"c", {"reward_data_set"}}, {"r", {{{{"c", {"reward_gold"}}, {"r", {{gold}}}}}}}}; }
  json Reply(const json& sync, const json& set) const {
    json reply = {{"sync_data", sync}};
    // The reward set travels as JSON text inside a string field. A null set leaves the field out,
    // and the claim then shows the node's own reward instead.
    if (!set.is_null()) reply["common_output"] = set.dump();
    return reply;
  }
  static Vector2f Size(engine::Image* img) { return img->gameObject()->GetComponent<engine::RectTransform>()->size(); }
};

TEST_F(MilestoneClaimTest, ANodeAtTheBestPointsIsClaimableAndOnePointAboveIsOutOfReach) {
  At(50);
  MilestoneRewardItem* at = NodeAt(50);
  // The nodes stand at 50 and 100, so with 50 points the first is reached exactly and the second
  // is the next one up.
  MilestoneRewardItem* above = NodeAt(100);
  ASSERT_NE(at, nullptr);
  ASSERT_NE(above, nullptr);
  EXPECT_EQ(at->last_state(), "MileStone_Reward_Enable");
  EXPECT_TRUE(Active(at->tr_effect_outline));
  EXPECT_NEAR(at->array_img_base[0]->color().g, MilestoneRewardItem::color_base_yellow.g, 1e-4);
  EXPECT_FALSE(Active(above->tr_effect_outline));
  EXPECT_FALSE(Active(above->tr_complete));
  // Touching the node above shows its information: two rewards, the popup.
  ui.Tap(*above->btn_milestone->gameObject());
  EXPECT_TRUE(Active(popup));
  EXPECT_TRUE(Sent(MessageID::CompleteMilestoneByLeague).empty());
}

TEST_F(MilestoneClaimTest, ASeasonResetNodeUsesTheSeasonBestAndAPermanentOneTheBestEver) {
  // Best ever 700, this season 550: 600 (reset by season) out of reach, 500
  // (permanent) claimable.
  League(550, 550, 700);
  road->InitMainBattle();
  Draw();
  ASSERT_NE(NodeAt(600), nullptr);
  EXPECT_FALSE(Active(NodeAt(600)->tr_effect_outline));
  EXPECT_TRUE(Active(NodeAt(500)->tr_effect_outline));
}

TEST_F(MilestoneClaimTest, ClaimedComesFromTheSyncedRecordAndTakesNoTouch) {
  // The claimed record is synced before At, so it is already in the user data when League rebuilds
  // the manager and the nodes are drawn.
  Sync(ClaimedTree({50}));
  At(60);
  MilestoneRewardItem* node = NodeAt(50);
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(Active(node->tr_complete));
  EXPECT_EQ(node->rt_pivot->transform().localScale().x, MilestoneRewardItem::kClaimedScale);
  EXPECT_FALSE(Active(node->tr_effect_outline));
  ui.Tap(*node->btn_milestone->gameObject());
  Frames(3);
  EXPECT_TRUE(Sent(MessageID::CompleteMilestoneByLeague).empty());
  EXPECT_FALSE(Active(popup));
}

TEST_F(MilestoneClaimTest, IconsShrinkWithTheNumberOfRewardsAndANodeWithoutRewardsHides) {
  League(300, 300, 300);
  road->InitMainBattle();
  Draw();
  MilestoneRewardItem* three = NodeAt(300);
  ASSERT_NE(three, nullptr);
  // The icon size falls as rewards are added: 60 for one, 50 for two and 40 for three.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Size(three->array_img_reward[static_cast<size_t>(slot)]).x, 40.0f) << slot;
  EXPECT_EQ(NodeAt(400), nullptr) << "every reward absent: hidden";
  At(0);
  // A single reward is shown in slot 1, not slot 0.
  EXPECT_EQ(Size(NodeAt(0)->array_img_reward[1]).x, 60.0f);
  EXPECT_EQ(NodeAt(0)->txt_amount->text(), "x1");
  EXPECT_EQ(Size(NodeAt(100)->array_img_reward[2]).x, 50.0f);
  EXPECT_EQ(Size(NodeAt(100)->array_img_reward[1]).x, 50.0f);
  // Two rewards fill slots 1 and 2, so the holder of slot 0 is switched off.
  EXPECT_FALSE(Active(NodeAt(100)->array_img_reward[0]->transform().parent()->gameObject()));
}

TEST_F(MilestoneClaimTest, AClaimSendsThePointWithSelectionZeroAppliesTheSyncAndFliesTheServersSet) {
  At(50);
  // The answer is in place before the tap, because the request leaves as soon as the node is
  // touched.
  Answer(Reply(ClaimedTree({50}), GoldSet(100)));
  ui.Tap(*NodeAt(50)->btn_milestone->gameObject());
  // The flag goes up within the tap itself, before any reply, and that is what makes the second
  // touch below do nothing.
  EXPECT_TRUE(MilestoneRewardItem::wait_get_reward);
  ui.Tap(*NodeAt(50)->btn_milestone->gameObject());  // a second touch while in flight
  Await(MessageID::CompleteMilestoneByLeague, 1);
  const auto sent = Sent(MessageID::CompleteMilestoneByLeague);
  // Await keeps running for a short while after the reply, so a second request would have been
  // counted here.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("league_point"), 50);
  EXPECT_EQ(sent[0]->getLong("reward_selection"), 0);
  EXPECT_FALSE(MilestoneRewardItem::wait_get_reward);
  EXPECT_TRUE(UserDataManager::instance().milestone_manager().GetCompleteMilestone(50)) << "the sync was applied";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "account_lock"), 1) << "gold freezes the top bar";
  ASSERT_NE(fly_in->current_info(), nullptr);
  EXPECT_EQ(fly_in->current_info()->reward_type, 10);
  EXPECT_EQ(fly_in->current_info()->reward_amount, 100);
  // The claimed look plays at the fly-in's end; the mark follows the next build.
  RunUntil([&] { return !fly_in->busy(); }, std::chrono::seconds(8));
  EXPECT_EQ(NodeAt(50)->last_state(), "MileStone_Reward_Confirm");
  Draw();
  EXPECT_TRUE(Active(NodeAt(50)->tr_complete));
}

TEST_F(MilestoneClaimTest, AFailedClaimLogsAndLeavesTheNodeClaimable) {
  At(50);
  Refuse();
  ui.Tap(*NodeAt(50)->btn_milestone->gameObject());
  Await(MessageID::CompleteMilestoneByLeague, 1);
  EXPECT_TRUE(Logged("CallbackGetReward Failed"));
  EXPECT_FALSE(MilestoneRewardItem::wait_get_reward);
  EXPECT_FALSE(fly_in->busy());
  // Checked without a redraw: the failure itself must leave the outline on.
  EXPECT_TRUE(Active(NodeAt(50)->tr_effect_outline));
  // This replaces the refusal. The second claim can only go out if the failed one lowered
  // wait_get_reward.
  Answer(Reply(json::object(), GoldSet(100)));
  ui.Tap(*NodeAt(50)->btn_milestone->gameObject());
  Await(MessageID::CompleteMilestoneByLeague, 2);
  EXPECT_EQ(Sent(MessageID::CompleteMilestoneByLeague).size(), 2u) << "tried again";
}

TEST_F(MilestoneClaimTest, RepliesWithMissingOrMistypedFieldsStillEndTheClaim) {
  struct Case {
    const char* what;
    json reply;
  };
  const Case cases[] = {
      {"no common output", {{"sync_data", json::object()}}},
      {"common output not a table", {{"sync_data", json::object()}, {"common_output", 17}}},
      {"common output unreadable", {{"sync_data", json::object()}, {"common_output", "not a table"}}},
      {"sync data of the wrong kind", {{"sync_data", "text"}}},
      {"nothing at all", json::object()},
  };
  At(50);
  for (const Case& c : cases) {
    Answer(c.reply);
    // Requests pile up over the whole test, so each case waits for one more than it found: the
    // first for 1, the fifth for 5.
    const size_t before = Sent(MessageID::CompleteMilestoneByLeague).size();
    // None of these replies marks 50 as claimed, so the same node can be claimed again in every
    // case.
    NodeAt(50)->OnBtnShowMilestone();
    Await(MessageID::CompleteMilestoneByLeague, before + 1);
    EXPECT_FALSE(MilestoneRewardItem::wait_get_reward) << c.what;
    // The node's own reward flies.
    ASSERT_NE(fly_in->current_info(), nullptr) << c.what;
    EXPECT_EQ(fly_in->current_info()->reward_type, 10) << c.what;
    // The queue has to be empty too, or the next case could read this case's reward from
    // current_info.
    RunUntil([&] { return !fly_in->busy() && fly_in->queued() == 0; }, std::chrono::seconds(8));
  }
}

TEST_F(MilestoneClaimTest, AHeroCardFliesToTheHeroButtonAndKeysToTheKeyRow) {
  At(150);
  // With no common output the node's own reward flies, here the hero card of the 150 row.
  Answer(Reply(json::object(), json()));
  NodeAt(150)->OnBtnShowMilestone();
  Await(MessageID::CompleteMilestoneByLeague, 1);
  ASSERT_NE(fly_in->current_info(), nullptr);
  EXPECT_EQ(fly_in->current_info()->tr_dest, &hero_button->transform());
  EXPECT_EQ(fly_in->current_info()->callback_name, "PlayGetHeroEffect");
  // The card's flight must finish before the next claim, so that current_info below belongs to the
  // keys.
  RunUntil([&] { return !fly_in->busy(); }, std::chrono::seconds(8));
  NodeAt(0)->OnBtnShowMilestone();
  Await(MessageID::CompleteMilestoneByLeague, 2);
  EXPECT_EQ(fly_in->current_info()->tr_dest, &key_target->transform());
  EXPECT_EQ(fly_in->current_info()->callback_name, "OnMoveIconComplete");
  // The amount comes from the row at 0, which pays one key, and is recorded when the road asks for
  // the key destination.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "keys 1"), calls.end());
}

TEST_F(MilestoneClaimTest, TheNodeAtZeroIsTheTutorialsTarget) {
  // The tutorial hook reads this field when it is called, so it is set before At builds the road.
  tutorial = true;
  At(10);
  ASSERT_NE(NodeAt(0), nullptr);
  EXPECT_EQ(road->btn_tutorial_target, NodeAt(0)->btn_milestone);
}

TEST_F(MilestoneClaimTest, TwoRewardsSitCloserAndTheThirdItemHides) {
  At(120);
  // With two rewards to choose from, the touch opens the popup even though the node is claimable;
  // a single reward is claimed straight from the node.
  ui.Tap(*NodeAt(100)->btn_milestone->gameObject());
  ASSERT_TRUE(Active(popup));
  // Two items are pulled together by a negative spacing; three use 0, as the next test checks.
  EXPECT_EQ(popup->layoutGroup->spacing, -30.0f);
  EXPECT_TRUE(Active(popup->items[0]));
  EXPECT_TRUE(Active(popup->items[1]));
  EXPECT_FALSE(Active(popup->items[2]));
  EXPECT_EQ(popup->txt_desc->text(), "Choose one reward");
  EXPECT_TRUE(Active(popup->items[0]->tr_effect_outline));
  // Items keep the order of the row: 150 gold first, then 2 keys.
  EXPECT_EQ(popup->items[1]->txt_amount->text(), "x2");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "hero_model_off"), calls.end());
  Frames(20);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("milestone_popup_two_rewards")));
}

TEST_F(MilestoneClaimTest, OutOfReachThePopupWarnsGreysAndAClaimSendsNothing) {
  At(120);
  NodeAt(300)->OnBtnShowMilestone();
  ASSERT_TRUE(Active(popup));
  EXPECT_EQ(popup->layoutGroup->spacing, 0.0f);
  EXPECT_EQ(popup->txt_desc->text(), "Reach 300 points to claim this reward");
  // Each of the three items must lose its outline and turn grey, not only the first.
  for (MilestonePopupItem* item : popup->items) {
    EXPECT_FALSE(Active(item->tr_effect_outline));
    EXPECT_EQ(item->btn_get_reward->gameObject()->GetComponent<engine::Image>()->materialName(), MilestonePopupItem::kGreyMaterial);
  }
  // The handler is called directly, so the refusal has to come from the popup's own check of the
  // points and not from a disabled button.
  popup->OnBtnGetReward(0);
  Frames(3);
  EXPECT_TRUE(Sent(MessageID::CompleteMilestoneByLeague).empty());
  // A refused choice must not raise the flag, or it would block later claims from the nodes as
  // well.
  EXPECT_FALSE(MilestoneRewardItem::wait_get_reward);
}

TEST_F(MilestoneClaimTest, ACardWhoseActorIsMissingHidesItsItem) {
  At(900);
  NodeAt(800)->OnBtnShowMilestone();
  ASSERT_TRUE(Active(popup));
  // The 800 row offers a card of actor 99999 and a second reward. Only the card's item goes; the
  // other can still be chosen.
  EXPECT_FALSE(Active(popup->items[0])) << "actor 99999 has no row";
  EXPECT_TRUE(Active(popup->items[1]));
}

TEST_F(MilestoneClaimTest, ChoosingKeysSendsTheirIndexRefreshesTheKeyRowAndLeavesTheTopBar) {
  At(120);
  NodeAt(100)->OnBtnShowMilestone();
  Answer(Reply(json::object(), json()));
  // Index 1 of the 100 row is the keys. The index is sent as reward_selection, so it has to match
  // the order of the rewards in the row.
  popup->OnBtnGetReward(1);
  popup->OnBtnGetReward(0);  // one claim in flight, shared with the nodes
  // At 120 points node 50 is claimable too, so only the flag raised by the popup holds this one
  // back.
  NodeAt(50)->OnBtnShowMilestone();
  Await(MessageID::CompleteMilestoneByLeague, 1);
  const auto sent = Sent(MessageID::CompleteMilestoneByLeague);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("league_point"), 100);
  EXPECT_EQ(sent[0]->getLong("reward_selection"), 1);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "key_row"), calls.end());
  // The gold claim above records account_lock; keys refresh their own row instead.
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "account_lock"), calls.end());
  ASSERT_NE(fly_in->current_info(), nullptr);
  // The reply carries no reward set, so the type comes from the chosen reward of the row, not from
  // its first one.
  EXPECT_EQ(fly_in->current_info()->reward_type, 70);
  RunUntil([&] { return !fly_in->busy(); }, std::chrono::seconds(8));
  EXPECT_FALSE(Active(popup)) << "the fly-in's end closes the popup";
  EXPECT_EQ(NodeAt(100)->last_state(), "MileStone_Reward_Confirm");
}

TEST_F(MilestoneClaimTest, AFailedChoiceClosesThePopupAndTheNodeStaysClaimable) {
  At(120);
  NodeAt(100)->OnBtnShowMilestone();
  Refuse();
  popup->OnBtnGetReward(0);
  Await(MessageID::CompleteMilestoneByLeague, 1);
  EXPECT_TRUE(Logged("CallbackGetReward Failed"));
  // Nothing flies after a failure, so the popup has to be closed by the failure itself and not by
  // a fly-in's end.
  EXPECT_FALSE(Active(popup));
  EXPECT_FALSE(MilestoneRewardItem::wait_get_reward);
  EXPECT_TRUE(Active(NodeAt(100)->tr_effect_outline));
}

}  // namespace
}  // namespace milestonetest
