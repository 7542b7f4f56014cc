// A product bought from the package list slides out to the left under the
// screen lock, then the list closes the gap; a hidden one closes it at once.

#include "ui/screens/shop/ShopFixture.h"

namespace shoptest {
namespace {

class ShopPackageMoveTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    ShopHooks::Get().package_list_product_reduction = [this] { ++reductions; };
    OpenShop();
  }
  int reductions = 0;
};

TEST_F(ShopPackageMoveTest, TheRowSlidesOutThenTheListClosesTheGapOnce) {
  UICashShop_Item& row = *shop->ruby_product_source;
  const Vector3f start = row.transform().localPosition();
  row.PackageBuyMove();
  EXPECT_TRUE(UIScreenLock::IsShown());
  Frames(20);
  EXPECT_EQ(reductions, 0);
  EXPECT_GT(row.transform().localPosition().x, -600.0f);
  Frames(30);
  EXPECT_EQ(reductions, 1);
  EXPECT_FLOAT_EQ(row.transform().localPosition().x, -600.0f);
  EXPECT_FLOAT_EQ(row.transform().localPosition().y, start.y);
}

TEST_F(ShopPackageMoveTest, AHiddenRowClosesTheGapAtOnce) {
  UICashShop_Item& row = *shop->gold_product_source;
  row.gameObject()->SetActive(false);
  row.PackageBuyMove();
  EXPECT_EQ(reductions, 1);
  Frames(50);
  EXPECT_EQ(reductions, 1);
}

}  // namespace
}  // namespace shoptest
