// The hall of fame: one overview per league season, blocks of past seasons
// (empty ones left out), rows grown and hidden, a language change rebuilt
// without a request, the remaining time per second before any past season,
// and the detail screen with its one request per season and its failure.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/strings/StringManager.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/screens/stats/RankingFixture.h"
#include "userdata/league/LeagueData.h"

namespace socialscreen {
namespace {

class HallOfFameTest : public RankingTest {
 protected:
  UIRankingPage_HOFUser& Page() { return *ranking_.hall_of_fame; }
  UIHallOfFameDetail& Detail() { return *ranking_.hall_of_fame_detail; }
  void OpenHallOfFame() {
    Open();
    Screen().OnTab(UIRanking::page_index_user_hof);
    ui.Step(2);
  }
  size_t Overviews() const { return Sent(MessageID::SeasonHonorRank_GetOverview).size(); }
  size_t Details() const { return Sent(MessageID::SeasonHonorRank_GetDetail).size(); }
  int ShownRows(const UIRankingPage_HOFUser_Season& block) const {
    int shown = 0;
    for (const UIRanking_Item* row : block.rows()) shown += row->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(HallOfFameTest, OneOverviewASeasonEmptySeasonsLeftOutAndALanguageChangeRebuildsWithoutARequest) {
  OpenHallOfFame();
  EXPECT_EQ(Overviews(), 1u);
  ASSERT_EQ(Page().seasons().size(), 2u) << "the empty season has no block";
  EXPECT_EQ(Page().seasons()[0]->txt_season->text(), UiFormat("LEAGUE_SEASON_INFO", {"2025", "3"}));
  // The sample's title names the year and the season's number: two
  // seasons of one year read apart.
  EXPECT_NE(Page().seasons()[0]->txt_season->text(), Page().seasons()[1]->txt_season->text());
  EXPECT_EQ(ShownRows(*Page().seasons()[0]), 5);
  EXPECT_EQ(ShownRows(*Page().seasons()[1]), 3);
  EXPECT_FALSE(Page().txt_remain_season_time->gameObject()->activeSelf());

  Screen().OnTab(UIRanking::page_index_rank);
  Screen().OnTab(UIRanking::page_index_user_hof);
  EXPECT_EQ(Overviews(), 1u) << "the same season: no request";

  Page().seasons()[0]->txt_season->set_text("stale");
  StringManager::set_cur_language_type(StringManager::cur_language_type() == 0 ? 1 : 0);
  Screen().OnTab(UIRanking::page_index_rank);
  Screen().OnTab(UIRanking::page_index_user_hof);
  EXPECT_EQ(Overviews(), 1u);
  EXPECT_NE(Page().seasons()[0]->txt_season->text(), "stale") << "rebuilt in the new language";

  UserDataManager::instance().league()->cur_season_seq += 1;
  Screen().OnTab(UIRanking::page_index_rank);
  Screen().OnTab(UIRanking::page_index_user_hof);
  EXPECT_EQ(Overviews(), 2u) << "a new season asks again";
}

TEST_F(HallOfFameTest, BeforeAnyPastSeasonOnlyTheRemainingTimeShowsRedrawnEverySecond) {
  answers->SetOverride(MessageID::SeasonHonorRank_GetOverview, [](const MsgPackMessage&) {
    return ReplyJson::Pack(json{{"data_array", {{"c", {"season_seq", "array_ranker"}}, {"r", json::array()}}}});
  });
  OpenHallOfFame();
  EXPECT_TRUE(Page().seasons().empty());
  ASSERT_TRUE(Page().txt_remain_season_time->gameObject()->activeSelf());
  Page().txt_remain_season_time->set_text("old");
  ui.Step(10);
  EXPECT_EQ(Page().txt_remain_season_time->text(), "old") << "not before a second";
  ui.Step(50);
  EXPECT_NE(Page().txt_remain_season_time->text(), "old");
}

TEST_F(HallOfFameTest, AStaleOrMalformedOverviewChangesNothing) {
  std::vector<HttpClient::Callback> held;
  std::vector<std::shared_ptr<MsgPackMessage>> requests;
  OpenHallOfFame();
  // Overviews wait until the test lets them through; the rest are answered.
  HttpClient::SetTransport([&](const std::string&, std::shared_ptr<MsgPackMessage> request, bool, HttpClient::Callback cb) {
    if (request->getLong(NetConst::Message_ID) != MessageID::SeasonHonorRank_GetOverview) {
      cb(MsgPackMessage::Read(answers->Call(*request)->Write()));
      return;
    }
    requests.push_back(request);
    held.push_back(std::move(cb));
  });
  UserDataManager::instance().league()->cur_season_seq += 1;
  Screen().OnTab(UIRanking::page_index_rank);
  Screen().OnTab(UIRanking::page_index_user_hof);
  Screen().OnTab(UIRanking::page_index_rank);
  Screen().OnTab(UIRanking::page_index_user_hof);  // still pending: asked twice
  ASSERT_EQ(held.size(), 2u);
  for (size_t i = 0; i < held.size(); ++i) held[i](MsgPackMessage::Read(answers->Call(*requests[i])->Write()));
  EXPECT_EQ(Page().seasons().size(), 2u) << "only the last request's seasons, not twice";

  // A table of the wrong type reads as none: nothing built, asked again
  // on the next showing.
  auto bad = std::make_shared<MsgPackMessage>();
  bad->put("result", MsgPackValue(1));
  bad->put("data_array", MsgPackValue(int64_t{7}));
  Page().RefreshseasonData();
  Page().Callback_Overview(Page().overview_generation(), bad);
  EXPECT_TRUE(Page().seasons().empty());
  EXPECT_FALSE(Page().call_net());
}

// Each block's "All" opens its own season (the blocks are copies of one
// template, whose button once opened the template's none).
TEST_F(HallOfFameTest, TheDetailAsksOncePerSeasonAndAFailureClosesItLikeItsCloseButton) {
  OpenHallOfFame();
  UIRankingPage_HOFUser_Season& block = *Page().seasons()[0];
  ui.Tap(*block.btn_detail->gameObject());
  ui.Step(2);
  EXPECT_TRUE(Detail().gameObject()->activeSelf());
  EXPECT_EQ(Details(), 1u);
  EXPECT_EQ(Detail().rankers().size(), 14u);
  EXPECT_FALSE(Detail().tr_loading->activeSelf()) << "the mark hides on the reply";
  EXPECT_EQ(Detail().txt_season_seq->text(), UiFormat("LEAGUE_SEASON_INFO", {"2025", "3"}));
  Detail().OnBtnClose();
  ui.Step(2);
  block.OnBtnRankerDetail();
  EXPECT_EQ(Details(), 1u) << "the same season: redrawn only";
  Detail().OnBtnClose();
  ui.Step(2);
  ui.Tap(*Page().seasons()[1]->btn_detail->gameObject());
  ui.Step(2);
  EXPECT_EQ(Details(), 2u);
  EXPECT_EQ(Detail().txt_season_seq->text(), UiFormat("LEAGUE_SEASON_INFO", {"2025", "1"})) << "the second block's season";
  Detail().OnBtnClose();
  ui.Step(2);

  Refuse(MessageID::SeasonHonorRank_GetDetail, 5);
  block.OnBtnRankerDetail();
  ui.Step(30);
  EXPECT_EQ(Details(), 3u);
  EXPECT_FALSE(Detail().gameObject()->activeSelf()) << "a failed detail closes";
  EXPECT_FALSE(Detail().tr_loading->activeSelf());
  EXPECT_TRUE(Screen().gameObject()->activeSelf()) << "the ranking screen came back";
}

TEST_F(HallOfFameTest, PictureOfTheHallOfFame) {
  OpenHallOfFame();
  Settle();
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("ranking_hall_of_fame")));
}

}  // namespace
}  // namespace socialscreen
