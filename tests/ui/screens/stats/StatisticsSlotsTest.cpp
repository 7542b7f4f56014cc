// The statistics player rows: kills and deaths, the mana bars scaled by the
// match's largest total (none when nobody spent anything), the first six
// minutes only, the player's own banner, and member records with keys
// missing or mistyped.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/log/MatchLog_Player.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/stats/slots/UIUserSlotBase.h"

namespace socialscreen {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

// Fills the player rows of the statistics popups from small JSON member records and hand-made
// match logs, then checks texts, banners and bar lengths. A test makes a row with the shared
// widgets, attaches the labels or segments that its row type adds, and only then calls Setup. Rows
// are set up more than once on purpose, since a reused row must not keep what the previous player
// left. The actor table is loaded first for the hero looked up from the deck.
class StatisticsSlotsTest : public SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")}});
  }
  // Works for any row type because it fills only the fields the rows have in common. The banner
  // sprite is set here, ahead of the first Setup, so that a row has a layout banner to return to
  // after it has worn the team's.
  template <typename Row>
  Row* Make(const std::string& name) {
    engine::GameObject* o = Rect(name, ui_root, {0, 0}, {800, 100});
    auto* row = o->AddComponent<Row>();
    row->txt_user_name = Label("Name", o, {-200, 0}, {200, 40}, 20, "");
    row->img_hero_icon = Panel("Hero", o, {-350, 0}, {80, 80}, {1, 1, 1, 1});
    row->img_player_icon = Panel("Icon", o, {-300, 0}, {40, 40}, {1, 1, 1, 1});
    row->img_banner = Panel("Banner", o, {0, 0}, {800, 100}, {1, 1, 1, 1});
    row->img_banner->set_sprite("banner_layout");
    return row;
  }
  // The first list is mana spent by type, the second mana spent by minute, each as key and amount.
  static MatchLog_Player Player(std::vector<std::pair<int32_t, int32_t>> types,
                                std::vector<std::pair<int32_t, int32_t>> minutes) {
    MatchLog_Player p;
    p.deck_list = std::vector<BattleCardItem>{{1000, 1, 0}};
    for (auto [k, v] : types) p.summery.mana_spent_type.emplace(k, v);
    for (auto [k, v] : minutes) p.summery.mana_spent_timeline.emplace(k, v);
    return p;
  }
  // Each segment starts 10 wide, so a bar that measures 0 proves that Setup resized it.
  static std::vector<engine::RectTransform*> Segments(engine::GameObject* parent, int n) {
    std::vector<engine::RectTransform*> out;
    for (int i = 0; i < n; ++i) {
      out.push_back(Rect("Seg" + std::to_string(i), parent, {0, 0}, {10, 30})->GetComponent<engine::RectTransform>());
    }
    return out;
  }
  static float Length(const std::vector<engine::RectTransform*>& segments) {
    float sum = 0;
    for (auto* s : segments) sum += s->size().x;
    return sum;
  }
};

TEST_F(StatisticsSlotsTest, KillsAndDeathsShowZeroForNothingRecordedAndTheOwnRowWearsTheTeamBanner) {
  auto* row = Make<UIUserSlot_KillCount>("Kills");
  row->txt_kill_count = Label("Kill", row->gameObject(), {100, 0}, {200, 30}, 18, "");
  row->txt_death_count = Label("Death", row->gameObject(), {300, 0}, {200, 30}, 18, "");
  MatchLog_Player player = Player({}, {});
  // The deaths are read from the build count under key 100000, hence the 3 below. No kill is
  // recorded, and that must read as 0 and not as an empty label.
  player.summery.unit_build_count.emplace(100000, 3);
  const json other = {{"user_id", 4242}, {"user_name", "Bo"}, {"player_icon", 1}, {"hero_edge", 2}};
  row->Setup(other, &player);
  EXPECT_EQ(row->txt_kill_count->text(), "0 " + Ui("STATISTICS_KILL_ENEMY_HERO"));
  EXPECT_EQ(row->txt_death_count->text(), "3 " + Ui("STATISTICS_DEATH_MY_HERO"));
  EXPECT_EQ(row->img_banner->sprite(), "banner_layout");
  EXPECT_EQ(row->txt_user_name->text(), "Bo");

  const json mine = {{"user_id", HttpClient::instance().ClientID()}, {"user_name", "Me"}};
  row->Setup(mine, &player);
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // The icon manager may be absent or have no banner for team 0. The expected sprite follows the
  // same two checks, and in both cases the row keeps its layout banner.
  const auto team = icons != nullptr ? icons->GetTeamBanner(0) : nullptr;
  EXPECT_EQ(row->img_banner->sprite(), team != nullptr ? team->name : std::string("banner_layout"));
  row->Setup(other, &player);
  EXPECT_EQ(row->img_banner->sprite(), "banner_layout") << "a reused row gets its layout's banner back";

  // Keys missing or of another kind read as their defaults.
  row->Setup(json{{"user_name", 12}, {"player_icon", "x"}}, nullptr);
  // A number under user_name is not turned into "12"; the wrong kind counts as missing.
  EXPECT_EQ(row->txt_user_name->text(), "");
  EXPECT_EQ(row->img_player_icon->sprite(), "icon_profile_01");
  // The player log was null in this call, and the count still has to read 0.
  EXPECT_EQ(row->txt_kill_count->text(), "0 " + Ui("STATISTICS_KILL_ENEMY_HERO"));
}

TEST_F(StatisticsSlotsTest, TheManaBarsShareOneScaleAndIgnoreMinuteSixAndLater) {
  auto* place = Make<UIUserSlot_PlaceOfUsingMana>("Place");
  place->divgauge_my.segments = Segments(place->gameObject(), 3);
  place->gaugeFullLength = 400;
  const MatchLog_Player spent = Player({{1, 10}, {2, 30}, {3, 10}}, {});
  place->Setup(json{{"user_name", "Bo"}}, &spent, 100);
  // The three types add up to 50 of the given 100, and 50 / 100 * 400 = 200.
  EXPECT_FLOAT_EQ(Length(place->divgauge_my.segments), 200) << "half the largest total: half the length";
  // The second type alone spent 30, so its segment takes 30 / 100 * 400 = 120.
  EXPECT_FLOAT_EQ(place->divgauge_my.segments[1]->size().x, 120);
  const MatchLog_Player idle = Player({}, {});
  place->Setup(json{{"user_name", "Cy"}}, &idle, 0);
  EXPECT_FLOAT_EQ(Length(place->divgauge_my.segments), 0) << "nobody spent anything: no bar, no division";

  auto* minutes = Make<UIUserSlot_UseMana>("Minutes");
  // Six segments stand for minutes 0 to 5, so the key 6 used below has no segment to go to.
  minutes->divgauge_my.trArea = Segments(minutes->gameObject(), 6);
  minutes->gaugeFullLength = 600;
  const MatchLog_Player late = Player({}, {{0, 10}, {5, 10}, {6, 500}});
  minutes->Setup(json{{"user_name", "Dee"}}, &late, 20);
  EXPECT_FLOAT_EQ(Length(minutes->divgauge_my.trArea), 600) << "minute 6 is not counted";
  // The scale of 20 is 10 + 10, without the 500 of minute 6. Minute 0 thus gets 10 / 20 * 600 =
  // 300, and minute 5 the same.
  EXPECT_FLOAT_EQ(minutes->divgauge_my.trArea[0]->size().x, 300);

  GraphValues point{3, 0, 0};
  // Both values of the point are 0, so its largest is 0 too. The ratio must come out as 0 where a
  // plain 0 / 0 would give NaN.
  EXPECT_EQ(point.GetMyRatio(static_cast<float>(point.maxVal())), 0.0f);
}

}  // namespace
}  // namespace socialscreen
