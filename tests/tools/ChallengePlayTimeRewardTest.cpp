// Claiming a play-time reward on the challenge screen's gauge, on the
// sample server's challenge run (754 tenths played; the mark at 754 pays
// gold): the fly-in from the mark, the mark's claimed look at the landing,
// a refused claim; and how the fly-in follows the reward's type (the
// account bar held, a new card, a card pack's snapshot, an owned skin paid
// in rubies, an unreadable reward set).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/answers/quests/SampleChallenge.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/modes/ModesHooks.h"
#include "ui/screens/modes/challenge/UIChallengeModeInfo.h"
#include "ui/screens/stats/gauge/UIGauge_Board.h"
#include "ui/screens/stats/gauge/UIGauge_RewardItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

// Both tests start with OpenChallenge, which fills info and root. The other helpers use those
// pointers without a null check, so they may be called only after it.
class ChallengePlayTimeRewardTest : public LobbyClientTest {
 protected:
  // The challenge screen open, its score round trip over.
  void OpenChallenge() {
    // The samples are switched on before the lobby is entered, so that whatever the client asks
    // for from then on is answered from them.
    server->answers().SetChallengeSamples(true);
    EnterLobby(10);
    Driver().Tap(Driver().Centre(*UIMenu::instance()->btns_menu_bottom[4]->gameObject()));
    Frames(30);
    Driver().Tap(Driver().Get("UIGameMode/Challenge"));
    info = UIChallengeModeInfo::instance();
    // Two conditions are awaited: an active panel alone could still have its score update under
    // way.
    FramesUntil([&] { return info->gameObject()->activeSelf() && !info->user_score_update(); }, 300);
    root = UIRewardRoot::instance();
    // ASSERT_NE returns from the function it stands in, which is why this helper has to return
    // void.
    ASSERT_NE(root, nullptr);
  }
  // Looks the board up afresh on each call and returns the first ready mark in list order. Null
  // means either no board or no ready mark. Because nothing is cached, comparing the result with
  // an earlier pointer shows whether the gauge was rebuilt in between.
  UIGauge_RewardItem* ReadyMark() const {
    const auto* board = info->ui_reward_board->GetComponentInChildren<UIGauge_Board>(true);
    if (board == nullptr) return nullptr;
    for (UIGauge_RewardItem* item : board->list_reward_item()) {
      if (item != nullptr && item->reward_state() == UIGauge_RewardItem::kReady) return item;
    }
    return nullptr;
  }
  // The new-card screen a first card passes through is closed as a player would.
  void WaitForTheFlyIn() {
    // The two screens are looked for in every check, since they can come up at any point of the
    // flight. An idle root meets the condition straight away, so call this only once a reward is
    // under way.
    FramesUntil([&] {
      if (LobbyHooks::Shown("UIUpgradeComplete")) LobbyHooks::Close("UIUpgradeComplete");
      if (LobbyHooks::Shown("UIOpenCardPack")) LobbyHooks::Close("UIOpenCardPack");
      return !root->busy();
    }, 900);
  }

  UIChallengeModeInfo* info = nullptr;
  UIRewardRoot* root = nullptr;
};

TEST_F(ChallengePlayTimeRewardTest, AReachedMarkFliesItsGoldInAndLooksClaimedOnceItLands) {
  OpenChallenge();
  UIGauge_RewardItem* mark = ReadyMark();
  ASSERT_NE(mark, nullptr) << "the mark at 754 is reached";
  // Refused: nothing flies, the mark stays claimable.
  server->answers().SetOverride(MessageID::ChallengeMode_GetSeasonAccPlayTimeReward, [](const MsgPackMessage&) {
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION);
  });
  mark->OnBtnGetReward();
  FramesUntil([&] { return Requests(MessageID::ChallengeMode_GetSeasonAccPlayTimeReward) == 1; }, 100);
  // The request has only been seen by the server at this point. The extra frames give the refusal
  // time to reach the client; without them the two checks below could pass merely because no
  // answer had come yet.
  Frames(20);
  EXPECT_FALSE(root->busy());
  EXPECT_EQ(mark->reward_state(), UIGauge_RewardItem::kReady);
  // With the override gone, the second claim on the same mark gets the sample server's usual
  // answer.
  server->answers().ClearOverrides();

  mark->OnBtnGetReward();
  FramesUntil([&] { return root->busy(); }, 200);
  EXPECT_EQ(LastRequest(MessageID::ChallengeMode_GetSeasonAccPlayTimeReward)->getLong("season_acc_play_time"), 754);
  ASSERT_NE(root->current_info(), nullptr);
  EXPECT_EQ(root->current_info()->reward_type, 10);
  EXPECT_EQ(root->current_info()->reward_amount, SampleChallenge::kPlayTimeRewardGold);
  // One comparison checks two things: a rebuilt gauge would hold a different object, and a mark
  // already claimed would be skipped by ReadyMark.
  EXPECT_EQ(ReadyMark(), mark) << "the gauge is not rebuilt under the flight, the mark not yet claimed";
  FramesUntil([&] { return root->launched() > 0; }, 300);
  WaitForTheFlyIn();
  EXPECT_EQ(mark->reward_state(), UIGauge_RewardItem::kClaimed) << "claimed at the landing";
  // Exactly one entry: the accepted claim is recorded and the refused one left nothing behind.
  EXPECT_EQ(UserDataManager::instance().challenge_mode_data_manager().dic_acc_time_reward().size(), 1u);
}

// Calls PresentReward directly with handmade rows and replies, so no claim request is sent. All
// cases share one reward root, so each must land before the next begins.
TEST_F(ChallengePlayTimeRewardTest, TheFlyInFollowsTheRewardsType) {
  OpenChallenge();
  UserDataManager& data = UserDataManager::instance();
  const int32_t owned_card = data.card_list().front()->ref_id;
  int32_t new_card = 0;
  // Takes the first id the account does not hold; 0 stands for none found and fails the assertion
  // below.
  for (int32_t id : {1009, 311, 301, 215, 116, 106}) {
    if (data.FindCard(id) == nullptr) {
      new_card = id;
      break;
    }
  }
  ASSERT_NE(new_card, 0);
  // Skin 2 owned, skin 4 not.
  LobbyReply::ApplySyncData(
      *ReplyJson::Pack({{"sync_data", {{"/user", {{"/skin", {{"/skin", {{"", {{"c", {"slot_id", "skin_id"}}, {"r", {{1, 2}}}}}}}}}}}}}}),
      "test");
  const SkinInfo* owned_skin = SkinManager_Client::instance().GetSkinInfoToID(2);
  ASSERT_NE(owned_skin, nullptr);
  ASSERT_TRUE(SkinManager_Client::CheckPossession(2));
  ASSERT_FALSE(SkinManager_Client::CheckPossession(4));
  // Tables in a reply are written as column names under "c" and rows under "r". For id 311 the
  // single row is 311, 1, 1: the card at level 1 with a count of 1.
  const auto card_sync = [](int32_t id) {
    return json{{"/user", {{"/card", {{"", {{"c", {"ref_id", "level", "count"}}, {"r", {{id, 1, 1}}}}}}}}}};
  };
  int prepared = 0;
  int held = 0;
  // Both hooks are replaced by counters, so each case can tell whether PresentReward called them
  // and how often.
  ModesHooks::Get().prepare_card_pack = [&] { ++prepared; };
  ModesHooks::Get().account_lock_save = [&] { ++held; };

  // The fields up to reply are the input; the fly_ fields and the three flags are what the case
  // expects.
  struct Case {
    const char* name;
    int32_t type, ref_id, amount;
    json reply;
    int32_t fly_type, fly_ref_id, fly_amount;
    bool new_card, account_held, snapshot;
  };
  // A table within a table: the only cell of reward_data_set is itself a table, with reward_gold
  // 300.
  const json gold_set = {{"c", {"reward_data_set"}}, {"r", {{{{"c", {"reward_gold"}}, {"r", {{300}}}}}}}};
  // The same unowned card id appears twice: with card rows in the reply it flies as new, without
  // them it does not. Owned skin 2 goes in as type 130 and flies as type 30 with ref 0 and the
  // skin's discount price as amount, while skin 4 flies unchanged. In the last case common_output
  // is a number instead of a table, and the row's own 50 still flies.
  const Case cases[] = {
      {"gold", 10, 0, 300, {{"common_output", gold_set}}, 10, 0, 300, false, true, false},
      {"rubies by league", 31, 0, 20, json::object(), 31, 0, 20, false, true, false},
      {"a card not owned", 90, new_card, 2, {{"sync_data", card_sync(new_card)}}, 90, new_card, 2, true, false, false},
      {"an owned card", 94, owned_card, 2, {{"sync_data", card_sync(owned_card)}}, 94, owned_card, 2, false, false, false},
      {"a card without card rows", 90, new_card, 2, json::object(), 90, new_card, 2, false, false, false},
      {"a card pack", 91, 3, 1, json::object(), 91, 3, 1, false, false, true},
      {"an owned skin", 130, 2, 1, json::object(), 30, 0, static_cast<int32_t>(owned_skin->discount_payment_amount()), false, true,
       false},
      {"a skin not owned", 130, 4, 1, json::object(), 130, 4, 1, false, false, false},
      {"an unreadable reward set", 10, 0, 50, {{"common_output", 7}}, 10, 0, 50, false, true, false},
  };
  const engine::Transform* from = &info->ui_reward_board->transform();
  for (const Case& c : cases) {
    RefChallengeModeAccTimeReward row;
    row.season_acc_play_time = 600;
    row.reward_type_0 = c.type;
    row.reward_ref_id_0 = c.ref_id;
    row.reward_amount_0 = c.amount;
    // The counters start from zero in each case, so the checks below can ask for exactly 0 or 1.
    prepared = 0;
    held = 0;
    int landed = 0;
    const std::shared_ptr<MsgPackMessage> reply = ReplyJson::Pack(c.reply);
    UIChallengeModeInfo::PresentReward(*reply, row, from, [&] { ++landed; });
    // No frame has run since PresentReward, so these checks also require the hooks and
    // current_info to be settled within the call itself.
    EXPECT_EQ(held, c.account_held ? 1 : 0) << c.name;
    EXPECT_EQ(prepared, c.snapshot ? 1 : 0) << c.name;
    ASSERT_NE(root->current_info(), nullptr) << c.name;
    EXPECT_EQ(root->current_info()->reward_type, c.fly_type) << c.name;
    EXPECT_EQ(root->current_info()->reward_ref_id, c.fly_ref_id) << c.name;
    EXPECT_EQ(root->current_info()->reward_amount, c.fly_amount) << c.name;
    EXPECT_EQ(root->current_info()->new_card, c.new_card) << c.name;
    EXPECT_EQ(landed, 0) << c.name << ": the end action waits for the landing";
    // The end action holds a reference to this pass's landed, so the flight has to finish before
    // the loop body ends.
    WaitForTheFlyIn();
    EXPECT_EQ(landed, 1) << c.name;
  }
}

}  // namespace
}  // namespace clienttest
