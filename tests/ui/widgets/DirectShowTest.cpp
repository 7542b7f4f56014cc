// Links from notices to lobby places: kinds out of the table open nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/framework/links/DirectShow_UI.h"

namespace {

// The hooks are shared static state. Here they write lines into calls, so a test can read what was
// opened and in which order.
class DirectShowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& h = DirectShow_UI::hooks();
    h.menu_select = [this](int page) {
      calls.push_back("page " + std::to_string(page));
      current_page = page;
    };
    h.menu_current_page = [this] { return current_page; };
    h.game_mode_button = [this](int mode) { calls.push_back("mode " + std::to_string(mode)); };
    h.ranking_show_tab = [this](int tab) { calls.push_back("ranking " + std::to_string(tab)); };
    h.battle_log_show = [this](int32_t id, int64_t match) {
      calls.push_back("log " + std::to_string(id) + " " + std::to_string(match));
    };
    h.battle_log_delay_best_replay = [this] { calls.push_back("best"); };
    h.client_id = [] { return 77; };
    DirectShow_UI::Init();
  }
  // The hooks hold this fixture's address and would outlive it, so they are emptied before it
  // goes.
  void TearDown() override { DirectShow_UI::hooks() = {}; }

  std::vector<std::string> calls;
  int current_page = 0;
  int ended = 0;
  std::function<void()> end = [this] { ++ended; };
};

TEST_F(DirectShowTest, KindsOutsideTheTableOpenNothingAndCallNoEnd) {
  // Kinds run from 0 to 15, so 16 is the first past the end; notices run from 1 to 16, with 0 and
  // 17 just outside.
  for (int kind : {16, -1, 1000}) EXPECT_FALSE(DirectShow_UI::ShowUI(kind, end)) << kind;
  EXPECT_FALSE(DirectShow_UI::ShowUI_From_Notice(0, end));
  EXPECT_FALSE(DirectShow_UI::ShowUI_From_Notice(-5, end));
  EXPECT_FALSE(DirectShow_UI::ShowUI_From_Notice(17, end));
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(calls.empty());
}

TEST_F(DirectShowTest, NoticeLinksCountFromOne) {
  EXPECT_TRUE(DirectShow_UI::ShowUI_From_Notice(1, end));
  EXPECT_TRUE(DirectShow_UI::ShowUI_From_Notice(15, end));  // the best replays
  // Notice n opens kind n - 1. Notice 15 first shows the log for client 77 with match 0, then asks
  // for the best replay.
  EXPECT_EQ(calls, (std::vector<std::string>{"page 0", "log 77 0", "best"}));
  EXPECT_EQ(ended, 2);
}

TEST_F(DirectShowTest, AGameModeLinkSelectsTheModePageOnlyWhenItIsNotSelected) {
  current_page = 4;
  DirectShow_UI::ShowUI(static_cast<int>(DirectShowUI_TYPE::TYPE_GAMEMODE_PRACTICE), nullptr);
  current_page = 2;
  DirectShow_UI::ShowUI(static_cast<int>(DirectShowUI_TYPE::TYPE_GAMEMODE_CHALLENGE), nullptr);
  DirectShow_UI::ShowUI(static_cast<int>(DirectShowUI_TYPE::TYPE_RANKING), nullptr);
  // With page 4 already selected, the first link sends its mode alone; from page 2 the next one
  // selects page 4 and then its mode.
  EXPECT_EQ(calls, (std::vector<std::string>{"mode 3", "page 4", "mode 4", "ranking 1"}));
}

TEST_F(DirectShowTest, InitTwiceLeavesOneActionPerKind) {
  DirectShow_UI::Init();
  EXPECT_EQ(DirectShow_UI::action_count(), 16u);
  DirectShow_UI::ShowUI(3, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"page 3"}));
}

}  // namespace
