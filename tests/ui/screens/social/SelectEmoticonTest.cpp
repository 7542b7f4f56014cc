// The emoticon choice of the guild chat: the owned emoticons four to a row
// in their display order, a failed picture left out for good, sending one,
// and the list rebuilt after the wardrobe.

#include <gtest/gtest.h>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/chat/UISelectEmoticon.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

namespace socialscreen {
namespace {

// A test gives the player emoticons with Own, opens the screen and reads the result through Rows,
// or through list_my_emoticon for the list behind the rows. The emoticon_sprite hook lets a test
// make a picture fail.
class SelectEmoticonTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    // Ids 1 … 12; 5 and 3 share their place in the order, 12 comes first.
    json rows = json::array();
    // By place the order is 12, 1, 2, then 3 and 5 together, then 4 and 6 to 11. Id 5 has place 3,
    // so it comes before 4.
    for (int id = 1; id <= 12; ++id) {
      const int sequence = id == 12 ? 0 : (id == 5 ? 3 : id);
      rows.push_back({id, sequence, "emo_" + std::to_string(id)});
    }
    // The base fixture loads no RefEmoticon table, so it is added here, before InitEmoticonData.
    reftest::LoadTables({{"RefEmoticon", json{{"c", {"emoticon_id", "view_sequence", "param1"}}, {"r", rows}}.dump()}});
    EmoticonManager_Client::instance().InitEmoticonData();
  }
  UISelectEmoticon& Screen() { return *screens.select_emoticon; }
  // The player owns these emoticons (ids without a reference row included).
  void Own(const std::vector<int>& ids) {
    json rows = json::array();
    // Slots count from 1 in the order given: Own({9, 1}) makes the rows [1, 9] and [2, 1].
    for (size_t i = 0; i < ids.size(); ++i) rows.push_back({static_cast<int>(i) + 1, ids[i]});
    const json table = {{"c", {"slot_id", "emoticon_id"}}, {"r", rows}};
    Sync(json{{"/user", {{"/skin", {{"/emoticon", {{"", table}}}}}}}});
  }
  // The ids each shown row shows, top to bottom.
  std::vector<std::vector<int32_t>> Rows() {
    std::vector<std::pair<float, std::vector<int32_t>>> rows;
    for (engine::GameObject* cell : Screen().lsr->cells()) {
      if (!cell->activeSelf()) continue;
      std::vector<int32_t> ids;
      for (int32_t id : cell->GetComponent<UISelectEmoticon_Row>()->ids()) {
        // Spare places in a row hold 0 and are dropped, so a last row with just one emoticon reads
        // {9}.
        if (id != 0) ids.push_back(id);
      }
      // A lower row has a smaller y, so the negated value sorts top to bottom: 0 and -100 become 0
      // and 100. The order of cells() does not matter.
      rows.emplace_back(-cell->GetComponent<engine::RectTransform>()->anchoredPosition().y, ids);
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::vector<int32_t>> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }
};

TEST_F(SelectEmoticonTest, NineEmoticonsFillRowsOfFourFourAndOneInTheirOrderTiesById) {
  Own({9, 1, 5, 3, 12, 2, 4, 6, 7, 99});
  SocialHooks::Get().open_emoticon_select();
  ui.Step(2);
  ASSERT_TRUE(ui.IsActive("SelectEmoticon"));
  // Nine of the ten ids have a reference row, and nine at four to a row need 3 rows.
  EXPECT_EQ(Screen().lsr->totalCount, 3);
  EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{{12, 1, 2, 3}, {5, 4, 6, 7}, {9}}))
      << "99 has no reference row; 3 and 5 share a place and go by id";
}

TEST_F(SelectEmoticonTest, AnEmoticonWhosePictureFailsIsLeftOutForTheRun) {
  Own({1, 2, 3, 4, 5});
  int tried_2 = 0;
  bool picture_2 = false;
  // An empty string is a picture that fails. Once picture_2 is true the hook would deliver 2, so
  // its absence after the second Show comes from the remembered failure.
  SocialHooks::Get().emoticon_sprite = [&](int32_t id) {
    if (id == 2) ++tried_2;
    return id == 2 && !picture_2 ? std::string() : "emo_" + std::to_string(id);
  };
  Screen().Show();
  EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{{1, 3, 5, 4}}));
  picture_2 = true;
  Screen().Hide();
  Screen().Show();
  EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{{1, 3, 5, 4}})) << "the picture is tried once";
  EXPECT_EQ(tried_2, 1);
}

TEST_F(SelectEmoticonTest, AnInactiveEmoticonIsNotOffered) {
  Own({1, 2, 3});
  EmoticonManager_Client::instance().GetEmoticonInfo(2)->LoadFailAsset();
  Screen().Show();
  EXPECT_EQ(Screen().list_my_emoticon(), (std::vector<int32_t>{1, 3}));
}

TEST_F(SelectEmoticonTest, APictureFailingWhileTheRowsFillIsDroppedAfterTheFill) {
  Own({1, 2, 3, 4, 5});
  int calls_3 = 0;
  // 3's picture is there when the list is built and gone when its row fills.
  SocialHooks::Get().emoticon_sprite = [&](int32_t id) {
    // The counter rises for 3 alone, because && stops at other ids. The first call puts 3 in the
    // list and the second drops it, which leaves four emoticons in one row instead of five in two.
    if (id == 3 && ++calls_3 > 1) return std::string();
    return "emo_" + std::to_string(id);
  };
  Screen().Show();
  EXPECT_EQ(Screen().list_my_emoticon(), (std::vector<int32_t>{1, 2, 5, 4}));
  EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{{1, 2, 5, 4}}));
}

TEST_F(SelectEmoticonTest, PressingOneSendsItAndClosesAndTheWardrobeBringsNewOnes) {
  GuildScreenKit::Client()->Guild_Join_Req(301, [](auto r) { GuildScreenKit::ApplySync(r); });
  GuildDataManager_Client::instance().UpdateMyGuildInfo();
  Own({1, 2});
  std::function<void()> wardrobe_closed;
  int tab = -1;
  SocialHooks::Get().open_wardrobe = [&](int t, std::function<void()> on_close) {
    tab = t;
    // Kept instead of run, so that the player can gain 7 before the wardrobe closes.
    wardrobe_closed = std::move(on_close);
  };
  Screen().Show();
  ui.Tap("SelectEmoticon/Panel/Wardrobe");
  EXPECT_EQ(tab, 2);
  EXPECT_FALSE(ui.IsActive("SelectEmoticon"));
  Own({1, 2, 7});
  // Calling an empty std::function throws, so the test stops here if no callback was handed over.
  ASSERT_TRUE(wardrobe_closed);
  wardrobe_closed();
  ui.Step(2);
  EXPECT_TRUE(ui.IsActive("SelectEmoticon"));
  EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{{1, 2, 7}}));

  engine::GameObject* row = nullptr;
  for (engine::GameObject* cell : Screen().lsr->cells()) {
    // Three emoticons fill a single row, so the last active cell is that row and its item 2 is
    // emoticon 7.
    if (cell->activeSelf()) row = cell;
  }
  ASSERT_NE(row, nullptr);
  ui.Tap(*row->GetComponent<UISelectEmoticon_Row>()->arr_item[2]->gameObject());
  const auto sent = Sent(MessageID::Guild_Chat_Send_Emoticon);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("emoticon_id"), 7);
  Settle();
  EXPECT_FALSE(ui.IsActive("SelectEmoticon"));
  EXPECT_FALSE(UIScreenLock::instance()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace socialscreen
