// The emotion board in the sample match: a choice becomes the player's
// emotion input (kind × 100 + number), at most one a second, and numbers
// that would read as another kind are refused.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "net/wire/SyncConst.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "ui/battle/screen/BattleFixture.h"

namespace battle_test {
namespace {

class EmotionBoardTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    board = engine::GameObject::Create("EmotionBoard", screen.battle->gameObject())->AddComponent<UIEmotionBoard>();
    board->Bind(&player());
  }
  // The emotion inputs queued and not yet sent.
  std::vector<int32_t> Queued() {
    std::vector<int32_t> values;
    for (const PlayEvent& e : player().req_play_events()) {
      if (e.type == SyncConst::Event_Emotion) values.push_back(e.param_i);
    }
    return values;
  }
  UIEmotionBoard* board = nullptr;
};

TEST_F(EmotionBoardTest, AChoiceIsTheEmotionInputAndLocksForASecond) {
  EXPECT_TRUE(board->OnSelectEmotion(3));
  EXPECT_EQ(Queued(), std::vector<int32_t>{103});
  // Within the second nothing more is sent.
  EXPECT_FALSE(board->OnSelectEmoticon(7));
  EXPECT_EQ(Queued().size(), 1u);
  ui->Step(12);
  EXPECT_FALSE(board->locked());
  const size_t before = player().req_play_events().size();
  EXPECT_TRUE(board->OnSelectEmoticon(7));
  EXPECT_EQ(player().req_play_events().size(), before + 1);
  EXPECT_EQ(player().req_play_events().back().param_i, 207);
}

TEST_F(EmotionBoardTest, NumbersOutsideTheRangeAndNoPlayerSendNothing) {
  EXPECT_FALSE(board->OnSelectEmotion(100));
  EXPECT_FALSE(board->OnSelectEmoticon(-1));
  EXPECT_TRUE(Queued().empty());
  EXPECT_FALSE(board->locked());
  board->Bind(nullptr);
  EXPECT_FALSE(board->OnSelectEmotion(1));
}

}  // namespace
}  // namespace battle_test
