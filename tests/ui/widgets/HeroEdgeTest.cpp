// The hero edge frame by level: icon, light and edge effects, the frame
// animation's trigger, and what a missing picture or an inactive frame do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/graphics/AdditiveImage.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/IconData.h"
#include "refdata/RefTablesFixture.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "userdata/honor/HonorSystem.h"

namespace {

// Drives one hero edge frame through levels and checks which of its parts are switched on. A small
// table maps levels to picture names and an installed source turns names into sprites, so a test
// can have a missing row or a missing picture at will. Setup picks the state from the level,
// OnEdgeAnimation fires the trigger that Setup chose, and ChangeFrameState greys the frame or
// restores it. The table and the picture source are shared by the whole process and are reset
// after each test.
class HeroEdge : public ::testing::Test {
 protected:
  HeroEdge() {
    // Level 1 has a row without a picture, level 7 names a picture that can't be found, and level
    // 9, used below, has no row at all.
    reftest::LoadFresh({{"RefHonorHeroEdge", R"({"c":["level","win_count","icon"],"r":[
      [1,0,""],[3,10,"edge_c"],[4,20,"edge_d"],[5,40,"edge_e"],[6,80,"edge_f"],[7,160,"edge_missing"]]})"}});
    IconData::Install([](std::string_view name) -> std::shared_ptr<const IconSprite> {
      if (name == "edge_missing" || name.empty()) return nullptr;
      return std::make_shared<const IconSprite>(IconSprite{std::string(name)});
    });
    root = engine.CreateGameObject("edge");
    edge = root->AddComponent<UICardHeroEdge>();
    edge->icon_hero_edge = engine.CreateGameObject("icon", root)->AddComponent<engine::Image>();
    // Four lights but three edge effects, because the edges begin one level later than the lights:
    // level 4 has the first light, level 5 the first edge.
    for (int i = 0; i < 4; ++i) edge->tr_hero_effect_light.push_back(engine.CreateGameObject("light", root));
    for (int i = 0; i < 3; ++i) edge->tr_hero_effect_edge.push_back(engine.CreateGameObject("edge", root));
    edge->ani_hero_edge = root->AddComponent<engine::Animator>();
  }
  // Without this the next test in the process would still find these pictures and rows.
  ~HeroEdge() override {
    IconData::Install(nullptr);
    RefDataManager::Clear();
  }
  // Reads each object's own switch, not whether its parents are active, so the answer doesn't
  // depend on the root.
  static std::vector<bool> Shown(const std::vector<engine::GameObject*>& objects) {
    std::vector<bool> shown;
    for (const engine::GameObject* o : objects) shown.push_back(o->activeSelf());
    return shown;
  }
  bool IconShown() const { return edge->icon_hero_edge->gameObject()->activeSelf(); }

  engine::Engine engine{engine::EngineOptions{}};
  engine::GameObject* root = nullptr;
  UICardHeroEdge* edge = nullptr;
};

TEST_F(HeroEdge, EachLevelShowsItsIconEffectsAndTrigger) {
  struct Case {
    int32_t level;
    bool icon;
    std::vector<bool> lights, edges;
    std::string trigger;
  };
  // From level 4 up, the light index is level - 4, the edge index level - 5 and the trigger number
  // level - 3. Level 6 gives light 2, edge 1 and "edge3".
  const std::vector<Case> cases = {
      {1, false, {false, false, false, false}, {false, false, false}, ""},
      {3, true, {false, false, false, false}, {false, false, false}, ""},
      {4, true, {true, false, false, false}, {false, false, false}, "edge1"},
      {5, true, {false, true, false, false}, {true, false, false}, "edge2"},
      {6, true, {false, false, true, false}, {false, true, false}, "edge3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The same frame goes through the levels in rising order, so each step also proves that the
    // previous level's effects were switched off.
    edge->Setup(c.level);
    EXPECT_EQ(IconShown(), c.icon);
    EXPECT_EQ(Shown(edge->tr_hero_effect_light), c.lights);
    EXPECT_EQ(Shown(edge->tr_hero_effect_edge), c.edges);
    EXPECT_EQ(edge->str_ani_triger(), c.trigger);
    EXPECT_EQ(edge->is_active_ani(), c.level > 3);
  }
}

TEST_F(HeroEdge, NoRecordOrNoRowIsNoEdgeAndAMissingPictureKeepsTheLevel) {
  // The cast selects the overload that takes a record rather than a level.
  edge->Setup(static_cast<const UserHonorHeroEdge*>(nullptr));
  EXPECT_EQ(edge->edge_level(), 1);
  edge->Setup(9);  // no row
  // Level 9 is above 3, yet without a row there is no animation.
  EXPECT_FALSE(edge->is_active_ani());
  UserHonorHeroEdge record;
  // This row exists but its picture doesn't: icon and lights stay off, while the level and the
  // animation are kept.
  record.level = 7;
  edge->Setup(&record);
  EXPECT_FALSE(IconShown());
  EXPECT_EQ(Shown(edge->tr_hero_effect_light), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(edge->edge_level(), 7);
  EXPECT_TRUE(edge->is_active_ani());
}

TEST_F(HeroEdge, TheAnimationPlaysOnlyOnAnActiveFrameAndGreyFrameHidesTheEffects) {
  edge->Setup(4);
  root->SetActive(false);
  // On an inactive frame the call must leave the animator untouched, not queue the trigger for
  // later; the count of exactly one below confirms it.
  edge->OnEdgeAnimation();
  EXPECT_TRUE(edge->ani_hero_edge->calls().empty());
  root->SetActive(true);
  edge->OnEdgeAnimation();
  ASSERT_EQ(edge->ani_hero_edge->calls().size(), 1u);
  // The animator records triggers by the hash of their name, so the comparison is made on hashes.
  EXPECT_EQ(edge->ani_hero_edge->calls()[0].id, engine::NameHash("edge1"));
  // Greying puts a material on the icon and hides the lights, but the icon itself stays visible.
  edge->ChangeFrameState(false, 4);
  EXPECT_FALSE(edge->icon_hero_edge->materialName().empty());
  EXPECT_EQ(Shown(edge->tr_hero_effect_light), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(IconShown());
  // Restoring must bring back level 4's light as well as clear the material.
  edge->ChangeFrameState(true, 4);
  EXPECT_TRUE(edge->icon_hero_edge->materialName().empty());
  EXPECT_TRUE(edge->tr_hero_effect_light[0]->activeSelf());
}

TEST_F(HeroEdge, TheListsMaskReachesEveryGlowAndNoneUnclipsThem) {
  for (int i = 0; i < 2; ++i) {
    edge->arr_additive.push_back(engine.CreateGameObject("glow", root)->AddComponent<engine::AdditiveImage>());
  }
  edge->arr_additive.push_back(nullptr);  // a layout slot left empty
  const auto* mask = engine.CreateGameObject("list")->AddComponent<engine::RectMask2D>();
  // The empty slot must be skipped, and the glows before it still get the mask.
  edge->SetupAdditiveMask(mask);
  EXPECT_EQ(edge->arr_additive[0]->mask(), mask);
  EXPECT_EQ(edge->arr_additive[1]->mask(), mask);
  edge->SetupAdditiveMask(nullptr);
  EXPECT_EQ(edge->arr_additive[0]->mask(), nullptr);
  EXPECT_EQ(edge->arr_additive[1]->mask(), nullptr);
}

}  // namespace
