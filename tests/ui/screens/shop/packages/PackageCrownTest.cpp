// Crown package steps on package slots: steps bought, current and ahead;
// the free step's claim through the game server with the account bar's
// snapshot before the grant; the claim's replies with parts missing.

#include "ui/screens/shop/packages/PackageFixture.h"

namespace packagetest {
namespace {

// Each test syncs a crown step with Crown, builds slots for shop rows 111, 121 and 131 (steps 1 to
// 3), then presses buttons on them. A claim goes out as CrownPackageFree, and the scripted reply
// both syncs the new step and carries the reward result. CrownStep then reads the synced record,
// so it shows whether a reply was applied.
class PackageCrownTest : public PackageTest {
 protected:
  // Activates the slot before setup, since NewSlot hands it over inactive; a slot found hidden
  // afterwards was therefore hidden by SetupCrownPackage itself.
  UICashShop_SpecialPackageSlot* Step(int id) {
    UICashShop_SpecialPackageSlot* slot = NewSlot();
    slot->gameObject()->SetActive(true);
    slot->SetupCrownPackage(*RefRows::Probe<RefShop>(id));
    return slot;
  }
  // The claim's answer: the crown moved to step 3, with or without the reward result.
  void AnswerClaim(const json& extra) {
    // The lambda copies extra because it runs later, when the claim arrives, after the caller's
    // temporary is gone.
    game.SetAnswer(MessageID::CrownPackageFree, [extra](const MsgPackMessage&) {
      json reply = {{"sync_data", {{"/user", {{"/shop", {{"/crownpackage",
                                                          {{"", {{"c", {"status", "step_seq"}}, {"r", {{1, 3}}}}}}}}}}}}}};
      // Top-level keys of extra are added beside sync_data, so an empty object yields a grant with
      // no reward result at all.
      for (const auto& [k, v] : extra.items()) reply[k] = v;
      return shoptest::Reply(reply);
    });
  }
  static int CrownStep() { return UserDataManager::instance().premium_shop_manager().CrownPackage()->step_seq; }
};

// With the record at step 2, row 111 lies behind it, 121 is current and 131 ahead. Row 121 has
// price type 0 and shows the free text; 131 has price type 1 and needs the store.
TEST_F(PackageCrownTest, StepsBeforeTheCurrentHideAndStepsAheadAreShieldedWithAWarning) {
  Crown(2);
  UICashShop_SpecialPackageSlot* bought = Step(111);
  UICashShop_SpecialPackageSlot* current = Step(121);
  UICashShop_SpecialPackageSlot* ahead = Step(131);
  EXPECT_FALSE(Shown(bought));
  ASSERT_TRUE(Shown(current));
  ASSERT_TRUE(Shown(ahead));
  EXPECT_FALSE(Shown(current->img_shield));
  EXPECT_TRUE(Shown(current->tr_effect[0])) << "the current step is highlighted";
  EXPECT_FALSE(current->btn_crown_warring->interactable());
  EXPECT_EQ(Text(current->txt_price), Ui("SHOP_COMBO_FREE"));
  EXPECT_EQ(Text(current->txt_sell_end_time), StringManager::Format(Ui("SHOP_SPECIALMONTH_LIMIT1"), {"1"}));
  EXPECT_EQ(current->ProductType(), 8);
  EXPECT_TRUE(Shown(ahead->img_shield));
  EXPECT_FALSE(Shown(ahead->tr_effect[0]));
  EXPECT_TRUE(ahead->btn_crown_warring->interactable());
  EXPECT_EQ(Text(ahead->txt_price), "Not available") << "a paid step shows the store's price, none while no store answers";
  ahead->OnBtnBuyPackage();
  ahead->OnBtnCrownPackageWarringMsg();
  EXPECT_NE(UIInform::instance()->Find(Ui("SHOP_COMBO_WARNING")), nullptr);
  // Gives a request that was wrongly queued some frames to go out before the counts are read.
  Frames(5);
  // Counts can't be negative, so a sum of 0 proves that neither message was sent.
  EXPECT_EQ(Sent(MessageID::CheckSession) + Sent(MessageID::CrownPackageFree), 0u) << "nothing sent";
}

TEST_F(PackageCrownTest, AStepBuiltWithoutAShieldShowsTheSaleTimeLeft) {
  Crown(1);
  UICashShop_SpecialPackageSlot* slot = NewSlot();
  // Must be cleared before setup, which reads it to choose what the end-time label shows.
  slot->img_shield = nullptr;
  slot->SetupCrownPackage(*RefRows::Probe<RefShop>(111));
  ASSERT_TRUE(Shown(slot));
  // Crown syncs 86,430,000 ms, a day and 30 seconds; the spare 30 seconds keep time spent in the
  // test from dropping the text below one day.
  EXPECT_EQ(Text(slot->txt_sell_end_time), StringManager::MakeTimeSpanString(86'400));
  // Rows 1111 and 1112 name 111 as their parent, giving two cells with one plus between them.
  EXPECT_EQ(slot->ProductCells().size(), 2u);
  EXPECT_EQ(Pluses(*slot), 1);
}

TEST_F(PackageCrownTest, AFreeStepIsClaimedWithTheBarFrozenBeforeTheGrantThenItsRewardsFly) {
  Crown(2);
  // Starts at -1, which no step has, so a snapshot that never ran can't pass for step 2.
  int step_at_snapshot = -1;
  ShopHooks::Get().account_lock_save = [&] { step_at_snapshot = CrownStep(); };
  // The result table travels as JSON text inside the reply. Its single row holds a null reward
  // set, yet the row's presence is enough for the flight to start; compare the rowless table in
  // the next test.
  const json one_row = {{"c", {"reward_data_set"}}, {"r", {{nullptr}}}};
  AnswerClaim({{"common_output", one_row.dump()}});
  UICashShop_SpecialPackageSlot* slot = Step(121);
  slot->OnBtnBuyPackage();
  Await(MessageID::CrownPackageFree, 1);
  const auto sent = Last(MessageID::CrownPackageFree);
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->getLong("product_id"), 121);
  EXPECT_EQ(Sent(MessageID::CheckSession), 0u) << "claimed without the store";
  EXPECT_EQ(step_at_snapshot, 2) << "the snapshot comes before the sync";
  EXPECT_EQ(CrownStep(), 3);
  EXPECT_EQ(PopupText(), StringManager::Format(Ui("SHOP_PACKAGE_BUY_CONFIRM"), {StringManager::GetPacakgeName(121)}));
  EXPECT_TRUE(slot->flights().empty()) << "nothing flies while the popup is open";
  Confirm();
  RunUntil([&] { return !slot->flights().empty(); }, std::chrono::seconds(3));
  ASSERT_EQ(slot->flights().size(), 1u);
  EXPECT_EQ(slot->flights()[0].reward_type, kCoin);
  // Icons leave over several frames, so the count is polled up to 5, the amount in row 1211. The
  // check below still fails if the wait times out short of that.
  RunUntil([&] { return slot->flights()[0].icons == 5; }, std::chrono::seconds(3));
  EXPECT_EQ(slot->flights()[0].icons, 5);
  EXPECT_FALSE(slot->btn_buy->interactable());
}

// Failed, mistyped and partial claim replies: a failure leaves the record
// and takes the lock down; a grant without a reward result is applied, the
// bar released and the popup shown, with nothing to fly.
TEST_F(PackageCrownTest, ClaimRepliesWithPartsMissingOrMistypedNeverLeaveTheLockUp) {
  struct Case {
    const char* name;
    json reply;
    int step_after;
    bool popup;  // granted: the confirmation shows
  };
  // Well-formed columns with zero rows, so parsing succeeds but there is no first row to read.
  const json bad_output = {{"c", {"reward_data_set"}}, {"r", json::array()}};
  const std::vector<Case> cases = {
      {"refused", {{"result", 3}}, 2, false},
      {"result as text", {{"result", "1"}}, 2, false},
      {"no common_output", json::object(), 3, true},
      {"common_output not a table", {{"common_output", 12}}, 3, true},
      {"common_output without rows", {{"common_output", bad_output.dump()}}, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Granted cases leave the record at step 3, so each case puts it back to 2 before building its
    // slot.
    Crown(2);
    account_locks.clear();
    while (!OpenPopups().empty()) Confirm();
    // Replies with a result key go out alone, without sync_data, so the step must stay at 2. The
    // others pass through AnswerClaim, whose sync moves it to 3.
    if (c.reply.contains("result")) {
      const json reply = c.reply;
      game.SetAnswer(MessageID::CrownPackageFree, [reply](const MsgPackMessage&) { return shoptest::Reply(reply); });
    } else {
      AnswerClaim(c.reply);
    }
    UICashShop_SpecialPackageSlot* slot = Step(121);
    // The sent count keeps growing across cases, so the wait is for one more than the count so
    // far, not for an absolute 1.
    const size_t sent = Sent(MessageID::CrownPackageFree);
    slot->OnBtnBuyPackage();
    Await(MessageID::CrownPackageFree, sent + 1);
    EXPECT_FALSE(UIScreenLock::IsShown());
    EXPECT_EQ(CrownStep(), c.step_after);
    if (c.popup) {
      EXPECT_EQ(PopupText(), StringManager::Format(Ui("SHOP_PACKAGE_BUY_CONFIRM"), {StringManager::GetPacakgeName(121)}));
      // Exactly one call, and it releases the bar: a missing release or a second call fails the
      // comparison.
      EXPECT_EQ(account_locks, std::vector<bool>{false});
      Confirm();
      Frames(30);
      EXPECT_TRUE(slot->flights().empty());
    }
  }
}

}  // namespace
}  // namespace packagetest
