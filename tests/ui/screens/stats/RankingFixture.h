#pragma once
// The ranking screen built by code against the sample server, with the
// guild rows of the guild feature in its guild ranking.

#include <gtest/gtest.h>

#include "engine/ui/widgets/LoopScrollRect.h"
#include "net/http/MessageID.h"
#include "tools/sample_server/answers/social/SampleRankings.h"
#include "ui/screens/social/SocialSamples.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/ranking/RankingSamples.h"
#include "ui/screens/stats/ranking/UIHallOfFameDetail.h"
#include "ui/screens/stats/ranking/UIRankingPage_HOF.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/stats/ranking/UIRankingPage_MyLeague.h"
#include "ui/screens/stats/ranking/UIRankingPage_RankClan.h"
#include "ui/screens/stats/ranking/UIRankingPage_RankUser.h"
#include "ui/screens/stats/ranking/UIRankingPage_Ranks.h"
#include "ui/screens/stats/ranking/UIRanking_Item.h"
#include "userdata/league/RankingRecords.h"

namespace socialscreen {

class RankingTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    reftest::LoadTables({{"RefCommonConfig", ReadData("/refdata/RefCommonConfig.json")}});
    ranking_ = RankingSamples::BuildRankingScreens(*ui_root);
    RankingSamples::PlaceGuildRow(ranking_, [](engine::GameObject& list, float width) {
      return SocialSamples::BuildGuildRow(list, width)->gameObject();
    });
    InstallGuildRows();
    ranking_.ranking->InitSingleton();
    ranking_.hall_of_fame_detail->InitSingleton();
    ranking_.ranking->InitUserData();
    // The sample player plays in league 3.
    UserDataManager::instance().league()->cur_league_ref_id = 3;
  }
  void TearDown() override {
    StatsHooks::Get() = {};
    UISocial_Guild_Item::SetupEvnet(nullptr);
    UIRanking::text_revision = -1;
    SocialScreenTest::TearDown();
  }
  UIRanking& Screen() { return *ranking_.ranking; }
  UIRankingPage_RankUser& Players() { return *ranking_.rank_user; }
  UIRankingPage_Ranks& Ranks() { return *ranking_.ranks; }
  UIRankingPage_MyLeague& MyLeague() { return *ranking_.my_league; }
  UIRankingPage_RankClan& Guilds() { return *ranking_.rank_clan; }
  void Open() {
    Screen().Show();
    ui.Step(2);
  }
  // Opens the screen on the player ranking; the ranges asked from then on.
  void OpenPlayers() {
    Open();
    Ranks().OnRankTab(UIRankingPage_Ranks::tab_index_user_rank);
    ui.Step(2);
  }
  // The ranges the player ranking asked (the own league's list asks by
  // the league's id).
  std::vector<std::pair<int64_t, int64_t>> Asked() const {
    std::vector<std::pair<int64_t, int64_t>> ranges;
    for (const auto& r : Sent(MessageID::RankingPoint)) {
      if (r->getLong("type") == 30 || r->getLong("ref_id") == 0) ranges.emplace_back(r->getLong("start"), r->getLong("stop"));
    }
    return ranges;
  }
  // Drags the player list to its end.
  void DragToEnd() {
    Players().loop_scroll_rect->set_verticalNormalizedPosition(0.0f);
    Players().OnMoveScroll();
    ui.Step(2);
  }
  // Every ranking row served from now on: `count` rows, each 5 points apart.
  void ServeRows(int count) {
    answers->SetOverride(MessageID::RankingPoint, [count](const MsgPackMessage& request) {
      json rows = json::array();
      for (int64_t i = request.getLong("start"); i <= request.getLong("stop") && i < count; ++i) {
        rows.push_back({5, i + 1, 0, 9000 + i, 0, 7, "P" + std::to_string(i), 1000 - 5 * i, "", "KR", 1});
      }
      auto reply = std::make_shared<MsgPackMessage>();
      reply->put("result", MsgPackValue(1));
      const json table = {{"c", {"league_id", "rank", "prev_season_rank", "user_id", "user_grade", "castle_level",
                                 "name", "point", "guild_name", "cc", "player_icon"}},
                          {"r", rows}};
      reply->put("ranking", MsgPackValue(table.dump()));
      reply->put("rank", MsgPackValue(0));
      return reply;
    });
  }

  // The guild rows as the client's assembly links them.
  static void InstallGuildRows() {
    StatsHooks& hooks = StatsHooks::Get();
    hooks.set_guild_row_event = [](StatsHooks::GuildRowFill fill) {
      UISocial_Guild_Item::SetupEvnet([fill](UISocial_Guild_Item& item, int index) { fill(*item.gameObject(), index); });
    };
    hooks.setup_guild_row = [](engine::GameObject& row, const std::shared_ptr<GuildRanker>& guild) {
      if (auto* item = row.GetComponent<UISocial_Guild_Item>()) item->Setup(guild);
    };
  }

  RankingSamples::Screens ranking_;
};


}  // namespace socialscreen
