// The battlefield's children kept drawn by height.

#include <initializer_list>
#include <string>
#include <vector>

#include "field/FieldFixture.h"
#include "ui/battle/views/AutoReorderChildren.h"

namespace uitest {
namespace {

// Children of the reorder root at the given heights, in sibling order.
class AutoReorderTest : public field_test::FieldTest {
 protected:
  void Make(std::initializer_list<float> heights) {
    for (float y : heights) {
      engine::GameObject* child = engine.CreateGameObject(std::to_string(static_cast<int>(y)), root->gameObject());
      child->transform().SetLocalPosition({0, y, 0});
    }
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (int i = 0; i < root->gameObject()->childCount(); ++i) names.push_back(root->gameObject()->GetChild(i)->name());
    return names;
  }
  engine::Transform* Child(int i) { return &root->gameObject()->GetChild(i)->transform(); }

  AutoReorderChildren* root = field_object->AddComponent<AutoReorderChildren>();
};

TEST_F(AutoReorderTest, IncrementalPassesNeverTakeOrMoveTheFirstChild) {
  Make({10, 50, 40, 30});
  root->Register(Child(3));  // nothing after it, nothing lower before it
  root->Register(Child(1));  // 50 would go first, but index 0 is never taken
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"10", "50", "40", "30"}));
  root->Register(Child(0));  // the first child never moves
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"10", "50", "40", "30"}));
  root->Register(Child(3));
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"10", "50", "40", "30"}));
  EXPECT_TRUE(root->reorder_list.empty());
}

TEST_F(AutoReorderTest, AChildSlidesPastLowerOnesTowardTheFront) {
  Make({90, 10, 20, 60});
  root->Register(Child(3));
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"90", "60", "10", "20"}));
  root->Register(Child(1));  // 60 is settled; the 10 moves behind the 20
  root->Register(Child(2));
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"90", "60", "20", "10"}));
}

TEST_F(AutoReorderTest, AFullReorderSortsEveryChildByHeight) {
  Make({10, 50, 40, 30});
  root->ReserveReorderAllChildren();
  root->LateUpdate();
  EXPECT_EQ(Order(), (std::vector<std::string>{"50", "40", "30", "10"}));
  EXPECT_FALSE(root->reorder_all);
}

}  // namespace
}  // namespace uitest
