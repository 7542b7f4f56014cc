// A receipt the game server does not answer: the screen lock comes down
// after its bound and the player is told, the purchase stays open and in
// progress (no second one starts), and an answer that comes late still
// grants it once and closes it in the store.

#include "ui/screens/shop/ShopFixture.h"

#include <future>

namespace shoptest {
namespace {

class ShopPurchaseAnswerTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The receipt's answer waits until the test lets it go.
    game.SetAnswer(MessageID::Shop_Purchase, [this, gate = released.get_future().share()](const MsgPackMessage& r) {
      gate.wait();
      return answers->Call(r);
    });
  }
  void TearDown() override {
    Release();
    ShopTest::TearDown();
  }
  void Release() {
    if (!let_go) released.set_value();
    let_go = true;
  }
  std::promise<void> released;
  bool let_go = false;
};

TEST_F(ShopPurchaseAnswerTest, AnUnansweredReceiptDropsTheLockInTimeAndALateAnswerStillGrantsOnce) {
  OpenShop();
  const int64_t before = Rubies();
  ASSERT_EQ(store->PurchaseItemReq("sample.ruby.small", 0), 0);  // the lock goes up with the store's dialog
  DeliverSigned("sample.ruby.small", "T9");
  platform::PlatformEvents::Drain();
  ASSERT_TRUE(RunUntil([&] { return Sent(MessageID::Shop_Purchase) == 1; }));
  const int frames_to_bound = static_cast<int>(UICashShop::kPurchaseAnswerSeconds / 0.02f);
  Frames(frames_to_bound - 50);
  EXPECT_TRUE(UIScreenLock::IsShown());
  Frames(60);
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_EQ(PopupText(), Ui("SHOP_PURCHASE_NOT_ANSWERED"));
  // Still open in the store and in progress: a second purchase waits.
  EXPECT_EQ(platform::Store::pendingTransactions().size(), 1u);
  EXPECT_EQ(store->PurchaseItemReq("sample.ruby.medium", 0), 1);
  EXPECT_EQ(Rubies(), before);

  Release();
  Answered();
  EXPECT_EQ(Rubies(), before + 160);
  EXPECT_TRUE(platform::Store::pendingTransactions().empty());
  EXPECT_FALSE(UIScreenLock::IsShown());
}

}  // namespace
}  // namespace shoptest
