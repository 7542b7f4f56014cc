// The tutorial's new-unit reveal: a unit's picture or a hero's model (the
// tutorial's hero in its own skin), the placement per unit, the sound of
// the few units that have one, and the end of the reveal clip.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefTablesFixture.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/prompts/PromptFixture.h"
#include "ui/screens/collection/heroes/HeroSamples.h"
#include "ui/screens/collection/heroes/UINewUnitAppear.h"

namespace uitest {
namespace {

// Drives the reveal directly: a test sets up an actor id, then calls the animation callbacks by
// hand where the clip would, and reads the picture, model, sounds and hook calls that follow.
class NewUnitAppearTest : public PromptTest {
 protected:
  void SetUp() override {
    PromptTest::SetUp();
    // Type 2 rows are units with a picture in the image column; type 3 rows are heroes, whose
    // image is empty because they show a model.
    reftest::LoadFresh({
        {"RefActor", R"({"c":["id","type","rarity","portrait_main","image"],"r":[
          [302,2,3,"p_dragon","img_dragon"],[303,2,3,"p_rider","img_rider"],[1000,3,5,"p_dereze",""],[1002,3,5,"p_zoro",""]]})"},
        {"RefSkin", R"({"c":["skin_id","target_actor","param1","param2","param3"],"r":[[100202,1002,"hero_zoro","p_zoro_tutorial","i_zoro"]]})"},
    });
    reveal = HeroSamples::BuildNewUnitAppear(*ui_root);
    reveal->InitSingleton();
    // Clips are named after their slot, so a play count by name tells which slot sounded.
    for (int i = 0; i < 5; ++i) reveal->sounds[static_cast<size_t>(i)] = std::make_shared<engine::AudioClip>("reveal_" + std::to_string(i), 0.1f);
  }
  void TearDown() override {
    // The sound test's hooks hold references to its local counters, which are gone once its body
    // ends.
    UINewUnitAppear::hooks() = {};
    PromptTest::TearDown();
  }
  UINewUnitAppear* reveal = nullptr;
};

TEST_F(NewUnitAppearTest, AnUnknownIdShowsNothing) {
  reveal->SetupActorData(9999);
  EXPECT_FALSE(reveal->gameObject()->activeSelf());
  EXPECT_EQ(reveal->cur_ref_id(), 0);
}

TEST_F(NewUnitAppearTest, HeroesShowTheirModelTheTutorialHeroInItsOwnSkin) {
  reveal->SetupActorData(1002);
  ASSERT_TRUE(reveal->gameObject()->activeSelf());
  EXPECT_EQ(reveal->hero_skin_pivot->skin_id(), UINewUnitAppear::kZoroRevealSkin);
  // The mesh comes from the skin row's param2; the hero's own portrait_main is "p_zoro", so this
  // tells the two sources apart.
  EXPECT_EQ(reveal->hero_skin_pivot->model_mesh(), "p_zoro_tutorial");
  EXPECT_FALSE(reveal->img_unit->gameObject()->activeSelf());
  screen_test::ScreenDriver(engine).Screenshot("new_unit_appear_hero");
  // Setting up another hero on the same pivot must drop the earlier skin, back to 0.
  reveal->SetupActorData(1000);
  EXPECT_EQ(reveal->hero_skin_pivot->ref_id(), 1000);
  EXPECT_EQ(reveal->hero_skin_pivot->skin_id(), 0);
}

// The order matters: 302 sets scale 1.1 and ribbon height -220, and 303, which has no placement,
// must leave both as they are.
TEST_F(NewUnitAppearTest, AUnitShowsItsPictureAndOneWithoutAPlacementKeepsTheLastOne) {
  reveal->SetupActorData(302);
  EXPECT_TRUE(reveal->img_unit->gameObject()->activeSelf());
  EXPECT_EQ(reveal->img_unit->sprite(), "img_dragon");
  const Vector3f placed = reveal->img_unit->gameObject()->transform().localScale();
  EXPECT_FLOAT_EQ(placed.x, 1.1f);
  EXPECT_FLOAT_EQ(reveal->tr_ribon->transform().localPosition().y, -220.0f);
  screen_test::ScreenDriver(engine).Screenshot("new_unit_appear_unit");
  reveal->SetupActorData(303);
  EXPECT_EQ(reveal->img_unit->sprite(), "img_rider");
  EXPECT_FLOAT_EQ(reveal->img_unit->gameObject()->transform().localScale().x, 1.1f);
  EXPECT_FLOAT_EQ(reveal->tr_ribon->transform().localPosition().y, -220.0f);
}

TEST_F(NewUnitAppearTest, OnlyUnitsWithAClipSoundAndTheClipsEndClosesAndMovesTheTutorialOn) {
  int slides = 0;
  int steps = 0;
  UINewUnitAppear::hooks().slide_end = [&] { ++slides; };
  UINewUnitAppear::hooks().tutorial_next_sub_step = [&] {
    // Checked inside the hook because afterwards the reveal is hidden in either order; the step
    // count below proves that this check ran.
    EXPECT_FALSE(reveal->gameObject()->activeSelf());  // hidden first
    ++steps;
  };
  // 303 has no clip, so its sound callback must stay silent. Had it played one, the total over the
  // five slots would be 2 instead of 1.
  reveal->SetupActorData(303);
  reveal->OnAnimationPlaySound();
  reveal->SetupActorData(302);
  reveal->OnAnimationPlaySound();
  Seconds(0.1);
  int total = 0;
  for (int i = 0; i < 5; ++i) total += Plays("reveal_" + std::to_string(i));
  EXPECT_EQ(total, 1);
  EXPECT_EQ(Plays("reveal_0"), 1);
  // An event other than the end event leaves the reveal open, and the counts of 1 below show that
  // it called neither hook.
  reveal->OnAnimationProcess(0);
  EXPECT_TRUE(reveal->gameObject()->activeSelf());
  reveal->OnAnimationProcess(UINewUnitAppear::kEndEvent);
  EXPECT_EQ(slides, 1);
  EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace uitest
