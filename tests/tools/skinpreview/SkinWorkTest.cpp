// The skin preview's choices: the catalogue (a basic skin first for every
// hero, its table skins after), the snapshot context skipped, a context
// chosen again re-placing nothing, a model without a preset for the context
// at (0, 0, -20) and scale 1, edits applied on the next frame, and the
// rotation every `delay` seconds wrapping after the last context.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/widgets/Dropdown.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/skins/RefSkin.h"
#include "tools/skinpreview/UISkinWorkBase.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"

namespace {

// Reads a whole table from the project's data; a file that cannot be opened gives an empty string.
std::string Data(const std::string& name) {
  std::ifstream in(std::string(PROJECT_DATA_DIR) + "/refdata/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Stands in for the real screens: the panels are bare objects, and each placer records its call
// and returns the one shared pivot, so a test can count placements and see where the model was
// put.
class SkinWorkTest : public ::testing::Test {
 protected:
  SkinWorkTest() : engine(Options()) {}
  // Runs while the fixture is still being constructed and hands out the address of `clock`, so
  // `clock` must stay declared before `engine`.
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  void SetUp() override {
    // The tables go in before Init, which needs them to offer any heroes.
    reftest::LoadFresh({{"RefActor", Data("RefActor.json")}, {"RefSkin", Data("RefSkin.json")}});
    work = engine.CreateGameObject("SkinWork")->AddComponent<UISkinWorkBase>();
    for (int i = 0; i < UISkinWorkBase::kPanelCount; ++i) {
      work->panels[static_cast<size_t>(i)] = engine.CreateGameObject("Panel" + std::to_string(i));
    }
    pivot = engine.CreateGameObject("Pivot")->AddComponent<HeroSkin_Pivot>();
    for (int c = 0; c < UISkinWorkBase::kContextCount; ++c) {
      if (c == 4) continue;  // a screen this build lacks
      work->placers[static_cast<size_t>(c)] = [this](const RefSkin& skin, int context) {
        placed.push_back({skin.skin_id, context});
        return std::vector<HeroSkin_Pivot*>{pivot};
      };
    }
    // The dropdowns, like the panels and placers above, are set before Init, which fills their
    // options and makes the first placement.
    work->dd_hero = engine.CreateGameObject("Hero")->AddComponent<engine::Dropdown>();
    work->dd_skin = engine.CreateGameObject("Skin")->AddComponent<engine::Dropdown>();
    work->dd_ui = engine.CreateGameObject("UI")->AddComponent<engine::Dropdown>();
    work->Init();
  }
  // The tables outlive the fixture, so they are cleared for the next test.
  void TearDown() override { RefDataManager::Clear(); }
  engine::ManualClock clock;
  engine::Engine engine;
  UISkinWorkBase* work = nullptr;
  HeroSkin_Pivot* pivot = nullptr;
  // One entry for each placer call: the skin id, then the context.
  std::vector<std::pair<int32_t, int>> placed;
};

TEST_F(SkinWorkTest, EveryHeroOffersItsBasicSkinFirst) {
  ASSERT_FALSE(work->heroes().empty());
  for (int32_t hero : work->heroes()) {
    const auto* skins = work->skins_of(hero);
    ASSERT_NE(skins, nullptr) << hero;
    // A basic skin is known by its id, equal to the hero's own, and by its empty name.
    EXPECT_EQ(skins->front()->skin_id, hero);
    EXPECT_EQ(skins->front()->skin_name, "");
    for (const auto& s : *skins) EXPECT_EQ(s->target_actor, hero);
  }
  EXPECT_EQ(work->current_hero(), work->heroes().front());
  EXPECT_EQ(work->current_skin_id(), work->heroes().front()) << "the first hero's basic skin";
  // Init chooses a hero, a skin and a screen, yet places only once.
  EXPECT_EQ(placed.size(), 1u);
  EXPECT_EQ(UISkinWorkBase::HeroName(1003), "에일라") << "no name in the strings: the built-in one";
  EXPECT_EQ(work->dd_ui->options().size(), 13u);
}

TEST_F(SkinWorkTest, SnapshotMovesOnAndTheShownContextReplacesNothing) {
  // Forgets Init's placement, so the counts below start from zero.
  placed.clear();
  // Goes through the dropdown: 1 is the snapshot, so the choice becomes 2 and is written back to
  // the dropdown. That write must not place the skin a second time.
  work->dd_ui->set_value(1);
  EXPECT_EQ(work->current_ui_index(), 2);
  EXPECT_EQ(work->dd_ui->value(), 2);
  // Panels and contexts are numbered apart: context 2 uses panel 1.
  EXPECT_TRUE(work->panels[1]->activeSelf()) << "the quest detail's panel";
  EXPECT_FALSE(work->panels[0]->activeSelf());
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed.back().second, 2);
  work->OnChangeUI(2);
  EXPECT_EQ(placed.size(), 1u);

  engine::LogCapture log;
  // SetUp gave context 4 no placer, so the earlier items are dropped and a warning names the
  // screen.
  work->OnChangeUI(4);  // no story screen in this build
  EXPECT_TRUE(work->current_items().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "StoryPage"));
  // One past the last context, 12; the hero index below is likewise one past its list.
  work->OnChangeUI(13);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "OnChangeUI count : 13"));
  work->OnChangeHero(static_cast<int>(work->heroes().size()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "OnChangeHero count"));
}

TEST_F(SkinWorkTest, AModelWithoutAPresetStandsAtTheDefaultAndEditsApplyNextFrame) {
  EXPECT_EQ(work->set_position, (Vector3f{0, 0, -20}));
  EXPECT_EQ(work->set_scale, (Vector3f{1, 1, 1}));
  // No tick has run since Init, so the placement itself moves the pivot.
  EXPECT_EQ(pivot->transform().localPosition(), (Vector3f{0, 0, -20}));
  // Plain fields: writing them moves nothing until the next tick copies them to the pivot.
  work->set_position = {5, 6, 7};
  work->set_scale = {2, 2, 2};
  engine.Tick(0.02);
  EXPECT_EQ(pivot->transform().localPosition(), (Vector3f{5, 6, 7}));
  EXPECT_EQ(pivot->transform().localScale(), (Vector3f{2, 2, 2}));
  engine::LogCapture log;
  // A one-shot request: the tick that handles it sets it back to false.
  work->save_rt = true;
  engine.Tick(0.02);
  EXPECT_FALSE(work->save_rt);
  EXPECT_TRUE(log.texts(engine::LogLevel::kError).empty()) << "a skin and a placement: nothing to report";
}

TEST_F(SkinWorkTest, TheRotationStepsEveryDelayAndWrapsAfterTheLastContext) {
  // Advances in ticks of 0.1 s; adding 0.5 before the cast rounds the count, so 9.5 s gives 95
  // ticks.
  const auto seconds = [this](double s) {
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i) engine.Tick(0.1);
  };
  work->rotation = true;
  engine.Tick(0.1);  // takes effect: the first step is due in 10 s
  EXPECT_EQ(work->current_ui_index(), 0);
  // Still short of the ten seconds; the following second carries the time past them, and exactly
  // one step is taken.
  seconds(9.5);
  EXPECT_EQ(work->current_ui_index(), 0);
  seconds(1.0);
  EXPECT_EQ(work->current_ui_index(), 2) << "past the snapshot";
  work->dd_ui->set_value(12);
  EXPECT_EQ(work->current_ui_index(), 12);
  // One step falls due in this stretch, and from 12 it goes to 0, not to 13.
  seconds(10.0);
  EXPECT_EQ(work->current_ui_index(), 0) << "from ChangeHero back to the start";
}

}  // namespace
