// After an aborted match the player confirms the popup: the battle screens
// close only once the popup is gone, two frames after their closing
// animations, and the way leads back to the castle or into a new tutorial
// match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/MainControl.h"
#include "match/services/MatchTutorialScreen.h"
#include "ui/framework/MatchAbortReturn.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/UIMatchServices.h"

namespace uitest {
namespace {

// The tutorial at the step an abort sets it back to.
class TutorialAtStep3 : public MatchTutorialScreen {
 public:
  int32_t GetStageIndex() const override { return 3; }
};

class MatchAbortReturnTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    engine::MainControl::Install(nullptr);
    engine::MainControl::instance();
    MatchAbortScreens& screens = MatchAbortScreens::current();
    screens.play_closing = [this] { steps.push_back("closing"); };
    screens.leave_battle = [this] { steps.push_back("leave"); };
    screens.return_to_castle = [this] { steps.push_back("castle"); };
    screens.search_tutorial = [this](int32_t step, int32_t type) {
      steps.push_back("search " + std::to_string(step) + " " + std::to_string(type));
    };
  }
  void TearDown() override {
    MatchAbortScreens::current() = {};
    PopupTest::TearDown();
  }
  UIMatchPresentation presentation;
  std::vector<std::string> steps;
};

TEST_F(MatchAbortReturnTest, TheReturnWaitsForThePopupAndLeavesTheBattleTwoFramesAfterItsAnimations) {
  presentation.ShowAbortPopup("NET_TITLE", "NET_TEXT", std::nullopt, [this] { presentation.GoBackCastleAfterAbort(); });
  Settle();
  ASSERT_EQ(OpenPopups().size(), 1u);
  Tap(*OpenPopups()[0]->button_list[0]->gameObject());
  Frames(1);
  EXPECT_TRUE(steps.empty()) << "the popup is still closing";
  Settle();
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_EQ(steps, (std::vector<std::string>{"closing", "leave", "castle"}));
}

TEST_F(MatchAbortReturnTest, TheTutorialRematchSetsTheSearchUpForATutorialMatch) {
  TutorialAtStep3 tutorial;
  MatchTutorialScreen::Install(&tutorial);
  presentation.StartTutorialRematch();
  Frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"closing"}));
  Frames(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"closing", "leave", "search 2 3"}));
  MatchTutorialScreen::Install(nullptr);
}

}  // namespace
}  // namespace uitest
