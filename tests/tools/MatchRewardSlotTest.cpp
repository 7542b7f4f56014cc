// A match reward slot on the sample server: empty, free and priced slots,
// the key check, one request at a time across slots, the reward request
// with its slot id, the reply's data applied and the reveal opened, and the
// failures that leave the slot as it was and release the frozen displays.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/lobby/LobbyReply.h"
#include "ui/framework/widgets/reward/RewardSlotHooks.h"
#include "ui/framework/widgets/reward/RewardSlotSamples.h"
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"

namespace clienttest {
namespace {

using json = nlohmann::ordered_json;

// Rows are matched to the columns by position. The row {1, 91, 1, 70, 3} is slot 1 with reward
// type 91, reward 1, payment type 70 and a price of 3.
json SlotTable(const json& rows) {
  return {{"", {{"c", {"slot_id", "reward_type", "reward_ref_id", "payment_type", "payment_value"}}, {"r", rows}}}};
}
// Wraps the slot table in the nested path under which the client's sync data keeps it.
json SlotSync(const json& rows) { return {{"/user", {{"/match", {{"/reward", {{"/slot", SlotTable(rows)}}}}}}}}; }
// The opened pack's reward as the exchange table carries it.
json Exchange(int gold) {
  // The only cell of the outer table is itself a table with columns and rows, so the gold sits two
  // levels down.
  return {{"c", {"reward_data_set"}}, {"r", {{json{{"c", {"reward_gold"}}, {"r", {{gold}}}}}}}};
}

// Holds the slot under test and records what the hooks are told. Each test has to call Enter
// first: it fills saved_, which TearDown writes back in any case.
class MatchRewardSlotTest : public LobbyClientTest {
 protected:
  void Enter() {
    EnterLobby(10);
    // The request guard is static and shared by all slots, so a value left by an earlier test
    // would block the first press here.
    UIMatchReward_Item::send_req = false;
    item = Slot("Slot");
    // Two filled slots: slot 1 costs 3 keys, slot 2 costs 0 and is therefore free.
    LobbyReply::ApplySyncData(*ReplyJson::Pack({{"sync_data", SlotSync(json::array({{1, 91, 1, 70, 3}, {2, 91, 1, 70, 0}}))}}),
                              "test");
    RewardSlotHooks& hooks = RewardSlotHooks::Get();
    // The copy has to be taken before the hooks are replaced, or TearDown would restore this
    // fixture's lambdas.
    saved_ = hooks;
    hooks.account_lock_update = [this](bool locked) { locks.push_back(locked); };
    // Keeps the reward and returns an empty target, so no reveal opens and nothing that a real
    // reveal does afterwards takes place.
    hooks.reveal_show = [this](const std::shared_ptr<RewardDataSetForClient>& reward, const std::string&) {
      revealed = reward;
      return RewardSlotHooks::RevealTarget{};
    };
  }
  void TearDown() override {
    // The replaced hooks capture this fixture, so they are taken out before it is destroyed.
    RewardSlotHooks::Get() = saved_;
    UIMatchReward_Item::send_req = false;
    LobbyClientTest::TearDown();
  }
  // A drawn slot on the interface's root, beside the earlier ones.
  UIMatchReward_Item* Slot(const std::string& name) {
    engine::GameObject* root = UIPopupRoot::instance()->gameObject()->transform().parent()->gameObject();
    // Each new slot stands 280 further right: the first at -140, the second at 140.
    UIMatchReward_Item* slot = RewardSlotSamples::Build(*root, {-140.0f + 280.0f * static_cast<float>(slots_++), 0});
    slot->gameObject()->set_name(name);
    return slot;
  }
  // Looks the row up afresh at each call, so a test sees the state after a sync; an unknown slot
  // gives null.
  static std::shared_ptr<UserMatchRewardSlot> Row(int32_t slot_id) {
    const auto& slots = UserDataManager::instance().match_reward_manager().reward_slot();
    const auto it = slots.find(slot_id);
    return it != slots.end() ? it->second : nullptr;
  }
  // Changes only the client's own key count; the server is not told.
  static void SetKeys(int64_t keys) { UserDataManager::instance().game_data()->unpack_key = keys; }
  int RewardRequests() const {
    int n = 0;
    // Each comparison adds 0 or 1, so the sum counts the reward requests among everything the
    // server has received.
    for (const auto& r : server->answers().requests()) n += r->getLong(NetConst::Message_ID) == MessageID::Match_Reward_Get;
    return n;
  }
  // The guard falls when the reply has been handled, and reaching 600 frames means that none was.
  // It also succeeds when nothing was sent, so a caller must know that a request went out.
  bool AwaitReply() {
    return FramesUntil([] { return !UIMatchReward_Item::send_req; }, 600, true) < 600;
  }

  UIMatchReward_Item* item = nullptr;
  int slots_ = 0;
  std::vector<bool> locks;
  std::shared_ptr<RewardDataSetForClient> revealed;

 private:
  RewardSlotHooks saved_;
};

TEST_F(MatchRewardSlotTest, EmptyFreeAndPricedSlotsShowTheirState) {
  Enter();
  // A null row stands for an empty slot: the picture and the info disappear and the button cannot
  // be pressed.
  item->Setup(nullptr);
  EXPECT_FALSE(item->icon_reward->gameObject()->activeSelf());
  EXPECT_FALSE(item->tr_info->activeSelf());
  EXPECT_FALSE(item->icon_reward->gameObject()->GetComponent<QButton>()->interactable());

  struct Case {
    int32_t slot;
    int64_t keys;
    bool free;
    bool lit;
  };
  // At a price of 3, 5 keys light the button and 2 do not. The free slot is lit even with 0 keys.
  for (const Case& c : {Case{1, 5, false, true}, Case{1, 2, false, false}, Case{2, 0, true, true}}) {
    SetKeys(c.keys);
    item->Setup(Row(c.slot));
    EXPECT_TRUE(item->icon_reward->gameObject()->activeSelf());
    EXPECT_EQ(item->txt_free->gameObject()->activeSelf(), c.free) << "slot " << c.slot << " keys " << c.keys;
    EXPECT_EQ(item->txt_payment_count->gameObject()->activeSelf(), !c.free);
    EXPECT_EQ(item->tr_btn_effect->activeSelf(), c.lit) << "slot " << c.slot << " keys " << c.keys;
    if (!c.free) {
      EXPECT_EQ(item->txt_payment_count->text(), "x3");
    }
  }
}

TEST_F(MatchRewardSlotTest, TooFewKeysShowTheWarningAndSendNothing) {
  Enter();
  SetKeys(1);
  item->Setup(Row(1));
  item->OnBtnBuyReward();
  EXPECT_EQ(PopupText(), "Not enough keys to open this pack");
  EXPECT_FALSE(UIMatchReward_Item::send_req);
  // Leaves time for a request sent by mistake to reach the server before the requests are counted.
  Frames(10);
  EXPECT_EQ(RewardRequests(), 0);
}

TEST_F(MatchRewardSlotTest, OpeningSendsTheSlotAppliesTheReplyAndStartsTheRevealOnce) {
  Enter();
  SetKeys(5);
  std::vector<int64_t> asked;
  // Answers with slot 1 emptied, its reward id set to 0, and a pack that holds 150 gold.
  server->answers().SetOverride(MessageID::Match_Reward_Get, [&asked](const MsgPackMessage& request) {
    asked.push_back(request.getLong("slot_id"));
    return ReplyJson::Pack({{"sync_data", SlotSync(json::array({{1, 0, 0, 70, 0}}))}, {"common_output", Exchange(150)}});
  });
  item->Setup(Row(1));
  UIMatchReward_Item* other = Slot("Other");
  other->Setup(Row(2));
  item->OnBtnBuyReward();
  ASSERT_TRUE(UIMatchReward_Item::send_req);
  // Slot 2 is free, so a lack of keys cannot be what stops this press; only the shared guard does.
  other->OnBtnBuyReward();
  other->Setup(Row(2));
  EXPECT_TRUE(UIMatchReward_Item::send_req) << "a redraw keeps the guard of the request in flight";
  item->OnBtnBuyReward();
  ASSERT_TRUE(AwaitReply());
  Frames(3);
  EXPECT_EQ(asked, std::vector<int64_t>{1}) << "one request, for slot 1";
  ASSERT_NE(revealed, nullptr);
  EXPECT_EQ(revealed->reward_gold, 150);
  EXPECT_EQ(Row(1)->reward_ref_id, 0) << "the sync emptied the slot";
  EXPECT_FALSE(item->icon_reward->gameObject()->activeSelf());
  // The displays are locked when the request goes out. After a success the slot does not release
  // them itself, and the replaced reveal does not either, so no false follows.
  EXPECT_EQ(locks, std::vector<bool>{true}) << "the reveal releases the account bar";
}

TEST_F(MatchRewardSlotTest, AFailedOrIncompleteReplyChangesNoSlotAndReleasesTheDisplays) {
  Enter();
  SetKeys(5);
  struct Case {
    const char* name;
    std::shared_ptr<MsgPackMessage> reply;
  };
  // The last two replies carry a sync that would empty slot 1 but have no usable reward. They show
  // that the reward is checked before the sync is applied; otherwise the player would lose the
  // pack and get nothing.
  const std::vector<Case> cases = {
      {"refused", ReplyJson::Refusal(7, "slot busy")},
      {"no sync_data", ReplyJson::Pack({{"common_output", Exchange(150)}})},
      {"no exchange row", ReplyJson::Pack({{"sync_data", SlotSync(json::array({{1, 0, 0, 70, 0}}))}})},
      {"exchange mistyped", ReplyJson::Pack({{"sync_data", SlotSync(json::array({{1, 0, 0, 70, 0}}))}, {"common_output", 7}})},
  };
  for (const Case& c : cases) {
    // The list would otherwise still hold the calls of the case before.
    locks.clear();
    server->answers().SetOverride(MessageID::Match_Reward_Get, [reply = c.reply](const MsgPackMessage&) { return reply; });
    // The same slot can be used for each case only because a failure leaves it filled.
    item->Setup(Row(1));
    item->OnBtnBuyReward();
    ASSERT_TRUE(AwaitReply()) << c.name;
    EXPECT_TRUE(item->last_request_failed()) << c.name;
    EXPECT_EQ(Row(1)->reward_ref_id, 1) << c.name << ": the slot is as it was";
    // After a failure no reveal follows, so the slot has to release the displays itself.
    EXPECT_EQ(locks, (std::vector<bool>{true, false})) << c.name;
    EXPECT_EQ(PopupText(), "The pack could not be opened. Please try again.") << c.name;
    EXPECT_EQ(revealed, nullptr) << c.name;
  }
}

TEST_F(MatchRewardSlotTest, PictureOfAPricedSlot) {
  Enter();
  SetKeys(5);
  item->Setup(Row(1));
  // Puts the free slot beside the priced one so that both looks are in the one picture.
  Slot("Free")->Setup(Row(2));
  Frames(2);
  Driver().Screenshot("match_reward_slot_priced");
}

}  // namespace
}  // namespace clienttest
