// The hero edge ceremony: each queued edge prepared (the random hero's
// icon, the title from the edge's row, the old and new frames), shown one
// after the other with a confirm each and a second between, held back while
// another presentation shows, and the queue emptied when it closes.

#include <string>
#include <vector>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/actors/RefActor.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/collection/CollectionScreenFixture.h"
#include "ui/screens/collection/heroes/HeroSamples.h"
#include "ui/screens/collection/heroes/UIHeroWinComplete.h"

namespace collectionscreen {
namespace {

// Plays queued hero edges through the ceremony popup with stand-alone data: a five-row edge table,
// icons made from their names, and hooks that the fixture answers itself. Time moves only as the
// tests step frames of 0.02 s, so the frame counts below are the waits being measured.
class HeroWinCompleteTest : public CollectionScreenTest {
 protected:
  void SetUp() override {
    CollectionScreenTest::SetUp();
    // The rows stop at level 5, so an edge of level 9 finds none; level 3 carries the win count 50
    // that the title test expects.
    reftest::LoadTables({{"RefHonorHeroEdge", R"({"c":["level","win_count","icon"],"r":[
      [1,0,""],[2,10,"edge_2"],[3,50,"edge_3"],[4,200,"edge_4"],[5,500,"edge_5"]]})"}});
    // Each non-empty name becomes a sprite holding that name, so comparing sprites compares icon
    // names; an empty name gives null.
    IconData::Install([](std::string_view name) -> std::shared_ptr<const IconSprite> {
      if (name.empty()) return nullptr;
      return std::make_shared<const IconSprite>(IconSprite{std::string(name)});
    });
    popup = HeroSamples::BuildHeroWinComplete(*ui_root);
    popup->InitSingleton();
    // The hook reads the member at every call, so a test can block and release the ceremony
    // midway.
    UIHeroWinComplete::hooks().presentation_showing = [this] { return blocked; };
    UIHeroWinComplete::hooks().battle_page_hero_skin = [this](bool shown) { skins.push_back(shown); };
  }
  void TearDown() override {
    // The hooks outlive the fixture and capture its pointer, so they are cleared before it is
    // destroyed.
    UIHeroWinComplete::hooks() = {};
    IconData::Install(nullptr);
    CollectionScreenTest::TearDown();
  }
  static UserHonorHeroEdge Edge(int32_t hero, int32_t level, int32_t prev) {
    UserHonorHeroEdge e;
    e.hero_ref_id = hero;
    e.level = level;
    e.prev_level = prev;
    return e;
  }
  bool Shown(engine::GameObject* o) const { return o != nullptr && o->activeInHierarchy(); }

  // Built anew under the UI root for each test.
  UIHeroWinComplete* popup = nullptr;
  bool blocked = false;
  // Each call of the battle page hook in order, so a repeated or missing call shows as well as a
  // wrong value.
  std::vector<bool> skins;
};

TEST_F(HeroWinCompleteTest, ThreeEdgesPlayOneAfterTheOtherEachConfirmedASecondApart) {
  // Hero -1 stands for the random hero. The last edge's level 9 has no table row, which covers the
  // empty title.
  popup->Setup({Edge(-1, 3, 2), Edge(1008, 4, 3), Edge(1000, 9, 4)});
  EXPECT_TRUE(popup->is_product());
  EXPECT_EQ(popup->icon_hero->sprite(), UIHeroWinComplete::kRandomIcon);
  // The text's first three characters are its placeholder; level 3's win count, 50, takes their
  // place.
  EXPECT_EQ(popup->txt_complete_title->text(), Ui("TROPHY_EDGE_NOTICE").replace(0, 3, "50"));
  EXPECT_EQ(popup->prev_edge->edge_level(), 2);
  EXPECT_EQ(popup->cur_edge->edge_level(), 3);
  popup->ShowHeroWinComplete();
  Frames(2);
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(skins, (std::vector<bool>{false})) << "the battle page's hero steps aside";
  // Without the ceremony's animation its three steps come at once: the new
  // frame and the confirm button show.
  EXPECT_TRUE(Shown(popup->tr_ribbon));
  EXPECT_TRUE(Shown(popup->cur_edge->gameObject()));
  EXPECT_FALSE(Shown(popup->prev_edge->gameObject()));
  EXPECT_TRUE(Shown(popup->tr_btn_confirm));
  ui.Screenshot("hero_edge_ceremony_confirm");
  for (int edge = 1; edge < 3; ++edge) {
    SCOPED_TRACE(edge);
    ui.Tap(*popup->tr_btn_confirm);
    Frames(2);
    EXPECT_FALSE(Shown(popup->tr_btn_confirm)) << "the next edge waits its second";
    // With the two frames above this makes 42 frames, 0.84 s, so the ribbon must still be hidden;
    // 15 more reach 1.14 s, past the one-second gap.
    Frames(40);
    EXPECT_FALSE(Shown(popup->tr_ribbon));
    Frames(15);
    EXPECT_TRUE(Shown(popup->tr_btn_confirm));
  }
  EXPECT_EQ(popup->icon_hero->sprite(), RefRows::Probe<RefActor>(1000)->icon);
  EXPECT_EQ(popup->icon_cur_edge_eff->sprite(), popup->cur_edge->icon_hero_edge->sprite());
  EXPECT_EQ(popup->txt_complete_title->text(), "") << "no row for level 9";
  ui.Tap(*popup->tr_btn_confirm);
  Frames(3);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_FALSE(popup->is_product());
  // One hide and one show for the whole queue, not a pair for each edge.
  EXPECT_EQ(skins, (std::vector<bool>{false, true}));
}

TEST_F(HeroWinCompleteTest, TheCeremonyWaitsForOtherPresentationsAndStartsWithinATenthAfter) {
  popup->Setup({Edge(1008, 3, 2)});
  blocked = true;
  popup->ShowHeroWinComplete();
  // Two seconds blocked: the request must be kept, since nothing calls for the show again after
  // the release.
  Frames(100);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  blocked = false;
  Frames(6);  // 0.12 s
  EXPECT_TRUE(popup->gameObject()->activeSelf());
}

TEST_F(HeroWinCompleteTest, AnEmptyQueueOnlyLogsAndASecondSetupAppendsFromTheFirst) {
  popup->Setup({});
  EXPECT_FALSE(popup->is_product());
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  popup->Setup({Edge(1008, 3, 2)});
  popup->Setup({Edge(1008, 4, 3)});
  EXPECT_EQ(popup->queued(), 2);
  EXPECT_EQ(popup->show_index(), 1) << "prepared again from the first";
  // Level 3 is the first edge's; level 4 would mean the second setup had jumped to its own edge.
  EXPECT_EQ(popup->cur_edge->edge_level(), 3);
}

}  // namespace
}  // namespace collectionscreen
