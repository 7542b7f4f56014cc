// The intro's player rows from a start record: the opponent's random hero
// stays hidden while the player's own shows, a member without a guild
// shows none of its parts, and a grade without an operator row hides the
// badge (also on a row reused after an operator's).

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "support/SampleMatchFixture.h"
#include "tools/LobbyFixture.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/match/intro/UIMatchStart_UserItem.h"
#include "match/log/MatchLog_Player.h"
#include "userdata/match/MatchStartMember.h"

namespace clienttest {
namespace {

// Fixture that builds one player row by hand, so each test calls the row's own update methods and
// reads the results straight from its widgets.
class MatchIntroRowTest : public LobbyClientTest {
 protected:
  void SetUp() override {
    LobbyClientTest::SetUp();
    EnterLobby(5);
    // The row has no parent, so it stands apart from the lobby's screens. The widgets below hang
    // under it, and their starting sprites and texts are plain, so what a test reads afterwards
    // was set by the row.
    engine::GameObject* o = WidgetSamples::Rect("Row", nullptr, {0, 0}, {900, 300});
    row = o->AddComponent<UIMatchStart_UserItem>();
    engine::GameObject* edge = WidgetSamples::Rect("Edge", o, {0, 0}, {200, 200});
    row->hero_edge = edge->AddComponent<UICardHeroEdge>();
    row->img_hero_icon = WidgetSamples::Panel("Hero", o, {0, 0}, {100, 100}, {1, 1, 1, 1});
    row->img_player_icon = WidgetSamples::Panel("Icon", o, {0, 0}, {100, 100}, {1, 1, 1, 1});
    row->img_guild_icon = WidgetSamples::Panel("Symbol", o, {0, 0}, {100, 100}, {1, 1, 1, 1});
    row->img_guild_flag = WidgetSamples::Panel("Flag", o, {0, 0}, {100, 100}, {1, 1, 1, 1});
    row->txt_user_name = WidgetSamples::Label("Name", o, {0, 0}, {300, 60}, 30, "");
    row->txt_guild_name = WidgetSamples::Label("Guild", o, {0, 0}, {300, 60}, 30, "");
    row->tr_grade_root = WidgetSamples::Rect("Grade", o, {0, 0}, {60, 60});
    // The badge image sits on the grade root itself and its label is a child, so switching the
    // root off hides both together.
    row->img_user_grade = row->tr_grade_root->AddComponent<engine::Image>();
    row->txt_user_grade = WidgetSamples::Label("GradeName", row->tr_grade_root, {0, 0}, {100, 40}, 20, "");
  }
  // Returned by value, so a test can alter its copy freely. The two edge levels differ on purpose:
  // reading 3 or 2 back tells which field the row used.
  MatchStartMember RandomHeroMember() {
    MatchStartMember m = testing_support::Member(1, 7002, 1, 1009);
    m.user_data.random_hero = true;
    // Edge levels the sample edge table has (1 draws no frame).
    m.hero_edge = 3;
    m.random_hero_edge = 2;
    return m;
  }
  UIMatchStart_UserItem* row = nullptr;
};

TEST_F(MatchIntroRowTest, AnOpponentsRandomHeroStaysHiddenAndTheOwnShows) {
  const MatchStartMember m = RandomHeroMember();
  // The second argument marks the opponent's side. The same record gives the random icon with edge
  // 2 for true, and hero 1009's icon with edge 3 for false.
  row->UpdateUserItem(m, true);
  EXPECT_EQ(row->img_hero_icon->sprite(), "icon_card_hero_random");
  EXPECT_EQ(row->hero_edge->edge_level(), 2);
  EXPECT_EQ(row->txt_user_name->text(), m.user_data.name);
  row->UpdateUserItem(m, false);
  EXPECT_EQ(row->img_hero_icon->sprite(), "icon_hero_rora");
  EXPECT_EQ(row->hero_edge->edge_level(), 3);

  MatchStartMember no_deck = m;
  // With no card there is no hero to take an icon from, so even the player's own row falls back to
  // the random icon.
  no_deck.array_deck.clear();
  row->UpdateUserItem(no_deck, false);
  EXPECT_EQ(row->img_hero_icon->sprite(), "icon_card_hero_random");
  EXPECT_EQ(row->img_player_icon->sprite(), "icon_profile_01") << "no icon row";
}

TEST_F(MatchIntroRowTest, NoGuildHidesItsPartsAndAMissingImageRowHidesOnlyThatImage) {
  MatchStartMember m = RandomHeroMember();
  row->UpdateUserItem(m, false);
  EXPECT_FALSE(row->txt_guild_name->gameObject()->activeSelf());
  EXPECT_FALSE(row->img_guild_icon->gameObject()->activeSelf());
  EXPECT_FALSE(row->img_guild_flag->gameObject()->activeSelf());

  // Called on the row whose guild parts were just hidden, so the name must be switched back on.
  // Neither image id has a table row, and each image hides without taking the name with it.
  row->SetupGuild(12, "AB", 987654, 987654);
  EXPECT_TRUE(row->txt_guild_name->gameObject()->activeSelf());
  EXPECT_EQ(row->txt_guild_name->text(), "AB");
  EXPECT_FALSE(row->img_guild_icon->gameObject()->activeSelf()) << "no symbol row";
  EXPECT_FALSE(row->img_guild_flag->gameObject()->activeSelf()) << "no flag row";
}

TEST_F(MatchIntroRowTest, AGradeWithoutAnOperatorRowHidesTheBadge) {
  // Switched on first, as an operator's row would leave it; otherwise the check could pass without
  // the update touching the badge.
  row->tr_grade_root->SetActive(true);
  MatchStartMember m = RandomHeroMember();
  m.user_grade = 424242;
  row->UpdateUserItem(m, false);
  EXPECT_FALSE(row->tr_grade_root->activeSelf());
}

TEST_F(MatchIntroRowTest, AReplayedRowReadsItsDescriptionAndAlwaysSetsTheGrade) {
  MatchLog_Player log;
  log.client_id = 7002;
  BattleUserData user;
  user.random_hero = true;
  log.user_data = user;
  // The log supplies the random flag and the hero card, while name, icon, edge and grade come from
  // the JSON. The card is copied before the temporary member goes away.
  log.deck_list = std::vector<BattleCardItem>{RandomHeroMember().array_deck.front()};
  const nlohmann::json member = nlohmann::json::parse(
      R"({"user_id":7002,"user_name":"Rival","player_icon":"x","hero_edge":3,"guild_id":0,"user_grade":1})");
  row->UpdateUserItem_Replay(member, &log, true);
  EXPECT_EQ(row->txt_user_name->text(), "Rival");
  EXPECT_EQ(row->img_hero_icon->sprite(), "icon_card_hero_random") << "the opponent's random hero";
  EXPECT_EQ(row->hero_edge->edge_level(), 3) << "the description's edge, random or not";
  EXPECT_EQ(row->img_player_icon->sprite(), "icon_profile_01") << "a mistyped icon";
  EXPECT_TRUE(row->tr_grade_root->activeSelf()) << "grade 1 is an operator row";
  // The badge is still on from grade 1 above, so a missing grade has to switch it off actively.
  row->UpdateUserItem_Replay(nlohmann::json::parse(R"({"user_name":"Me","hero_edge":3})"), &log, false);
  EXPECT_EQ(row->img_hero_icon->sprite(), "icon_hero_rora");
  EXPECT_FALSE(row->tr_grade_root->activeSelf()) << "no grade in the record reads 0";
}

}  // namespace
}  // namespace clienttest
